/*
 * Turns controller bytes into device state and events. Each announced chunk goes through Decode to
 * the frame reader, which calls decode_frame for a received frame; that writes the result to
 * Helper first and raises the event afterwards, so listeners find the new value. Identification
 * runs over three replies: type, hardware revision, then firmware version, and the last one starts
 * the online check, which builds its address from what the first two stored. Frames with the Wi-Fi
 * or Bluetooth address are dropped here without a log line.
 */
#include "ConnectionManager.h"

#include <algorithm>

#include "HexText.h"
#include "Manager.h"
#include "VersionCheck.h"
#include "foundation/state/EventManager.h"
#include "engine/core/Log.h"
#include "platform/HttpClient.h"

namespace {

constexpr std::uint8_t address_wifi = 0x01;
constexpr std::uint8_t address_usb = 0x02;
constexpr std::uint8_t address_bluetooth = 0x03;

// One character per payload byte, a zero byte as U+0001, as the board's texts are read.
std::string payload_text(const std::vector<std::uint8_t>& payload) {
    std::string text;
    for (std::uint8_t b : payload) text += b == 0 ? '\x01' : static_cast<char>(b);
    return text;
}

const char* device_name(QVT_Device device) {
    switch (device) {
        case QVT_Device::DORV: return "DORV";
        case QVT_Device::VEKA: return "VEKA";
        case QVT_Device::SARVENTO: return "SARVENTO";
    }
    return "";
}

// The server's folder of a board and revision, as the firmware update names them.
const char* board_folder(QVT_Device device) {
    switch (device) {
        case QVT_Device::DORV: return "dorv";
        case QVT_Device::VEKA: return "veka";
        case QVT_Device::SARVENTO: return "sarvento";
    }
    return "";
}

_hardware_revision folder_revision(Hardware_Version version) {
    switch (version) {
        case Hardware_Version::QZ: return _hardware_revision::ORVAN;
        case Hardware_Version::YQ: return _hardware_revision::TUSKOS;
        case Hardware_Version::NULL_: break;
    }
    return _hardware_revision::NULL_;
}

const char* revision_name(Hardware_Version version) {
    switch (version) {
        case Hardware_Version::NULL_: return "NULL";
        case Hardware_Version::QZ: return "QZ";
        case Hardware_Version::YQ: return "YQ";
    }
    return "";
}

}  // namespace

// The edition flags are tested in a fixed order and the first one set wins, so a hub with both
// _isQuillan and _isDorv set counts as Quillan. With no hub the current Helper::SceneType comes
// back, which leaves it unchanged when decode_frame assigns the result.
SceneLoaded_Type ConnectionManager::Scene_Type_Of_Hub() {
    const Manager* hub = Manager::Instance;
    if (!hub) return Helper::SceneType;
    if (hub->_isQuillan) return SceneLoaded_Type::Quillan;
    if (hub->_isSarvento) return SceneLoaded_Type::WUMB;
    if (hub->_isVeka) return SceneLoaded_Type::TIRN;
    // Kalmo boards are Dorv boards to the link.
    if (hub->_isDorv) return SceneLoaded_Type::PELTA;
    return hub->sceneType;
}

void ConnectionManager::on_enable() {
    subscriptions_.add(EventManager::OnDataRetrieved.add([this](const std::vector<std::uint8_t>& data) { Decode(data); }));
}

void ConnectionManager::on_disable() {
    subscriptions_.clear();
    // Drops a half-received frame, so its bytes are not joined to the first chunk that arrives
    // after the component is enabled again.
    reader_.clear();
}

void ConnectionManager::InitialiseUSBConnection() { EventManager::Raise_OnUSB_InitialiseConnection(); }

void ConnectionManager::Decode(const std::vector<std::uint8_t>& packet_data) {
    // Must be read before Read_Bytes changes the buffer. A chunk may lack the two start bytes when
    // it continues a frame, so only a chunk that neither continues nor starts one is logged; it is
    // still passed to the reader.
    const bool frame_pending = !reader_.temporary_bytes_list().empty();
    const bool starts_frame = packet_data.size() >= 2 && packet_data[0] == Constants::START_BYTE &&
                              packet_data[1] == Constants::START_BYTE;
    if (!frame_pending && !starts_frame)
        engine::Log::error("ERROR: packet received but 2A2A are wrogn \r\n" + Helper::ByteArrayToHex(packet_data));
    reader_.Read_Bytes(packet_data);
}

