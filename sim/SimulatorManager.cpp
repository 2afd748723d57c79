/*
 * Keeps the program's port configuration in step with what the port panel's slots hold. A finished
 * drag, or slots_changed, runs CheckParents, which reads the slots into SlotsComponents, sets the
 * threshold sliders, refills empty palette homes, updates the shared counts and passes the result
 * on before asking for a new program. The slots must be read first, since the configuration text
 * and the robot's module records are built from SlotsComponents. on_startup publishes the manager
 * through instance and PortPanelBlocks::Current, and on_destroy withdraws it.
 */
#include "sim/SimulatorManager.h"

#include <charconv>
#include <cstdio>

#include "foundation/services/BeginDragState.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/services/LinkState.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "editor/Arduino_Element.h"
#include "editor/Drop_Slot.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "link/Helper.h"
#include "sim/Inventory_Simulator.h"
#include "sim/Simulator_Buttons.h"

SimulatorManager* SimulatorManager::instance = nullptr;

namespace {

bool same_name_ignoring_case(const std::string& a, const std::string& b) { return Helper::TextComparer(a, b); }

// A port whose IR slider shows takes the threshold the program's blocks on that port hold (a
// loaded program, or blocks placed before the component), so the slider never overwrites it.
void adopt_program_threshold(const engine::SceneObject& slot, Drop_Slot& port, SimulatorBlock_ID kind) {
    const Functions* shared = Functions::Instance;
    // Blocks are looked for under Scroll_Content when that is set, else under Drop_Content_Panel;
    // with neither, the slot keeps the threshold it has.
    engine::SceneObject* canvas = !shared ? nullptr : shared->Scroll_Content ? shared->Scroll_Content.get() : shared->Drop_Content_Panel.get();
    if (!canvas) return;
    const std::string label = port_panel::label_of(slot);
    for (const Arduino_Element* block : canvas->get_components_in_children<Arduino_Element>(true)) {
        const bool line = kind == SimulatorBlock_ID::IRLine && block->Flowcontrol == Flowcontrols::IRLine &&
                          block->IRLinePort() == label;
        const bool obstacle = kind == SimulatorBlock_ID::IRObject &&
                              (block->Flowcontrol == Flowcontrols::IRObject || block->Flowcontrol == Flowcontrols::BooleanIRSensor) &&
                              block->IRObjectPort() == label;
        if (!line && !obstacle) continue;
        const std::string text = line ? block->IRLineThreshold() : block->IRObjectThreshold();
        int value = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number from 0 to 100: empty text, "60%" and "101" are passed
        // over and the next block is tried.
        if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 100) continue;
        // The line threshold is kept as two hex digits, the obstacle threshold as the block's
        // decimal text, so 60 becomes 3C for a line sensor and stays 60 for an obstacle sensor.
        // The upper limit of 100 is hex 64, so two digits and the terminator fit the buffer.
        if (line) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(value));
            port.IR_Line_Value = hex;
        } else {
            port.IR_Object_Value = text;
        }
        // The first block with a usable threshold decides.
        return;
    }
}

}  // namespace

void SimulatorManager::on_startup() {
    instance = this;
    PortPanelBlocks::Current = this;
    engine::Log::info("Scene type :: " + std::to_string(static_cast<int>(Helper::SceneType)));
    // The same slot objects the configuration side reads, chosen by the board in use.
    if (Panel_Animation::Instance && Panel_Animation::Instance->slots) SlotsParent = Panel_Animation::Instance->slots;
    else SlotsParent = Helper::GetSlotsParent();
    if (SlotsParent) SlotsParent->set_active(true);
    const BoardFlags board = BoardFlags::Current ? *BoardFlags::Current : BoardFlags{};
    for (const auto& home : SimulatorBlockParents) {
        if (!home) continue;
        if (home->child_count() == 0) CheckPool(*home);
        // A kind with no port on the board (the DORV board's colour, distance and motion sensors)
        // is not offered.
        const engine::SceneObject* kind = templates ? templates->Return_Inventory_Item(home->name()) : nullptr;
        // A home whose name has no template, or whose template has no drag handler, cannot be
        // checked against the board and is left as it is.
        const SimulatorBlock_DragHandler* block = kind ? kind->get_component<SimulatorBlock_DragHandler>() : nullptr;
        if (block && port_panel::allowed_ports(block->blockID, board).empty()) home->set_active(false);
    }
}

void SimulatorManager::on_enable() {
    subscriptions_.add(EventManager::OnSimulatorBlockDragEnded.add(
        [this](bool change, BeginDragState state) { CheckParents(change, state); }));
    subscriptions_.add(EventManager::OnDeviceConnected.add([this] { OnESP32ControllerConnected(); }));
}

