// The port panel's blocks placed for a loaded program, the robot of the command line or a
// device's report, and the Destroyer where removed blocks wait to be destroyed.
#include "foundation/state/BoardFlags.h"
#include "foundation/services/PortPanelBlocks.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "files/File_Browser_Functions_Editor.h"
#include "link/Manager.h"

namespace {

using engine::SceneObject;
using K = Flowcontrols;
using S = SimulatorBlock_ID;

bool is_move(K kind) { return kind == K::MoveForward || kind == K::MoveBackward || kind == K::MoveLeft || kind == K::MoveRight; }

bool is_unique(S id) { return id == S::ColorSensor || id == S::Ultrasonic || id == S::MPU6050 || id == S::Compass; }

// The port-panel block a slot holds: its first child, when that is one.
SimulatorBlock_DragHandler* held_block(const SceneObject& slot) {
    return slot.child_count() > 0 ? slot.child(0).get_component<SimulatorBlock_DragHandler>() : nullptr;
}

// A device playing its program keeps the sensors that exist once away from their homes.
bool device_plays() { return Manager::Instance && Manager::Instance->currentDeviceState == DeviceState::PLAY; }

// The last block of that sensor waiting in the backup holder, in hierarchy order.
SimulatorBlock_DragHandler* backed_up_block(const SceneObject& holder, S id) {
    SimulatorBlock_DragHandler* found = nullptr;
    for (auto* block : holder.get_components_in_children<SimulatorBlock_DragHandler>(true))
        if (block->object().active_self() && block->blockID == id) found = block;
    return found;
}

// Puts a block the panel made or holds into the slot, as a loaded program leaves it.
void place_in_slot(SimulatorBlock_DragHandler& block, SceneObject& slot) {
    block.createdFromLoadFile = true;
    block.dragState = DragState::NoDrag;
    block.dropState = DropState::Slot;
    block.SetFinalPosition(slot);
}

}  // namespace

SceneObject* File_Browser_Functions_Editor::port_slot(const std::string& label) const {
    const std::string name = "port" + label;
    for (std::size_t i = 1; i < Simulator_Ports.size(); ++i)
        if (Simulator_Ports[i] && Simulator_Ports[i]->name() == name) return Simulator_Ports[i].get();
    return nullptr;
}

void File_Browser_Functions_Editor::Create_Block_In_Simulator(Flowcontrols kind, const std::vector<std::string>& fields,
                                                              const std::string& template_name) {
    ++Inventory_Blocks::count;
    std::string label = fields.size() > 3 ? fields[3] : "NULL";
    // The robot's panel names its ports differently.
    if (BoardFlags::Current && BoardFlags::Current->_isQuillan && !is_move(kind)) {
        if (label == "A") label = "1";
        else if (label == "B") label = "A";
    }
    if (label == "NULL") return;
    PortPanelBlocks* panel = PortPanelBlocks::Current;
    if (!panel) {
        engine::Log::debug("No port panel takes the block for " + template_name + " on port " + label);
        return;
    }
    const auto place = [this, panel](const std::string& port, const std::string& port_template) {
        SceneObject* slot = port_slot(port);
        if (!slot || held_block(*slot)) return;
        if (SimulatorBlock_DragHandler* block = panel->new_block(port_template + "@Simulator")) place_in_slot(*block, *slot);
        else engine::Log::warning("The port panel has no block " + port_template + "@Simulator");
    };
    // The colour, distance and motion sensors exist once: the one waiting in its home moves.
    const auto move_unique = [this, panel](const std::string& port, S id) {
        SceneObject* slot = port_slot(port);
        if (!slot || held_block(*slot)) return;
        SimulatorBlock_DragHandler* block =
            device_plays() ? backed_up_block(panel->backup_holder(), id) : panel->waiting_block(id);
        if (block) place_in_slot(*block, *slot);
    };
    switch (kind) {
        case K::Led:
        case K::Motor:
        case K::Touch:
        case K::Servo180:
        case K::SimpleTouchSensor:
        case K::Servo360:
        case K::IRLine:
        case K::IRObject: return place(label, template_name);
        case K::LWX_Motor: return place(label, "Motor-Block");
        case K::BooleanTouchSensor: return place(label, "SimpleTouch-Block");
        case K::BooleanIRSensor: return place(label, "IRObject-Block");
        case K::BooleanProxColorSensor:
        case K::ProxColorSensor:
        case K::ProxColorSensorGetValue:
        case K::ProxColorSensorBrightnessValue: return place(label, "ProxColorSensor-Block");
        case K::MoveForward:
        case K::MoveBackward:
        case K::MoveLeft:
        case K::MoveRight: {
            const auto dash = label.find('-');
            place(label.substr(0, dash), "Motor-Block");
            if (dash != std::string::npos) place(label.substr(dash + 1, label.find('-', dash + 1) - dash - 1), "Motor-Block");
            return;
        }
        case K::ColorSensor:
        case K::ColorSensorGetValue: return move_unique(label, S::ColorSensor);
        case K::Ultrasonic: return move_unique(label, S::Ultrasonic);
        case K::MPU6050: return move_unique(label, S::MPU6050);
        case K::Compass: return move_unique(label, S::Compass);
        default: return;
    }
}

void File_Browser_Functions_Editor::clear_port_slots(bool back_up_for_playing_device) {
    std::vector<SimulatorBlock_DragHandler*> held;
    for (std::size_t i = 1; i < Simulator_Ports.size(); ++i)
        if (Simulator_Ports[i])
            if (SimulatorBlock_DragHandler* block = held_block(*Simulator_Ports[i])) held.push_back(block);
    PortPanelBlocks* panel = PortPanelBlocks::Current;
    const bool back_up = back_up_for_playing_device && panel && device_plays();
    for (SimulatorBlock_DragHandler* block : held) {
        // The sensors that exist once go back to their palette home, or wait in the backup
        // holder while the device plays; the others are destroyed.
        if (!is_unique(block->blockID)) {
            move_to_destroyer(block->object());
        } else if (back_up) {
            block->object().set_parent(&panel->backup_holder(), false);
            block->object().transform().set_local_position({0, 0, 0});
        } else {
            block->RemoveBlockFromSlot();
        }
    }
}

void File_Browser_Functions_Editor::Clear_Simulator_BLocks() {
    clear_port_slots(true);
    start_routine(Clear_Destroyer(0.1));
}

void File_Browser_Functions_Editor::Call_Clear_Destroyer() { start_routine(Clear_Destroyer(0.1)); }

engine::Routine File_Browser_Functions_Editor::Clear_Destroyer(double seconds) {
    co_await engine::wait_seconds(seconds);
    if (Start_Block)
        if (auto* id = Start_Block->get_component<Block_ID>(); id && !id->Slots.empty() && id->Slots.front())
            id->Slots.front()->isFull = false;
    if (!Destroyer) co_return;
    for (SceneObject* removed : Destroyer->children()) SceneObject::destroy(*removed);
}
