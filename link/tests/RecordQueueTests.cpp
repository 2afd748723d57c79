// Record mode's queue of key presses and the blocks its groups become.
#include <gtest/gtest.h>

#include "foundation/state/BoardFlags.h"
#include "link/RecordQueue.h"

namespace {

using record_mode::ActionsQueue;
using record_mode::BlockKind;

// These three functions answer what is plugged into a port, so a test can choose the port contents
// without a panel.
SimulatorBlock_ID nothing_on(const std::string&) { return SimulatorBlock_ID::Empty; }
SimulatorBlock_ID led_on_a(const std::string& port) { return port == "A" ? SimulatorBlock_ID::Led : SimulatorBlock_ID::Empty; }
// Ports other than B report a motor, so an LED key tested with this lookup meets a port that holds
// no LED.
SimulatorBlock_ID sensor_on_b(const std::string& port) {
    return port == "B" ? SimulatorBlock_ID::IRLine : SimulatorBlock_ID::Motor;
}

BoardFlags dorv() {
    BoardFlags board;
    board._isDorv = true;
    return board;
}

BoardFlags veka() {
    BoardFlags board;
    board._isVeka = true;
    return board;
}

// A group stays open while a key in it is still held, whatever the order of release: here keys 0
// and 3 go up first, and key 4 closes the group. Delays count from the first press, so key 3 gets
// 10.5 - 10.0 = 0.5. Durations run from a key's own press to its release, 11.25 - 10.5 = 0.75 for
// key 3.
TEST(RecordQueue, AGroupEndsWhenItsLastKeyIsReleased) {
    ActionsQueue queue;
    queue.Add_QueuedAction(0, 10.0);
    // Five milliseconds after the first press counts as simultaneous, so the delay below is
    // exactly 0 and not 0.005.
    queue.Add_QueuedAction(4, 10.005);  // with the first press
    queue.Add_QueuedAction(3, 10.5);
    queue.Deactivate_QueuedAction(0, 11.0);
    EXPECT_FALSE(queue.group_complete());
    queue.Deactivate_QueuedAction(3, 11.25);
    EXPECT_FALSE(queue.group_complete());
    queue.Deactivate_QueuedAction(4, 12.0);
    ASSERT_TRUE(queue.group_complete());
    const auto group = queue.take_group();
    ASSERT_EQ(group.size(), 3u);
    EXPECT_DOUBLE_EQ(group[0].delay, 0);
    EXPECT_DOUBLE_EQ(group[1].delay, 0);
    EXPECT_DOUBLE_EQ(group[2].delay, 0.5);
    EXPECT_DOUBLE_EQ(group[0].duration, 1.0);
    EXPECT_DOUBLE_EQ(group[2].duration, 0.75);
    // Taking the group empties the queue, and an empty queue does not count as a complete group.
    EXPECT_TRUE(queue.actions().empty());
    EXPECT_FALSE(queue.group_complete());
}

// Key 1 is pressed twice with no release between. The single release at 1 closes both entries,
// giving durations 1 and 0.75. If it closed only one of them, the group would never complete.
TEST(RecordQueue, OneReleaseEndsEveryHeldPressOfItsKey) {
    ActionsQueue queue;
    queue.Add_QueuedAction(1, 0);
    queue.Add_QueuedAction(1, 0.25);
    queue.Deactivate_QueuedAction(1, 1);
    ASSERT_TRUE(queue.group_complete());
    const auto group = queue.take_group();
    EXPECT_DOUBLE_EQ(group[0].duration, 1);
    EXPECT_DOUBLE_EQ(group[1].duration, 0.75);
    EXPECT_DOUBLE_EQ(group[1].delay, 0.25);
}

TEST(RecordQueue, TemplatesFollowTheKeyAndWhatIsOnItsPort) {
    struct Case {
        const char* what;
        BoardFlags board;
        int position;
        record_mode::ComponentOnPort on_port;
        const char* name;
    };
    // An empty name means the key makes no block. Key numbers mean different things per edition: 4
    // is PROGRAM on the DORV but port B's motor key on the VEKA, where the line sensor on B
    // suppresses the block. The VEKA LED key 7 gives its block although the lookup reports a motor
    // on that port.
    const Case cases[] = {
        {"DORV motor key, empty port", dorv(), 2, nothing_on, "Motor-Block"},
        {"DORV motor key, LED on A", dorv(), 0, led_on_a, "Led-Block"},
        {"DORV motor key of B with an LED on A", dorv(), 3, led_on_a, "Motor-Block"},
        {"DORV PROGRAM", dorv(), 4, nothing_on, ""},
        {"DORV has no LED keys", dorv(), 6, nothing_on, ""},
        {"VEKA C anticlockwise", veka(), 5, nothing_on, "Motor-Block"},
        {"VEKA sensor on the motor port", veka(), 4, sensor_on_b, ""},
        {"VEKA LED key", veka(), 7, sensor_on_b, "Led-Block"},
        {"VEKA IDLE", veka(), 10, nothing_on, "Wait-Block"},
        {"VEKA BUZZER", veka(), 11, nothing_on, "Buzzer-Block"},
        {"VEKA PLAY", veka(), 9, nothing_on, ""},
        {"no edition", BoardFlags{}, 0, nothing_on, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(record_mode::GetBlockNameById(c.position, c.board, c.on_port), c.name);
    }
}

TEST(RecordQueue, BlocksCarryPortDirectionTimesAndSequence) {
    struct Case {
        BoardFlags board;
        int position;
        record_mode::ComponentOnPort on_port;
        BlockKind kind;
        const char* port;
        const char* direction;
    };
    // Key 2 is port A with direction "1" on the DORV, but port C with direction "0" on the VEKA.
    // The same DORV key becomes an LED block without a direction once A holds an LED. Wait and
    // buzzer blocks have neither port nor direction.
    const Case cases[] = {
        {dorv(), 0, nothing_on, BlockKind::Motor, "A", "0"}, {dorv(), 1, nothing_on, BlockKind::Motor, "B", "0"},
        {dorv(), 2, nothing_on, BlockKind::Motor, "A", "1"}, {dorv(), 3, nothing_on, BlockKind::Motor, "B", "1"},
        {dorv(), 2, led_on_a, BlockKind::Led, "A", ""},      {veka(), 2, nothing_on, BlockKind::Motor, "C", "0"},
        {veka(), 3, nothing_on, BlockKind::Motor, "A", "1"}, {veka(), 6, nothing_on, BlockKind::Led, "1", ""},
        {veka(), 7, nothing_on, BlockKind::Led, "3", ""},    {veka(), 10, nothing_on, BlockKind::Wait, "", ""},
        {veka(), 11, nothing_on, BlockKind::Buzzer, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // The last two values are the delay and the duration, which return as the texts "0.25" and
        // "1.5".
        record_mode::QueuedAction action{false, c.position, 3.0, 0.25, 1.5};
        const auto block = record_mode::block_of_press(action, false, c.board, c.on_port);
        // The result is optional, because some keys make no block, so it is checked before it is
        // dereferenced.
        ASSERT_TRUE(block);
        EXPECT_EQ(block->kind, c.kind);
        EXPECT_EQ(block->port, c.port);
        EXPECT_EQ(block->direction, c.direction);
        EXPECT_EQ(block->delay, "0.25");
        EXPECT_EQ(block->duration, "1.5");
        EXPECT_EQ(block->previous, "WITH");
    }
    // The second argument marks the first press of a group. That block runs AFTER what precedes
    // it, the others WITH it, which is how simultaneous presses stay together.
    const auto first = record_mode::block_of_press({false, 0, 0, 0, 2}, true, veka(), nothing_on);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->previous, "AFTER");
    EXPECT_EQ(first->delay, "0");
    EXPECT_EQ(first->duration, "2");
}

// One sixtieth of a second, 0.01666..., rounds to 0.017. A time slightly below zero is written as
// "0", so no minus sign reaches a block.
TEST(RecordQueue, SecondsAreWrittenToTheMillisecond) {
    EXPECT_EQ(record_mode::seconds_text(1.0 / 60.0), "0.017");
    EXPECT_EQ(record_mode::seconds_text(1.5), "1.5");
    EXPECT_EQ(record_mode::seconds_text(0), "0");
    EXPECT_EQ(record_mode::seconds_text(-0.001), "0");
}

}  // namespace
