#pragma once
// The shared message window: a title, a message and up to three buttons (confirm, dismiss,
// cancel). Callers never hold a window: Raise_OnPopupCalled fills in and shows every window that
// is enabled. A press hides the window first, then runs the button's actions.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventSubscription.h"
#include "engine/core/HubEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

// One button of a request. The window reads it when the button is pressed, so a caller that
// changes passedData afterwards changes what the action receives.
struct DynamicButtonInfo {
    explicit DynamicButtonInfo(bool enable) : enableIt(enable) {}
    DynamicButtonInfo(bool enable, std::string title) : enableIt(enable), btnTitle(std::move(title)) {}
    DynamicButtonInfo(bool enable, std::string title, std::function<void()> action)
        : enableIt(enable), btnTitle(std::move(title)), callback(std::move(action)) {}
    DynamicButtonInfo(bool enable, std::string title, std::function<void(const std::vector<std::any>&)> action,
                      std::vector<std::any> data)
        : enableIt(enable), btnTitle(std::move(title)), callbackWithParameters(std::move(action)),
          passedData(std::move(data)) {}

    bool enableIt = false;
    std::string btnTitle;
    std::function<void()> callback;
    std::function<void(const std::vector<std::any>&)> callbackWithParameters;
    std::vector<std::any> passedData;
};

using ButtonInfo = std::shared_ptr<DynamicButtonInfo>;

class DynamicPopupWindow : public engine::Component {
public:
    static HubEvent<const std::string&, const std::string&, const ButtonInfo&, const ButtonInfo&, const ButtonInfo&>
        OnPopupCalled;
    static void Raise_OnPopupCalled(const std::string& title, const std::string& msg, const ButtonInfo& confirmButtonInfo,
                                    const ButtonInfo& dismissButtonInfo, const ButtonInfo& cancelButtonInfo);
    // The usual failure report: title "Error!", the message, one "OK" that only closes.
    static void Raise_Error(const std::string& msg);

    engine::Ref<engine::SceneObject> parentPanel;
    engine::Ref<engine::ui::Text> titleTextBlock;
    engine::Ref<engine::ui::InputField> messageTextBlock;
    engine::Ref<engine::ui::Button> cancelButton, dismissButton, confirmButton;

    void Init(const std::string& title, const std::string& msg, const ButtonInfo& confirmButtonInfo,
              const ButtonInfo& dismissButtonInfo, const ButtonInfo& cancelButtonInfo);
    void ClosePanel();

    void on_enable() override;
    void on_disable() override;

private:
    void set_up(engine::ui::Button* button, const ButtonInfo& info);

    EventSubscriptions subscriptions_;
};
