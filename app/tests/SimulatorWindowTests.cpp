// The simulator window of the editor as a child uses it: the shelf slides down from the top edge,
// pulls out into a window that drags and resizes and fills the screen; the home page picks a robot
// and a map, the player page shows them and resets them, the configuration page lists shared ports.
// Screenshots of each page and map are written to the build folder for people to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "BoardEditor.h"
#include "SimulatorView.h"
#include "testing/Screenshot.h"
#include "app/simulator/ConfigPageUI.h"
#include "app/simulator/HomePageUI.h"
#include "app/simulator/MessagingPageUI.h"
#include "app/simulator/PlayerPageUI.h"
#include "app/simulator/UIPageManager.h"
#include "app/simulator/WindowShelf.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "sim/world/MapManager.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/SimulationManager.h"

namespace {

using simulator_view::kWindow;
// The strip is both the parent of the window's buttons and the handle by which a pulled-out window
// is dragged.
const std::string kTitle = kWindow + "/Frame/UpperBorder";
using simulator_view::kView;

// Opens the editor anew for each test and leaves the window closed, so a test either presses the
// tab itself or lets start() do it.
class SimulatorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ui::Screen::set_size(1280, 800);
        // The Quillan robot's editor offers the Quillan robots.
        open_board_scene(harness, ui, "Quillan robot");
        // A static switch, needed for the view to have a picture in the screenshots; TearDown
        // turns it off again because it outlives the fixture.
        engine::render::CameraView::set_drawing(true);
        harness.frames(2);
        shelf = WindowShelf::Instance;
        ASSERT_TRUE(shelf);
    }
    void TearDown() override { engine::render::CameraView::set_drawing(false); }

    // Opens the shelf only when it is closed, so it also works in the full screen and again after
    // a return home. The home page must be showing, since the robot and the map are picked from
    // its lists. It ends on the player page with playback stopped.
    void start(const std::string& robot, const std::string& map) {
        if (shelf->mode == ShelfMode::SHELF_CLOSED) ui.click(kWindow + "/SlideTab/SlideUpIcon");
        ui.click(kView + "/HomePage/RobotList/" + robot);
        ui.click(kView + "/HomePage/MapList/" + map);
        ui.click(kView + "/HomePage/Start");
        harness.frames(2);
    }
    // The wheels driven by hand, the run paused so that no script stops them.
    void drive(int left, int right) {
        // Ports are numbered 0 to 15. Occupied odd ones get the left value and even ones the
        // right: drive(60, 45) sends 60 to port 1 and 45 to port 0. The state is set directly,
        // without pressing Pause, so no program needs to have been started.
        auto* robots = RobotManager::Instance;
        SimulationManager::Instance->playbackState = PlaybackState::PAUSED;
        for (int slot = 0; slot < 16; ++slot)
            if (robots->Ports[static_cast<std::size_t>(slot)]) robots->SetMotor(slot, slot % 2 ? left : right);
    }
    void shoot(const std::string& name) { simulator_view::screenshot(harness, name); }
    bool shown(const std::string& path) const { return harness.require(path).active_in_hierarchy(); }

    testing_support::EngineHarness harness{0.02};
    testing_support::UiDriver ui{harness};
    // Borrowed from the scene's instance and set in SetUp, which fails the test if there is none.
    WindowShelf* shelf = nullptr;
};