void SimulatorManager::on_disable() { subscriptions_.clear(); }

void SimulatorManager::on_destroy() {
    // Compared with this first, so that a manager which has since taken over the role is not
    // unregistered.
    if (instance == this) instance = nullptr;
    if (PortPanelBlocks::Current == this) PortPanelBlocks::Current = nullptr;
}

void SimulatorManager::read_slots() {
    // Clearing first makes entries beyond the panel's child count read as Empty; children beyond
    // the size of the array are ignored.
    SlotsComponents.fill(SimulatorBlock_ID::Empty);
    if (!SlotsParent) return;
    const std::size_t count = std::min(SlotsParent->child_count(), SlotsComponents.size());
    for (std::size_t i = 0; i < count; ++i) SlotsComponents[i] = port_panel::component_in(SlotsParent->child(i));
}

// Loads and clears place and remove blocks without a drag, so the counts are always taken from
// what the panel holds now.
void SimulatorManager::recount() {
    const port_panel::PanelCounts counts = SlotsParent ? port_panel::count_panel(*SlotsParent) : port_panel::PanelCounts{};
    LinkState::RJs_Connected = counts.occupied;
    if (Functions* shared = Functions::Instance) {
        shared->Servo_Counter = counts.servos;
        shared->Ultrasonic_used = counts.ultrasonic;
        shared->ColorSensor_used = counts.colour_sensor;
        shared->MPU6050_used = counts.motion_sensor;
    }
}

void SimulatorManager::show_threshold_sliders() {
    if (!SlotsParent) return;
    for (engine::SceneObject* slot : SlotsParent->children()) {
        engine::SceneObject* sliders = slot->find_child("IR");
        auto* port = slot->get_component<Drop_Slot>();
        if (!sliders || !port) continue;
        const SimulatorBlock_ID kind = port_panel::component_in(*slot);
        const bool ir = kind == SimulatorBlock_ID::IRLine || kind == SimulatorBlock_ID::IRObject;
        // Only a slot whose slider visibility must change goes on from here. A slider already
        // showing is therefore not set again on each drag, which would replace the slot's
        // threshold with the program's.
        if (ir == sliders->active_self()) continue;
        sliders->set_active(ir);
        if (engine::SceneObject* calibrate = slot->find_child("Calibrate")) calibrate->set_active(ir);
        if (port->sensor_reading_slot && ir) port->sensor_reading_slot->set_active(false);
        // Adopting comes before the Set calls below, so that the slider starts from the adopted
        // threshold.
        if (ir) adopt_program_threshold(*slot, *port, kind);
        if (kind == SimulatorBlock_ID::IRLine) port->Set_IR_Line_Slider();
        if (kind == SimulatorBlock_ID::IRObject) port->Set_IR_Object_Slider();
    }
}

void SimulatorManager::CheckParents(bool changeConfiguration, BeginDragState) {
    engine::Log::info("CheckPool :: Simulator Block Drag Ended");
    read_slots();
    show_threshold_sliders();
    for (const auto& home : SimulatorBlockParents)
        if (home && home->child_count() == 0) CheckPool(*home);
    const BoardFlags* board = BoardFlags::Current;
    const bool quillan = board && board->_isQuillan;
    // The configuration text is rebuilt only when the board is not a _isQuillan one and no ESP32
    // controller is connected; the former gets its module records further down instead.
    if (!quillan && !LinkState::ESP32ControllerConnected) {
        Helper::SetConfigurationString(SlotsComponents);
        engine::Log::info("Dataset.ConfigurationString :: " + LinkState::ConfigurationString);
        // The buttons are refreshed only for a changed slot; a drag that ended without a change
        // still rebuilds the text and the program.
        if (changeConfiguration && Simulator_Buttons::Instance) {
            Simulator_Buttons::Instance->Set_Slots_Components();
            Simulator_Buttons::Instance->Check_For_Sensor_Readings();
        }
    }
    recount();
    if (quillan && changeConfiguration) read_robot_modules();
    CheckSlotsComponentsESP32(changeConfiguration);
    EventManager::Raise_OnGenerateProgram();
}

