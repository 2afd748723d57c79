// The simulator's tutorials as a child meets them: each page shows its own on the first visit and
// not again by itself, the help button shows it whenever asked, the buttons page through it, and
// while it shows the window stays on its open shelf with its buttons locked.
#include <gtest/gtest.h>


#include "BoardEditor.h"
#include "SimulatorView.h"
#include "app/simulator/HomePageUI.h"
#include "app/simulator/Tutorial.h"
#include "app/simulator/TutorialManager.h"
#include "app/simulator/UIPageManager.h"
#include "app/simulator/WindowShelf.h"
#include "engine/core/Settings.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"

namespace {

using simulator_view::kWindow;
// Built from the inline kWindow, which the header defines ahead of this line, so that string is
// ready when this one is initialised.
const std::string kTitle = kWindow + "/Frame/UpperBorder";
using simulator_view::kView;
// Holds one child per tutorial, with Page1, Page2 and so on beneath it, and the Close, Previous
// and Next buttons they share.
const std::string kCard = kWindow + "/Frame/TutorialSystem/Card";

// Gives each test a freshly opened editor with the simulator window still closed and no tutorial
// marked as seen. Tests that are not about the first visit open the window and close the home
// tutorial before they go on.
class SimulatorTutorial : public ::testing::Test {
protected:
    // The keys go before the window is opened, because opening it is what shows the home tutorial.
    // Settings left from an earlier test would otherwise count as a visit. A failed assertion here
    // keeps the test body from running, so tests use shelf unchecked.
    void SetUp() override {
        engine::ui::Screen::set_size(1280, 800);
        open_board_scene(harness, ui, "Quillan robot");
        // This computer has never shown the simulator.
        for (UIPage page : {UIPage::HOME, UIPage::PLAYER, UIPage::CONFIG})
            engine::Settings::delete_key(TutorialManager::TutorialKey(page));
        engine::render::CameraView::set_drawing(true);
        harness.frames(2);
        shelf = WindowShelf::Instance;
        ASSERT_TRUE(shelf);
    }
    // Drawing is a static switch that outlives the fixture, so it is put back for whichever test
    // runs next.
    void TearDown() override { engine::render::CameraView::set_drawing(false); }

    // Works from the closed shelf, whose tab holds the button. On a first visit the home tutorial
    // is up afterwards and covers the page, so callers close it before they press anything
    // beneath.
    void open_window() {
        ui.click(kWindow + "/SlideTab/SlideUpIcon");
        harness.frames(2);
    }
    void close_tutorial() {
        ui.click(kCard + "/Close");
        harness.frames(1);
    }
    // Needs the home page showing with no tutorial over it. It ends on the player page, where a
    // first visit brings up the player tutorial.
    void start(const std::string& robot, const std::string& map) {
        ui.click(kView + "/HomePage/RobotList/" + robot);
        ui.click(kView + "/HomePage/MapList/" + map);
        ui.click(kView + "/HomePage/Start");
        harness.frames(2);
    }
    // Asks about the whole chain of parents, so a page that is itself switched on still counts as
    // hidden when its tutorial or the overlay is off.
    bool shown(const std::string& path) const { return harness.require(path).active_in_hierarchy(); }
    bool overlay_shown() const { return shown(kWindow + "/Frame/TutorialSystem"); }
    bool interactable(const std::string& path) const {
        return harness.require(path).get_component<engine::ui::Button>()->interactable();
    }
    // The stored mark is text: "False" means that the page's first visit is over. A page never
    // visited has no key.
    std::string key(UIPage page) const { return engine::Settings::get_string(TutorialManager::TutorialKey(page)); }

