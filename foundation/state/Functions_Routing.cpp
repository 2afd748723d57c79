// The editor's device buttons, each sent to the link that is connected: USB before Wi-Fi before
// Bluetooth, and the ESP32 controller first where a request has an ESP32 form.
#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/services/LinkState.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/services/USBsend.h"
#include "foundation/state/Util.h"
#include "foundation/services/WIFISend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"

namespace {

enum class Link { None, USB, WIFI, BT };

// The flags are read anew at each request, so the route follows the connection as it stands at
// that moment. When USB and Wi-Fi are both marked connected, only USB gets the request.
Link active_link(const Functions& shared) {
    if (shared.isConnected_USB()) return Link::USB;
    if (shared.isConnected_WIFI()) return Link::WIFI;
    if (shared.isConnected_BT()) return Link::BT;
    return Link::None;
}

// Matches the letters anywhere in the active scene's name, in capitals only, so renaming a scene
// can change how USB requests are handled below.
bool in_robot_scene() { return engine::Scenes::active_name().find("LWX") != std::string::npos; }

// An empty reference is skipped, so a scene built without the panel is no error.
void set_visible(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (object) object->set_active(visible);
}

// Calls fn on the link's instance when that link's component runs.
template <class LinkClass, class Fn>
void on(Fn fn) {
    // Without an instance the request is dropped silently. fn runs before this returns, which is
    // why the callers' lambdas may capture their arguments by reference.
    if (LinkClass* link = LinkClass::Instance) fn(*link);
}

}  // namespace

// Live readings are stopped before the configuration is asked for, on the same link. The true
// argument also clears the readings shown; Bluetooth has two separate methods for this instead of
// an argument.
void Functions::Get_Auto_Config() {
    switch (active_link(*this)) {
        case Link::USB: on<USBsend>([](USBsend& usb) { usb.Stop_Live_Readings(true); usb.Receive_Auto_Configuration(); }); break;
        case Link::WIFI: on<WIFISend>([](WIFISend& wifi) { wifi.Stop_Live_Readings(true); wifi.Receive_Auto_Configuration(); }); break;
        case Link::BT: on<Bluetooth_Manager>([](Bluetooth_Manager& bt) { bt.Stop_Live_Readings(); bt.Receive_Auto_Configuration(); }); break;
        case Link::None: break;
    }
}

// The readings are stopped first but stay on display on all three links: USB and Wi-Fi pass false,
// and Bluetooth uses its No_Clear method.
void Functions::Calibrate_IR_Sensors(engine::SceneObject& port) {
    switch (active_link(*this)) {
        case Link::USB: on<USBsend>([&](USBsend& usb) { usb.Stop_Live_Readings(false); usb.Calibrate_IR_Sensors(port); }); break;
        case Link::WIFI: on<WIFISend>([&](WIFISend& wifi) { wifi.Stop_Live_Readings(false); wifi.Calibrate_IR_Sensors(port); }); break;
        case Link::BT: on<Bluetooth_Manager>([&](Bluetooth_Manager& bt) { bt.Stop_Live_Readings_No_Clear(); bt.Calibrate_IR_Sensors(port); }); break;
        case Link::None: break;
    }
}

void Functions::Calibrate_Magnetometer_Sensors() {
    switch (active_link(*this)) {
        case Link::USB: on<USBsend>([](USBsend& usb) { usb.Stop_Live_Readings(false); usb.Calibrate_Magnetometer_Sensors(); }); break;
        // Over Wi-Fi the readings shown are cleared first.
        case Link::WIFI: on<WIFISend>([](WIFISend& wifi) { wifi.Stop_Live_Readings(true); wifi.Calibrate_Magnetometer_Sensors(); }); break;
        case Link::BT: on<Bluetooth_Manager>([](Bluetooth_Manager& bt) { bt.Stop_Live_Readings_No_Clear(); bt.Calibrate_Magnetometer_Sensors(); }); break;
        case Link::None: break;
    }
}

// Only passes the port on; unlike the calibration requests it does not stop live readings first.
void Functions::Set_Global_Port_Calibrated(engine::SceneObject& port) {
    switch (active_link(*this)) {
        case Link::USB: on<USBsend>([&](USBsend& usb) { usb.Set_Global_Port_Calibrated(port); }); break;
        case Link::WIFI: on<WIFISend>([&](WIFISend& wifi) { wifi.Set_Global_Port_Calibrated(port); }); break;
        case Link::BT: on<Bluetooth_Manager>([&](Bluetooth_Manager& bt) { bt.Set_Global_Port_Calibrated(port); }); break;
        case Link::None: break;
    }
}

