/*
 * Runs the scene's single link hub: it publishes itself at start-up, settles which board edition
 * is in use, and turns hex text into frames for a controller. A frame passes from Send_hex through
 * Frame_Bytes, which adds the checksum, to Write_To_Stream, which writes it and reports a failed
 * write back to the link that owns the transport. The edition flags set at start-up steer later
 * work: Quillan blocks sending, and DORV changes how ports are named. The remaining functions are
 * helpers for hex text, folders and port labels, and the port helpers must agree on two orders,
 * that of the panel and that of the configuration frame.
 */
#include "Manager.h"

#include "Crc_Calculation.h"
#include "HexText.h"
#include "PortReadings.h"
#include "UsbSerialLink.h"
#include "WifiTcpLink.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/services/PortOrder.h"
#include "foundation/state/MainMenuLoader.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "platform/IoError.h"
#include "platform/SerialPort.h"
#include "platform/TcpClient.h"

namespace fs = std::filesystem;

namespace {

// The hub's texts are written by this program: a malformed one is a programming error.
template <class T>
T or_refuse(std::optional<T> value, const std::string& text) {
    if (!value) throw std::invalid_argument("Not hexadecimal text: \"" + text + "\"");
    // Moves the value out of the optional, so a byte vector is handed on without a copy.
    return *std::move(value);
}

}  // namespace

// Null until a hub has started and again after that hub is destroyed, so users test it first.
Manager* Manager::Instance = nullptr;
_hardware_revision Manager::HARDWARE_VERSION = _hardware_revision::NULL_;

void Manager::on_startup() {
    // A second hub returns before it touches Instance, Current or the static state, so the first
    // stays in charge.
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
    Current = this;
    // Without a main menu object the flags keep the values they already had. The Quillan flag is
    // not among those copied.
    if (const MainMenuLoader* menu = MainMenuLoader::instance) {
        _isSarvento = _isDorv = _isVeka = false;
        _isKalmo = menu->_is_KALMO;
        _isDorv = menu->_is_DORV;
        _isVeka = menu->_is_VEKA;
        _isSarvento = menu->_is_SARVENTO;
        _blue_DORV = menu->_blue_DORV;
    }
    // One editor scene serves every edition, so its scene type (which picks the port panel's slot
    // set) follows the edition in use; without one the scene's own value stays.
    if (_isQuillan) sceneType = SceneLoaded_Type::Quillan;
    else if (_isSarvento) sceneType = SceneLoaded_Type::SARVENTO;
    else if (_isVeka) sceneType = SceneLoaded_Type::VEKA;
    else if (_isDorv) sceneType = SceneLoaded_Type::DORV;
    // A desktop with a touch screen gets the on-screen keyboards and the touch drag.
    isTouchScreen = engine::ui::Screen::touch_screen();
}

void Manager::on_first_frame() {
    engine::Time::set_time_scale(1);
    // The development switches only hold inside a development run; this is a shipped program.
    Force_Update_Screen = false;
    Force_Update_FW = false;
    const int language = PhraseStore::current_language();
    engine::Log::info("LANGUAGE SHORTCODE :: " + std::to_string(language));
    // The language number is passed on unmapped, so the dropdown's options must stand in the order
    // of the language numbers.
    if (Languages_Drd) Languages_Drd->set_value(language);
    if (const Inventory* registry = Inventory::Instance)
        if (engine::ui::Image* icon = registry->Device_Icon_Image.get()) {
            const auto sprite = Helper::GetDeviceSprite();
            icon->set_sprite(sprite);
            // With no sprite for the device the icon is hidden rather than shown blank.
            icon->object().set_active(sprite != nullptr);
        }
}

// Each pointer is cleared only if it still names this object. A refused second hub is destroyed
// too, and must not wipe the pointers of the first.
void Manager::on_destroy() {
    if (Instance == this) Instance = nullptr;
    if (Current == this) Current = nullptr;
}