// Goes through the window's modes in one run, from closed to shelf, free window, full screen,
// shelf and free window again, because the last step checks what was remembered from the earlier
// ones.
TEST_F(SimulatorWindow, TheShelfSlidesDownPullsOutAndFillsTheScreenAndComesBackAsItWas) {
    EXPECT_EQ(shelf->mode, ShelfMode::SHELF_CLOSED);
    // Closed, only the tab shows; the world is made when the window first opens.
    EXPECT_FALSE(shown(kWindow + "/Frame"));
    EXPECT_TRUE(shown(kWindow + "/SlideTab"));
    // Looked up with find, as the page is expected not to exist yet.
    EXPECT_FALSE(harness.find(kView + "/HomePage"));
    ui.click(kWindow + "/SlideTab/SlideUpIcon");
    EXPECT_EQ(shelf->mode, ShelfMode::SHELF_OPEN);
    EXPECT_TRUE(shown(kView + "/HomePage"));
    shoot("simulator_home_page");
    ui.click(kTitle + "/WindowButtons/PullOut");
    ASSERT_EQ(shelf->mode, ShelfMode::WINDOW_SCREEN);
    // Dragged by its title strip, then grown from its lower border.
    const engine::Vec2 title = ui.center_of(kTitle);
    ui.drag(title, title + engine::Vec2{-200, 60});
    // Measured after the drag, so that the comparisons below see only the resize.
    const engine::ui::Rect moved = engine::ui::rect_of(harness.require(kWindow)).screen_rect();
    const engine::Vec2 lower = ui.center_of(kWindow + "/Frame/LowerBorder_Btn");
    // Screen y grows downwards, so +80 pulls the lower border away from the title.
    ui.drag(lower, lower + engine::Vec2{0, 80}, 8);
    const engine::ui::Rect grown = engine::ui::rect_of(harness.require(kWindow)).screen_rect();
    // The height follows the pull and the width grows along with it, while the top edge and the
    // horizontal centre stay where they were. The margin of 40 is half the pull, so the test does
    // not depend on the exact size.
    EXPECT_GT(grown.height, moved.height + 40);
    EXPECT_GT(grown.width, moved.width + 40);
    EXPECT_NEAR(grown.center().x, moved.center().x, 2);
    EXPECT_NEAR(grown.y, moved.y, 2);
    shoot("simulator_free_window_resized");
    ui.click(kTitle + "/WindowButtons/ToggleFull");
    ASSERT_EQ(shelf->mode, ShelfMode::FULL_SCREEN);
    // The screen is 1280 wide, so a window over 1200 fills nearly all of it.
    EXPECT_GT(engine::ui::rect_of(harness.require(kWindow)).screen_rect().width, 1200);
    start("Quillan", "MazeMap");
    shoot("simulator_full_screen");
    // From the full screen this leads straight to the shelf, not back to the free window.
    ui.click(kTitle + "/WindowButtons/PushIn");
    EXPECT_EQ(shelf->mode, ShelfMode::SHELF_OPEN);
    ui.click(kTitle + "/WindowButtons/PullOut");
    const engine::ui::Rect back = engine::ui::rect_of(harness.require(kWindow)).screen_rect();
    // Compared with the free window as it was left, not with the full screen: neither filling the
    // screen nor returning to the shelf may overwrite its remembered place and size.
    EXPECT_NEAR(back.x, grown.x, 2);
    EXPECT_NEAR(back.height, grown.height, 2);
}

TEST_F(SimulatorWindow, AStepThatWouldCarryTheTitleOffTheScreenIsNotTaken) {
    ui.click(kWindow + "/SlideTab/SlideUpIcon");
    ui.click(kTitle + "/WindowButtons/PullOut");
    const engine::ui::Rect before = engine::ui::rect_of(harness.require(kWindow)).screen_rect();
    // The step is refused as a whole and not shortened to reach the edge, so the position must be
    // exactly unchanged.
    shelf->Drag_Window({0, -2000});
    EXPECT_EQ(engine::ui::rect_of(harness.require(kWindow)).screen_rect().y, before.y);
    // A step that keeps the title on the screen is taken in full, which also shows that the
    // refusal before it did not block later drags.
    shelf->Drag_Window({0, -50});
    EXPECT_NEAR(engine::ui::rect_of(harness.require(kWindow)).screen_rect().y, before.y - 50, 0.5f);
    // A resize below the smallest height is refused.
    shelf->Resize_Window("LOWER", {0, -1000});
    // The height from the start still serves here, because the drag in between moved the window
    // without resizing it.
    EXPECT_NEAR(engine::ui::rect_of(harness.require(kWindow)).screen_rect().height, before.height, 0.5f);
}

TEST_F(SimulatorWindow, TheHomePageLeadsToThePlayerPageAndBackInTheSwitchersOrder) {
    start("Quillan", "ObstacleMap");
    auto* pages = UIPageManager::Instance;
    EXPECT_EQ(pages->lastPage, UIPage::PLAYER);
    EXPECT_TRUE(shown(kView + "/PlayerPage"));
    EXPECT_FALSE(shown(kView + "/HomePage"));
    ASSERT_TRUE(RobotManager::Instance->ActiveRobot);
    EXPECT_EQ(RobotManager::Instance->ActiveRobot->object().name(), "Quillan");
    EXPECT_EQ(MapManager::Instance->ActiveMap->object().name(), "ObstacleMap");
    // STOPPED means that a robot stands ready on its map and can be played. Away from the player
    // page the state is INACTIVE, as checked at the end.
    EXPECT_EQ(SimulationManager::Instance->playbackState, PlaybackState::STOPPED);
    // The eraser belongs to the brush map and stays hidden on this one.
    EXPECT_FALSE(shown(kView + "/PlayerPage/Controls/Eraser"));
    // Back home: the home page shows first and stops the robot, then the player page leaves and
    // leaves the playback inactive.
    pages->OnClick_HomeBtn();
    // No frame is run after the button, so robot, map and playback must all be cleared within the
    // call itself.
    EXPECT_FALSE(RobotManager::Instance->ActiveRobot);
    EXPECT_FALSE(MapManager::Instance->ActiveMap);
    EXPECT_EQ(SimulationManager::Instance->playbackState, PlaybackState::INACTIVE);
}

