// The robot scene's connection, firmware-update and play panels, and the developer's trials of
// the robot's outputs.
#include <array>

#include "UI_ManagerLWX.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "link/Helper.h"

namespace {

using Page = engine::Ref<engine::SceneObject> Inventory::*;

// Looks the page up at each call instead of keeping a pointer, so it follows whatever Inventory
// holds now. Null comes back when there is no Inventory, and the set_active overloads accept that.
engine::SceneObject* object_of(Page member) {
    Inventory* inventory = Inventory::Instance;
    return inventory ? (inventory->*member).get() : nullptr;
}

void set_active(engine::SceneObject* object, bool active) {
    if (object) object->set_active(active);
}

void set_active(Page member, bool active) { set_active(object_of(member), active); }

// Switches the scene object that carries the image, not the image component alone, so whatever
// hangs on that object goes with it.
void set_active(const engine::Ref<engine::ui::Image> Inventory::*member, bool active) {
    if (Inventory* inventory = Inventory::Instance)
        if (engine::ui::Image* image = (inventory->*member).get()) image->object().set_active(active);
}

// A missing Inventory or image counts as off, so OnDisconnected_UI then still resets the USB
// controls.
bool image_on(const engine::Ref<engine::ui::Image> Inventory::*member) {
    Inventory* inventory = Inventory::Instance;
    engine::ui::Image* image = inventory ? (inventory->*member).get() : nullptr;
    return image && image->object().active_self();
}

// One view of the connecting panel: child 1 says it is looking, child 2 that nothing answered.
void show_connecting_view(bool cannot_connect) {
    // Child 2 is indexed below, so a panel with fewer than three children is left untouched.
    engine::SceneObject* panel = object_of(&Inventory::Connecting_Panel);
    if (!panel || panel->child_count() <= 2) return;
    panel->child(1).set_active(!cannot_connect);
    panel->child(2).set_active(cannot_connect);
}

// The USB light and controls of a robot connected over USB, or of none.
void show_usb_controls(bool connected) {
    set_active(&Inventory::USB_GreenOn, connected);
    set_active(&Inventory::USB_RedOn, !connected);
    set_active(&Inventory::USB_connect_Button, !connected);
    set_active(&Inventory::USB_send_Button, connected);
    set_active(&Inventory::USB_receive_Button, connected);
    set_active(&Inventory::Disconnect_Button, connected);
}

void place(engine::SceneObject* indicator, engine::Vec2 position) {
    if (indicator) engine::ui::rect_of(*indicator).set_anchored_position(position);
}

// A slider and the percentage on its child 0.
void show_percentage(engine::ui::Slider* slider, int value, int percent) {
    // The slider's value and the label's percentage are separate because the installing page
    // counts its slider in seconds. A null slider is accepted, which lets WaitToFakeInstall run
    // its full time without one.
    if (!slider) return;
    slider->set_value(static_cast<float>(value));
    engine::SceneObject& object = slider->object();
    if (object.child_count() > 0)
        if (auto* text = object.child(0).get_component<engine::ui::Text>()) text->set_text(std::to_string(percent) + "%");
}

// Firmware 9 is the first that qualifies; 8 does not.
bool play_capable() { return Dataset::who_am_i_data.Firmware_Version_ESP32 >= UI_ManagerLWX::PLAY_CAPABLE_FIRMWARE; }

}  // namespace

// The view is reset as well as opened, because a failed attempt leaves the panel on its "nothing
// answered" child.
void UI_ManagerLWX::OnSerialPortConnect_UI() {
    set_active(&Inventory::Connecting_Panel, true);
    show_connecting_view(false);
}

// Changes only the view inside the panel and does not close it, so the failure stays readable.
void UI_ManagerLWX::OnSerialPortCantConnect_UI() { show_connecting_view(true); }

