// The player page's feedback overlay as a child opens it: under "Modules" one row per part of the
// robot, in the port table's order, with the part's icon, its name and port and a value for every
// kind of part; under "Variables" the running script's variables, refreshed while the program
// plays and kept while it is paused. The visual switch hides the sensors' rays.
#include <gtest/gtest.h>

#include "SimulatorPages.h"
#include "app/simulator/LiveFeedbackManager.h"
#include "app/simulator/UIPageManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sim/world/BuzzerController.h"
#include "sim/world/Quillan_LightsController.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/SimulationManager.h"

namespace {

using namespace simulator_pages;

const std::string kView = kPlayer + "TextFeedback_Clip/TextFeedback_View/";

class FeedbackOverlay : public SimulatorPages {
protected:
    void start(const std::string& board, const std::string& robot, const std::string& map = "ObstacleMap") {
        open(board);
        choose(robot, map);
        ui.click(kHome + "Start");
        harness.frames(2);
        ASSERT_TRUE(RobotManager::Instance->ActiveRobot);
    }
    engine::SceneObject& row(int index) const { return harness.require(kView + "Row" + std::to_string(index)); }
    std::string label(int index) const { return text(row(index), "Icon/Group/Label"); }
    std::string value(int index) const { return text(row(index), "Icon/Group/Value"); }
    static std::string text(engine::SceneObject& row, const std::string& path) {
        return row.find_child(path)->get_component<engine::ui::Text>()->text();
    }
    const Robot& robot() const { return *RobotManager::Instance->ActiveRobot; }
    int row_of(const std::string& part) const {
        for (std::size_t i = 0; i < robot().Parts.size(); ++i)
            if (robot().Parts[i]->object().name() == part) return LiveFeedbackManager::row_of(*robot().Parts[i], i);
        ADD_FAILURE() << "no part " << part;
        return 0;
    }
};

struct RobotCase {
    const char *board, *robot;
};

class EveryKindOfPart : public FeedbackOverlay, public ::testing::WithParamInterface<RobotCase> {};

// The rows stand where the port table puts them (A to C in rows 1 to 3, ports 1 to 4 in rows 4 to
// 7, parts without a port from row 8 by their place), each with its kind's icon and a value.
TEST_P(EveryKindOfPart, HasARowWithItsIconPortAndValue) {
    start(GetParam().board, GetParam().robot);
    ui.click(kPlayer + "Controls/TextFeedback");
    ASSERT_TRUE(shown(kView + "Modules_Separator"));
    const char* prefixes[] = {"Direction: ", "Frequency: ", "State: ", "r: ", "Degrees: ", "Distance: "};
    const auto& parts = robot().Parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const RobotComponent& part = *parts[i];
        const std::string name = part.object().name();
        const int index = LiveFeedbackManager::row_of(part, i);
        static const std::string ports = "ABC1234";
        EXPECT_EQ(index, part.Port.empty() ? static_cast<int>(i) + 8 : static_cast<int>(ports.find(part.Port)) + 1) << name;
        ASSERT_TRUE(shown(kView + "Row" + std::to_string(index))) << name;
        EXPECT_EQ(label(index), part.Port.empty() ? name + "\n" : name + " : <color=cyan>" + part.Port + "</color>\n");
        EXPECT_TRUE(row(index).find_child("Icon")->get_component<engine::ui::Image>()->sprite()) << name << " has no icon";
        const std::string shown_value = value(index);
        bool known = false;
        for (const char* prefix : prefixes) known = known || shown_value.starts_with(prefix);
        EXPECT_TRUE(known) << name << " shows \"" << shown_value << "\"";
    }
    shoot("simulator_overlay_" + std::string(GetParam().robot));
}

INSTANTIATE_TEST_SUITE_P(Robots, EveryKindOfPart,
                         ::testing::Values(RobotCase{"Sarvento", "Sarvento"}, RobotCase{"VEKA", "Veka"},
                                           RobotCase{"VEKA", "Lifton"}, RobotCase{"Quillan robot", "Quillan"},
                                           RobotCase{"DORV", "Dorv"}),
                         [](const auto& info) { return std::string(info.param.robot); });

