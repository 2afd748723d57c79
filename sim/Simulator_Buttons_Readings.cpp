// The port panel's side of live readings: each decoded entry shown beside its port and kept in the
// port's reading record, the IR obstacle threshold kept in step with the slider, a sensor that
// the controller reports disconnected taken off the panel, and the user's components parked while
// a program plays on the controller itself.
#include <cmath>
#include <cstdio>

#include "foundation/services/File_Browser_Functions.h"
#include "foundation/services/Flowcontrols.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "link/ControllerLink.h"
#include "link/Manager.h"
#include "sim/ReadingWidget.h"
#include "sim/Sensor_Readings.h"
#include "sim/Simulator_Buttons.h"

namespace {

using engine::SceneObject;
using Type = Constants::type_values;

SceneObject* active_slots() { return Panel_Animation::Instance ? Panel_Animation::Instance->slots.get() : nullptr; }

SceneObject* slot_of(const std::string& label) {
    SceneObject* slots = active_slots();
    return slots ? port_panel::slot_named(*slots, label) : nullptr;
}

SceneObject* widget_of(const SceneObject& slot) {
    const Drop_Slot* port = slot.get_component<Drop_Slot>();
    return port ? port->sensor_reading_slot.get() : nullptr;
}

// The component's name in the message about a disconnected sensor; also its phrase.
std::string sensor_name(SimulatorBlock_ID id) {
    switch (id) {
        case SimulatorBlock_ID::Led: return "Led";
        case SimulatorBlock_ID::Motor: return "Motor";
        case SimulatorBlock_ID::SimpleTouchSensor: return "SimpleTouchSensor";
        case SimulatorBlock_ID::IRLine: return "IRLine";
        case SimulatorBlock_ID::IRObject: return "IRObject";
        case SimulatorBlock_ID::Servo180: return "Servo180";
        case SimulatorBlock_ID::Servo360: return "Servo360";
        case SimulatorBlock_ID::ColorSensor: return "Color Sensor";
        case SimulatorBlock_ID::Ultrasonic: return "Ultrasonic Sensor";
        case SimulatorBlock_ID::MPU6050: return "Motion Tracking Sensor";
        case SimulatorBlock_ID::Compass: return "Compass";
        default: return "Sensor";
    }
}

// What Create_Block_In_Simulator needs to put a reported component on the panel: its kind and the
// name of its template.
struct Placement {
    Flowcontrols kind;
    const char* template_name;
};

// A type without a case gives nullopt, and place_component then leaves the port alone.
// DISCONNECTED is one of these, so such an entry can take a block off but not put one on.
std::optional<Placement> placement_of(Type type) {
    switch (type) {
        case Type::LED: return Placement{Flowcontrols::Led, "Led-Block"};
        case Type::IR_OBSTACLE: return Placement{Flowcontrols::IRObject, "IRObject-Block"};
        case Type::IR_LINE: return Placement{Flowcontrols::IRLine, "IRLine-Block"};
        case Type::TOUCH: return Placement{Flowcontrols::Touch, "SimpleTouch-Block"};
        case Type::ULTRASONIC: return Placement{Flowcontrols::Ultrasonic, "Ultrasonic-Block"};
        case Type::COLOUR: return Placement{Flowcontrols::ColorSensor, "ColorSensor-Block"};
        // The motion sensor is placed as a Compass block; the MPU6050 block is not used for it
        // here.
        case Type::MPU6050: return Placement{Flowcontrols::Compass, "Compass-Block"};
        case Type::SERVO180: return Placement{Flowcontrols::Servo180, "Servo180-Block"};
        case Type::MOTOR: return Placement{Flowcontrols::Motor, "Motor-Block"};
        case Type::SERVO360: return Placement{Flowcontrols::Servo360, "Servo360-Block"};
        default: return std::nullopt;
    }
}

void show_playing_panel(bool on) {
    if (Inventory* registry = Inventory::Instance)
        if (SceneObject* panel = registry->PlayingFromDevice_Panel.get()) panel->set_active(on);
}

}  // namespace