void UI_ManagerLWX::OnConnected_UI() {
    // Remembered for OnDisconnected_UI, which may run after the link has already cleared Dataset's
    // status and would otherwise not know which controls to put back.
    shown_link_ = Dataset::connectionStatus;
    switch (shown_link_) {
        case Connection_Status::WIFI_CONNECTED:
            // The shared disconnect button takes the Wi-Fi button's place, and the USB connect
            // button goes too, so a second link cannot be started from it meanwhile.
            set_active(WIFI_Btn, false);
            set_active(&Inventory::Disconnect_Button, true);
            set_active(WIFI_redDot_On, false);
            set_active(WIFI_greenDot_On, true);
            set_active(&Inventory::USB_connect_Button, false);
            set_active(&Inventory::USB_IsConnected, false);
            // Wi-Fi carries no programs either way.
            set_active(&Inventory::USB_send_Button, false);
            set_active(&Inventory::USB_receive_Button, false);
            break;
        case Connection_Status::USB_CONNECTED:
            set_active(&Inventory::Connecting_Panel, false);
            place(USB_Indicator, USB_Indicator_Connected);
            show_usb_controls(true);
            break;
        // The Bluetooth link draws its own connected state.
        case Connection_Status::BT_CONNECTED:
        case Connection_Status::NOT_CONNECTED: break;
    }
    // Only a robot whose firmware plays its stored program from here gets the two buttons.
    if (!play_capable()) return;
    // Each break above leaves only the switch, so a Bluetooth robot reaches this as well. Play is
    // offered first; Stop appears when OnVYNProgramIsPlaying reports a running program.
    set_active(PlayVynProgramButton, true);
    set_active(StopVynProgramButton, false);
}

void UI_ManagerLWX::OnDisconnected_UI() {
    // The links clear the status in their own handlers of the same event, which may run first.
    const Connection_Status was = Dataset::connectionStatus != Connection_Status::NOT_CONNECTED ? Dataset::connectionStatus : shown_link_;
    // Reset after it was read above. A repeated disconnect event then finds no link in either
    // place and leaves the link controls alone.
    shown_link_ = Connection_Status::NOT_CONNECTED;
    if (was == Connection_Status::USB_CONNECTED) {
        set_active(&Inventory::Connecting_Panel, false);
        show_connecting_view(false);
        // The controller link's own handler may have lit the red light first: the light moves anyway.
        place(USB_Indicator, USB_Indicator_Disconnected);
        // A red light already on means another handler has drawn the disconnected state, and the
        // USB buttons stay as it left them.
        if (!image_on(&Inventory::USB_RedOn)) show_usb_controls(false);
    } else if (was == Connection_Status::WIFI_CONNECTED) {
        // Back to the Wi-Fi control the connection replaced.
        set_active(WIFI_Btn, true);
        // The reverse of the Wi-Fi case in OnConnected_UI, except that the USB send and receive
        // buttons stay hidden, as no robot is connected to use them.
        set_active(WIFI_redDot_On, true);
        set_active(WIFI_greenDot_On, false);
        set_active(&Inventory::Disconnect_Button, false);
        set_active(&Inventory::USB_connect_Button, true);
    }
    // With the robot gone neither applies, whatever firmware it had.
    set_active(PlayVynProgramButton, false);
    set_active(StopVynProgramButton, false);
    // Cleared for every link, Bluetooth included, and only after the status was read above; from
    // here on connected() is false even if the link's own handler has yet to run.
    Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
}

// The waiting panel closes whether the program started or stopped. The two buttons swap here, on
// the event, not when they are pressed, so they follow the reported state.
void UI_ManagerLWX::OnVYNProgramIsPlaying(bool playing) {
    set_active(&Inventory::Waiting_Panel, false);
    set_active(PlayVynProgramButton, !playing);
    set_active(StopVynProgramButton, playing);
}