TEST_F(SimulatorWindow, PlayRunsTheProgramWithItsTimerAndStopPutsEverythingBack) {
    start("Quillan", "LineMap");
    const std::string controls = kView + "/PlayerPage/Controls/";
    ui.click(controls + "Play");
    // If play does not begin, the failure prints what the page's message box says.
    ASSERT_EQ(SimulationManager::Instance->playbackState, PlaybackState::PLAYING)
        << harness.require(kView + "/PlayerPage/MessageBox/Message").get_component<engine::ui::Text>()->text();
    EXPECT_TRUE(shown(controls + "Pause"));
    EXPECT_FALSE(shown(controls + "Play"));
    // The way to the configuration page is closed while the program runs and opens again on pause.
    EXPECT_FALSE(shown(kTitle + "/Configuration_Icon"));
    ui.click(controls + "Pause");
    EXPECT_EQ(SimulationManager::Instance->playbackState, PlaybackState::PAUSED);
    EXPECT_TRUE(shown(kTitle + "/Configuration_Icon"));
    ui.click(controls + "Play");
    EXPECT_EQ(SimulationManager::Instance->playbackState, PlaybackState::PLAYING);
    // The editor's program (the Start block alone) ends soon; the timer shows how long it ran.
    harness.frames(60);
    // Only a change from zero is asked for, since the exact time depends on how long the program
    // takes.
    EXPECT_NE(harness.require(controls + "Timer").get_component<engine::ui::Text>()->text(), "00:00:000");
    ui.click(controls + "Stop");
    EXPECT_EQ(SimulationManager::Instance->playbackState, PlaybackState::STOPPED);
    // The state changes within the click, but the timer's text is read a frame later, once the
    // page has had a chance to redraw it.
    harness.frames(1);
    EXPECT_EQ(harness.require(controls + "Timer").get_component<engine::ui::Text>()->text(), "00:00:000");
    const engine::Vec3 at = RobotManager::Instance->ActiveRobot->transform().world_position();
    // The map holds the place where its robot starts. Only x and z are compared, which is the
    // position on the floor; the height is left out.
    const engine::Vec3 start_at = MapManager::Instance->ActiveMap->RobotPosition;
    EXPECT_NEAR(at.x, start_at.x, 0.01f);
    EXPECT_NEAR(at.z, start_at.z, 0.01f);
}

TEST_F(SimulatorWindow, ObstaclesAreShuffledOnEachShowingAndRestoredByStop) {
    start("Quillan", "ObstacleMap");
    // The reference stays in use after the return home: leaving the page clears ActiveMap but
    // keeps the map object, whose random source is seeded below.
    Map& map = *MapManager::Instance->ActiveMap;
    // Where each obstacle stands on the floor (they settle a little as they land).
    auto layout = [&map] {
        // Positions are kept in whole tenths, so 1.234 becomes 12 and a small shift while landing
        // makes no difference as long as it does not cross a rounding step.
        std::vector<std::pair<int, int>> where;
        for (auto* o : map.ObstaclesContainer->children()) {
            const engine::Vec3 p = o->transform().local_position();
            where.emplace_back(static_cast<int>(std::lround(p.x * 10)), static_cast<int>(std::lround(p.z * 10)));
        }
        return where;
    };
    const auto first = layout();
    // One obstacle is moved by hand so that Stop has something to restore.
    map.ObstaclesContainer->child(0).transform().set_local_position({3, 1, 3});
    ui.click(kView + "/PlayerPage/Controls/Stop");
    EXPECT_EQ(layout(), first);
    UIPageManager::Instance->OnClick_HomeBtn();
    // Seeded while the map is away, so that the shuffle on its next showing draws from a fixed
    // sequence.
    map.random.seed(99);
    start("Quillan", "ObstacleMap");
    // Stop brought back the same layout, while leaving and starting again makes a new one.
    EXPECT_NE(layout(), first);
}

TEST_F(SimulatorWindow, ThePlayerPageOnEveryMapWithTheRobotDriving) {
    // Each round ends back on the home page, where the next start() picks its robot and map.
    for (const char* map : {"LineMap", "ColourMap", "ObstacleMap", "MazeMap", "BrushMap"}) {
        const bool brush = std::string(map) == "BrushMap";
        // The brush map gets the robot that writes, and it is the only one of the five on which
        // the eraser must show.
        start(brush ? "QuillanWriter" : "Quillan", map);
        EXPECT_EQ(shown(kView + "/PlayerPage/Controls/Eraser"), brush) << map;
        // The two sides get different values, and the frames that follow let the robot move before
        // the picture is taken.
        drive(60, 45);
        harness.frames(120);
        shoot(std::string("simulator_player_") + map);
        UIPageManager::Instance->OnClick_HomeBtn();
    }
}