void Functions::Start_Simulator_Reading() {
    // Set before the link is looked at, so the panel counts as open even when nothing is connected
    // or no reading starts.
    Simulator_Panel_Open = true;
    switch (active_link(*this)) {
        case Link::USB:
            // In the robot scene USB starts no live readings from here, though the flag above is
            // still set. Wi-Fi and Bluetooth have no such exception.
            if (!in_robot_scene()) on<USBsend>([](USBsend& usb) { usb.Start_Live_Readings(); });
            break;
        case Link::WIFI: on<WIFISend>([](WIFISend& wifi) { wifi.Start_Live_Readings(); }); break;
        case Link::BT: on<Bluetooth_Manager>([](Bluetooth_Manager& bt) { bt.Start_Live_Readings(); }); break;
        case Link::None: break;
    }
}

void Functions::Stop_Simulator_Reading() {
    Simulator_Panel_Open = false;
    switch (active_link(*this)) {
        // There is no scene test as there is on starting, so the robot scene also sends this stop
        // over USB.
        case Link::USB: on<USBsend>([](USBsend& usb) { usb.Stop_Live_Readings(true); }); break;
        case Link::WIFI: on<WIFISend>([](WIFISend& wifi) { wifi.Stop_Live_Readings(true); }); break;
        case Link::BT: on<Bluetooth_Manager>([](Bluetooth_Manager& bt) { bt.Stop_Live_Readings(); }); break;
        case Link::None: break;
    }
}

void Functions::Stop_Sending() {
    switch (active_link(*this)) {
        case Link::USB: on<USBsend>([](USBsend& usb) { usb.Stop_Sending(); }); break;
        case Link::WIFI: on<WIFISend>([](WIFISend& wifi) { wifi.Stop_Sending(); }); break;
        case Link::BT: on<Bluetooth_Manager>([](Bluetooth_Manager& bt) { bt.Stop_Sending(); }); break;
        // With no link there is no component to pass the stop to, for instance after the
        // connection dropped, so the panel is hidden directly. In the other cases this method
        // leaves the panel alone.
        case Link::None:
            if (Inventory* inventory = Inventory::Instance) set_visible(inventory->Sending_Panel, false);
            break;
    }
}

void Functions::Play_Sarvento_Program() {
    switch (active_link(*this)) {
        case Link::USB: on<USBsend>([](USBsend& usb) { usb.Play_Sarvento_Program(); }); break;
        case Link::WIFI: on<WIFISend>([](WIFISend& wifi) { wifi.Play_Sarvento_Program(); }); break;
        case Link::BT: on<Bluetooth_Manager>([](Bluetooth_Manager& bt) { bt.Play_Sarvento_Program(); }); break;
        case Link::None: break;
    }
}

void Functions::Stop_Sarvento_Program() {
    switch (active_link(*this)) {
        case Link::USB: on<USBsend>([](USBsend& usb) { usb.Stop_Sarvento_Program(); }); break;
        case Link::WIFI: on<WIFISend>([](WIFISend& wifi) { wifi.Stop_Sarvento_Program(); }); break;
        case Link::BT: on<Bluetooth_Manager>([](Bluetooth_Manager& bt) { bt.Stop_Sarvento_Program(); }); break;
        case Link::None: break;
    }
}

void Functions::Receive_Program() {
    // Tested before the links, so the ESP32 controller gets the request even when a link flag is
    // set as well.
    if (LinkState::ESP32ControllerConnected) {
        EventManager::Raise_OnStopLiveReadings();
        // The receive event follows the stop event by one second and is raised from a routine, so
        // this method returns before the request goes out. The controller flag is not tested again
        // when the wait ends.
        start_routine(TolvarCommon::Util::WaitSecondsToExecute([] { EventManager::Raise_OnESP32ReceiveProgram(); }, 1.0f));
        return;
    }
    switch (active_link(*this)) {
        case Link::USB: on<USBsend>([](USBsend& usb) { usb.Receive_Program(); }); break;
        case Link::WIFI: on<WIFISend>([](WIFISend& wifi) { wifi.Receive_Program(); }); break;
        case Link::BT: on<Bluetooth_Manager>([](Bluetooth_Manager& bt) { bt.Receive_Program(); }); break;
        case Link::None: break;
    }
}

