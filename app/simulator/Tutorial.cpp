/*
 * Steps a single visible page along TutorialPages: go_to hides the page at tutorialPageIndex,
 * moves the index and shows the page it lands on, so index and screen stay together.
 */
#include "app/simulator/Tutorial.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

void Tutorial::show_page(bool on) const {
    if (tutorialPageIndex < 0 || tutorialPageIndex >= static_cast<int>(TutorialPages.size())) return;
    if (const auto& page = TutorialPages[static_cast<std::size_t>(tutorialPageIndex)]) page->set_active(on);
}

// Stays within the pages: a step past either end keeps the page that shows.
void Tutorial::go_to(int index) {
    // An empty list gives last = -1; leaving here keeps std::clamp from getting its bounds in the
    // wrong order.
    const int last = static_cast<int>(TutorialPages.size()) - 1;
    if (last < 0) return;
    show_page(false);
    tutorialPageIndex = std::clamp(index, 0, last);
    show_page(true);
}

void Tutorial::GoToPreviousPage() { go_to(tutorialPageIndex - 1); }

void Tutorial::GoToNextPage() { go_to(tutorialPageIndex + 1); }

void Tutorial::on_enable() { show_page(true); }

void Tutorial::on_disable() {
    show_page(false);
    tutorialPageIndex = 0;
}
