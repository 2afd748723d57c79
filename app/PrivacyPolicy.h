#pragma once
// The privacy notice of the main menu, shown until the user has confirmed it once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
}
namespace platform {
class Process;
}

class PrivacyPolicy : public engine::Component {
public:
    PrivacyPolicy();
    ~PrivacyPolicy() override;

    engine::Ref<engine::ui::CanvasGroup> myCanvasGroup;

    void OpenPrivacyPolicy();
    void Undestood();
    // Opens a web address (http or https only) in the desktop's browser.
    void OpenURL(const std::string& url);
    void openIt(const std::string& url);
    void on_first_frame() override;

private:
    // Browser launchers still starting; the browsers they open are their own processes.
    std::vector<std::unique_ptr<platform::Process>> launches_;
};
