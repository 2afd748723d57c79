#pragma once
// The pages of the simulator screen (home, player, configuration) and the two icons that lead
// between them. One page shows at a time; the next is shown before the last one is hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class Toggle;
}
}  // namespace engine

enum class UIPage : int { NONE = 0, HOME = 1, PLAYER = 2, CONFIG = 3 };

class UIPageManager : public engine::Component {
public:
    static UIPageManager* Instance;

    UIPage lastPage = UIPage::NONE;
    UIPage pendingPage = UIPage::HOME;
    engine::Ref<engine::SceneObject> HomePage, PlayerPage, ConfigPage, MessagingPage, Home_Icon, Configuration_Icon;
    // The home page's choice of an example program, switched off when the home page goes.
    engine::Ref<engine::ui::Toggle> HomePage_Example_Toggle;
    // Set once the program begins to quit; the pages do nothing when hidden then.
    bool ApplicationQuitting = false;

    void ChangeSimulatorPage(UIPage next);
    void ShowIcon(UIPage page, bool show);
    void OnClick_HomeBtn();
    void OnClick_ConfigBtn();
    void OnClick_ReplaceProgram();

    void on_startup() override;
    void on_first_frame() override;
    void on_quit() override;
    void on_destroy() override;
};
