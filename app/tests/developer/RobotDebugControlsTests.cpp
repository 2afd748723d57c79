// A developer build's robot trials in the robot scene's console window, clicked against the fake
// robot on a pty: each writes one packet with its value, a typing slip writes nothing, and the
// forced offer opens the firmware update.
#include <gtest/gtest.h>

#include <string>

#include "FakeRobot.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "robot/tests/scene/RobotOnPty.h"

namespace {

const std::string kRow = "Developer_Console/Console/Robot_Debug/";

class RobotDebugControls : public ::testing::Test, protected robot_scene_test::RobotOnPty {
protected:
    std::size_t writes() const {
        std::size_t count = 0;
        for (const auto& packet : robot.packets()) count += packet.letter == 'W' && packet.valid;
        return count;
    }
    // Types the value and clicks the trial; true when the robot received one more write.
    bool trial(const std::string& name, const std::string& value) {
        harness.require(kRow + "Value").get_component<engine::ui::InputField>()->set_text(value);
        const std::size_t before = writes();
        editor->pointer().click(kRow + name);
        // A write waits for the robot's answer to the one before.
        harness.step_until([&] { return writes() > before; }, 1);
        return writes() == before + 1;
    }
    std::uint8_t written(std::size_t index) const { return robot.packets().back().content.at(index); }
};

TEST_F(RobotDebugControls, EachTrialWritesItsValueAndASlipWritesNothing) {
    ASSERT_TRUE(connect());
    harness.require("Developer_Console/Console").set_active(true);
    ASSERT_TRUE(trial("IR", "25"));
    EXPECT_EQ(written(1), 25);
    EXPECT_EQ(written(3), 25);
    ASSERT_TRUE(trial("Buzzer_Hz", "523"));
    EXPECT_EQ(written(13) | written(14) << 8, 523);
    ASSERT_TRUE(trial("Buzzer_Note", "C6"));
    EXPECT_EQ(written(13) | written(14) << 8, 1046);
    ASSERT_TRUE(trial("Lights", "2"));
    EXPECT_EQ(written(11), 255);
    ASSERT_TRUE(trial("Line_IR", "60"));
    EXPECT_FALSE(trial("IR", "2x")) << "not a whole number";

    editor->pointer().click(kRow + "FW_Offer");
    EXPECT_TRUE(Inventory::Instance->LWX_FW_UpdateExists->active_in_hierarchy());
}

}  // namespace