void UI_ManagerLWX::Play_Program_On_Device() {
    // WRITE_COMMANDS holds one pending command at a time: after this, an acknowledgement is no
    // longer taken for a calibration's by OnWriteAcknowledged.
    Dataset::WRITE_COMMANDS = write_data_commands_quillan::PLAY_PROGRAM;
    Dataset::per_internal.Device_Command = 1;
    write();
}

void UI_ManagerLWX::Stop_Program_On_Device() {
    // Differs from play in both fields: the pending command is STOP_PROGRAM, and the device
    // command is 2 where play sends 1 and calibration 3.
    Dataset::WRITE_COMMANDS = write_data_commands_quillan::STOP_PROGRAM;
    Dataset::per_internal.Device_Command = 2;
    write();
}

// Only raises the event. The page change comes back through OnFWUpdateBegin_UI, which is
// subscribed to it, so an update begun elsewhere with the same event shows the same page.
void UI_ManagerLWX::LWX_FWBegin() { EventManager::Raise_OnFWUpdateBegin(); }

void UI_ManagerLWX::OnFWUpdateExists_UI() {
    // A desktop system: the update over the cable, not the Bluetooth one.
    set_active(&Inventory::LWX_FW_UpdatePanel, true);
    set_active(&Inventory::LWX_FW_UpdateExists, true);
}

void UI_ManagerLWX::OnFWUpdateBegin_UI() {
    // A new try starts from a clean panel: the failure page of the last one goes too.
    for (Page page : {&Inventory::LWX_FW_RepairUtility, &Inventory::LWX_FW_UpdateExists, &Inventory::LWX_FW_UpdateError})
        set_active(page, false);
    set_active(&Inventory::LWX_FW_UpdateBegin, true);
}

// Only the Begin page is turned off, so this relies on OnFWUpdateBegin_UI having already cleared
// the offer and error pages.
void UI_ManagerLWX::OnFWUpdateRunning_UI() {
    set_active(&Inventory::LWX_FW_UpdateBegin, false);
    set_active(&Inventory::LWX_FW_UpdateRunning, true);
}

void UI_ManagerLWX::OnFWUpdatePercentageChanged_UI(int percent) {
    Inventory* inventory = Inventory::Instance;
    // Percent serves as both slider value and label, so this slider has to run from 0 to 100,
    // unlike the installing one.
    show_percentage(inventory ? inventory->LWX_FW_Update_PercentageSlider.get() : nullptr, percent, percent);
}

// The installing page has no progress events; the routine started here moves it along by time and
// opens the Finished page itself.
void UI_ManagerLWX::OnFWUpdateFinished_UI() {
    set_active(&Inventory::LWX_FW_UpdateRunning, false);
    set_active(&Inventory::LWX_FW_UpdateInstalling, true);
    start_routine(WaitToFakeInstall());
}

void UI_ManagerLWX::OnFWUpdateError_UI() {
    // The update can fail before the tool runs, so every page of the walk gives way.
    for (Page page : {&Inventory::LWX_FW_UpdateBegin, &Inventory::LWX_FW_UpdateRunning}) set_active(page, false);
    set_active(&Inventory::LWX_FW_UpdatePanel, true);
    set_active(&Inventory::LWX_FW_UpdateError, true);
}

// Waits one second per step for INSTALL_SECONDS steps, then swaps Installing for Finished. The
// page and slider are looked up once and used again after each wait, so they must stay alive for
// the whole 20 seconds.
engine::Routine UI_ManagerLWX::WaitToFakeInstall() {
    engine::SceneObject* page = object_of(&Inventory::LWX_FW_UpdateInstalling);
    engine::ui::Slider* slider =
        page && page->child_count() > 1 ? page->child(1).get_component<engine::ui::Slider>() : nullptr;
    if (slider) slider->set_value(0);
    for (int i = 0; i < INSTALL_SECONDS; ++i) {
        co_await engine::wait_seconds(1);
        // The slider counts seconds from 1 to 20 while the label counts completed steps: at i = 10
        // they show 11 and 50%, at i = 19 they show 20 and 95%. The Finished page then takes over,
        // so 100% is never displayed.
        show_percentage(slider, i + 1, i * 100 / INSTALL_SECONDS);
    }
    set_active(&Inventory::LWX_FW_UpdateInstalling, false);
    set_active(&Inventory::LWX_FW_UpdateFinished, true);
}

