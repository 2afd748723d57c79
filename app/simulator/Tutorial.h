#pragma once
// One page's tutorial of the simulator screen: an ordered set of tutorial pages, one shown at a
// time. Shown, it shows its current page; hidden, it hides that page and goes back to the first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class Tutorial : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> TutorialPages;
    int tutorialPageIndex = 0;

    void GoToPreviousPage();
    void GoToNextPage();
    bool OnFirstPage() const { return tutorialPageIndex <= 0; }
    bool OnLastPage() const { return tutorialPageIndex + 1 >= static_cast<int>(TutorialPages.size()); }

    void on_enable() override;
    void on_disable() override;

private:
    void show_page(bool on) const;
    void go_to(int index);
};