TEST_F(FeedbackOverlay, ShowsTheBuzzerTheLightsAndTheReadingsAsTheyAre) {
    start("Quillan robot", "Quillan", "ColourMap");
    RobotManager& robots = *RobotManager::Instance;
    robots.SetBuzzer(440);
    robots.SetQuillanFrontLightsRGB(255, 0, 128);
    ui.click(kPlayer + "Controls/TextFeedback");
    harness.frames(2);
    EXPECT_EQ(value(row_of("Buzzer")), "Frequency: 440");
    EXPECT_EQ(value(row_of("FrontLights")), "r: 255, g: 0, b: 128");
    const auto& swatch = *row(row_of("FrontLights")).find_child("Icon/Group/Swatch");
    EXPECT_TRUE(swatch.active_self());
    EXPECT_EQ(swatch.get_component<engine::ui::Image>()->color(), (engine::ui::Color{1, 0, 128.0f / 255, 1}));
    // On the colour map's floor the bottom sensors read its near white, shown in their swatches.
    EXPECT_EQ(value(row_of("Colour_BottomLeft")), "r: 250, g: 250, b: 250");
    EXPECT_TRUE(row(row_of("Colour_BottomLeft")).find_child("Icon/Group/Swatch")->active_self());
    EXPECT_FALSE(row(row_of("Buzzer")).find_child("Icon/Group/Swatch")->active_self());
}

// Closing and opening again with another robot shows that robot's rows only.
TEST_F(FeedbackOverlay, ReopenedForAnotherRobotShowsOnlyItsRows) {
    start("Quillan robot", "Quillan");
    ui.click(kPlayer + "Controls/TextFeedback");
    const int last_of_quillan = static_cast<int>(robot().Parts.size()) + 7;
    ASSERT_TRUE(shown(kView + "Row" + std::to_string(last_of_quillan)));
    // Leaving the page closes the overlay.
    UIPageManager::Instance->OnClick_HomeBtn();
    EXPECT_FALSE(harness.require(kView).active_self());
    choose("QuillanWriter", "BrushMap");
    ui.click(kHome + "Start");
    harness.frames(2);
    ui.click(kPlayer + "Controls/TextFeedback");
    int rows = 0;
    for (int i = 1; i <= LiveFeedbackManager::last_row; ++i)
        if (i != 21 && shown(kView + "Row" + std::to_string(i))) ++rows;
    EXPECT_EQ(rows, static_cast<int>(robot().Parts.size()));
}

// n is 1 for a second, then 2: the overlay follows while the program plays, and a pause keeps what
// it showed.
TEST_F(FeedbackOverlay, VariablesFollowThePlayingProgramAndStayWhilePaused) {
    start("DORV", "Dorv");
    ASSERT_TRUE(File_Browser_Functions::Instance->Open_Orbisa_Programs(
        "Start-Block;1\n"
        "SetVariable-Block#1;Start-Block;TYPE_10;n;1\n"
        "Wait-Block#2;SetVariable-Block#1;TYPE_10;1\n"
        "SetVariable-Block#3;Wait-Block#2;TYPE_10;n;2\n"
        "Wait-Block#4;SetVariable-Block#3;TYPE_10;5\n"
        "END\n"
        "InitVar-Block#5;int;n;0;(400,0,0)\nEND\n!--!\n",
        "counting"));
    let_load_end();
    ui.click(kPlayer + "Controls/TextFeedback");
    EXPECT_FALSE(shown(kView + "Variables_Separator")) << "no program has run yet";
    ui.click(kPlayer + "Controls/Play");
    ASSERT_EQ(SimulationManager::Instance->playbackState, PlaybackState::PLAYING) << SimulationManager::Instance->message;
    harness.step(0.5);
    ASSERT_TRUE(shown(kView + "Variables_Separator"));
    EXPECT_EQ(label(22), "n");
    EXPECT_EQ(value(22), "1");
    ui.click(kPlayer + "Controls/Pause");
    harness.step(2);
    EXPECT_EQ(value(22), "1");
    ui.click(kPlayer + "Controls/Play");
    harness.step(1);
    EXPECT_EQ(value(22), "2");
    shoot("simulator_overlay_variables");
}

TEST_F(FeedbackOverlay, TheVisualSwitchHidesTheSensorsRays) {
    start("Quillan robot", "Quillan");
    EXPECT_TRUE(RobotManager::Instance->visual_feedback);
    ui.click(kPlayer + "Controls/VisualFeedback");
    EXPECT_FALSE(RobotManager::Instance->visual_feedback);
    EXPECT_FALSE(LiveFeedbackManager::Instance->isVisualFeedback);
}

}  // namespace
