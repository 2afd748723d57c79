/*
 * Decides which component may go on which port and summarises what the panel holds. The slot
 * objects themselves are the data: a slot's name gives its port label and its first child the
 * block in it, so nothing is stored here and each answer reflects the panel at the time of the
 * call. drop_refusal combines the port table, the servo limit and the once-only sensors into one
 * verdict, and changes nothing.
 */
#include "foundation/state/SimulatorBlock_Rules.h"

#include "foundation/state/BoardFlags.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "engine/core/SceneObject.h"

namespace port_panel {
namespace {

bool is_servo(SimulatorBlock_ID kind) { return kind == SimulatorBlock_ID::Servo180 || kind == SimulatorBlock_ID::Servo360; }

// The three sensors that exist once share these groups; MPU6050 and compass are one device.
int unique_group(SimulatorBlock_ID kind) {
    switch (kind) {
        case SimulatorBlock_ID::Ultrasonic: return 1;
        case SimulatorBlock_ID::ColorSensor: return 2;
        case SimulatorBlock_ID::MPU6050:
        case SimulatorBlock_ID::Compass: return 3;
        // Zero means the component may be used more than once; callers test for it before
        // comparing groups, or all such components would count as twins.
        default: return 0;
    }
}

}  // namespace

SimulatorBlock_DragHandler* block_in(const engine::SceneObject& slot) {
    if (slot.child_count() == 0) return nullptr;
    // Just the first child is looked at. In an empty slot that may be the slot's own label, which
    // has no drag handler, so the result is null.
    return slot.child(0).get_component<SimulatorBlock_DragHandler>();
}

SimulatorBlock_ID component_in(const engine::SceneObject& slot) {
    const SimulatorBlock_DragHandler* block = block_in(slot);
    return block ? block->blockID : SimulatorBlock_ID::Empty;
}

std::string label_of(const engine::SceneObject& slot) {
    const std::string& name = slot.name();
    // The search is held to position 0, making it a prefix test: "portA" gives "A", while a name
    // that does not start with "port" gives an empty label.
    return name.rfind("port", 0) == 0 ? name.substr(4) : std::string();
}

engine::SceneObject* slot_named(const engine::SceneObject& slots, const std::string& label) {
    for (engine::SceneObject* slot : slots.children())
        if (slot->name() == "port" + label) return slot;
    return nullptr;
}

std::string allowed_ports(SimulatorBlock_ID kind, const BoardFlags& board) {
    // This board is tested first, so its table applies whatever other flags are set. Its two
    // connectors take no servos.
    if (board._isQuillan) {
        switch (kind) {
            case SimulatorBlock_ID::Led:
            case SimulatorBlock_ID::SimpleTouchSensor:
            case SimulatorBlock_ID::IRLine:
            case SimulatorBlock_ID::IRObject:
            case SimulatorBlock_ID::ColorSensor:
            case SimulatorBlock_ID::Ultrasonic: return "AB";
            // The motor block drives a motor module on connector B only.
            case SimulatorBlock_ID::Motor: return "B";
            default: return "";
        }
    }
    switch (kind) {
        case SimulatorBlock_ID::Led:
        case SimulatorBlock_ID::SimpleTouchSensor:
        case SimulatorBlock_ID::IRLine:
        case SimulatorBlock_ID::IRObject:
        case SimulatorBlock_ID::Servo180:
        case SimulatorBlock_ID::Servo360: return "ABC1234";
        case SimulatorBlock_ID::Motor: return "ABC";
        case SimulatorBlock_ID::ColorSensor:
        case SimulatorBlock_ID::Ultrasonic:
        case SimulatorBlock_ID::MPU6050:
        case SimulatorBlock_ID::Compass: return board._isDorv ? "" : "1234";
        default: return "";
    }
}

std::optional<Refusal> drop_refusal(const SimulatorBlock_DragHandler& block, const engine::SceneObject& slot,
                                    const engine::SceneObject& slots, const BoardFlags& board) {
    const SimulatorBlock_ID kind = block.blockID;
    const std::string label = label_of(slot);
    const std::string ports = allowed_ports(kind, board);
    if (ports.empty()) {
        // An empty port list has two causes, told apart here: a compass on a Dorv board is a real
        // sensor without a port there, while a block that is no component has no port on any
        // board.
        if ((board._isDorv || board._isQuillan) && unique_group(kind) != 0)
            return Refusal{"Port refused: not on this board", "This board has no port for this sensor."};
        return Refusal{"Port refused: not a component", "This block does not go on a port."};
    }
    // The label must be a single character, so a slot without a proper port name is refused too.
    if (label.size() != 1 || ports.find(label[0]) == std::string::npos) {
        if (kind == SimulatorBlock_ID::Motor && board._isQuillan)
            return Refusal{"Port refused: motor port robot", "The robot's motor goes on connector B."};
        if (kind == SimulatorBlock_ID::Motor && board._isDorv)
            return Refusal{"Port refused: motor ports DORV", "Motors go on the ports A and B."};
        if (kind == SimulatorBlock_ID::Motor)
            return Refusal{"Port refused: motor ports", "Motors go on the ports A, B and C."};
        return Refusal{"Port refused: sensor ports", "This sensor goes on the ports 1 to 4."};
    }
    // Count what stays on the panel: the block's own slot and the block this drop replaces leave it.
    int servos = 0;
    bool twin = false;
    for (const engine::SceneObject* other : slots.children()) {
        // Leaving out the target slot lets a servo replace another servo when the panel is at its
        // limit, and a compass replace the MPU6050 in that same slot.
        if (other == &slot) continue;
        const SimulatorBlock_DragHandler* held = block_in(*other);
        if (!held || held == &block) continue;
        if (is_servo(held->blockID)) ++servos;
        // With an MPU6050 on port 1, a compass dropped on port 2 is a twin, since both are group
        // 3.
        if (unique_group(kind) != 0 && unique_group(held->blockID) == unique_group(kind)) twin = true;
    }
    if (is_servo(kind) && servos >= servo_limit)
        return Refusal{"Port refused: servo limit", "At most four servos fit on the ports."};
    if (twin) return Refusal{"Port refused: only one", "This sensor is already on a port."};
    return std::nullopt;
}

PanelCounts count_panel(const engine::SceneObject& slots) {
    PanelCounts counts;
    for (const engine::SceneObject* slot : slots.children()) {
        // Unlike drop_refusal, this counts every slot as it stands. Two servos and a compass give
        // three occupied slots, two servos and a motion sensor.
        const SimulatorBlock_ID kind = component_in(*slot);
        if (kind == SimulatorBlock_ID::Empty) continue;
        ++counts.occupied;
        if (is_servo(kind)) ++counts.servos;
        counts.ultrasonic = counts.ultrasonic || kind == SimulatorBlock_ID::Ultrasonic;
        counts.colour_sensor = counts.colour_sensor || kind == SimulatorBlock_ID::ColorSensor;
        counts.motion_sensor =
            counts.motion_sensor || kind == SimulatorBlock_ID::MPU6050 || kind == SimulatorBlock_ID::Compass;
    }
    return counts;
}

}  // namespace port_panel
