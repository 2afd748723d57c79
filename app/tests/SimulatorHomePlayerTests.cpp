// The simulator's home and player pages as a child uses them: each robot offers its own maps and
// the example program of each pair, which replaces the child's program only once they say so; the
// robot named on the command line comes chosen; the player page's legend, speeds and record
// button; the keyboard drives the robot while no program plays without cancelling the keypad.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardEditor.h"
#include "EditorGestures.h"
#include "SimulatorPages.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "SimulatorView.h"
#include "Golden.h"
#include "app/simulator/HomePageUI.h"
#include "app/simulator/HowToManager.h"
#include "app/simulator/PlayerPageUI.h"
#include "app/simulator/RobotUI.h"
#include "app/simulator/UIPageManager.h"
#include "app/simulator/WindowShelf.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/MainMenuLoader.h"
#include "codegen/Tusko_Code.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/ProgramText.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "foundation/state/Panel_Animation.h"
#include "sim/world/MapManager.h"
#include "sim/world/MotorController.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/SimulationManager.h"
#include "editor/ProgramTree.h"

namespace {

using namespace simulator_pages;
using simulator_view::kWindow;

// Every board's robots with every map they offer: the example opens on the board's canvas as it is
// written, which also holds the script the program makes.
TEST_F(SimulatorPages, EveryExampleProgramOpensAsItIsWrittenOnItsBoard) {
    for (const char* board : {"DORV", "VEKA", "Sarvento", "KALMO", "Blue DORV", "Quillan robot"}) {
        SCOPED_TRACE(board);
        open(board);
        int opened = 0;
        for (engine::SceneObject* entry : harness.require(kHome + "RobotList").children()) {
            if (!entry->active_self()) continue;
            for (const auto& map : entry->get_component<RobotUI>()->MyMaps) {
                const std::string pair = entry->name() + "_" + map->name();
                SCOPED_TRACE(pair);
                choose(entry->name(), map->name());
                set_example(true);
                ui.click(kHome + "Start");
                // From the second example on the canvas holds a program, and the prompt asks first.
                if (opened > 0) {
                    ASSERT_TRUE(prompt_up());
                    ui.click(kHome + "Replace_Program_Panel/Replace");
                }
                ASSERT_EQ(UIPageManager::Instance->lastPage, UIPage::PLAYER);
                let_load_end();
                EXPECT_FALSE(Inventory::Instance->Waiting_Panel->active_self());
                EXPECT_FALSE(harness.logged("Program " + pair + " refused"));
                EXPECT_TRUE(testing_support::matches_golden(
                    canvas_program(), engine::Paths::streaming_assets() / "Orbisa_Programs" / (pair + ".txt")));
                ++opened;
                UIPageManager::Instance->OnClick_HomeBtn();
            }
        }
        EXPECT_GT(opened, 0);
    }
}

// The lists name robots as the boards are named and maps in the child's words, not by their files.
TEST_F(SimulatorPages, RobotsAndMapsAreNamedInTheWordsOfTheBoardsAndTheChild) {
    open("Blue DORV");
    const auto words_of = [&](const std::string& path) { return harness.require(path + "/Label").get_component<engine::ui::Text>()->text(); };
    EXPECT_EQ(words_of(kHome + "RobotList/QvtDorv"), "Blue DORV") << "as the board says";
    choose("QvtDorv", "MazeMap");
    EXPECT_EQ(harness.require(kHome + "SelectedRobot").get_component<engine::ui::Text>()->text(), "Blue DORV");
    EXPECT_EQ(harness.require(kHome + "SelectedMap").get_component<engine::ui::Text>()->text(), "Maze");
    EXPECT_EQ(words_of(kHome + "MapList/LineMap"), "Line map");
    for (const char* list : {"RobotList", "MapList"})
        for (engine::SceneObject* entry : harness.require(kHome + list).children()) {
            if (!entry->active_in_hierarchy()) continue;
            const std::string words = words_of(entry->path());
            EXPECT_FALSE(words.empty() || words.rfind("Robot_", 0) == 0 || words.rfind("Map_", 0) == 0) << entry->name() << " has no words";
        }

    open("DORV");
    EXPECT_EQ(words_of(kHome + "RobotList/Dorv"), "DORV");
}

TEST_F(SimulatorPages, AnExampleReplacesTheChildsProgramOnlyOnceThePromptSaysSo) {
    open("DORV");
    choose("Dorv", "ObstacleMap");
    // The child's own program, here the example of another map.
    set_example(true);
    ui.click(kHome + "Start");
    let_load_end();
    UIPageManager::Instance->OnClick_HomeBtn();
    choose("Dorv", "LineMap");
    const std::string mine = canvas_program();
    ASSERT_TRUE(ProgramTree::Any_Blocks_Connected());
    // The switch went off when the home page was left.
    EXPECT_FALSE(HomePageUI::Instance->exampleProgram->is_on());
    set_example(true);
    ui.click(kHome + "Start");
    EXPECT_TRUE(prompt_up());
    EXPECT_EQ(UIPageManager::Instance->lastPage, UIPage::HOME);
    shoot("simulator_home_replace_prompt");
    // Start again while the question is up does not answer it.
    ui.click(kHome + "Start");
    EXPECT_TRUE(prompt_up());
    EXPECT_EQ(UIPageManager::Instance->lastPage, UIPage::HOME);
    // Keeping the program loses nothing and stays home.
    ui.click(kHome + "Replace_Program_Panel/Keep");
    let_load_end();
    EXPECT_FALSE(prompt_up());
    EXPECT_EQ(UIPageManager::Instance->lastPage, UIPage::HOME);
    EXPECT_EQ(canvas_program(), mine);
    // Asked again and answered yes, the example takes its place.
    ui.click(kHome + "Start");
    ui.click(kHome + "Replace_Program_Panel/Replace");
    let_load_end();
    EXPECT_EQ(UIPageManager::Instance->lastPage, UIPage::PLAYER);
    EXPECT_NE(canvas_program(), mine);
    EXPECT_NE(canvas_program().find("ColorSensor-Block"), std::string::npos);
    UIPageManager::Instance->OnClick_HomeBtn();
    EXPECT_FALSE(prompt_up());
    // Without the example switch the program is never touched and nothing is asked.
    const std::string now = canvas_program();
    ui.click(kHome + "Start");
    let_load_end();
    EXPECT_EQ(UIPageManager::Instance->lastPage, UIPage::PLAYER);
    EXPECT_EQ(canvas_program(), now);
}

// The settings of a block the child opened go with the block when an example replaces the program,
// and the example's own blocks arrive folded: no settings stay over the editor or out from under
// the simulator's window on its later pages.
const std::string kCanvas = "Drop_Panel/Viewport/Drop_Content";

TEST_F(SimulatorPages, AnExampleThatReplacesTheProgramTakesTheOpenBlockSettingsAway) {
    open_board_scene(harness, ui, "DORV");
    harness.frames(2);
    testing_support::EditorGestures editor(harness);
    engine::SceneObject& motor = editor.drop_new("Motor-Block", testing_support::EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    const engine::Ref<engine::SceneObject> settings = motor.get_component<Block_ID>()->Properties;
    // A click on the block unfolds its settings when the drop left them folded.
    if (!settings->active_in_hierarchy()) ui.click(testing_support::EditorGestures::grab_point(motor));
    harness.frames(3);
    ASSERT_TRUE(settings && settings->active_in_hierarchy()) << "the block's settings opened";
    ui.click(kWindow + "/SlideTab/SlideUpIcon");
    harness.frames(2);
    choose("Dorv", "LineMap");
    set_example(true);
    ui.click(kHome + "Start");
    ASSERT_TRUE(prompt_up());
    ui.click(kHome + "Replace_Program_Panel/Replace");
    let_load_end();
    EXPECT_FALSE(settings && settings->active_in_hierarchy()) << "the removed block's settings still show";
    // The new program's blocks arrive with their settings folded: none hangs below the window.
    for (const Block_ID* block : harness.require(kCanvas).get_components_in_children<Block_ID>())
        EXPECT_FALSE(block->Properties && block->Properties->active_in_hierarchy()) << block->object().name();
    shoot("simulator_example_replaced_program");
    UIPageManager::Instance->OnClick_HomeBtn();
    harness.frames(2);
    EXPECT_FALSE(settings && settings->active_in_hierarchy());
}

// The blocks that flash for a missing port lie behind the simulator's window: the player page
// names them, and once each has a port the program plays and the words go.
TEST_F(SimulatorPages, PlayWithBlocksWithoutAPortNamesThemOnThePlayerPage) {
    open_board_scene(harness, ui, "DORV");
    harness.frames(2);
    testing_support::EditorGestures editor(harness);
    engine::SceneObject& motor = editor.drop_new("Motor-Block", testing_support::EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    engine::SceneObject& led = editor.drop_new("Led-Block", testing_support::EditorGestures::slot_of(motor, SlotType::TYPE_10));
    editor.settle();
    ui.click(kWindow + "/SlideTab/SlideUpIcon");
    harness.frames(2);
    choose("Dorv", "LineMap");
    ui.click(kHome + "Start");
    ui.click(kPlayer + "Controls/Play");
    harness.frames(2);
    EXPECT_EQ(SimulationManager::Instance->playbackState, PlaybackState::STOPPED);
    const auto& message = *harness.require(kPlayer + "MessageBox/Message").get_component<engine::ui::Text>();
    EXPECT_EQ(message.text(), "Blocks without a port: \"Motor\", \"LED\". Choose a port in each block's settings.");
    shoot("simulator_player_blocks_without_port");
    for (engine::SceneObject* block : {&motor, &led}) {
        auto& record = *block->get_component<Arduino_Element>();
        record.Generalport(block == &motor ? "A" : "1");
    }
    motor.get_component<Arduino_Element>()->Motorport("A");
    led.get_component<Arduino_Element>()->Ledport("1");
    harness.step(2);
    ui.click(kPlayer + "Controls/Play");
    harness.frames(2);
    EXPECT_EQ(SimulationManager::Instance->playbackState, PlaybackState::PLAYING);
    EXPECT_EQ(message.text(), "");
}

TEST_F(SimulatorPages, AMissingExampleLeavesTheProgramAndTellsTheChild) {
    open("DORV");
    choose("Dorv", "LineMap");
    const std::string before = canvas_program();
    HomePageUI::Instance->selectedMap = "NoSuchMap";
    // The player page has not been shown yet, so it is reached through its scene object.
    auto* player = harness.require(kWindow + "/Frame/View/PlayerPage").get_component<PlayerPageUI>();
    ASSERT_TRUE(player);
    player->Open_Example_Program();
    let_load_end();
    EXPECT_FALSE(Inventory::Instance->Waiting_Panel->active_self());
    EXPECT_EQ(canvas_program(), before);
    EXPECT_TRUE(harness.logged("No example program Dorv_NoSuchMap"));
}

TEST_F(SimulatorPages, EachRobotOffersItsOwnMapsAndTheFirstIsChosen) {
    open("Quillan robot");
    // No map is offered before a robot is chosen.
    EXPECT_FALSE(shown(kHome + "MapList"));
    ui.click(kHome + "RobotList/QuillanWriter");
    EXPECT_EQ(offered_maps(), MapManager::maps_of_robots().at("QuillanWriter"));
    EXPECT_EQ(HomePageUI::Instance->selectedMap, "BrushMap");
    ui.click(kHome + "RobotList/Quillan");
    const std::vector<std::string> quillan = MapManager::maps_of_robots().at("Quillan");
    EXPECT_EQ(offered_maps(), quillan);
    EXPECT_EQ(HomePageUI::Instance->selectedMap, quillan.front());
    EXPECT_EQ(std::count(quillan.begin(), quillan.end(), "BrushMap"), 0) << "only the drawing robot has a pen";
    shoot("simulator_home_robot_maps");
}

TEST_F(SimulatorPages, TheRobotNamedOnTheCommandLineComesChosen) {
    open_board_scene(harness, ui, "VEKA");
    harness.frames(2);
    MainMenuLoader::instance->_orbisaRobotType = OrbisaRobotType::Lifton;
    ui.click(kWindow + "/SlideTab/SlideUpIcon");
    harness.frames(2);
    EXPECT_EQ(HomePageUI::Instance->selectedRobot, "Lifton");
    EXPECT_EQ(offered_maps(), MapManager::maps_of_robots().at("Lifton"));
    ui.click(kHome + "Start");
    ASSERT_TRUE(RobotManager::Instance->ActiveRobot);
    EXPECT_EQ(RobotManager::Instance->ActiveRobot->object().name(), "Lifton");
    MainMenuLoader::instance->_orbisaRobotType = OrbisaRobotType::Null;
}

// The port panel's IR sliders follow the parts the chosen robot places: the Lifton's IR sensors on
// ports 1 and 2 show theirs, and the Veka's distance and colour sensors there show none.
TEST_F(SimulatorPages, ThePortPanelShowsIRSlidersOnlyWhereTheRobotPlacesAnIRSensor) {
    open("VEKA");
    const auto slot = [](const std::string& port) -> engine::SceneObject& {
        return *port_panel::slot_named(*Panel_Animation::Instance->slots, port);
    };
    const auto sliders_shown = [&](const std::string& port) { return slot(port).find_child("IR")->active_self(); };
    choose("Lifton", "LineMap");
    ui.click(kHome + "Start");
    harness.frames(3);
    EXPECT_EQ(port_panel::component_in(slot("1")), SimulatorBlock_ID::IRObject);
    EXPECT_TRUE(sliders_shown("1"));
    EXPECT_TRUE(sliders_shown("2"));
    UIPageManager::Instance->OnClick_HomeBtn();
    choose("Veka", "LineMap");
    ui.click(kHome + "Start");
    harness.frames(3);
    EXPECT_EQ(port_panel::component_in(slot("1")), SimulatorBlock_ID::Ultrasonic);
    EXPECT_EQ(port_panel::component_in(slot("2")), SimulatorBlock_ID::ColorSensor);
    EXPECT_FALSE(sliders_shown("1"));
    EXPECT_FALSE(sliders_shown("2"));
}

TEST_F(SimulatorPages, TheLegendButtonShowsTheMouseLegendAndHidesItAgain) {
    open("DORV");
    choose("Dorv", "LineMap");
    ui.click(kHome + "Start");
    HowToManager* how_to = HowToManager::Instance;
    ASSERT_TRUE(how_to);
    EXPECT_EQ(how_to->legendView.get(), harness.find(kPlayer + "Legend_View_Mouse"));
    EXPECT_FALSE(shown(kPlayer + "Legend_View_Mouse"));
    ui.click(kPlayer + "ViewTools/ShowLegend");
    EXPECT_TRUE(how_to->showLegend);
    EXPECT_TRUE(shown(kPlayer + "Legend_View_Mouse"));
    EXPECT_FALSE(shown(kPlayer + "Legend_View_Touch"));
    EXPECT_EQ(how_to->Legend_Icon->color(), (engine::Color{1, 0.9215686f, 0.0156863f, 1}));
    shoot("simulator_player_legend");
    ui.click(kPlayer + "ViewTools/ShowLegend");
    EXPECT_FALSE(shown(kPlayer + "Legend_View_Mouse"));
    EXPECT_EQ(how_to->Legend_Icon->color(), engine::Color::white());
    // A second legend keeps the first as the one the button reaches.
    auto& second = engine::SceneObject::create("SecondLegend").add_component<HowToManager>();
    harness.frames(1);
    EXPECT_EQ(HowToManager::Instance, how_to);
    engine::SceneObject::destroy(second.object());
}

TEST_F(SimulatorPages, TheSpeedButtonsScaleTheWorldsTimeWhileThePlayerPageShows) {
    open("DORV");
    choose("Dorv", "LineMap");
    ui.click(kHome + "Start");
    auto* player = PlayerPageUI::Instance;
    ui.click(kPlayer + "ViewTools/Speed_Double");
    EXPECT_EQ(engine::Time::time_scale(), 2);
    for (auto& [factor, graphic] : player->TimeScaleButtons)
        EXPECT_EQ(graphic->color(), factor == 2 ? player->TimeScale_Chosen : player->TimeScale_Other) << factor;
    // Played at double speed, a second of the clock runs two of the program.
    ui.click(kPlayer + "Controls/Play");
    ASSERT_EQ(SimulationManager::Instance->playbackState, PlaybackState::PLAYING);
    const double started = engine::Time::time();
    harness.step(1);
    EXPECT_NEAR(engine::Time::time() - started, 2, 0.1);
    ui.click(kPlayer + "ViewTools/Speed_Half");
    EXPECT_EQ(engine::Time::time_scale(), 0.5);
    // The editor keeps its own pace.
    UIPageManager::Instance->OnClick_HomeBtn();
    EXPECT_EQ(engine::Time::time_scale(), 1);
    // Recording is not offered: its button is there, dimmed, and the state stays idle.
    EXPECT_FALSE(harness.require(kPlayer + "ViewTools/Record").get_component<engine::ui::Button>()->interactable());
    EXPECT_EQ(player->recordState, RecordState::IDLE);
}

class KeysDrive : public SimulatorPages {
protected:
    void start(const std::string& board, const std::string& robot, const std::string& map) {
        open(board);
        choose(robot, map);
        ui.click(kHome + "Start");
        ASSERT_EQ(SimulationManager::Instance->playbackState, PlaybackState::STOPPED);
        body = &RobotManager::Instance->ActiveRobot->object();
    }
    engine::Vec3 ahead() const { return body->transform().world_rotation().rotate({0, 0, 1}); }
    // How far the robot went along where it faced, and how far it turned (degrees, to the right).
    std::pair<float, float> drive_with(engine::ui::Key key, double seconds) {
        const engine::Vec3 from = body->transform().world_position(), facing = ahead();
        const float heading = RobotManager::Instance->ActiveRobot->heading();
        auto& events = engine::ui::EventSystem::current();
        events.key_down(key);
        harness.step(seconds);
        events.key_up(key);
        harness.frames(2);
        const engine::Vec3 moved = body->transform().world_position() - from;
        float turned = RobotManager::Instance->ActiveRobot->heading() - heading;
        if (turned > 180) turned -= 360;
        if (turned < -180) turned += 360;
        return {moved.x * facing.x + moved.z * facing.z, turned};
    }
    std::vector<MotorController*> wheels() const {
        std::vector<MotorController*> found;
        for (RobotComponent* part : RobotManager::Instance->ActiveRobot->Parts)
            if (auto* motor = part->get_component<MotorController>(); motor && !motor->animated) found.push_back(motor);
        return found;
    }
    engine::SceneObject* body = nullptr;
};

struct KeyCase {
    const char *board, *robot;
};

class KeysDriveEveryRobot : public KeysDrive, public ::testing::WithParamInterface<KeyCase> {};

// W rolls each robot forward and S back, A turns it left and D right, however its wheels are mounted;
// letting go stops the wheels at once.
TEST_P(KeysDriveEveryRobot, WForwardSBackATurnsLeftDRight) {
    start(GetParam().board, GetParam().robot, "ObstacleMap");
    const auto forward = drive_with(engine::ui::Key::W, 0.5);
    EXPECT_GT(forward.first, 0.5f);
    EXPECT_LT(std::abs(forward.second), 10);
    for (MotorController* wheel : wheels()) EXPECT_EQ(wheel->Motor_Speed, 0);
    EXPECT_LT(drive_with(engine::ui::Key::S, 0.5).first, -0.5f);
    EXPECT_LT(drive_with(engine::ui::Key::A, 0.4).second, -5);
    EXPECT_GT(drive_with(engine::ui::Key::D, 0.4).second, 5);
}

INSTANTIATE_TEST_SUITE_P(Robots, KeysDriveEveryRobot,
                         ::testing::Values(KeyCase{"DORV", "Dorv"}, KeyCase{"Quillan robot", "Quillan"}, KeyCase{"VEKA", "Lifton"}),
                         [](const auto& info) { return std::string(info.param.robot); });

TEST_F(KeysDrive, TheKeypadStillDrivesWhileNoKeyIsHeld) {
    start("DORV", "Dorv", "ObstacleMap");
    // The keypad drives through the robot registry while no program plays.
    auto* robots = RobotManager::Instance;
    for (int slot = 0; slot < 16; ++slot)
        if (robots->Ports[static_cast<std::size_t>(slot)]) robots->SetMotor(slot, 70);
    harness.frames(10);
    for (MotorController* wheel : wheels()) EXPECT_EQ(wheel->Motor_Speed, 70);
    // A key takes over, and on its release the wheels stop; then the keypad drives again.
    drive_with(engine::ui::Key::W, 0.2);
    for (MotorController* wheel : wheels()) EXPECT_EQ(wheel->Motor_Speed, 0);
    for (int slot = 0; slot < 16; ++slot)
        if (robots->Ports[static_cast<std::size_t>(slot)]) robots->SetMotor(slot, 40);
    harness.frames(10);
    for (MotorController* wheel : wheels()) EXPECT_EQ(wheel->Motor_Speed, 40);
}

}  // namespace
