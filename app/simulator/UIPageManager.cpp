/*
 * Switches the simulator screen between its pages. ChangeSimulatorPage shows the incoming page
 * with its icons, hides the one in lastPage, records the new one and then lets TutorialManager
 * offer its tutorial. The first frame enters this path with HOME, and the button handlers enter it
 * with their own page.
 */
#include "app/simulator/UIPageManager.h"

#include "app/simulator/TutorialManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"

UIPageManager* UIPageManager::Instance = nullptr;

namespace {

void set_shown(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->set_active(on);
}

}  // namespace

void UIPageManager::on_startup() {
    if (Instance && Instance != this) {
        // A second manager removes its own object and leaves Instance with the first.
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
}

void UIPageManager::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void UIPageManager::on_first_frame() {
    set_shown(Home_Icon, false);
    set_shown(Configuration_Icon, false);
    ChangeSimulatorPage(UIPage::HOME);
}

void UIPageManager::on_quit() { ApplicationQuitting = true; }

void UIPageManager::ChangeSimulatorPage(UIPage next) {
    // Until lastPage is set below, pendingPage is the page coming and lastPage the one going.
    pendingPage = next;
    switch (next) {
        case UIPage::CONFIG:
            set_shown(ConfigPage, true);
            set_shown(Home_Icon, true);
            set_shown(Configuration_Icon, false);
            break;
        case UIPage::PLAYER:
            set_shown(PlayerPage, true);
            set_shown(Home_Icon, true);
            set_shown(Configuration_Icon, true);
            break;
        case UIPage::HOME:
            set_shown(HomePage, true);
            set_shown(Home_Icon, false);
            set_shown(Configuration_Icon, false);
            break;
        case UIPage::NONE: break;
    }
    // next must differ from lastPage here: with both HOME, the first switch shows HomePage and
    // this one hides it again.
    switch (lastPage) {
        case UIPage::CONFIG: set_shown(ConfigPage, false); break;
        case UIPage::PLAYER: set_shown(PlayerPage, false); break;
        case UIPage::HOME:
            if (HomePage_Example_Toggle) HomePage_Example_Toggle->set_is_on(false);
            set_shown(HomePage, false);
            break;
        case UIPage::NONE: break;
    }
    // Set before ShowTutorial, so that lookups by lastPage find the page now showing.
    lastPage = next;
    // The first visit of a page shows how it works.
    if (next != UIPage::NONE && TutorialManager::Instance) TutorialManager::Instance->ShowTutorial(next, false);
}

void UIPageManager::ShowIcon(UIPage page, bool show) {
    if (page == UIPage::CONFIG) set_shown(Configuration_Icon, show);
    else if (page == UIPage::HOME) set_shown(Home_Icon, show);
}

void UIPageManager::OnClick_HomeBtn() {
    if (lastPage != UIPage::HOME) ChangeSimulatorPage(UIPage::HOME);
}

void UIPageManager::OnClick_ConfigBtn() {
    if (lastPage != UIPage::CONFIG) ChangeSimulatorPage(UIPage::CONFIG);
}

void UIPageManager::OnClick_ReplaceProgram() {
    if (Instance) Instance->ChangeSimulatorPage(UIPage::PLAYER);
}