void ConnectionManager::decode_frame(const std::string& payload_hex, std::uint8_t command) {
    // Text that cannot be converted from hex becomes an empty payload, and the command is still
    // handled with it.
    std::vector<std::uint8_t> payload = HexText::to_bytes(payload_hex).value_or(std::vector<std::uint8_t>{});
    // The reader hands the payload on last byte first.
    std::reverse(payload.begin(), payload.end());
    const std::uint8_t address = static_cast<std::uint8_t>(reader_.handed_address() & 0xFF);
    if (address == address_wifi || address == address_bluetooth) return;
    if (address != address_usb) {
        engine::Log::error("ERROR: packet received but Address is not recognised as USB or BLE or WiFi \r\n" +
                           Helper::ByteArrayToHex(payload));
        return;
    }
    switch (command) {
        case 0x01:
            // Judged against the edition of the hub running now.
            Helper::SceneType = Scene_Type_Of_Hub();
            if (Helper::SetConnectedDeviceType(payload_text(payload))) EventManager::Raise_OnQVTType_Received();
            else engine::Log::info("Wrong Type :: continue to other ports if available");
            break;
        case 0x02:
            Helper::SetConnectedDeviceHardwareVersion(payload_text(payload));
            EventManager::Raise_OnHWVersion_Received();
            break;
        case 0x03:
            Helper::ConnectedDeviceFWVersion = payload_text(payload);
            engine::Log::info(std::string("DEVICE STATUS :: Connected - Device = ") + device_name(Helper::ConnectedDeviceType) +
                              ", HW = " + revision_name(Helper::ConnectedDeviceHWVersion) + ", FW = " +
                              *Helper::ConnectedDeviceFWVersion);
            EventManager::Raise_OnDeviceConnected();
            // Started last, once type, revision and version are stored, since the routine reads
            // all three from Helper.
            start_routine(GetOnlineFWVersion());
            break;
        case 0x25: engine::Log::info("Analyze_GetConfiguration " + Helper::ByteArrayToHex(payload)); break;
        case 0x3C: engine::Log::info(Helper::ByteArrayToHex(payload)); break;
        case 0x4D:
            if (payload.size() < 2) {
                engine::Log::error("A short heartbeat reply was dropped");
                break;
            }
            // High byte first, in millivolts: 0x0F 0xA0 gives 15 * 256 + 160 = 4000, which
            // Battery::Band_Of counts as FULL.
            Helper::BatteryPercentage = payload[0] * 256 + payload[1];
            engine::Log::info("BATTERY LEVEL :: " + std::to_string(Helper::BatteryPercentage));
            EventManager::Raise_OnBatteryPercentageReceived();
            break;
        default: break;
    }
}

engine::Routine ConnectionManager::GetOnlineFWVersion() {
    const auto address = version_check::address_of(folder_revision(Helper::ConnectedDeviceHWVersion),
                                                   board_folder(Helper::ConnectedDeviceType), false, "version");
    if (!address) {
        engine::Log::warning("No firmware server address for this board: its firmware is not checked");
    } else {
        std::shared_ptr<const platform::HttpClient> request = platform::HttpClient::get(*address);
        // Suspends the coroutine until the download ends, so frames go on being decoded meanwhile.
        // The lambda holds its own shared_ptr, which keeps the request alive while it is polled.
        co_await engine::wait_until([request] { return request->done(); });
        if (!request->succeeded()) engine::Log::error("Error: " + request->error());
        // The first line holds the firmware's version; a second one, the screen module's.
        else if (auto firmware = version_check::line_of(request->body_text(), 1)) Helper::OnlineFWVersion = *firmware;
    }
    // Needs both versions: a missing or empty online version, or no installed one, ends the check
    // with no event raised.
    if (!Helper::OnlineFWVersion || Helper::OnlineFWVersion->empty() || !Helper::ConnectedDeviceFWVersion) co_return;
    // The zero bytes that pad the board's text are no part of its version.
    std::string installed = *Helper::ConnectedDeviceFWVersion;
    while (!installed.empty() && installed.back() == '\x01') installed.pop_back();
    // By now installed has lost its trailing U+0001 characters, which payload_text put in place of
    // zero bytes: a board text of 1.4 and two zero bytes is compared as 1.4. Only Older raises an
    // event.
    switch (version_check::compare(installed, *Helper::OnlineFWVersion)) {
        case version_check::Order::Older:
            EventManager::Raise_OnDevice_UpdateExists();
            engine::Log::info("UPDATE");
            break;
        case version_check::Order::Equal: engine::Log::info("versions are equal"); break;
        case version_check::Order::Newer: engine::Log::info("current version is bigger"); break;
    }
}
