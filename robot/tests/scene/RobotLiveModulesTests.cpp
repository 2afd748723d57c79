// The robot scene's live view of what the fake robot reports over a pty: the modules on its
// connectors in the port panel's reading widgets, and on the 3D model in mirror mode the sensors'
// pulses and the distance text, shown while readings come and hidden when the robot goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RobotOnPty.h"
#include "robot/Dataset.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/TextMesh.h"
#include "robot/LWX_LiveReadings.h"
#include "sim/world/Quillan_IRSensorController.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/UltrasonicController.h"

namespace {

// A live-data reply of 61 bytes, 57 mm to the nearest obstacle, the rear sensor seeing, and the
// modules given after it.
std::vector<std::uint8_t> readings(const std::vector<std::vector<std::uint8_t>>& modules) {
    std::vector<std::uint8_t> c(61, 0);
    c[6] = 0b00000001;
    c[22] = 57;
    c[60] = static_cast<std::uint8_t>(modules.size());
    for (const auto& m : modules) c.insert(c.end(), m.begin(), m.end());
    return c;
}

// Each module: type in the high nibble (its fifth bit in the next byte's bit 0), connector number
// in the low nibble; the next byte's bit 4 is the detected or pressed state.
const std::vector<std::uint8_t> unknown_type_on_a{0xE1, 0x00};
const std::vector<std::uint8_t> pressed_touch_on_a{0x11, 0x10};
const std::vector<std::uint8_t> colour_module_on_b{0xDA, 0x10, 200, 100, 50, 80};
const std::vector<std::uint8_t> led_on_other_port{0x23, 0x10};

class RobotLiveModules : public ::testing::Test, protected robot_scene_test::RobotOnPty {
protected:
    void TearDown() override {
        Dataset::SIMULATOR_PANEL_OPEN = false;
        Dataset::per_internal = {};
    }
    engine::SceneObject& live(const std::string& path) const { return harness.require("Editor_Canvas/Ports/Robot_Live_Panel/" + path); }
    std::string value(const std::string& path) const { return live(path + "/Value").get_component<engine::ui::Text>()->text(); }
    std::vector<std::string> shown_modules(const std::string& group) const {
        std::vector<std::string> names;
        for (const engine::SceneObject* child : live(group).children())
            if (child->active_self()) names.push_back(child->name());
        return names;
    }
};

TEST_F(RobotLiveModules, TheModulesOnConnectorsAAndBShowInThePortPanelsReadingWidgets) {
    robot.answers.live_data = readings({unknown_type_on_a, pressed_touch_on_a, colour_module_on_b, led_on_other_port});
    ASSERT_TRUE(connect());
    EXPECT_TRUE(live("RJPortsTitle").active_self());
    ASSERT_TRUE(live("PortAParent").active_self());
    EXPECT_EQ(shown_modules("PortAParent"), (std::vector<std::string>{"Module_1"}));
    EXPECT_TRUE(live("PortAParent/Module_1/Touch").active_self());
    EXPECT_EQ(value("PortAParent/Module_1/Touch"), "TRUE");
    EXPECT_TRUE(harness.logged("RJChild doesnt exist")) << "connector A has no element of type 14";

    ASSERT_TRUE(live("PortBParent").active_self());
    EXPECT_EQ(shown_modules("PortBParent"), (std::vector<std::string>{"Module_13"}));
    ASSERT_TRUE(live("PortBParent/Module_13/Colour").active_self());
    EXPECT_EQ(value("PortBParent/Module_13/Colour"), "200 100 50");
    EXPECT_EQ(live("PortBParent/Module_13/Colour/Icon").get_component<engine::ui::Image>()->color(), engine::Color::rgba8(200, 100, 50));
    // The LED on connector 3 is only in the developer text.
    EXPECT_NE(live("DebugStringInputfield").get_component<engine::ui::Text>()->text().find("RJs Port :: 3"), std::string::npos);

    robot.answers.live_data = readings({});
    harness.step(1);
    EXPECT_FALSE(live("RJPortsTitle").active_self());
    EXPECT_FALSE(live("PortAParent").active_self());
    EXPECT_FALSE(live("PortBParent").active_self());
}

TEST_F(RobotLiveModules, OnTheModelThePulsesAndTheDistanceTextShowWithTheReadingsAndGoWithTheRobot) {
    Robot& model = *engine::SceneObject::find("LWXManager")->get_component<LWX_LiveReadings>()->Model;
    editor->pointer().click("Robot_3D/Robot_3D_Controls/Robot_3D_Button");
    std::vector<engine::SceneObject*> pulses;
    engine::SceneObject* distance = nullptr;
    UltrasonicController* sonar = nullptr;
    for (RobotComponent* part : model.Parts) {
        if (auto* ir = part->object().get_component<Quillan_IRSensorController>(); ir && ir->VisualAnimator)
            pulses.push_back(&ir->VisualAnimator->object());
        if (part->Type == ComponentType::i_quil_ULTRASONIC) sonar = part->object().get_component<UltrasonicController>();
    }
    ASSERT_NE(sonar, nullptr);
    ASSERT_TRUE(sonar->myTextMesh);
    distance = sonar->myTextMesh->parent();
    ASSERT_FALSE(pulses.empty());

    const engine::Vec3 placed = model.object().transform().world_position();
    robot.answers.live_data = readings({});
    ASSERT_TRUE(connect());
    const engine::Vec3 now = model.object().transform().world_position();
    EXPECT_NEAR(now.x - placed.x, 0, 1e-3) << "the mirror stands still";
    EXPECT_NEAR(now.y - placed.y, 0, 1e-3);
    EXPECT_NEAR(now.z - placed.z, 0, 1e-3);
    ASSERT_NE(distance, &sonar->object()) << "hiding the text must not hide the sensor";
    EXPECT_TRUE(distance->active_self());
    EXPECT_EQ(sonar->myTextMesh->get_component<engine::world::TextMesh>()->text, "5 cm");
    for (engine::SceneObject* pulse : pulses) EXPECT_TRUE(pulse->active_self());

    robot.hang_up();
    ASSERT_TRUE(harness.step_until([] { return Dataset::connectionStatus == Connection_Status::NOT_CONNECTED; }, 3));
    EXPECT_FALSE(distance->active_self());
    for (engine::SceneObject* pulse : pulses) EXPECT_FALSE(pulse->active_self());
    EXPECT_TRUE(sonar->object().active_self()) << "the sensor itself stays";
    for (engine::SceneObject* pulse : pulses) EXPECT_TRUE(pulse->parent()->active_self()) << "the IR sensor itself stays";
}

}  // namespace