// The checksum covers the bytes as they stand before it is appended, so it has to be computed
// before the first push_back. A checksum of 0x1234 ends the frame with 34, then 12. Malformed hex
// throws std::invalid_argument.
std::vector<std::uint8_t> Manager::Frame_Bytes(const std::string& hex) {
    std::vector<std::uint8_t> bytes = String_To_Byte_List(hex);
    const std::uint16_t crc = Crc_Calculation::Crc16_calculate(bytes);
    bytes.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(crc >> 8));
    return bytes;
}

// Returns nothing: a caller that must know whether the bytes went out uses Frame_Bytes and
// Write_To_Stream itself. An open serial port wins over a connected socket.
void Manager::Send_hex(const std::string& hex, platform::SerialPort* s_port, platform::TcpClient* mySocket) {
    // Tested before the text is converted, so here malformed hex is logged instead of throwing.
    if (_isQuillan) {
        engine::Log::warning("Frames are not sent in the Quillan scene: " + hex);
        return;
    }
    const std::vector<std::uint8_t> bytes = Frame_Bytes(hex);
    // Only the chosen transport is passed on. With both, a failed serial write could end up
    // closing the Wi-Fi link.
    if (s_port && s_port->is_open()) Write_To_Stream(bytes, s_port, nullptr);
    else if (mySocket && mySocket->connected()) Write_To_Stream(bytes, nullptr, mySocket);
    else {
        // The USB link still counts as connected: its heartbeat would only fail again.
        if (Functions::Instance && Functions::Instance->isConnected_USB())
            if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->Immediate_Stop_Checking_Connected();
        engine::Log::error("Error: Couldn't find serial port.4444 " + hex);
    }
}

// Returns false without touching either link when neither transport is usable. Of the exceptions a
// write can raise, only platform::IoError is handled here; others reach the caller.
bool Manager::Write_To_Stream(std::span<const std::uint8_t> bytes, platform::SerialPort* s_port,
                              platform::TcpClient* mySocket) {
    if (_isQuillan) {
        engine::Log::warning("Bytes are not written in the Quillan scene");
        return false;
    }
    try {
        if (s_port && s_port->is_open()) s_port->write(bytes);
        else if (mySocket && mySocket->connected()) mySocket->write(bytes);
        else return false;
        return true;
    } catch (const platform::IoError& e) {
        engine::Log::error(std::string("Write to stream functino ") + e.what());
        // The sending panel is closed whichever link failed, since the upload it may be showing
        // cannot go on.
        if (Inventory::Instance && Inventory::Instance->Sending_Panel) Inventory::Instance->Sending_Panel->set_active(false);
        UsbSerialLink* usb = UsbSerialLink::Current();
        WifiTcpLink* wifi = WifiTcpLink::Current();
        // The transports are compared by pointer, so a late failure on a port or socket that a
        // link has since replaced does not drop the new connection.
        if (s_port && usb && usb->Serial_Port() == s_port) usb->Lose_Board();
        else if (mySocket && wifi && wifi->Socket() == mySocket) wifi->Lose_Link();
        return false;
    }
}

void Manager::Set_GamepadPorts_Dorv() {
    if (GamePad_Ports_Combination) GamePad_Ports_Combination->set_options({{"A-B", nullptr}});
}

// Two digits make one byte, in the order written: "0A1F" gives 0A, 1F.
std::vector<std::uint8_t> Manager::String_To_Byte_List(const std::string& text) {
    return or_refuse(HexText::to_bytes(text), text);
}

std::vector<std::uint8_t> Manager::String_To_Byte_Array(const std::string& text) { return String_To_Byte_List(text); }

std::vector<std::uint8_t> Manager::HexStringToByteArray(const std::string& hex) { return String_To_Byte_List(hex); }

std::uint8_t Manager::String_To_Byte(const std::string& text) { return or_refuse(HexText::low_byte_of(text), text); }

// Swaps whole bytes, not digits: "0A1F" becomes "1F0A".
std::string Manager::Reverse(const std::string& text) { return or_refuse(HexText::reverse_pairs(text), text); }

