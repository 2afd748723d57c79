#pragma once
// Record mode's memory of the keys pressed on the on-screen keypad, and the block each recorded
// press becomes. A group is every press made while at least one key was held; it becomes blocks
// once its last key is released, the first starting after the program so far, the rest with it.
#include <optional>
#include <string>
#include <vector>

#include "foundation/services/SimulatorBlock_ID.h"

class BoardFlags;

namespace record_mode {

// One recorded key press; times are seconds on the program's clock.
struct QueuedAction {
    bool active = true;
    int positionId = 0;
    double startTime = 0;
    double delay = 0;
    double duration = 0;
};

class ActionsQueue {
public:
    // Presses closer than this to the group's first press start with it.
    static constexpr double SAME_MOMENT = 0.009;

    void Add_QueuedAction(int position, double now);
    // Ends every held press of that key.
    void Deactivate_QueuedAction(int position, double now);
    // Whether a whole group waits: something queued and no key of it still held.
    bool group_complete() const;
    // The group in press order; the queue is empty afterwards.
    std::vector<QueuedAction> take_group();
    const std::vector<QueuedAction>& actions() const { return actions_; }

private:
    std::vector<QueuedAction> actions_;
};

enum class BlockKind { Motor, Led, Buzzer, Wait };

// The block a recorded press becomes, in the terms of the block's panel: the direction is the
// index of its direction option, times are seconds as block fields write them.
struct KeyBlock {
    std::string template_name;
    BlockKind kind = BlockKind::Motor;
    std::string port;
    std::string direction;
    std::string delay;
    std::string duration;
    std::string previous;
};

// What sits on the motor port a key drives, as the port panel shows it.
using ComponentOnPort = SimulatorBlock_ID (*)(const std::string& port);

// The template a press makes: a motor key makes the block of the component on its port (a motor
// when the port is empty); "" for keys that make none and for components no key can drive.
std::string GetBlockNameById(int position, const BoardFlags& board, ComponentOnPort component_on);

// The block of a press, or nothing where GetBlockNameById gives no template.
std::optional<KeyBlock> block_of_press(const QueuedAction& action, bool first, const BoardFlags& board,
                                       ComponentOnPort component_on);

// The motor port a motor key drives ("A", "B", "C"), or "" for the other keys.
std::string motor_port_of(int position, const BoardFlags& board);

// Seconds as block fields hold them, to the millisecond ("1.5", "0", "0.017").
std::string seconds_text(double seconds);

}  // namespace record_mode
