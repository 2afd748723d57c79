// The robot scene's port panel: its two slots are the robot's connectors A and B, A shown first,
// each labelled with the connector the robot and its live view give the module placed there; it
// offers only the modules the robot takes, and the 3D model shows them on their connectors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robot/Dataset.h"
#include "foundation/state/Inventory.h"
#include "engine/ui/Text.h"
#include "sim/tests/PortPanelFixture.h"

namespace {

using port_panel_test::PortPanel;
using testing_support::EditorBoard;

class RobotPortPanel : public PortPanel {
protected:
    void SetUp() override { open(EditorBoard::Quillan); }
    void TearDown() override { Dataset::per_internal = {}; }
    // The module entries of the write data the robot would receive now.
    std::vector<std::uint8_t> modules() const {
        const std::vector<std::uint8_t> payload = Dataset::ConstructCommand();
        return {payload.begin() + 35, payload.end()};
    }
};

TEST_F(RobotPortPanel, TheTwoSlotsAreTheConnectorsAAndBAFirst) {
    ASSERT_EQ(slots().child_count(), 2u);
    const auto caption = [&](const std::string& label) { return slot(label).find_child("Name")->get_component<engine::ui::Text>()->text(); };
    EXPECT_EQ(caption("A"), "A");
    EXPECT_EQ(caption("B"), "B");
    EXPECT_LT(centre(slot("A")).y, centre(slot("B")).y);
    // The robot's live view shows port 1 as connector A and port 10 as B.
    drag_to_slot("SimpleTouch-Block@Simulator", "A");
    EXPECT_EQ(modules(), (std::vector<std::uint8_t>{0x11, 0})) << "a touch module (type 1) on port 1";
    drag_to_slot("IRObject-Block@Simulator", "B");
    EXPECT_EQ(modules(), (std::vector<std::uint8_t>{0x3A, 0, 60, 0x11, 0})) << "the IR module on port 10 with its threshold of 60";
}

TEST_F(RobotPortPanel, OnlyTheModulesTheRobotTakesAreOffered) {
    const std::vector<std::string> offered{"Led-Block@Simulator",    "Motor-Block@Simulator",       "SimpleTouch-Block@Simulator",
                                           "IRLine-Block@Simulator", "IRObject-Block@Simulator",    "ColorSensor-Block@Simulator",
                                           "Ultrasonic-Block@Simulator"};
    for (const std::string& name : offered) {
        const engine::SceneObject* found = home(name);
        EXPECT_TRUE(found && found->active_in_hierarchy()) << name;
    }
    for (const char* board_only : {"Servo180-Block@Simulator", "Servo360-Block@Simulator", "MPU6050-Block@Simulator", "Compass-Block@Simulator"})
        EXPECT_EQ(home(board_only), nullptr) << board_only;
    EXPECT_EQ(harness.find("Editor_Canvas/Ports/Simulator_Homes/Open_Live_Tools"), nullptr) << "the boards' piano and tools";
    // The robot's sensors take either connector; its motor block drives a motor on B.
    drag_to_slot("ColorSensor-Block@Simulator", "A");
    EXPECT_EQ(port_panel::component_in(slot("A")), SimulatorBlock_ID::ColorSensor);
    drag_to_slot("Motor-Block@Simulator", "A");
    EXPECT_EQ(port_panel::component_in(slot("A")), SimulatorBlock_ID::ColorSensor);
    EXPECT_NE(shown_message().find("connector B"), std::string::npos) << shown_message();
    drag_to_slot("Motor-Block@Simulator", "B");
    EXPECT_EQ(port_panel::component_in(slot("B")), SimulatorBlock_ID::Motor);
}

TEST_F(RobotPortPanel, TheModelShowsEachModuleOnItsConnector) {
    drag_to_slot("Led-Block@Simulator", "A");
    drag_to_slot("Ultrasonic-Block@Simulator", "B");
    editor->pointer().click("Robot_3D/Robot_3D_Controls/Robot_3D_Button");
    const Inventory& registry = *Inventory::Instance;
    ASSERT_TRUE(registry.Simulator_3D->active_self());
    const auto shown_on = [](const engine::SceneObject& connector) {
        std::vector<std::string> names;
        for (const engine::SceneObject* part : connector.children())
            if (part->active_self()) names.push_back(part->name());
        return names;
    };
    EXPECT_EQ(shown_on(*registry.Simulator_3D_PortA), std::vector<std::string>{"Led"});
    EXPECT_EQ(shown_on(*registry.Simulator_3D_PortB), std::vector<std::string>{"Ultrasonic"});
    // Moving the LED off the panel takes it off the model.
    editor->pointer().drag(centre(slot("A").child(0)), {600, 500});
    harness.step(0.1);
    EXPECT_TRUE(shown_on(*registry.Simulator_3D_PortA).empty());
}

}  // namespace