// "4142" gives "AB". The string is built from a range, so a 00 byte stays inside it instead of
// ending it.
std::string Manager::HexString2Ascii(const std::string& hexString) {
    const std::vector<std::uint8_t> bytes = String_To_Byte_List(hexString);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> Manager::GetPortName() { return Helper::GetPorts(); }

// Everything under the path is lost, so pass only folders whose contents can be made again. A path
// that does not exist yet is no error.
void Manager::Create_Path(const fs::path& path) {
    fs::remove_all(path);
    fs::create_directories(path);
}

// Creates missing parents as well and leaves an existing folder and its contents alone.
void Manager::Check_Path(const fs::path& path) { fs::create_directories(path); }

void Manager::DirectoryCopy(const fs::path& sourceDirName, const fs::path& destDirName, bool copySubDirs) {
    if (!fs::is_directory(sourceDirName))
        throw fs::filesystem_error("Source directory does not exist or could not be found: " + sourceDirName.string(),
                                   sourceDirName, std::make_error_code(std::errc::no_such_file_or_directory));
    fs::create_directories(destDirName);
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceDirName)) {
        const fs::path target = destDirName / entry.path().filename();
        if (entry.is_directory()) {
            // Without copySubDirs a subfolder is skipped entirely and no empty folder is made for
            // it. The extension test below applies to files only: "a.png.meta" is left out, while
            // "meta.txt" is copied.
            if (copySubDirs) DirectoryCopy(entry.path(), target, true);
        } else if (entry.path().extension().string().find("meta") == std::string::npos) {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}

std::string Manager::Return_Slots_Components_Byte(SimulatorBlock_ID component, const std::string& port) const {
    // The DORV's four ports take the first four configuration positions; its panel names them.
    std::string slot_label = port;
    // Negative for an unknown label, which is then used as given. The sign is tested before the
    // cast to an unsigned index.
    const int position = port_order::configuration_index(port);
    if (_isDorv && position >= 0 && static_cast<std::size_t>(position) < port_order::dorv_panel.size())
        slot_label = port_order::dorv_panel[static_cast<std::size_t>(position)];
    // A threshold is looked up only for the matching IR component; the other kinds pass 0 for
    // both.
    const std::uint8_t line = component == SimulatorBlock_ID::IRLine ? Helper::IR_Line_Threshold_Of(slot_label) : 0;
    const std::uint8_t obstacle =
        component == SimulatorBlock_ID::IRObject ? Helper::IR_Object_Threshold_Of(slot_label) : 0;
    return Helper::Component_Code(component, line, obstacle);
}

std::string Manager::Configuration_Codes(const std::array<SimulatorBlock_ID, 7>& Slots_Components) const {
    // In configuration order, where the panel's slots of ports 2 and 3 change places.
    std::string codes;
    // Position i of the frame takes its component from panel slot panel_slot[i] and its label from
    // configuration[i]; both tables must change together. Position 4, for example, is port "3",
    // which sits in panel slot 5.
    for (std::size_t i = 0; i < port_order::count; ++i)
        codes += Return_Slots_Components_Byte(Slots_Components[port_order::panel_slot[i]],
                                              std::string(port_order::configuration[i]));
    return codes;
}

std::string Manager::Return_Port_Value(int index) const {
    return Port_Readings::Label(index, _isDorv);
}

// Uses panel order, unlike Return_Port_HEX: index 4 is port "2" here, and that label's code is
// "05". An index out of range gives the text "NULL", not an empty string.
std::string Manager::Return_Port_Value_Data_logging(int index) {
    if (index < 0 || index >= static_cast<int>(port_order::count)) return "NULL";
    return std::string(port_order::panel[static_cast<std::size_t>(index)]);
}

std::string Manager::Return_Port_HEX(const std::string& label) {
    const int index = port_order::configuration_index(label);
    // One leading zero is enough because the seven positions, 0 to 6, are single digits.
    return index < 0 ? "NULL" : "0" + std::to_string(index);
}
