/*
 * Drives the colour picker of a colour-sensor block. Clicks bound at start-up open and close its
 * panels and take a colour from an option button or from the connected board's sensor. The swatch
 * myImage is the meeting point: a picked colour is written there first, then copied from it into
 * the block, and then the code is generated again. Robot readings take another route, leaving the
 * request in Helper's static fields before an event is raised. While the option list is open,
 * on_frame watches the selection and closes the list once it moves elsewhere.
 */
#include "app/editor/Color_Sensor_Functions.h"

#include <vector>

#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/SimulatorColours.h"
#include "foundation/state/UI_Functions.h"
#include "codegen/Generate_Arduino_Code.h"
#include "editor/Arduino_Element.h"
#include "editor/Scroll_Content.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "link/Helper.h"
#include "link/UsbSerialLink.h"
#include "link/WifiTcpLink.h"

namespace {

void set_active(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->set_active(active);
}

bool on_robot() { return BoardFlags::Current && BoardFlags::Current->_isQuillan; }

void regenerate() {
    if (Generate_Arduino_Code* generator = Generate_Arduino_Code::Instance) generator->Generate_Code();
}

}  // namespace

Color_Sensor_Functions* Color_Sensor_Functions::Instance = nullptr;

void Color_Sensor_Functions::on_startup() {
    Instance = this;
    // A copied block points at its own picker.
    if (auto* block = get_component<Arduino_Element>()) block->color_sensor_script = this;
    // Both arrows run the same toggle, which finds the direction from whether arrow_down is
    // showing. on_click passes over an unset reference or an object without a Button.
    on_click(arrow_down, [this] { Toggle_Color_Panel(); });
    on_click(arrow_up, [this] { Toggle_Color_Panel(); });
    if (myImage) on_click(engine::Ref<engine::SceneObject>(&myImage->object()), [this] { Toggle_SetFrom_Panel(); });
    if (read_button) on_click(engine::Ref<engine::SceneObject>(&read_button->object()), [this] { Get_ColourSensor_RGB(); });
    if (OrBiSaOptions)
        for (engine::SceneObject* option : OrBiSaOptions->children()) {
            engine::Ref<engine::ui::Image> image = option->get_component<engine::ui::Image>();
            on_click(engine::Ref<engine::SceneObject>(option), [this, image] { Set_Color_Button(image.get()); });
        }
}

void Color_Sensor_Functions::on_click(const engine::Ref<engine::SceneObject>& object, std::function<void()> action) {
    if (!object) return;
    if (auto* button = object->get_component<engine::ui::Button>()) button->on_click.add(std::move(action));
}

// Points a copied block's references at the copy's own controls; a field left out here would keep
// driving the original block's panel. A new Ref field has to be added to this list.
void Color_Sensor_Functions::remap_references(const engine::CloneMap& map) {
    for (auto* ref : {&arrow_down, &arrow_up, &Color_Panel, &SetFrom_Panel, &OrBiSaOptions}) *ref = map.map(*ref);
    myImage = map.map(myImage);
    portDropdown = map.map(portDropdown);
    read_button = map.map(read_button);
}

void Color_Sensor_Functions::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

// Polls the selection while the list is open. No event system or no selected object counts as a
// selection elsewhere, so the list closes then too.
void Color_Sensor_Functions::on_frame() {
    if (!showSetFromPanel) return;
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current_or_null();
    const engine::SceneObject* selected = events ? events->selected_object() : nullptr;
    if (!selected || selected->tag() != SET_FROM_TAG) Toggle_SetFrom_Panel();
}

void Color_Sensor_Functions::Toggle_SetFrom_Panel() {
    if (showSetFromPanel) {
        set_active(SetFrom_Panel, false);
        showSetFromPanel = false;
        return;
    }
    // Hides the options of the last opening first, so that a shorter colour list leaves no old
    // buttons showing.
    Clear_OrBiSaOptions();
    std::size_t filled = 0;
    if (SimulatorColours::robot_active && OrBiSaOptions) {
        // The robot's colours come first and the map's stand in when there are none. With 5
        // colours and 3 option buttons, the loop stops at filled = 3.
        const std::vector<engine::ui::Color>& colours =
            SimulatorColours::RobotColours.empty() ? SimulatorColours::MapColours : SimulatorColours::RobotColours;
        // Colour i needs option button i: there are only as many choices as buttons.
        for (; filled < colours.size() && filled < OrBiSaOptions->child_count(); ++filled) {
            engine::SceneObject& option = OrBiSaOptions->child(filled);
            if (auto* image = option.get_component<engine::ui::Image>()) image->set_color(colours[filled]);
            option.set_active(true);
        }
    }
    // With no simulator robot active or no colours to offer, the first button becomes a single
    // white choice, so the list does not open empty.
    if (filled == 0 && OrBiSaOptions && OrBiSaOptions->child_count() > 0) {
        engine::SceneObject& option = OrBiSaOptions->child(0);
        if (auto* image = option.get_component<engine::ui::Image>()) image->set_color(engine::ui::Color::white());
        option.set_active(true);
    }
    set_active(SetFrom_Panel, true);
    showSetFromPanel = true;
    if (SetFrom_Panel) Scroll_Content::Show_Whole(*SetFrom_Panel);
}