TEST_F(SimulatorWindow, MovingAPartToAnotherPortChangesThePortTableAndThePortPanel) {
    start("Quillan", "LineMap");
    UIPageManager::Instance->OnClick_ConfigBtn();
    harness.frames(2);
    ASSERT_TRUE(shown(kView + "/ConfigPage"));
    // The left wheel, picked where it is drawn in the view.
    RobotComponent* wheel = nullptr;
    for (RobotComponent* p : RobotManager::Instance->ActiveRobot->Parts)
        if (p->object().name() == "L_Wheel") wheel = p;
    ASSERT_TRUE(wheel);
    // Copied now, because the part's own port changes when the choice is accepted and the old slot
    // is checked afterwards.
    const std::string old_port = wheel->Port;
    simulator_view::click_where_drawn(harness, ui, wheel->object().transform().world_position());
    // The click goes through the view's picture, so this also proves that the camera's projection
    // and the picking agree on where the wheel is.
    ASSERT_EQ(ConfigPageUI::Instance->currentlySelectedPart.get(), wheel);
    ASSERT_TRUE(shown(kView + "/ConfigPage/ConfigEditor"));
    auto& ports = *harness.require(kView + "/ConfigPage/ConfigEditor/AssignedPort").get_component<engine::ui::Dropdown>();
    int free_port = -1;
    // Each option's text is a port as a hexadecimal digit, so "A" is read as 10 and looked up in
    // slot 10. The loop does not stop at the first free port and keeps the last. What it stores is
    // the option's place in the list, not the port's number.
    for (std::size_t i = 0; i < ports.options().size(); ++i)
        if (ports.options()[i].text != old_port && !RobotManager::Instance->Ports[static_cast<std::size_t>(std::stoi(ports.options()[i].text, nullptr, 16))])
            free_port = static_cast<int>(i);
    // Still -1 when every port offered is taken, and then there is nothing to move the wheel to.
    ASSERT_GE(free_port, 0);
    const std::string new_port = ports.options()[static_cast<std::size_t>(free_port)].text;
    ports.set_value(free_port);
    // Accepting applies the choice and also leaves for the player page, so the checks below find
    // that page showing.
    ui.click(kView + "/ConfigPage/ConfigEditor/Accept");
    harness.frames(3);
    EXPECT_EQ(UIPageManager::Instance->lastPage, UIPage::PLAYER);
    EXPECT_EQ(wheel->Port, new_port);
    // Both ends of the move are checked: the new slot points to the wheel and the old one is
    // empty, so the part is never listed twice.
    EXPECT_EQ(RobotManager::Instance->Ports[static_cast<std::size_t>(std::stoi(new_port, nullptr, 16))], wheel);
    EXPECT_FALSE(RobotManager::Instance->Ports[static_cast<std::size_t>(std::stoi(old_port, nullptr, 16))]);
    // The port panel holds a motor block on the new port.
    engine::SceneObject* slot = port_panel::slot_named(*Panel_Animation::Instance->slots, new_port);
    ASSERT_TRUE(slot);
    EXPECT_EQ(port_panel::component_in(*slot), SimulatorBlock_ID::Motor);
}

TEST_F(SimulatorWindow, TheConfigurationPageListsPortsThatTwoPartsShare) {
    start("Quillan", "LineMap");
    Robot& robot = *RobotManager::Instance->ActiveRobot;
    RobotComponent* first = nullptr;
    RobotComponent* second = nullptr;
    // Finds the first two parts that have a port. The first such part fills first; the next finds
    // it taken and fills second; for later ones second is assigned to itself and stays.
    for (RobotComponent* p : robot.Parts)
        if (!p->Port.empty()) (first ? second : first) = second ? second : p;
    ASSERT_TRUE(first && second);
    // The clash is made before the page opens, since the message is expected as soon as the page
    // shows. It is made through the preferred port, leaving the port in use untouched.
    second->PreferredPort = first->Port;
    UIPageManager::Instance->OnClick_ConfigBtn();
    EXPECT_TRUE(shown(kView + "/ConfigPage"));
    ASSERT_TRUE(MessagingPageUI::Instance);
    EXPECT_TRUE(MessagingPageUI::Instance->isActive);
    const std::string text = MessagingPageUI::Instance->messageText->text();
    // Both parts must be named, so that the reader can tell which two share the port.
    EXPECT_NE(text.find(first->object().name()), std::string::npos);
    EXPECT_NE(text.find(second->object().name()), std::string::npos);
    shoot("simulator_configuration_console");
}

}  // namespace
