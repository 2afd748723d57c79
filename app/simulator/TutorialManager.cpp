/*
 * Keeps one setting per page to decide whether its tutorial opens by itself, and runs the overlay
 * around it. ShowTutorial asks CheckFirstTimeTutorial, switches on the overlay and the page's
 * tutorial, stores the page as seen and has WindowShelf lock its buttons; HideTutorial closes the
 * tutorial and unlocks them. The previous and next steps go through activeTutorial and then
 * refresh the two navigation buttons.
 */
#include "app/simulator/TutorialManager.h"

#include "app/simulator/Tutorial.h"
#include "app/simulator/WindowShelf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"

TutorialManager* TutorialManager::Instance = nullptr;

void TutorialManager::on_startup() {
    if (!Instance) Instance = this;
}

void TutorialManager::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

std::string TutorialManager::TutorialKey(UIPage uiPage) {
    switch (uiPage) {
        case UIPage::HOME: return "HOMETutorialOnce";
        case UIPage::PLAYER: return "PLAYERTutorialOnce";
        case UIPage::CONFIG: return "CONFIGTutorialOnce";
        case UIPage::NONE: break;
    }
    return "NONETutorialOnce";
}

// Only "True" (in any case) offers the tutorial again; any other stored text means seen.
bool TutorialManager::CheckFirstTimeTutorial(UIPage uiPage) {
    const std::string key = TutorialKey(uiPage);
    if (engine::Settings::has_key(key)) {
        std::string stored = engine::Settings::get_string(key);
        for (char& c : stored) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return stored == "true";
    }
    // This does not yet mark the page as seen: a second call would read "True" and return true
    // again, until ShowTutorial stores "False".
    engine::Settings::set_string(key, "True");
    return true;
}

Tutorial* TutorialManager::tutorial_of(UIPage page) const {
    switch (page) {
        case UIPage::HOME: return homeTutorial.get();
        case UIPage::PLAYER: return playerTutorial.get();
        case UIPage::CONFIG: return configTutorial.get();
        case UIPage::NONE: break;
    }
    return nullptr;
}

void TutorialManager::ShowTutorial(UIPage uiPage, bool forceShow) {
    // A forced call skips the lookup, but the page is still stored as seen further down.
    if (!forceShow && !CheckFirstTimeTutorial(uiPage)) return;
    if (tutorialSystem) tutorialSystem->set_active(true);
    if (Tutorial* tutorial = tutorial_of(uiPage)) {
        // A tutorial of another page still open gives way.
        if (activeTutorial && activeTutorial.get() != tutorial) activeTutorial->object().set_active(false);
        tutorial->object().set_active(true);
        activeTutorial = tutorial;
    }
    engine::Settings::set_string(TutorialKey(uiPage), "False");
    engine::Settings::save();
    // activeTutorial must be set by now, since the navigation buttons follow its current page.
    CheckShowNavButtons();
    if (WindowShelf::Instance) WindowShelf::Instance->OnInteractableButtons(false);
}

void TutorialManager::HideTutorial() {
    if (UIPageManager::Instance)
        if (Tutorial* tutorial = tutorial_of(UIPageManager::Instance->lastPage)) tutorial->object().set_active(false);
    // Hidden as well because activeTutorial can belong to a page other than lastPage.
    if (activeTutorial) activeTutorial->object().set_active(false);
    if (tutorialSystem) tutorialSystem->set_active(false);
    if (WindowShelf::Instance) WindowShelf::Instance->OnInteractableButtons(true);
}

void TutorialManager::PreviousTutorialPage() {
    if (activeTutorial) activeTutorial->GoToPreviousPage();
    CheckShowNavButtons();
}

void TutorialManager::NextTutorialPage() {
    if (activeTutorial) activeTutorial->GoToNextPage();
    CheckShowNavButtons();
}

void TutorialManager::CheckShowNavButtons() {
    const Tutorial* tutorial = activeTutorial.get();
    // With three pages, index 0 shows just the next button, index 1 both, index 2 just the
    // previous one; a single page or no tutorial shows neither.
    const bool several = tutorial && tutorial->TutorialPages.size() > 1;
    if (previousPage) previousPage->set_active(several && !tutorial->OnFirstPage());
    if (nextPage) nextPage->set_active(several && !tutorial->OnLastPage());
}
