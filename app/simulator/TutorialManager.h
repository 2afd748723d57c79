#pragma once
// The tutorial overlay of the simulator screen: each of its pages (home, player, configuration)
// shows its tutorial on the first visit, and again whenever the window's help button asks. While a
// tutorial shows, the window stays on its shelf and its buttons do not react.
#include <string>

#include "app/simulator/UIPageManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Tutorial;

class TutorialManager : public engine::Component {
public:
    static TutorialManager* Instance;

    engine::Ref<engine::SceneObject> tutorialSystem;
    engine::Ref<Tutorial> homeTutorial, playerTutorial, configTutorial, activeTutorial;
    engine::Ref<engine::SceneObject> previousPage, nextPage;

    // Without forceShow, only a page not yet visited shows its tutorial.
    void ShowTutorial(UIPage uiPage, bool forceShow);
    void HideTutorial();
    void PreviousTutorialPage();
    void NextTutorialPage();
    void CheckShowNavButtons();
    // True the first time it is asked for a page (and remembers the asking).
    static bool CheckFirstTimeTutorial(UIPage uiPage);
    // The stored setting that says whether the page's tutorial is still to be shown by itself.
    static std::string TutorialKey(UIPage uiPage);

    void on_startup() override;
    void on_destroy() override;

private:
    Tutorial* tutorial_of(UIPage page) const;
};