// Found by name, so the order of the rows does not matter here; nullptr also when slots_readings
// is unset.
SceneObject* Simulator_Buttons::reading_row(const std::string& label) const {
    return slots_readings ? slots_readings->find_child("port" + label) : nullptr;
}

void Simulator_Buttons::Show_Readings(const PortReadingsReply& reply, bool place_components) {
    for (const PortReading& entry : reply.ports) {
        show_entry(entry);
        if (place_components) place_component(entry);
    }
}

// Needs both the row and the slot of the entry's port; an entry for a port the active panel lacks
// is dropped. A disconnected sensor returns before the record is filled, so its entry is not
// stored as a reading.
void Simulator_Buttons::show_entry(const PortReading& entry) {
    SceneObject* row = reading_row(entry.port);
    SceneObject* slot = slot_of(entry.port);
    if (!row || !slot) return;
    if (entry.type == Type::DISCONNECTED) {
        take_off_disconnected(entry, *slot);
        return;
    }
    if (auto* record = row->get_component<Sensor_Readings>()) record->Fill(entry);
    if (SceneObject* widget = widget_of(*slot)) reading_widget::show(*widget, entry);
    if (entry.type == Type::IR_OBSTACLE) push_ir_threshold(entry, *slot);
}

// Keeps the board's obstacle threshold equal to the slider, with the slider as the master. Each IR
// obstacle entry carries the threshold the board uses; while it differs, the slider's value is
// sent again with each entry, until the board reports the wanted one.
void Simulator_Buttons::push_ir_threshold(const PortReading& entry, const SceneObject& slot) const {
    const Drop_Slot* port = slot.get_component<Drop_Slot>();
    const Manager* hub = Manager::Instance;
    const Functions* shared = Functions::Instance;
    ControllerLink* link = ControllerLink::Active();
    if (!port || !port->IR_Object_Slider || !hub || !shared || !link) return;
    // The slider runs from 0 to 1 and the threshold in percent. Rounding keeps a product just
    // under a whole number from losing one.
    const int wanted = static_cast<int>(std::lround(port->IR_Object_Slider->value() * 100));
    // Nothing is sent while a program plays, when both sides agree, or during a drag, when the
    // slider's value is not yet final.
    if (hub->currentDeviceState == DeviceState::PLAY || entry.IRthrshold == wanted || shared->Slider_Dragging) return;
    // Two hex digits and the terminator fill the three bytes, and the mask keeps the number to two
    // digits: 42 becomes "2A", 100 becomes "64".
    char value[3];
    std::snprintf(value, sizeof value, "%02X", wanted & 0xFF);
    link->Requests().Send_IR_Threshold(value, entry.port);
}

// Names the sensor from the block on the panel, since the entry only says that the port is
// disconnected. An empty slot returns at once, so further disconnected entries for the port raise
// no message once the block is gone.
void Simulator_Buttons::take_off_disconnected(const PortReading& entry, SceneObject& slot) {
    SimulatorBlock_DragHandler* block = port_panel::block_in(slot);
    if (!block) return;
    const std::string name = sensor_name(block->blockID);
    std::string message;
    if (PhraseStore::current_language() < 1) {
        message = "Please make sure " + name + "\nis connected at port " + entry.port + ".";
    } else {
        const PhraseStore& phrases = PhraseStore::instance();
        message = phrases.text("MakeSure", "Please make sure ") + phrases.text(name, name) + "\n" +
                  phrases.text("IsConnected", "is connected at port ") + entry.port + ".";
    }
    if (Panel_Animation* panels = Panel_Animation::Instance) panels->Set_Error_Message_Text(message);
    if (Functions* shared = Functions::Instance) {
        // These kinds have a flag in the shared state that says they are in use, cleared as their
        // block leaves. Both motion kinds share one flag.
        switch (block->blockID) {
            case SimulatorBlock_ID::Ultrasonic: shared->Ultrasonic_used = false; break;
            case SimulatorBlock_ID::ColorSensor: shared->ColorSensor_used = false; break;
            case SimulatorBlock_ID::MPU6050:
            case SimulatorBlock_ID::Compass: shared->MPU6050_used = false; break;
            default: break;
        }
    }
    // Comes after the name and the flags, which still need the block's blockID.
    block->RemoveBlockFromSlot();
    // Both calls read the slots again, so they wait until the removal is done. The rows and
    // widgets are tidied first, at 0.02, and the new configuration goes out after that, at 0.03.
    invoke("Call_Check_For_Sensor_Readings", 0.02, [this] { Check_For_Sensor_Readings(); });
    invoke("Call_Set_Slots_Components", 0.03, [this] { Set_Slots_Components(); });
}

