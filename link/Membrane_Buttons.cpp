#include "Membrane_Buttons.h"

#include "KeypadMask.h"
#include "LinkRequests.h"
#include "Manager.h"
#include "UsbSerialLink.h"
#include "WifiTcpLink.h"
#include "app/shared/Functions.h"
#include "app/shared/USBsend.h"
#include "app/shared/WIFISend.h"
#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"

Membrane_Buttons* Membrane_Buttons::Instance = nullptr;

void Membrane_Buttons::on_startup() { Instance = this; }

void Membrane_Buttons::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void Membrane_Buttons::Set_Membrane_Button_On(int position) { set_key(position, true); }

void Membrane_Buttons::Set_Membrane_Button_Off(int position) { set_key(position, false); }

void Membrane_Buttons::set_key(int position, bool down) {
    const Manager* hub = Manager::Instance;
    // The DORV's keypad has no key 8.
    if (position == 8 && hub && hub->_isDorv) return;
    binary_string = keypad_mask::with_key(binary_string, position, down);
    send_mask();
}

void Membrane_Buttons::send_mask() const {
    const Functions* shared = Functions::Instance;
    Manager* hub = Manager::Instance;
    if (!shared || !hub) return;
    if (shared->isConnected_USB()) {
        auto* usb = dynamic_cast<UsbSerialLink*>(USBsend::Instance);
        if (usb) hub->Send_hex(keypad_mask::frame_text(LinkRequests::ADDRESS_USB, binary_string), usb->Serial_Port(), nullptr);
    } else if (shared->isConnected_WIFI()) {
        auto* wifi = dynamic_cast<WifiTcpLink*>(WIFISend::Instance);
        if (wifi) hub->Send_hex(keypad_mask::frame_text(LinkRequests::ADDRESS_WIFI, binary_string), nullptr, wifi->Socket());
    } else if (shared->isConnected_BT()) {
        engine::Log::warning("The keypad cannot reach a board over Bluetooth here");
    }
}

void Membrane_Buttons::Set_GamePad_Button_On(const std::string& direction) { start_routine(gamepad(direction, true)); }

void Membrane_Buttons::Set_GamePad_Button_Off(const std::string& direction) { start_routine(gamepad(direction, false)); }

engine::Routine Membrane_Buttons::gamepad(std::string direction, bool down) {
    const Manager* hub = Manager::Instance;
    if (!hub) co_return;
    // A missing or empty pair list counts as no pair: the positions are then 0 and 0.
    const engine::ui::Dropdown* pairs = hub->GamePad_Ports_Combination.get();
    const std::string pair = pairs && pairs->value() >= 0 && static_cast<std::size_t>(pairs->value()) < pairs->options().size()
                                 ? pairs->options()[static_cast<std::size_t>(pairs->value())].text
                                 : "";
    const auto [first, second] = keypad_mask::Get_GamepadPositions_ByDirection(direction, pair, *hub);
    set_key(first, down);
    co_await engine::end_of_frame();
    set_key(second, down);
}
