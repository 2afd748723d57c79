/*
 * Reads which component sits in each slot of the active port panel, then passes that on in two
 * directions: to the connected controller as its configuration, and to the rows and widgets beside
 * the ports as cleanup. The slots themselves are the source, walked afresh on each call;
 * Slots_Components is the copy taken when the configuration was last set. Startup registers the
 * object as the current panel mirror and as the helper's source of IR thresholds, and destruction
 * withdraws both.
 */
#include "sim/Simulator_Buttons.h"

#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "link/Helper.h"
#include "link/UsbSerialLink.h"
#include "link/WifiTcpLink.h"
#include "sim/Sensor_Readings.h"

Simulator_Buttons* Simulator_Buttons::Instance = nullptr;

namespace {

engine::SceneObject* active_slots() {
    return Panel_Animation::Instance ? Panel_Animation::Instance->slots.get() : nullptr;
}

// Wider than reading_id: a Led, Motor or IRLine passes here and may show its widget, though its
// record id is -1.
bool readable(SimulatorBlock_ID kind) {
    return kind != SimulatorBlock_ID::Empty && kind != SimulatorBlock_ID::Sensor && kind != SimulatorBlock_ID::Null &&
           kind != SimulatorBlock_ID::ProximityColor;
}

// The reading id a port's record takes for the component on it (Sensor_Readings), -1 for a
// component with no value to log.
int reading_id(SimulatorBlock_ID kind) {
    switch (kind) {
        case SimulatorBlock_ID::IRObject: return 1;
        case SimulatorBlock_ID::SimpleTouchSensor: return 3;
        case SimulatorBlock_ID::Ultrasonic: return 4;
        case SimulatorBlock_ID::ColorSensor: return 5;
        // Both motion kinds share id 6, so swapping one for the other does not reset the port's
        // record.
        case SimulatorBlock_ID::MPU6050:
        case SimulatorBlock_ID::Compass: return 6;
        case SimulatorBlock_ID::Servo180: return 7;
        default: return -1;
    }
}

}  // namespace

void Simulator_Buttons::on_startup() {
    // A second instance leaves before it registers anything, and on_destroy then skips it because
    // Instance is not this object.
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
    PortPanelMirror::Current = this;
    Slots_Components.fill(SimulatorBlock_ID::Empty);
    Helper::Port_Slot_Thresholds = [](const std::string& slot_name) -> std::optional<PortSlotThresholds> {
        // Slots are named "port" plus their label, so substr(4) leaves the label. The name needs
        // at least four characters, or substr throws.
        const engine::SceneObject* slots = active_slots();
        const engine::SceneObject* slot = slots ? port_panel::slot_named(*slots, slot_name.substr(4)) : nullptr;
        const Drop_Slot* port = slot ? slot->get_component<Drop_Slot>() : nullptr;
        if (!port) return std::nullopt;
        return PortSlotThresholds{port->IR_Line_Value, port->IR_Object_Value};
    };
}

void Simulator_Buttons::on_destroy() {
    if (Instance != this) return;
    Instance = nullptr;
    if (PortPanelMirror::Current == this) PortPanelMirror::Current = nullptr;
    Helper::Port_Slot_Thresholds = nullptr;
}

std::array<SimulatorBlock_ID, 7> Simulator_Buttons::Components() const {
    std::array<SimulatorBlock_ID, 7> components{};
    // Entries past the panel's last slot stay Empty: with five slots, entries 5 and 6 do.
    components.fill(SimulatorBlock_ID::Empty);
    if (const engine::SceneObject* slots = active_slots()) {
        const std::size_t count = std::min(slots->child_count(), components.size());
        for (std::size_t i = 0; i < count; ++i) components[i] = port_panel::component_in(slots->child(i));
    }
    return components;
}

void Simulator_Buttons::Set_Slots_Components() {
    // Stored before the link checks, so the copy is current even with no controller connected.
    Slots_Components = Components();
    // Sent on the first connected link: USB, else Wi-Fi, else Bluetooth.
    const Functions* shared = Functions::Instance;
    if (!shared) return;
    if (shared->isConnected_USB()) {
        if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->Send_Configuration();
    } else if (shared->isConnected_WIFI()) {
        if (WifiTcpLink* wifi = WifiTcpLink::Current()) wifi->Send_Configuration();
    } else if (shared->isConnected_BT()) {
        if (Bluetooth_Manager* bluetooth = Bluetooth_Manager::Instance) bluetooth->Send_Configuration();
    }
}

void Simulator_Buttons::Check_For_Sensor_Readings() {
    const engine::SceneObject* slots = active_slots();
    if (!slots) return;
    const ControllerLink* link = ControllerLink::Active();
    // Readings may be paused for the new configuration: what a port no longer holds is
    // forgotten all the same, so the charts and the log never show a sensor that is gone.
    const bool reading = link && link->Running_Live_Readings();
    for (std::size_t i = 0; i < slots->child_count(); ++i) {
        engine::SceneObject& slot = slots->child(i);
        const SimulatorBlock_ID kind = port_panel::component_in(slot);
        engine::SceneObject* row = slots_readings && i < slots_readings->child_count() ? &slots_readings->child(i) : nullptr;
        // Example: an ultrasonic record (4) on a port that now holds a touch sensor (3) differs,
        // so its id becomes -1 and its values are reset.
        if (auto* record = row ? row->get_component<Sensor_Readings>() : nullptr; record && record->id != reading_id(kind)) {
            record->id = -1;
            record->Reset_Values();
        }
        const Drop_Slot* port = slot.get_component<Drop_Slot>();
        // Hiding does not depend on reading; only showing a widget below does. An occupied port's
        // widget is left as it is while readings are paused.
        if (kind == SimulatorBlock_ID::Empty) {
            if (port && port->sensor_reading_slot) port->sensor_reading_slot->set_active(false);
            if (!row) continue;
            row->set_active(false);
            for (engine::SceneObject* child : row->children()) child->set_active(false);
        } else if (reading && readable(kind)) {
            if (port && port->sensor_reading_slot) port->sensor_reading_slot->set_active(true);
        }
    }
}