void Functions::Disconnect() {
    switch (active_link(*this)) {
        // USB is closed by the event alone; USBsend is not called here, so whatever must end with
        // the connection has to listen for the event.
        case Link::USB: EventManager::Raise_OnDeviceDisconnected(); break;
        case Link::WIFI:
            // On Wi-Fi the Quillan board goes by the event as USB does, and other boards have the
            // link close its connection. With no current board the link is closed too.
            if (BoardFlags::Current && BoardFlags::Current->_isQuillan) EventManager::Raise_OnDeviceDisconnected();
            else on<WIFISend>([](WIFISend& wifi) { wifi.Close_Connection(); });
            break;
        case Link::BT: on<Bluetooth_Manager>([](Bluetooth_Manager& bt) { bt.CloseConnection(); }); break;
        case Link::None: break;
    }
}

void Functions::USBConnect() {
    // Both values are set before the event, so its listeners already see a USB attempt. A flag
    // left true would keep sending Receive_Program to the ESP32 controller, and an old 1 in
    // trying_to_connect would make Stop_Connecting cancel Wi-Fi instead.
    LinkState::ESP32ControllerConnected = false;
    trying_to_connect = 0;
    EventManager::Raise_OnSerialPortConnectButtonClicked();
}

void Functions::ConnectToDevice() {
    // Repeats the serial connection only; when the last attempt was over Wi-Fi (1), nothing
    // happens here.
    if (trying_to_connect == 0) EventManager::Raise_OnSerialPortConnectButtonClicked();
}

void Functions::Stop_Connecting() {
    // A Wi-Fi attempt is handed whole to its link: the panel is not touched and no event is raised
    // here.
    if (trying_to_connect == 1) {
        on<WIFISend>([](WIFISend& wifi) { wifi.Stop_Connecting(); });
        return;
    }
    // From here on the attempt is a USB one; other values are ignored.
    if (trying_to_connect != 0) return;
    if (Inventory* inventory = Inventory::Instance)
        if (engine::SceneObject* panel = inventory->Connecting_Panel.get()) {
            panel->set_active(false);
            // Back to the idle state: the second child shown, the third hidden.
            if (panel->child_count() > 2) {
                // Children keep their state while the panel is hidden, so without this reset the
                // next opening would show the state of the cancelled attempt.
                panel->child(2).set_active(false);
                panel->child(1).set_active(true);
            }
        }
    EventManager::Raise_OnDeviceDisconnected();
    // In the robot scene the disconnect event above is the only signal; elsewhere USBsend is also
    // told to stop, after the event's listeners have been called.
    if (!in_robot_scene()) on<USBsend>([](USBsend& usb) { usb.Stop_Connecting(); });
}

void Functions::OpenReceiveProgramPanel() {
    Inventory* inventory = Inventory::Instance;
    engine::SceneObject* panel = inventory ? inventory->Receive_panel.get() : nullptr;
    if (!panel) return;
    // The entries are the children of the panel's second child. A panel without one still opens,
    // just with nothing adjusted.
    if (panel->child_count() > 1) {
        engine::SceneObject& entries = panel->child(1);
        auto set_entry = [&](std::size_t index, bool visible) {
            // Indexes past the last entry are skipped, so with four entries (0 to 3) the calls for
            // 4 and 5 do nothing.
            if (index < entries.child_count()) entries.child(index).set_active(visible);
        };
        if (LinkState::ESP32ControllerConnected) {
            // Entries 0 and 2 are left as they are in both cases.
            for (std::size_t index : {1, 3, 4, 5}) set_entry(index, false);
        } else {
            // These are switched on again explicitly because an earlier opening with the ESP32
            // controller may have hidden them.
            for (std::size_t index : {1, 3, 4}) set_entry(index, true);
            const BoardFlags* board = BoardFlags::Current;
            // Set both ways at each opening, so changing from a VEKA to another board hides the
            // entry again. It is hidden as well when there is no current board.
            set_entry(5, board && (board->_isVeka || board->_isSarvento));
        }
    }
    // Shown last, once the entries match the connected device.
    panel->set_active(true);
}
