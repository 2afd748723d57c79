// The robot's requests over Bluetooth LE as the robot behind BlueZ's mock receives them: the test
// program of its parts from its control, stopped or run to its end; write data, its time-out and
// two writes close together; the link's own Send; the play/stop button held long.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RobotOnBluetooth.h"
#include "foundation/state/EventManager.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "testing/Screenshot.h"

namespace {

using testing_support::EditorGestures;

// The write fields of a write-data packet's content.
struct Fields {
    int left = 0, right = 0, speaker = 0;
    int rear[3]{}, front[3]{};

    // The wheel bytes are signed, so a content byte of 156 reads as -100. The speaker value takes
    // two bytes, low byte first: 11 and 2 give 11 + 2 * 256 = 523. Content shorter than 24 bytes
    // makes at() throw instead of reading past the end.
    explicit Fields(const std::vector<std::uint8_t>& c)
        : left(static_cast<std::int8_t>(c.at(20))), right(static_cast<std::int8_t>(c.at(23))), speaker(c.at(13) | (c.at(14) << 8)),
          rear{c.at(6), c.at(7), c.at(8)}, front{c.at(9), c.at(10), c.at(11)} {}
    bool all_off() const {
        return left == 0 && right == 0 && speaker == 0 && rear[0] == 0 && rear[1] == 0 && rear[2] == 0 && front[0] == 0 &&
               front[1] == 0 && front[2] == 0;
    }
};

// The greeting itself sends write data, so the write-data tests first call greeted(), then note
// packets('W') and judge only what writes_since() returns from that count on. Time passes through
// step(), which makes the sums of the steps the moments being checked.
class RobotBluetoothLayer : public robot_scene_test::RobotOnBluetooth {
protected:
    // Connected and greeted: the tune is over and its writes acknowledged.
    bool greeted() {
        if (!connect()) return false;
        step(7);
        return true;
    }
    // Here from counts 'W' packets only, not positions in robot.packets(): k++ sits behind the
    // letter test, so other packets don't move the index. A count from packets('W') can therefore
    // be passed as it is, and yields the writes that came after it.
    std::vector<Fields> writes_since(std::size_t from) const {
        std::vector<Fields> fields;
        std::size_t k = 0;
        for (const auto& p : robot.packets())
            if (p.letter == 'W' && k++ >= from) fields.emplace_back(p.content);
        return fields;
    }
    // The path is appended without a separator, so a child needs its leading slash and "" gives
    // the test program's own object.
    engine::SceneObject& control(const std::string& path) const { return harness.require("Robot_Test/LWX_TestProgram" + path); }
    // Counts over all the logs held so far, so a test that expects one new error compares with a
    // count taken earlier.
    std::size_t errors() const {
        std::size_t n = 0;
        for (const std::string& line : harness.logs()) n += line.find("ERROR on writing program / data") != std::string::npos;
        return n;
    }
};

TEST_F(RobotBluetoothLayer, TheTestProgramRunsThePartsInTurnAndItsNoticeClosesAtItsEnd) {
    EXPECT_FALSE(control("").active_self()) << "no test without a robot";
    ASSERT_TRUE(greeted());
    ASSERT_TRUE(control("").active_self());
    const std::size_t before = packets('W');
    editor->pointer().click(robot_scene_test::path_of(control("/Test_Robot_Button")));
    EXPECT_TRUE(control("/PlayingLWXTestProgram").active_self());
    EXPECT_TRUE(layer->TestProgramRunning());
    // A picture of the running test's notice, to be looked at.
    const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
    EXPECT_TRUE(testing_support::screenshot((folder ? std::filesystem::path(folder) : harness.root_folder()) / "robot-test-program.png"));
    step(0.25);
    EXPECT_EQ(packets('W'), before) << "the first step waits 0.3 s";
    step(0.1);
    EXPECT_EQ(packets('W'), before + 1) << "each step is written at once, with no write-data delay";
    // This brings the time since the click to 16.85 s, enough for all twelve steps.
    step(16.5);
    const std::vector<Fields> steps = writes_since(before);
    ASSERT_EQ(steps.size(), 12u);
    struct Expected {
        int left, right, speaker;
        std::array<int, 3> rear, front;
    };
    // Every other step turns everything off; the last as well.
    const std::vector<std::pair<std::size_t, Expected>> table{
        {0, {100, 100, 0, {255, 0, 0}, {0, 0, 0}}},  {2, {0, 0, 523, {0, 255, 0}, {0, 0, 0}}},
        {4, {-100, 100, 0, {0, 0, 255}, {0, 0, 0}}}, {6, {100, 100, 0, {0, 0, 0}, {0, 0, 255}}},
        {8, {-100, -100, 0, {0, 0, 0}, {0, 0, 0}}},  {10, {0, 0, 698, {0, 0, 0}, {0, 0, 0}}},
    };
    // Only the even steps are in the table; the size check above keeps steps[at] within range.
    for (const auto& [at, want] : table) {
        const Fields& got = steps[at];
        EXPECT_EQ(got.left, want.left) << at;
        EXPECT_EQ(got.right, want.right) << at;
        EXPECT_EQ(got.speaker, want.speaker) << at;
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(got.rear[c], want.rear[c]) << at;
            EXPECT_EQ(got.front[c], want.front[c]) << at;
        }
    }
    for (std::size_t at : {1u, 3u, 5u, 7u, 9u, 11u}) EXPECT_TRUE(steps[at].all_off()) << at;
    EXPECT_FALSE(control("/PlayingLWXTestProgram").active_self()) << "the test hides its notice when it ends";
    EXPECT_FALSE(layer->TestProgramRunning());
}