void SimulatorManager::read_robot_modules() {
    for (std::size_t j = 0; j < per_RJs.size(); ++j) {
        // Starting from a fresh record each time clears a slot that has been emptied and drops the
        // data of the module that was there.
        RJs_periph_data module;
        const SimulatorBlock_ID kind = SlotsComponents[j];
        if (kind != SimulatorBlock_ID::Empty) {
            module.ID = kind;
            module.port = Helper::GetRJPort(static_cast<int>(j));
            module.type = Helper::GetRJType(kind);
            // The robot starts an IR module's threshold at 60 and the proximity-colour module's at 30.
            if (kind == SimulatorBlock_ID::IRLine || kind == SimulatorBlock_ID::IRObject) module.RJ_data[1] = 60;
            if (kind == SimulatorBlock_ID::ProximityColor) module.RJ_data[1] = 30;
        }
        per_RJs[j] = module;
    }
}

// Reuses a pooled block of the home's name or else makes one from the template. The pool is
// searched before the one-off kinds are ruled out, so such a block can return to its home once it
// is in the pool. With no pooled block, a one-off kind or a name without a template leaves the
// home empty.
void SimulatorManager::CheckPool(engine::SceneObject& home) {
    engine::SceneObject* block = nullptr;
    engine::SceneObject* pool = Inventory::Instance ? Inventory::Instance->SimulatorBlocks_Pool.get() : nullptr;
    if (pool)
        for (engine::SceneObject* spare : pool->children())
            if (spare->name() == home.name()) {
                engine::Log::info("Found child in pool");
                block = spare;
                break;
            }
    if (!block) {
        engine::Log::info("No child in pool - instantiate new");
        // These three exist once; their home stays empty while they are on the panel.
        for (const char* unique : {"Ultrasonic-Block@Simulator", "ColorSensor-Block@Simulator", "Compass-Block@Simulator"})
            if (same_name_ignoring_case(home.name(), unique)) return;
        engine::SceneObject* made_from = templates ? templates->Return_Inventory_Item(home.name()) : nullptr;
        if (!made_from) return;
        block = &engine::SceneObject::instantiate(*made_from, &home);
        engine::Log::info("Simulator Parent " + home.name() + " :: No child add " + home.name() + " block");
    }
    block->set_active(true);
    // The exact name matters, because the pool search compares it with the home's.
    block->set_name(home.name());
    if (auto* handler = block->get_component<SimulatorBlock_DragHandler>()) {
        // The handler is told its home before SetFinalPosition is called with it, and the drop
        // state is reset so that a pooled block does not keep the one from its last use.
        handler->initialParent = &home;
        handler->dropState = DropState::Null;
        handler->SetFinalPosition(home);
    }
}

engine::SceneObject* SimulatorManager::ReturnInitialParent(const std::string& name) const {
    engine::SceneObject* found = nullptr;
    for (const auto& home : SimulatorBlockParents)
        if (home && home->name() == name) found = home.get();
    return found;
}

// The block is made without a parent, so the caller has to place it. The result is nullptr when no
// template has the name or the new block has no drag handler.
SimulatorBlock_DragHandler* SimulatorManager::new_block(const std::string& template_name) {
    engine::SceneObject* made_from = templates ? templates->Return_Inventory_Item(template_name) : nullptr;
    if (!made_from) return nullptr;
    engine::SceneObject& block = engine::SceneObject::instantiate(*made_from, nullptr);
    block.set_name(template_name);
    auto* handler = block.get_component<SimulatorBlock_DragHandler>();
    // This stays nullptr when no palette home has the name.
    if (handler) handler->initialParent = ReturnInitialParent(template_name);
    return handler;
}

// Inactive homes are skipped, among them those hidden at startup because their kind has no port on
// the board. If several homes hold the kind, the last one wins.
SimulatorBlock_DragHandler* SimulatorManager::waiting_block(SimulatorBlock_ID id) {
    SimulatorBlock_DragHandler* found = nullptr;
    for (const auto& home : SimulatorBlockParents)
        if (home && home->active_self())
            if (SimulatorBlock_DragHandler* block = port_panel::block_in(*home); block && block->blockID == id) found = block;
    return found;
}

engine::SceneObject& SimulatorManager::backup_holder() {
    Simulator_Buttons* buttons = Simulator_Buttons::Instance;
    // Bound by reference, so the object created below is stored in whichever place was chosen and
    // found again on the next call. With Simulator_Buttons present it becomes a child of that
    // object, otherwise of this one.
    engine::Ref<engine::SceneObject>& holder = buttons ? buttons->Backup_Advanced_Blocks : backup_holder_;
    if (!holder) {
        holder = &engine::SceneObject::create("Backup_Advanced_Blocks", buttons ? &buttons->object() : &object());
        holder->set_active(false);
    }
    return *holder;
}

// Reported as a real change of slots, so the buttons or the module records are refreshed too.
void SimulatorManager::slots_changed() { CheckParents(true, BeginDragState::Null); }