void UI_ManagerLWX::Debug_ForceFWExists() { EventManager::Raise_OnFWUpdateExists(); }

// Gives all three obstacle sensors one value, which must fit a byte, 0 to 255. Dataset's own three
// thresholds are not changed, so the next OnSetThresholds, for instance on reconnecting, replaces
// this trial value in the record and in the settings.
void UI_ManagerLWX::Debug_OnSetThresholds(int value) {
    internal_periph_data_t& p = Dataset::per_internal;
    p.Device_Command = 0;
    p.IR_BACK_Threshold = p.IR_FL_Value_Threshold = p.IR_FR_Value_Threshold = static_cast<std::uint8_t>(value);
    for (const char* key : {"IR_BACK_THRESHOLD", "IR_FL_THRESHOLD", "IR_FR_THRESHOLD"}) store(key, value);
    write();
}

// The same kind of write for the two line sensors. OnSetThresholds does not touch these fields, so
// a reconnection does not undo the value there.
void UI_ManagerLWX::Debug_OnSetThresholdsOnLineIR(int value) {
    internal_periph_data_t& p = Dataset::per_internal;
    p.Device_Command = 0;
    p.IR_LINE_L_Value_Threshold = p.IR_LINE_R_Value_Threshold = static_cast<std::uint8_t>(value);
    for (const char* key : {"IR_LINE_R_THRESHOLD", "IR_LINE_L_THRESHOLD"}) store(key, value);
    write();
}

void UI_ManagerLWX::Debug_OnSetBuzzer(int frequency) {
    Dataset::WRITE_COMMANDS = write_data_commands_quillan::SEND_LIVE_DATA;
    Dataset::per_internal.Device_Command = 0;
    // Set before write(), which reads the record; the device command of 0 keeps an earlier play,
    // stop or calibration from going out with the tone.
    Dataset::per_internal.Speaker = frequency;
    write();
}

void UI_ManagerLWX::Debug_OnSetBuzzer(const std::string& note) { Debug_OnSetBuzzer(Helper::ReturnFrequency(note)); }

// Despite the name it drives both pairs of lights: options 0 to 2 set the front red, green or
// blue, 3 to 5 the rear, 98 turns the front off and 99 the rear. Option 4 takes PRIMARIES[1], so
// the rear turns green. Any other option keeps the colours already in the record, but the write is
// still made.
void UI_ManagerLWX::Debug_SetFrontLightsRed(int option) {
    using Colour = std::array<std::uint8_t, 3>;
    constexpr std::array<Colour, 3> PRIMARIES = {Colour{255, 0, 0}, Colour{0, 255, 0}, Colour{0, 0, 255}};
    internal_periph_data_t& p = Dataset::per_internal;
    auto front = [&](const Colour& c) { p.RGB_Front_R = c[0], p.RGB_Front_G = c[1], p.RGB_Front_B = c[2]; };
    auto rear = [&](const Colour& c) { p.RGB_Back_R = c[0], p.RGB_Back_G = c[1], p.RGB_Back_B = c[2]; };
    if (option >= 0 && option < 3) front(PRIMARIES[option]);
    else if (option >= 3 && option < 6) rear(PRIMARIES[option - 3]);
    else if (option == 98) front({0, 0, 0});
    else if (option == 99) rear({0, 0, 0});
    Dataset::WRITE_COMMANDS = write_data_commands_quillan::SEND_LIVE_DATA;
    p.Device_Command = 0;
    write();
}
