// The robot scene's live readings as main builds them, fed by the fake robot's live-data replies
// over a pty: its sensor and light states on the 2D panel and, with the 3D view open, on the
// robot's model in mirror mode; the part pictures a block's info button opens. Time moves only on
// the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RobotOnPty.h"
#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeRobot.h"
#include "PtyPair.h"
#include "robot/Dataset.h"
#include "foundation/services/Flowcontrols.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/services/LWX_Info.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "robot/LWXManager.h"
#include "robot/LWX_LiveReadings.h"
#include "robot/SerialPortManager.h"
#include "sim/world/Quillan_ColourSensorController.h"
#include "sim/world/Quillan_IRSensorController.h"
#include "sim/world/Quillan_LightsController.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/UltrasonicController.h"

namespace {

using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeRobot;
using testing_support::PtyPair;

// A live-data reply: the rear and both line sensors see something, the front left does not.
std::vector<std::uint8_t> readings() {
    // All 61 bytes start at zero, so whatever is not set below reads as nothing. Byte 60, the
    // module count, stays 0, and that is why the panel test can expect no module title.
    std::vector<std::uint8_t> c(61, 0);
    c[0] = 2;  // a program runs
    c[1] = 33;
    c[2] = 40;
    c[5] = 70;
    // Bits 0, 3 and 4 are set and come out as the rear and the two line sensors seeing. Bits 1 and
    // 2 are clear and come out as the two front sensors not seeing.
    c[6] = 0b00011001;
    // Bytes 7 to 9 are the left colour sensor's red, green and blue, and bytes 10 to 12 the right
    // one's. The two triples differ, so swapped sides would show.
    c[7] = 200, c[8] = 10, c[9] = 10;
    c[10] = 5, c[11] = 6, c[12] = 250;
    c[22] = 57;  // 57 mm
    c[25] = 4;
    c[28] = 255;         // rear light red
    c[31] = 0, c[32] = 255, c[33] = 0;  // front light green
    return c;
}

class RobotLiveReadings : public ::testing::Test, protected robot_scene_test::RobotOnPty {
protected:
    // The reply is in place before a test connects, so the first reading the scene gets already
    // carries these values.
    void SetUp() override { robot.answers.live_data = readings(); }
    // The flag is static and outlives the fixture. A test that opened the 3D view would otherwise
    // leave it set for the next one.
    void TearDown() override { Dataset::SIMULATOR_PANEL_OPEN = false; }
    std::string text(const std::string& path) const {
        return harness.require("Editor_Canvas/Ports/Robot_Live_Panel/" + path).get_component<engine::ui::Text>()->text();
    }
    bool detected_mark_shown(const std::string& field) const {
        return harness.require("Editor_Canvas/Ports/Robot_Live_Panel/" + field + "/On").active_self();
    }

};

TEST_F(RobotLiveReadings, TheFakeRobotsSensorsShowOnThePanel) {
    // The panel is hidden through its group's alpha and is not destroyed, so this pointer stays
    // usable after the robot has gone.
    auto* group = harness.require("Editor_Canvas/Ports/Robot_Live_Panel").get_component<engine::ui::CanvasGroup>();
    EXPECT_EQ(group->alpha(), 0) << "hidden until readings come";
    ASSERT_TRUE(connect());
    harness.step(1);
    EXPECT_EQ(group->alpha(), 1);
    struct Row {
        const char* field;
        const char* state;
    };
    // The expected states follow from byte 6 of the reply: the rear and both line sensors TRUE,
    // both front ones FALSE.
    for (const Row& row : {Row{"Prox_Rear_Value", "TRUE"}, Row{"Prox_FrontLeft_Value", "FALSE"}, Row{"Prox_FrontRight_Value", "FALSE"},
                           Row{"Prox_BottomLeft_Value", "TRUE"}, Row{"Prox_BottomRight_Value", "TRUE"}}) {
        EXPECT_EQ(text(row.field), row.state) << row.field;
        // The mark is a separate object from the text, so it is checked on its own: it must be
        // active exactly when the text says TRUE.
        EXPECT_EQ(detected_mark_shown(row.field), std::string(row.state) == "TRUE") << row.field;
    }
    EXPECT_EQ(text("Prox_BottomRight_Analog_Value"), "70");
    EXPECT_EQ(text("Ultrasonic_Value"), "5 cm") << "57 mm is 5 whole centimetres";
    const engine::SceneObject& left = harness.require("Editor_Canvas/Ports/Robot_Live_Panel/Color_BottomLeft_Value");
    EXPECT_EQ(left.child(0).get_component<engine::ui::Text>()->text(), "200");
    EXPECT_EQ(left.child(6).get_component<engine::ui::Text>()->text(), "10");
    // The last child is a swatch tinted with the three channels together, here bytes 7 to 9.
    EXPECT_EQ(left.child(left.child_count() - 1).get_component<engine::ui::Image>()->color(), engine::Color::rgba8(200, 10, 10));
    // The status byte is 2, binary 10, so its bit 1 is set and a program counts as running.
    EXPECT_TRUE(Dataset::VYN_PROGRAM_IS_RUNNING());
    EXPECT_FALSE(harness.require("Editor_Canvas/Ports/Robot_Live_Panel/RJPortsTitle").active_self()) << "no module attached";

    // A status of 16 or more still reads bit 1.
    robot.answers.live_data[0] = 16;
    harness.step(1);
    // 16 is binary 10000. Its bit 1 is clear, so the answer turns false although the byte is not
    // zero.
    EXPECT_FALSE(Dataset::VYN_PROGRAM_IS_RUNNING());

    robot.hang_up();
    ASSERT_TRUE(harness.step_until([] { return Dataset::connectionStatus == Connection_Status::NOT_CONNECTED; }, 3));
    EXPECT_EQ(group->alpha(), 0);
}

TEST_F(RobotLiveReadings, WithTheThreeDViewOpenTheModelMirrorsTheRobot) {
    Robot& model = *engine::SceneObject::find("LWXManager")->get_component<LWX_LiveReadings>()->Model;
    // The view is opened before connecting, so the model is already mirroring when the first
    // reading arrives.
    editor->pointer().click("Robot_3D/Robot_3D_Controls/Robot_3D_Button");
    EXPECT_TRUE(Dataset::SIMULATOR_PANEL_OPEN) << "the readings come faster while the model shows them";
    ASSERT_TRUE(connect());
    harness.step(1);
    // Finds the first part of a type. A missing part throws, which fails the test with a message
    // instead of handing back a null to follow.
    auto part = [&](ComponentType type) -> RobotComponent& {
        for (RobotComponent* p : model.Parts)
            if (p->Type == type) return *p;
        throw std::logic_error("no such part");
    };
    EXPECT_EQ(part(ComponentType::i_quil_IR_REAR).object().get_component<Quillan_IRSensorController>()->isSensed, 1);
    EXPECT_EQ(part(ComponentType::i_quil_IR_FRONT_LEFT).object().get_component<Quillan_IRSensorController>()->isSensed, 0);
    EXPECT_EQ(part(ComponentType::i_quil_IR_BOTTOM_RIGHT).object().get_component<Quillan_IRSensorController>()->isSensed, 1);
    const auto patch = part(ComponentType::i_quil_COLOR_BOTTOM_RIGHT).object().get_component<Quillan_ColourSensorController>()->isSensedColour;
    // These are bytes 10 to 12 of the reply, the right sensor's colour. They are compared with a
    // small tolerance because the model may hold them as fractions.
    const std::array<double, 3> sent = {5, 6, 250};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(patch[k], sent[k], 1e-3);
    auto* front = part(ComponentType::o_quil_FRONT_LIGHTS).object().get_component<Quillan_FrontLightsController>();
    auto* rear = part(ComponentType::o_quil_REAR_LIGHTS).object().get_component<Quillan_RearLightsController>();
    // The front light comes from bytes 31 to 33 and the rear from byte 28 on. Green in front and
    // red behind tell the two apart.
    EXPECT_EQ(front->Green(), 255);
    EXPECT_EQ(front->Red(), 0);
    EXPECT_EQ(rear->Red(), 255);
    // The distance label turns its back to this view's camera, the side its text reads from.
    const auto* sonar = part(ComponentType::i_quil_ULTRASONIC).object().get_component<UltrasonicController>();
    ASSERT_TRUE(sonar->myTextMesh && sonar->myTextMesh->active_in_hierarchy());
    const engine::Transform& label = sonar->myTextMesh->transform();
    const engine::Vec3 away = label.world_position() - harness.require("Robot_Mirror_World/Camera").transform().world_position();
    // Both vectors have length one, so the dot product is the cosine of the angle between the
    // label's forward axis and the line from camera to label. Above 0.99 means within about 8
    // degrees.
    EXPECT_GT(engine::Vec3::dot(label.world_rotation().rotate({0, 0, 1}), away / away.length()), 0.99f);

    // Closed, the model keeps its last values.
    editor->pointer().click("Robot_3D/Robot_3D_Controls/Robot_3D_Button");
    EXPECT_FALSE(harness.require("Robot_3D/Simulator_3D").active_self());
    // Byte 33 is the front light's blue, 0 until now. If the closed model still followed the
    // readings, the check below would find 255.
    robot.answers.live_data[33] = 255;
    harness.step(1);
    EXPECT_EQ(front->Blue(), 0);
}

TEST_F(RobotLiveReadings, ABlocksInfoShowsWhereItsPartSitsAndMarksAddUpWhileOpen) {
    engine::SceneObject* panel = Inventory::Instance->LWX_Info_Panel.get();
    ASSERT_NE(panel, nullptr);
    panel->set_active(true);
    LWX_Info::instance->Show_Info_Panel(static_cast<int>(Flowcontrols::LWX_Prox_FrontLeft));
    // The second call comes without closing the panel, so the first block's mark must still be
    // there beside the new one, each on its own view.
    LWX_Info::instance->Show_Info_Panel(static_cast<int>(Flowcontrols::LWX_Color_BottomRight_Channel));
    auto shown = [&](const char* path) { return harness.require(std::string("Robot_Info/LWX_Info_Panel/") + path).active_self(); };
    EXPECT_TRUE(shown("TopView"));
    EXPECT_TRUE(shown("TopView/IRFrontLeft"));
    EXPECT_FALSE(shown("TopView/FrontLights"));
    EXPECT_TRUE(shown("BackView/IRColorBackRight"));
    EXPECT_FALSE(shown("BackView/IRColorBackLeft"));
    // Closing and opening again starts a fresh set of marks. The block asked for next has no part
    // to point at, so both views must be hidden, including those shown before.
    panel->set_active(false);
    panel->set_active(true);
    LWX_Info::instance->Show_Info_Panel(static_cast<int>(Flowcontrols::LWX_MoveForward));
    EXPECT_FALSE(shown("TopView"));
    EXPECT_FALSE(shown("BackView"));
}

}  // namespace