void Simulator_Buttons::place_component(const PortReading& entry) const {
    const std::optional<Placement> placement = placement_of(entry.type);
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    if (!placement || !files) return;
    // The fields go by position: 3 is the port and 4 the obstacle threshold. The others stay
    // empty, and so does field 4 for an IR line sensor.
    std::vector<std::string> fields(9);
    fields[3] = entry.port;
    if (entry.type == Type::IR_OBSTACLE) fields[4] = std::to_string(entry.IRthrshold);
    files->Create_Block_In_Simulator(placement->kind, fields, placement->template_name);
}

// Holder i belongs to slot i, which is how Restore_Components finds each block's place again.
// Missing holders are added up to i, even when slots between are empty: with two holders and i =
// 4, Holder2, Holder3 and Holder4 are made.
SceneObject* Simulator_Buttons::holder(std::size_t i) {
    if (!Saved_Port_Config) {
        Saved_Port_Config = &SceneObject::create("Saved_Port_Config", &object());
        // Inactive, so the parked blocks stay hidden while they wait.
        Saved_Port_Config->set_active(false);
    }
    while (Saved_Port_Config->child_count() <= i)
        SceneObject::create("Holder" + std::to_string(Saved_Port_Config->child_count()), Saved_Port_Config.get());
    return &Saved_Port_Config->child(i);
}

// Moves the user's blocks into the holders rather than copying them, so they keep their settings.
// The slots are then free for the components the controller reports.
void Simulator_Buttons::Park_Components() {
    show_playing_panel(true);
    SceneObject* slots = active_slots();
    if (!slots) return;
    for (std::size_t i = 0; i < slots->child_count(); ++i)
        if (SimulatorBlock_DragHandler* block = port_panel::block_in(slots->child(i)))
            block->object().set_parent(holder(i), false);
}

// The reverse of Park_Components: what was placed meanwhile is cleared first, then each parked
// block returns to the slot with its holder's index.
void Simulator_Buttons::Restore_Components() {
    if (File_Browser_Functions* files = File_Browser_Functions::Instance) files->Clear_Simulator_BLocks();
    SceneObject* slots = active_slots();
    if (slots && Saved_Port_Config) {
        // Stops at the shorter of the two, since holders exist only up to the highest slot that
        // was parked.
        for (std::size_t i = 0; i < slots->child_count() && i < Saved_Port_Config->child_count(); ++i) {
            SceneObject& parked = Saved_Port_Config->child(i);
            // An empty holder means that the slot held no block when the panel was parked.
            if (parked.child_count() == 0) continue;
            SceneObject& block = parked.child(0);
            SceneObject& slot = slots->child(i);
            // The controller's component may still sit there when no file service cleared it.
            if (SimulatorBlock_DragHandler* left = port_panel::block_in(slot)) SceneObject::destroy(left->object());
            block.set_parent(&slot, false);
            block.set_as_first_sibling();
        }
    }
    // Outside the condition, so the playing panel closes even when nothing was parked.
    show_playing_panel(false);
}

// Hides the views inside each widget as well as the widget, so an old value does not show when the
// widget is turned on again. The reading records are not touched.
void Simulator_Buttons::Clear_Live_Readings() {
    SceneObject* slots = active_slots();
    if (!slots) return;
    for (SceneObject* slot : slots->children())
        if (SceneObject* widget = widget_of(*slot)) {
            reading_widget::hide_views(*widget);
            widget->set_active(false);
        }
}
