#include "ConnectionManager.h"

#include <algorithm>

#include "HexText.h"
#include "Manager.h"
#include "app/shared/EventManager.h"
#include "engine/core/Log.h"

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

const char* revision_name(Hardware_Version version) {
    switch (version) {
        case Hardware_Version::NULL_: return "NULL";
        case Hardware_Version::QZ: return "QZ";
        case Hardware_Version::YQ: return "YQ";
    }
    return "";
}

}  // namespace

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
    reader_.clear();
}

void ConnectionManager::InitialiseUSBConnection() { EventManager::Raise_OnUSB_InitialiseConnection(); }

void ConnectionManager::Decode(const std::vector<std::uint8_t>& packet_data) {
    const bool frame_pending = !reader_.temporary_bytes_list().empty();
    const bool starts_frame = packet_data.size() >= 2 && packet_data[0] == Constants::START_BYTE &&
                              packet_data[1] == Constants::START_BYTE;
    if (!frame_pending && !starts_frame)
        engine::Log::error("ERROR: packet received but 2A2A are wrogn \r\n" + Helper::ByteArrayToHex(packet_data));
    reader_.Read_Bytes(packet_data);
}

void ConnectionManager::decode_frame(const std::string& payload_hex, std::uint8_t command) {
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
            break;
        case 0x25: engine::Log::info("Analyze_GetConfiguration " + Helper::ByteArrayToHex(payload)); break;
        case 0x3C: engine::Log::info(Helper::ByteArrayToHex(payload)); break;
        case 0x4D:
            if (payload.size() < 2) {
                engine::Log::error("A short heartbeat reply was dropped");
                break;
            }
            Helper::BatteryPercentage = payload[0] * 256 + payload[1];
            engine::Log::info("BATTERY LEVEL :: " + std::to_string(Helper::BatteryPercentage));
            EventManager::Raise_OnBatteryPercentageReceived();
            break;
        default: break;
    }
}