    // Declared ahead of ui, which is built from it; members are initialised in the order of their
    // declaration.
    testing_support::EngineHarness harness{0.02};
    testing_support::UiDriver ui{harness};
    WindowShelf* shelf = nullptr;
};

TEST_F(SimulatorTutorial, EachPageShowsItsTutorialOnTheFirstVisitOnly) {
    // Shows that the mark read below was written by opening the window and was not there before.
    EXPECT_FALSE(engine::Settings::has_key(TutorialManager::TutorialKey(UIPage::HOME)));
    open_window();
    ASSERT_TRUE(overlay_shown());
    EXPECT_TRUE(shown(kCard + "/HomeTutorial/Page1"));
    // Checked while the tutorial is still up: showing it is enough to mark the page as seen,
    // without waiting for Close.
    EXPECT_EQ(key(UIPage::HOME), "False");
    simulator_view::screenshot(harness, "simulator_tutorial_home");
    // The tutorial lies over the page: a press meant for the robot list does not reach it.
    ui.click(ui.center_of(kView + "/HomePage/RobotList/Quillan"));
    EXPECT_EQ(HomePageUI::Instance->selectedRobot, "");
    close_tutorial();
    EXPECT_FALSE(overlay_shown());

    start("Quillan", "LineMap");
    // Despite its name, lastPage is the page showing now.
    ASSERT_EQ(UIPageManager::Instance->lastPage, UIPage::PLAYER);
    EXPECT_TRUE(shown(kCard + "/PlayerTutorial/Page1"));
    // The tutorials share one card, so the earlier one has to be switched off when the next comes
    // up.
    EXPECT_FALSE(shown(kCard + "/HomeTutorial"));
    simulator_view::screenshot(harness, "simulator_tutorial_player");
    close_tutorial();
    UIPageManager::Instance->OnClick_ConfigBtn();
    harness.frames(1);
    EXPECT_TRUE(shown(kCard + "/ConfigTutorial/Page1"));
    simulator_view::screenshot(harness, "simulator_tutorial_configuration");
    close_tutorial();

    // Back home and on again: every page was seen.
    UIPageManager::Instance->OnClick_HomeBtn();
    EXPECT_FALSE(overlay_shown());
    start("Quillan", "LineMap");
    EXPECT_FALSE(overlay_shown());
    for (UIPage page : {UIPage::HOME, UIPage::PLAYER, UIPage::CONFIG}) EXPECT_EQ(key(page), "False");
}

TEST_F(SimulatorTutorial, TheHelpButtonShowsThePagesTutorialEveryTime) {
    open_window();
    close_tutorial();
    // The first round follows a tutorial that opened by itself, the second one that the button
    // opened; neither keeps the button from working again.
    for (int time = 0; time < 2; ++time) {
        ui.click(kTitle + "/ForceOpenTutorial_Btn");
        ASSERT_TRUE(overlay_shown()) << time;
        EXPECT_TRUE(shown(kCard + "/HomeTutorial/Page1")) << time;
        close_tutorial();
    }
    // Showing a tutorial on request leaves the mark as the first visit wrote it.
    EXPECT_EQ(key(UIPage::HOME), "False");
    EXPECT_FALSE(TutorialManager::CheckFirstTimeTutorial(UIPage::HOME));
}

// Previous shows everywhere but on the first page, next everywhere but on the last; a tutorial
// reopens on its first page.
TEST_F(SimulatorTutorial, TheNavigationButtonsFollowThePageShown) {
    open_window();
    close_tutorial();
    // Pairs a page with the name of its tutorial under the card, from which the paths below are
    // put together.
    struct PageTutorial {
        UIPage page;
        std::string name;
    };
    start("Quillan", "LineMap");
    close_tutorial();
    // The order matters little to the checks but decides what opens by itself: the player page is
    // already showing, the configuration page is new and brings up its tutorial, and the home page
    // was seen at the start.
    for (const PageTutorial& t : {PageTutorial{UIPage::PLAYER, "PlayerTutorial"}, PageTutorial{UIPage::CONFIG, "ConfigTutorial"},
                                  PageTutorial{UIPage::HOME, "HomeTutorial"}}) {
        if (UIPageManager::Instance->lastPage != t.page) {
            UIPageManager::Instance->ChangeSimulatorPage(t.page);
            harness.frames(2);
            // Every round begins with the overlay closed, so that the help button is what opens
            // the tutorial under test.
            if (overlay_shown()) close_tutorial();
        }
        ui.click(kTitle + "/ForceOpenTutorial_Btn");
        const std::size_t pages = TutorialManager::Instance->activeTutorial->TutorialPages.size();
        // With three pages or more there is at least one in the middle, where both buttons must
        // show.
        ASSERT_GE(pages, 3u) << t.name;
        // With three pages, i = 0 expects Next alone, i = 1 both buttons and i = 2 Previous alone.
        // Next is not pressed on the last page, so the loop ends there.
        for (std::size_t i = 0; i < pages; ++i) {
            EXPECT_TRUE(shown(kCard + "/" + t.name + "/Page" + std::to_string(i + 1))) << t.name << i;
            EXPECT_EQ(shown(kCard + "/Previous"), i > 0) << t.name << " page " << i + 1;
            EXPECT_EQ(shown(kCard + "/Next"), i + 1 < pages) << t.name << " page " << i + 1;
            if (i + 1 < pages) ui.click(kCard + "/Next");
        }
        ui.click(kCard + "/Previous");
        // Page names count from 1, so the page before the last is numbered pages - 1: with three
        // pages, Previous leads from Page3 to Page2.
        EXPECT_TRUE(shown(kCard + "/" + t.name + "/Page" + std::to_string(pages - 1)));
        close_tutorial();
        // The tutorial was closed away from its first page, so finding Page1 here means that
        // reopening set the index back to 0.
        ui.click(kTitle + "/ForceOpenTutorial_Btn");
        EXPECT_TRUE(shown(kCard + "/" + t.name + "/Page1")) << t.name;
        EXPECT_EQ(TutorialManager::Instance->activeTutorial->tutorialPageIndex, 0);
        close_tutorial();
    }
}

TEST_F(SimulatorTutorial, ATutorialOfOnePageShowsNeitherNavigationButton) {
    open_window();
    auto& manager = *TutorialManager::Instance;
    // A tutorial made by hand, put under the card like the real ones and handed to the manager as
    // the active one, with a single page in its list.
    engine::SceneObject& holder = engine::SceneObject::create("OnePage", &harness.require(kCard));
    engine::SceneObject& page = engine::SceneObject::create("Page1", &holder);
    auto& tutorial = holder.add_component<Tutorial>();
    tutorial.TutorialPages.emplace_back(&page);
    manager.activeTutorial = &tutorial;
    manager.CheckShowNavButtons();
    EXPECT_FALSE(shown(kCard + "/Previous"));
    EXPECT_FALSE(shown(kCard + "/Next"));
    // Paging past either end keeps the one page.
    manager.NextTutorialPage();
    manager.PreviousTutorialPage();
    EXPECT_EQ(tutorial.tutorialPageIndex, 0);
    // Reads the page's own switch, since the overlay above it was closed at the start of the test.
    EXPECT_TRUE(page.active_self());
}

TEST_F(SimulatorTutorial, OpenedOverTheFullScreenItBringsTheWindowToTheShelfAndLocksItsButtons) {
    open_window();
    close_tutorial();
    ui.click(kTitle + "/WindowButtons/PullOut");
    ui.click(kTitle + "/WindowButtons/ToggleFull");
    ASSERT_EQ(shelf->mode, ShelfMode::FULL_SCREEN);
    ui.click(kTitle + "/ForceOpenTutorial_Btn");
    EXPECT_EQ(shelf->mode, ShelfMode::SHELF_OPEN);
    // The picture must shrink with the window: the camera's pixel size is compared with the
    // shelf's square, whose float sides are cut to whole pixels.
    EXPECT_EQ(shelf->virtualCamera->pixel_width, static_cast<int>(shelf->renderTextureSquare.x));
    EXPECT_EQ(shelf->virtualCamera->pixel_height, static_cast<int>(shelf->renderTextureSquare.y));
    // The buttons that move or resize the window, or change its page. Close and the page buttons
    // on the card are not among them.
    const std::vector<std::string> buttons{kWindow + "/SlideTab/SlideUpIcon",     kTitle + "/WindowButtons/SlideDownIcon",
                                           kTitle + "/WindowButtons/PullOut",     kTitle + "/WindowButtons/PushIn",
                                           kTitle + "/WindowButtons/Minimise",    kTitle + "/WindowButtons/ToggleFull",
                                           kTitle + "/Home_Icon",                 kTitle + "/Configuration_Icon"};
    for (const std::string& b : buttons) EXPECT_FALSE(interactable(b)) << b;
    // A press on a locked button does nothing.
    ui.click(kTitle + "/WindowButtons/SlideDownIcon");
    EXPECT_EQ(shelf->mode, ShelfMode::SHELF_OPEN);
    // Taken while the tutorial is up, to show that closing it unlocks the buttons without moving
    // the window; hence the exact comparison below.
    const engine::ui::Rect open = engine::ui::rect_of(harness.require(kWindow)).screen_rect();
    close_tutorial();
    for (const std::string& b : buttons) EXPECT_TRUE(interactable(b)) << b;
    EXPECT_EQ(shelf->mode, ShelfMode::SHELF_OPEN);
    const engine::ui::Rect after = engine::ui::rect_of(harness.require(kWindow)).screen_rect();
    EXPECT_EQ(after.x, open.x);
    EXPECT_EQ(after.y, open.y);
    // The same button that did nothing while locked now closes the shelf.
    ui.click(kTitle + "/WindowButtons/SlideDownIcon");
    EXPECT_EQ(shelf->mode, ShelfMode::SHELF_CLOSED);
}

}  // namespace
