#include "sim/Simulator_Buttons.h"

#include "app/shared/Functions.h"
#include "app/shared/Panel_Animation.h"
#include "app/shared/SimulatorBlock_Rules.h"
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

bool readable(SimulatorBlock_ID kind) {
    return kind != SimulatorBlock_ID::Empty && kind != SimulatorBlock_ID::Sensor && kind != SimulatorBlock_ID::Null &&
           kind != SimulatorBlock_ID::ProximityColor;
}

}  // namespace

void Simulator_Buttons::on_startup() {
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
    PortPanelMirror::Current = this;
    Slots_Components.fill(SimulatorBlock_ID::Empty);
    Helper::Port_Slot_Thresholds = [](const std::string& slot_name) -> std::optional<PortSlotThresholds> {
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

void Simulator_Buttons::Set_Slots_Components() {
    Slots_Components.fill(SimulatorBlock_ID::Empty);
    if (const engine::SceneObject* slots = active_slots()) {
        const std::size_t count = std::min(slots->child_count(), Slots_Components.size());
        for (std::size_t i = 0; i < count; ++i) Slots_Components[i] = port_panel::component_in(slots->child(i));
    }
    // Both links keep the table, so the configuration they send when they connect is the panel's.
    UsbSerialLink* usb = UsbSerialLink::Current();
    WifiTcpLink* wifi = WifiTcpLink::Current();
    if (usb) usb->Slots_Components = Slots_Components;
    if (wifi) wifi->Slots_Components = Slots_Components;
    // Sent on the first connected link: USB, else Wi-Fi. Bluetooth has no form on this system.
    const Functions* shared = Functions::Instance;
    if (!shared) return;
    if (shared->isConnected_USB() && usb) usb->Send_Configuration();
    else if (shared->isConnected_WIFI() && wifi) wifi->Send_Configuration();
}

void Simulator_Buttons::Check_For_Sensor_Readings() {
    const ControllerLink* link = ControllerLink::Active();
    if (!link || !link->Running_Live_Readings()) return;
    const engine::SceneObject* slots = active_slots();
    if (!slots) return;
    for (std::size_t i = 0; i < slots->child_count(); ++i) {
        engine::SceneObject& slot = slots->child(i);
        const SimulatorBlock_ID kind = port_panel::component_in(slot);
        engine::SceneObject* row = slots_readings && i < slots_readings->child_count() ? &slots_readings->child(i) : nullptr;
        if (kind == SimulatorBlock_ID::Empty) {
            if (!row) continue;
            row->set_active(false);
            if (auto* record = row->get_component<Sensor_Readings>()) record->id = -1;
            for (engine::SceneObject* child : row->children()) child->set_active(false);
        } else if (readable(kind)) {
            const Drop_Slot* port = slot.get_component<Drop_Slot>();
            if (port && port->sensor_reading_slot) port->sensor_reading_slot->set_active(true);
        }
    }
}