// The order matters: the block reads its colour from the swatch, and the generators read it from
// the block. A null img changes no colour, but the code is still generated again and the list
// toggled.
void Color_Sensor_Functions::Set_Color_Button(engine::ui::Image* img) {
    show_empty_swatch();
    if (myImage && img) {
        myImage->set_color(img->color());
        // The generators read the target colour from the block.
        if (auto* block = get_component<Arduino_Element>()) block->Set_ColorSensor_RGB(*myImage);
    }
    regenerate();
    Toggle_SetFrom_Panel();
}

// A visible arrow_down means the panel is shut, so this call opens it and swaps the arrows. If
// arrow_down is unset, opening stays false and the panel is hidden.
void Color_Sensor_Functions::Toggle_Color_Panel() {
    const bool opening = arrow_down && arrow_down->active_self();
    set_active(Color_Panel, opening);
    set_active(arrow_down, !opening);
    set_active(arrow_up, opening);
    if (opening && Color_Panel) Scroll_Content::Show_Whole(*Color_Panel);
}

// The first link found connected is asked, in the order USB, Wi-Fi, Bluetooth. The closing toggle
// flips the list whatever the outcome: an open one shuts, a shut one opens.
void Color_Sensor_Functions::Get_ColourSensor_RGB() {
    show_empty_swatch();
    const Functions* shared = Functions::Instance;
    engine::ui::Image* swatch = myImage.get();
    if (shared && shared->isConnected_USB()) {
        if (on_robot()) ask_robot_sensor();
        else if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->Get_ColourSensor_RGB(true, swatch, store_colour());
    } else if (shared && shared->isConnected_WIFI()) {
        if (WifiTcpLink* wifi = WifiTcpLink::Current()) wifi->Get_ColourSensor_RGB(true, swatch, store_colour());
    } else if (shared && shared->isConnected_BT()) {
        if (on_robot()) ask_robot_sensor();
        else if (Bluetooth_Manager* bluetooth = Bluetooth_Manager::Instance) bluetooth->Get_ColourSensor_RGB(true, swatch);
    } else {
        if (myImage) myImage->set_color(engine::ui::Color::white());
        regenerate();
    }
    Toggle_SetFrom_Panel();
}

// Captures a Ref rather than a bare this, and tests it when run, because the block may be gone by
// the time the board replies.
std::function<void()> Color_Sensor_Functions::store_colour() {
    engine::Ref<Color_Sensor_Functions> self(this);
    return [self] {
        if (!self || !self->myImage) return;
        if (auto* block = self->get_component<Arduino_Element>()) block->Set_ColorSensor_RGB(*self->myImage);
    };
}

void Color_Sensor_Functions::ask_robot_sensor() {
    if (isRJSensor) {
        // Option "A" gives 3. Another option, a missing dropdown or a value outside the options
        // gives 4. Without isRJSensor the preset InternalSensorChoice is used unchanged.
        const bool port_a = portDropdown && portDropdown->value() >= 0 &&
                            static_cast<std::size_t>(portDropdown->value()) < portDropdown->options().size() &&
                            portDropdown->options()[static_cast<std::size_t>(portDropdown->value())].text == "A";
        InternalSensorChoice = port_a ? 3 : 4;
    }
    // The request is filled in before the event is raised, so listeners already find the sensor,
    // the target image and the waiting flag. These fields are static, so a later request replaces
    // an earlier one.
    Helper::colorSensorChoice = InternalSensorChoice;
    Helper::colorSensorImage = myImage.get();
    Helper::waitingColorFromLiveReading = true;
    EventManager::Raise_OnAskForLiveReadings();
}

void Color_Sensor_Functions::Clear_OrBiSaOptions() {
    if (!OrBiSaOptions) return;
    for (engine::SceneObject* option : OrBiSaOptions->children()) option->set_active(false);
}

void Color_Sensor_Functions::show_empty_swatch() {
    const UI_Functions* ui = UI_Functions::instance;
    if (myImage && ui && ui->Color_sensor_empty) myImage->set_sprite(ui->Color_sensor_empty);
}