TEST_F(RobotBluetoothLayer, StoppingTheTestHalfwayStillsTheRobotHalfASecondLater) {
    ASSERT_TRUE(greeted());
    editor->pointer().click(robot_scene_test::path_of(control("/Test_Robot_Button")));
    step(1);
    const std::size_t before = packets('W');
    // The write before the count is the latest one sent, here the test's first step with both
    // wheels at 100.
    ASSERT_EQ(writes_since(before - 1).at(0).left, 100) << "the wheels turn";
    editor->pointer().click(robot_scene_test::path_of(control("/PlayingLWXTestProgram/Stop_Test_Button")));
    EXPECT_FALSE(layer->TestProgramRunning()) << "the routine ends at once";
    EXPECT_FALSE(control("/PlayingLWXTestProgram").active_self());
    // 0.45 s is just short of the half second and the next 0.1 s crosses it, which pins the delay
    // between 0.45 and 0.55 s.
    step(0.45);
    EXPECT_EQ(packets('W'), before);
    step(0.1);
    ASSERT_EQ(packets('W'), before + 1);
    EXPECT_TRUE(writes_since(before).at(0).all_off()) << "silence, lights off, wheels stopped";
    step(5);
    EXPECT_EQ(packets('W'), before + 1) << "no further step of the test";
}

TEST_F(RobotBluetoothLayer, AnUnansweredWriteIsLoggedAfterThreeSeconds) {
    ASSERT_TRUE(greeted());
    robot.faults.no_acknowledgement = true;
    int failed = 0;
    auto subscription = EventManager::OnDataOrProgramUnsuccessfullSend.add([&] { ++failed; });
    const std::size_t before = packets('W'), logged = errors();
    EventManager::Raise_OnLiveDataWrite({});
    step(0.55);
    ASSERT_EQ(packets('W'), before + 1);
    // The write left 0.5 s after the event, so at 3.4 s it has waited 2.9 s; the next 0.2 s takes
    // the wait to 3.1 s.
    step(2.85);
    EXPECT_EQ(errors(), logged) << "the wait is 3 s from the write";
    step(0.2);
    EXPECT_EQ(errors(), logged + 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(RobotBluetoothLayer, TwoWritesCloseTogetherEachCarryTheFieldsOfTheirOwnSendingTime) {
    ASSERT_TRUE(greeted());
    const std::size_t before = packets('W');
    EventManager::Raise_OnLiveDataWrite({});
    // The poll is stopped for the write: no reading overwrites the fields from here on.
    step(0.1);
    // Set after the first event but before its write leaves, so finding 440 in that packet shows
    // that the fields are read at sending, not when the event is raised.
    Dataset::per_internal.Speaker = 440;
    step(0.1);
    EventManager::Raise_OnLiveDataWrite({});
    step(0.35);
    ASSERT_EQ(packets('W'), before + 1) << "the first 0.5 s after its event";
    // At 0.55 s the first write is out and the second, raised at 0.2 s, is due at 0.7 s, so only
    // the second can carry 660.
    Dataset::per_internal.Speaker = 660;
    step(0.2);
    ASSERT_EQ(packets('W'), before + 2) << "the second 0.2 s later";
    const std::vector<Fields> sent = writes_since(before);
    EXPECT_EQ(sent[0].speaker, 440);
    EXPECT_EQ(sent[1].speaker, 660);
    // Long enough for a missing acknowledgement of either write to have reached its 3 s limit and
    // been logged.
    step(4);
    EXPECT_EQ(errors(), 0u) << "the robot acknowledged both";
    // The fields are static and outlive the test, so the note is cleared for the next one.
    Dataset::per_internal.Speaker = 0;
}

TEST_F(RobotBluetoothLayer, TheLinksOwnSendHandsTheRobotsProgramToItsLayer) {
    ASSERT_TRUE(greeted());
    editor->drop_new("LWX_MoveForward-Block", EditorGestures::slot_of(editor->start(), SlotType::TYPE_10));
    editor->settle();
    // The pointer is tested first, and a failed assertion ends the test before the button is
    // dereferenced for the click.
    ASSERT_TRUE(link->send_Button && link->send_Button->active_self()) << "the link shows its Send once connected";
    editor->pointer().click(robot_scene_test::path_of(*link->send_Button));
    EXPECT_TRUE(layer->Uploading()) << "no sketch is built for the robot";
    step(3);
    ASSERT_EQ(packets('P'), 1u);
    for (const auto& p : robot.packets())
        if (p.letter == 'P') EXPECT_TRUE(p.valid);
}

TEST_F(RobotBluetoothLayer, TheLongPressHoldsThePlayButtonThreeSeconds) {
    ASSERT_TRUE(greeted());
    layer->_play_long_press();
    step(0.1);
    EXPECT_EQ(robot.count("VB:100100"), 1u);
    // At 2.9 s the button must still be held; "VB:100000" is due by 3.1 s and "VB:000000" by 3.2
    // s.
    step(2.8);
    EXPECT_EQ(robot.count("VB:100000"), 0u);
    step(0.2);
    EXPECT_EQ(robot.count("VB:100000"), 1u);
    step(0.1);
    EXPECT_EQ(robot.count("VB:000000"), 1u);
}

}  // namespace
