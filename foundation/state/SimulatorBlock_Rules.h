#pragma once
// Which component may go on which port, and why a drop is refused. A slot is named "port" + its
// label; the component block it holds is its first child. Motors need a motor port (A to C),
// the colour, distance and motion sensors a sensor port (1 to 4) and the DORV board has none for
// them; at most four servos fit, and the colour, ultrasonic and motion/compass sensors exist once.
// The robot has two connectors, A and B, for the modules it takes (its motor module only on B);
// servos, motion sensors and the compass are the boards' alone.
#include <optional>
#include <string>

#include "foundation/services/SimulatorBlock_ID.h"

namespace engine {
class SceneObject;
}
class SimulatorBlock_DragHandler;
class BoardFlags;

namespace port_panel {

inline constexpr int servo_limit = 4;

// The component block in a slot (its first child), or nullptr.
SimulatorBlock_DragHandler* block_in(const engine::SceneObject& slot);
SimulatorBlock_ID component_in(const engine::SceneObject& slot);
// "portA" gives "A"; anything not named "port..." gives "".
std::string label_of(const engine::SceneObject& slot);
// The slot of that label in a slot set, or nullptr.
engine::SceneObject* slot_named(const engine::SceneObject& slots, const std::string& label);

// The port labels a kind may use on the board ("ABC", "1234", every port, or none).
std::string allowed_ports(SimulatorBlock_ID kind, const BoardFlags& board);

// A refused drop: the phrase of its message and the English text when the phrase is missing.
struct Refusal {
    std::string phrase;
    std::string fallback;
};

// Why the block may not go onto the slot of that slot set, or nothing when it may. The block's
// own slot (when it is moved from one port to another) does not count against the limits, nor
// does a block that the drop would replace.
std::optional<Refusal> drop_refusal(const SimulatorBlock_DragHandler& block, const engine::SceneObject& slot,
                                    const engine::SceneObject& slots, const BoardFlags& board);

// What the panel holds, counted from its slots.
struct PanelCounts {
    int servos = 0;
    bool ultrasonic = false;
    bool colour_sensor = false;
    bool motion_sensor = false;  // MPU6050 or compass
    int occupied = 0;
};
PanelCounts count_panel(const engine::SceneObject& slots);

}  // namespace port_panel
