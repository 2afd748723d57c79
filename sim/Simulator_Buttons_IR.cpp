// The IR thresholds the board sets on the port panel: a threshold it reports for a port (its own
// configuration) or measures (a calibration) goes through the port's slider as a move of it
// would, and a calibration's end shows on the port's calibrate control.
#include <cstdio>

#include "foundation/state/Functions.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "sim/IRThresholdSlider.h"
#include "sim/Simulator_Buttons.h"

namespace {

engine::SceneObject* slot_of(const std::string& label) {
    engine::SceneObject* slots = Panel_Animation::Instance ? Panel_Animation::Instance->slots.get() : nullptr;
    return slots ? port_panel::slot_named(*slots, label) : nullptr;
}

}  // namespace

void Simulator_Buttons::Set_IR_Threshold(const std::string& label, int threshold) {
    engine::SceneObject* slot = slot_of(label);
    Drop_Slot* port = slot ? slot->get_component<Drop_Slot>() : nullptr;
    Functions* shared = Functions::Instance;
    if (!port || !shared || threshold < 0 || threshold > 100) return;
    const SimulatorBlock_ID kind = port_panel::component_in(*slot);
    engine::ui::Slider* slider = kind == SimulatorBlock_ID::IRLine ? port->IR_Line_Slider.get() : port->IR_Object_Slider.get();
    engine::SceneObject* panel = slider ? slider->object().parent() : nullptr;
    if (!panel || (kind != SimulatorBlock_ID::IRLine && kind != SimulatorBlock_ID::IRObject)) return;
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(threshold));
    // The slot keeps it even before its slider shows.
    if (kind == SimulatorBlock_ID::IRLine) port->IR_Line_Value = hex;
    else port->IR_Object_Value = std::to_string(threshold);
    slider->set_value_without_notify(static_cast<float>(threshold) / 100.0f);
    IR_Sensor_Slider_For_BT_ONLY(*shared, *panel);
}

void Simulator_Buttons::IR_Calibrated(const std::string& label, std::optional<int> threshold) {
    if (threshold) Set_IR_Threshold(label, *threshold);
    engine::SceneObject* slot = slot_of(label);
    engine::SceneObject* control = slot ? slot->find_child("Calibrate") : nullptr;
    if (!control) return;
    if (engine::SceneObject* success = control->find_child("Success")) success->set_active(threshold.has_value());
    if (engine::SceneObject* failure = control->find_child("Failure")) failure->set_active(!threshold.has_value());
}
