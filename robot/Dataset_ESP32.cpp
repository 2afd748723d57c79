// The ESP32 controllers' frames the application builds, and the payloads it parses into the
// controller's records.
#include <fstream>
#include <iterator>

#include "robot/Dataset.h"
#include "foundation/services/ESP32Manager.h"
#include "foundation/state/EventManager.h"
#include "engine/core/Log.h"

namespace {

// Offset of the first port entry as well as the number of status bytes, since the port entries
// follow the status bytes with no gap.
constexpr std::size_t STATUS_BYTES = 10;
// Stride from one port entry to the next: one byte for type and characteristics, then the port's
// data bytes.
constexpr std::size_t PORT_BYTES = 1 + RJPortData::DATA_SIZE;
constexpr std::size_t NAME_AT = 26;

// Wraps a payload in the controller's frame: three opening brackets, two less-than signs, a space
// and the two type letters, then the payload unchanged, then the closing signs. There is no length
// or checksum field, so an empty payload gives 13 bytes.
std::vector<std::uint8_t> frame(std::uint8_t type1, std::uint8_t type2, std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> bytes;
    // The two constants only size the reservation. The layout itself is fixed by the inserts
    // below, so a change there has to be carried over to the constants.
    bytes.reserve(Dataset::ESP32_FRAME_HEADER + payload.size() + Dataset::ESP32_FRAME_TRAILER);
    bytes.insert(bytes.end(), 3, Dataset::OPEN_SQUARE_BRACKET);
    bytes.insert(bytes.end(), 2, Dataset::LESS_THAN_SIGN);
    bytes.push_back(Dataset::SPACE);
    bytes.push_back(type1);
    bytes.push_back(type2);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    bytes.insert(bytes.end(), 2, Dataset::BIGGER_THAN_SIGN);
    bytes.insert(bytes.end(), 3, Dataset::CLOSE_SQUARE_BRACKET);
    return bytes;
}

// Gives the object that owns the controller's records, or null after a warning naming what is
// lost. Callers test the result before they write.
ESP32Manager* records(const char* what) {
    if (!ESP32Manager::instance) engine::Log::warning(std::string("No ESP32 link holds the records: ") + what + " is dropped");
    return ESP32Manager::instance;
}

}  // namespace

// Compares the first two bytes as exact capital letters, so 'V','K' gives VEKA. A shorter payload
// or an unknown pair gives nothing, which callers must tell apart from a known edition.
std::optional<ESP32DeviceType> Dataset::ESP32DeviceTypeNamed(std::span<const std::uint8_t> payload) {
    if (payload.size() < 2) return std::nullopt;
    const std::string letters{static_cast<char>(payload[0]), static_cast<char>(payload[1])};
    if (letters == "SK") return ESP32DeviceType::SKARN;
    if (letters == "DV") return ESP32DeviceType::DORV;
    if (letters == "VK") return ESP32DeviceType::VEKA;
    if (letters == "SV") return ESP32DeviceType::SARVENTO;
    return std::nullopt;
}

// Every check comes before the first write, so a dropped payload leaves the record as it was. The
// false result also stops ESP32FrameDecoder::AnalyzePayload from announcing a controller.
bool Dataset::ESP32AnalyzePacketWhoAmI(std::span<const std::uint8_t> payload) {
    if (payload.size() < ESP32_WHO_AM_I_PAYLOAD) {
        engine::Log::warning("An ESP32 who-am-I of " + std::to_string(payload.size()) + " bytes is too short and is dropped");
        return false;
    }
    // The name runs up to its first zero byte, and the search is bounded by the payload's end. A
    // zero right at NAME_AT is accepted and gives an empty name.
    const auto name_end = std::find(payload.begin() + NAME_AT, payload.end(), 0);
    if (name_end == payload.end()) {
        engine::Log::warning("An ESP32 who-am-I whose name does not end is dropped");
        return false;
    }
    ESP32Manager* manager = records("a who-am-I");
    if (!manager) return false;
    esp32_who_am_i_data& who = manager->ESP32WhoAmIData;
    // With an unknown pair of letters the record keeps its earlier deviceType while the fields
    // below are still replaced.
    if (const auto type = ESP32DeviceTypeNamed(payload)) who.deviceType = *type;
    who.deviceCharacteristics = payload[2];
    who.hardwareVersion = payload[3];
    who.hardwareSubVersion = payload[4];
    who.firmwareVersion = payload[5];
    who.firmwareSubVersion = payload[6];
    // The number of bytes copied comes from the record's own arrays, so resizing one of them
    // changes which payload bytes are read.
    std::copy_n(payload.begin() + 10, who.wifiMacAddress.size(), who.wifiMacAddress.begin());
    std::copy_n(payload.begin() + 16, who.serialNumber.size(), who.serialNumber.begin());
    who.deviceName.assign(payload.begin() + NAME_AT, name_end);
    return true;
}

