/*
 * Collects overlapping key presses with their times and translates each into the settings of one
 * program block. Add_QueuedAction and Deactivate_QueuedAction open and close entries,
 * group_complete tells when none is still held, and take_group hands the entries over and starts
 * afresh. block_of_press then picks the template from the key, the board edition and the component
 * on the port. Entries should be taken only when the group is complete, since a held press still
 * has duration 0.
 */
#include "RecordQueue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "RecordedProgram.h"
#include "foundation/state/BoardFlags.h"

namespace record_mode {

void ActionsQueue::Add_QueuedAction(int position, double now) {
    QueuedAction action;
    action.positionId = position;
    action.startTime = now;
    if (!actions_.empty()) {
        const double since_first = now - actions_.front().startTime;
        // The delay counts from the group's first press, not from the one before. Presses at 10.0,
        // 10.005 and 10.5 get delays 0, 0 and 0.5.
        action.delay = since_first <= SAME_MOMENT ? 0 : since_first;
    }
    actions_.push_back(action);
}

void ActionsQueue::Deactivate_QueuedAction(int position, double now) {
    // The loop does not stop at the first match, so no entry of this key stays active and holds up
    // the group. Entries already released keep their duration.
    for (QueuedAction& action : actions_)
        if (action.positionId == position && action.active) {
            action.active = false;
            action.duration = now - action.startTime;
        }
}

bool ActionsQueue::group_complete() const {
    // The empty test is needed because none_of is true for an empty list.
    return !actions_.empty() && std::none_of(actions_.begin(), actions_.end(), [](const QueuedAction& a) { return a.active; });
}

std::vector<QueuedAction> ActionsQueue::take_group() {
    std::vector<QueuedAction> group;
    group.swap(actions_);
    return group;
}

namespace {

// A motor key's port and the index of its direction option (0 clockwise, 1 anticlockwise).
struct MotorKey {
    const char* port = "";
    const char* direction = "";
};

MotorKey motor_key(int position, const BoardFlags& board) {
    static const MotorKey dorv[] = {{"A", "0"}, {"B", "0"}, {"A", "1"}, {"B", "1"}};
    static const MotorKey veka[] = {{"A", "0"}, {"B", "0"}, {"C", "0"}, {"A", "1"}, {"B", "1"}, {"C", "1"}};
    // The DORV flag is tested first and wins if both are set. The range test comes before the
    // array is indexed, and other positions give an empty port.
    if (board._isDorv) return position >= 0 && position < 4 ? dorv[position] : MotorKey{};
    if (board._isVeka) return position >= 0 && position < 6 ? veka[position] : MotorKey{};
    return {};
}

}  // namespace

std::string motor_port_of(int position, const BoardFlags& board) { return motor_key(position, board).port; }

std::string GetBlockNameById(int position, const BoardFlags& board, ComponentOnPort component_on) {
    const std::string port = motor_port_of(position, board);
    if (!port.empty()) {
        switch (component_on(port)) {
            case SimulatorBlock_ID::Empty:
            case SimulatorBlock_ID::Motor: return "Motor-Block";
            case SimulatorBlock_ID::Led: return "Led-Block";
            // A sensor or a servo cannot be driven by a motor key.
            default: return "";
        }
    }
    // Only keys without a motor port get this far. The numbers below have a meaning on the VEKA
    // alone.
    if (!board._isVeka || board._isDorv) return "";
    switch (position) {
        case 6:
        case 7: return "Led-Block";
        case 10: return "Wait-Block";
        case 11: return "Buzzer-Block";
        default: return "";
    }
}

std::string seconds_text(double seconds) {
    const double milliseconds = std::round(std::max(0.0, seconds) * 1000.0);
    // The cap comes before the cast because converting a double beyond the 32-bit range is
    // undefined. For example, 0.0174 s rounds to 17 ms and gives "0.017".
    return recorded_program::seconds_text(static_cast<std::uint32_t>(std::min(milliseconds, 4294967295.0)));
}

std::optional<KeyBlock> block_of_press(const QueuedAction& action, bool first, const BoardFlags& board,
                                       ComponentOnPort component_on) {
    KeyBlock block;
    block.template_name = GetBlockNameById(action.positionId, board, component_on);
    if (block.template_name.empty()) return std::nullopt;
    const MotorKey key = motor_key(action.positionId, board);
    block.port = key.port;
    block.direction = key.direction;
    block.delay = seconds_text(action.delay);
    block.duration = seconds_text(action.duration);
    block.previous = first ? "AFTER" : "WITH";
    if (block.template_name == "Motor-Block") {
        block.kind = BlockKind::Motor;
    } else if (block.template_name == "Led-Block") {
        block.kind = BlockKind::Led;
        // The VEKA's two LED keys light ports 1 and 3.
        if (action.positionId == 6) block.port = "1";
        if (action.positionId == 7) block.port = "3";
        // A motor key with an LED on its port also lands here. It keeps that port, but an LED has
        // no direction.
        block.direction.clear();
    } else {
        block.kind = block.template_name == "Wait-Block" ? BlockKind::Wait : BlockKind::Buzzer;
    }
    return block;
}

}  // namespace record_mode
