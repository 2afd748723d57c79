// The IR threshold sliders of the port panel: a commit sets the threshold of that port at once in
// the shared list, on the port's slot, in every IR block of the program reading that port and on
// the connected controller, then regenerates the program.
#include <cmath>
#include <cstdio>

#include "foundation/state/Functions.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "codegen/Generate_Arduino_Code.h"
#include "editor/Arduino_Element.h"
#include "editor/Drop_Slot.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "link/UsbSerialLink.h"
#include "link/WifiTcpLink.h"
#include "sim/IRThresholdSlider.h"

namespace {

struct Band {
    float fill;
    float marker_x;
};

// The band the slider value falls in; nothing below 0.
std::optional<Band> band_of(float v) {
    if (v < 0) return std::nullopt;
    if (v < 0.43f) return Band{0.28f, -280};
    if (v < 0.6f) return Band{0.43f, -257};
    if (v < 0.8f) return Band{0.6f, -229};
    if (v < 1) return Band{0.79f, -201};
    return Band{1, -171};
}

engine::SceneObject* child_at(engine::SceneObject& parent, std::size_t index) {
    return index < parent.child_count() ? &parent.child(index) : nullptr;
}

std::string two_hex_digits(int value) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(value) & 0xFFu);
    return text;
}

// The port label of the slider panel: its fourth ancestor is named "port" + label.
std::string port_label_of(engine::SceneObject& panel) {
    engine::SceneObject* ancestor = &panel;
    for (int i = 0; i < 4 && ancestor; ++i) ancestor = ancestor->parent();
    return ancestor ? port_panel::label_of(*ancestor) : std::string();
}

enum class Receiver { Bluetooth, Cable };

void commit_threshold(Functions& shared, engine::SceneObject& panel, Receiver receiver) {
    engine::SceneObject* slider_object = child_at(panel, 1);
    auto* slider = slider_object ? slider_object->get_component<engine::ui::Slider>() : nullptr;
    if (!slider) {
        engine::Log::warning("IR threshold panel " + panel.name() + " has no slider");
        return;
    }
    const float v = slider->value();
    const std::string label = port_label_of(panel);

    if (auto band = band_of(v)) {
        if (engine::SceneObject* picture = child_at(panel, 0))
            if (auto* image = picture->get_component<engine::ui::Image>()) image->set_fill_amount(band->fill);
        engine::SceneObject* first = child_at(panel, 2);
        if (first) {
            const engine::Vec3 at = first->transform().local_position();
            for (std::size_t marker : {std::size_t{2}, std::size_t{3}})
                if (engine::SceneObject* m = child_at(panel, marker))
                    m->transform().set_local_position({band->marker_x, at.y, at.z});
        }
    }

    // Rounded: a slider set from a port's text gives back that text (0.53 is 52.99... in floats).
    const int threshold = static_cast<int>(std::lround(v * 100));
    const std::string decimal = std::to_string(threshold);
    const std::string hex = two_hex_digits(threshold);
    // A label that names no port gives -1, which the list ignores; the rest still updates.
    shared.Set_IR_Threshold_Array(Functions::Return_Port_Index(label), decimal);
    if (engine::SceneObject* number = child_at(*slider_object, 3))
        if (auto* text = number->get_component<engine::ui::Text>()) text->set_text(decimal);

    const Panel_Animation* panels = Panel_Animation::Instance;
    engine::SceneObject* slot = panels && panels->slots ? port_panel::slot_named(*panels->slots, label) : nullptr;
    if (Drop_Slot* port = slot ? slot->get_component<Drop_Slot>() : nullptr) {
        const SimulatorBlock_ID kind = port_panel::component_in(*slot);
        if (kind == SimulatorBlock_ID::IRLine) port->IR_Line_Value = hex;
        else if (kind == SimulatorBlock_ID::IRObject) port->IR_Object_Value = decimal;
    }

    if (engine::SceneObject* canvas = shared.Scroll_Content ? shared.Scroll_Content.get() : shared.Drop_Content_Panel.get())
        for (Arduino_Element* block : canvas->get_components_in_children<Arduino_Element>(true)) {
            if (label.empty() || (block->IRObjectPort() != label && block->IRLinePort() != label)) continue;
            if (block->Flowcontrol == Flowcontrols::IRLine) block->Set_IR_Line_Threshold(decimal);
            else if (block->Flowcontrol == Flowcontrols::IRObject || block->Flowcontrol == Flowcontrols::BooleanIRSensor)
                block->Set_IR_Object_Threshold(decimal);
        }

    if (receiver == Receiver::Cable) {
        if (shared.isConnected_USB()) {
            if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->Send_IR_Threshold(hex, label);
        } else if (shared.isConnected_WIFI()) {
            if (WifiTcpLink* wifi = WifiTcpLink::Current()) wifi->Send_IR_Threshold(hex, label);
        }
    }

    if (Generate_Arduino_Code* generator = shared.generate_arduino ? shared.generate_arduino.get() : Generate_Arduino_Code::Instance)
        generator->Generate_Code();
    if (receiver == Receiver::Bluetooth) shared.Slider_Dragging = false;
}

// Marks the drag on its slider and commits when the pointer lets go. It sits before the slider on
// their object, so the drag is marked before the press moves the handle.
class ThresholdSliderDrag final : public engine::Component,
                                  public engine::ui::PointerDownHandler,
                                  public engine::ui::PointerUpHandler {
public:
    ThresholdSliderDrag(Functions& shared, engine::SceneObject& panel) : shared_(&shared), panel_(&panel) {}

    void on_pointer_down(engine::ui::PointerEvent&) override {
        pressed_ = true;
        if (shared_) Set_Slider_Dragging_True(*shared_);
    }
    void on_pointer_up(engine::ui::PointerEvent&) override {
        pressed_ = false;
        if (shared_ && panel_) IR_Sensor_Slider_For_BT_ONLY(*shared_, *panel_);
    }
    // A slider hidden mid-drag (its block taken off the port) gets no release: the drag ends here,
    // else the readings would stop correcting the controller's threshold until the next commit.
    void on_disable() override {
        if (pressed_ && shared_) shared_->Slider_Dragging = false;
        pressed_ = false;
    }

private:
    bool pressed_ = false;
    engine::Ref<Functions> shared_;
    engine::Ref<engine::SceneObject> panel_;
};

}  // namespace

engine::ui::Slider& add_ir_threshold_slider(engine::SceneObject& track, Functions& shared, engine::SceneObject& panel) {
    track.add_component<ThresholdSliderDrag>(shared, panel);
    auto& slider = track.add_component<engine::ui::Slider>();
    engine::Ref<Functions> owner(&shared);
    engine::Ref<engine::SceneObject> panel_ref(&panel);
    // A value set without the pointer commits at once; a drag commits on release.
    slider.on_value_changed.add([owner, panel_ref](float) {
        if (owner && panel_ref && !owner->Slider_Dragging) IR_Sensor_Slider_For_BT_ONLY(*owner, *panel_ref);
    });
    return slider;
}

void Set_Slider_Dragging_True(Functions& shared) { shared.Slider_Dragging = true; }

void IR_Sensor_Slider_For_BT_ONLY(Functions& shared, engine::SceneObject& panel) {
    if (shared.isConnected_BT()) commit_threshold(shared, panel, Receiver::Bluetooth);
    else IR_Sensor_Slider1(shared, panel);
}

void IR_Sensor_Slider1(Functions& shared, engine::SceneObject& panel) {
    shared.Slider_Dragging = false;
    if (shared.isConnected_BT()) return;
    commit_threshold(shared, panel, Receiver::Cable);
}