bool Dataset::ESP32AnalyzePacketReadLiveData(std::span<const std::uint8_t> payload) {
    if (payload.size() < ESP32_DATA_PAYLOAD) {
        engine::Log::warning("ESP32 live data of " + std::to_string(payload.size()) + " bytes is too short and is dropped");
        return false;
    }
    ESP32Manager* manager = records("live data");
    if (!manager) return false;
    esp32_data& live = manager->ESP32ReadLiveData;
    // This table's order is the byte order of the payload, and
    // ESP32ConstructWriteDataPaylodCommand lists the same fields in the same order. A field moved
    // in one place has to move in the other.
    std::uint8_t* status[STATUS_BYTES] = {&live.deviceStatus,   &live.batteryStatus, &live.alkalineBatteryVoltage,
                                          &live.rechargeableBatteryVoltage, &live.buttonsState1, &live.buttonsState2,
                                          &live.buttonsState3,  &live.sarventoLedR,  &live.sarventoLedG,
                                          &live.sarventoLedB};
    for (std::size_t i = 0; i < STATUS_BYTES; ++i) *status[i] = payload[i];
    for (std::size_t k = 0; k < esp32_data::PORT_COUNT; ++k) {
        // Port 0 has its type byte at 10 and its data from 11 on; each later port starts
        // PORT_BYTES further.
        const std::size_t at = STATUS_BYTES + PORT_BYTES * k;
        live.RJPorts[k].deviceTypeOnPortAndCharacteristics = payload[at];
        std::copy_n(payload.begin() + static_cast<std::ptrdiff_t>(at + 1), RJPortData::DATA_SIZE, live.RJPorts[k].dataFromDevice.begin());
    }
    // Raised only after every port is copied, because ESP32FrameDecoder::ShowLiveReadings answers
    // it by reading the whole record.
    EventManager::Raise_OnLiveDataAnalyzedESP32();
    return true;
}

// Mirrors the layout that ESP32AnalyzePacketReadLiveData reads: ten status bytes, then each port's
// type byte and data. Without a manager a default record is written, so the payload keeps its full
// layout.
std::vector<std::uint8_t> Dataset::ESP32ConstructWriteDataPaylodCommand() {
    const esp32_data written = ESP32Manager::instance ? ESP32Manager::instance->ESP32WriteData : esp32_data{};
    std::vector<std::uint8_t> payload = {written.deviceStatus,   written.batteryStatus, written.alkalineBatteryVoltage,
                                         written.rechargeableBatteryVoltage, written.buttonsState1, written.buttonsState2,
                                         written.buttonsState3,  written.sarventoLedR,  written.sarventoLedG,
                                         written.sarventoLedB};
    payload.reserve(ESP32_DATA_PAYLOAD);
    for (const RJPortData& port : written.RJPorts) {
        payload.push_back(port.deviceTypeOnPortAndCharacteristics);
        payload.insert(payload.end(), port.dataFromDevice.begin(), port.dataFromDevice.end());
    }
    return payload;
}

std::vector<std::uint8_t> Dataset::ESP32CreateWriteDataPacket(std::span<const std::uint8_t> payload) { return frame(W, D, payload); }

// Opened in binary so the script's bytes, line ends included, reach the frame unchanged. A file
// that cannot be opened gives nothing, while an empty one gives a frame without payload.
std::optional<std::vector<std::uint8_t>> Dataset::ESP32CreateVYNProgramPacket(const std::filesystem::path& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        engine::Log::error("The program for the ESP32 controller cannot be read: " + filePath.string());
        return std::nullopt;
    }
    const std::vector<std::uint8_t> script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        engine::Log::error("The program for the ESP32 controller could not be read whole: " + filePath.string());
        return std::nullopt;
    }
    engine::Log::info(std::string(script.begin(), script.end()));
    return frame(W, P, script);
}
