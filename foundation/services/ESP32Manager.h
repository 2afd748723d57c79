#pragma once
// The ESP32 controller's three records as the link and the port panel share them: who the
// controller said it is, its last live data and the data written to it (the port panel sets the
// component kind of each port and the IR sensitivities). The ESP32 link (robot/) implements the
// component: its frame decoder derives from this one, fills the first two from the controller's
// frames and sends the third. While none runs, instance is null.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

enum class ESP32DeviceType : std::int32_t { NONE = 0, SKARN = 1, DORV = 2, VEKA = 3, SARVENTO = 4 };

// One of the controller's seven ports: the kind of component on it (low four bits; the high four
// are its characteristics) and nine bytes of that component's data.
struct RJPortData {
    static constexpr std::size_t DATA_SIZE = 9;
    std::uint8_t deviceTypeOnPortAndCharacteristics = 0;
    std::array<std::uint8_t, DATA_SIZE> dataFromDevice{};

    std::uint8_t kind() const { return deviceTypeOnPortAndCharacteristics & 0x0F; }
};

// The live data the controller sends and the data written to it share one layout.
struct esp32_data {
    static constexpr std::size_t PORT_COUNT = 7;
    std::uint8_t deviceStatus = 0;
    std::uint8_t batteryStatus = 0;
    std::uint8_t alkalineBatteryVoltage = 0;
    std::uint8_t rechargeableBatteryVoltage = 0;
    std::uint8_t buttonsState1 = 0;
    std::uint8_t buttonsState2 = 0;
    std::uint8_t buttonsState3 = 0;
    std::uint8_t sarventoLedR = 0;
    std::uint8_t sarventoLedG = 0;
    std::uint8_t sarventoLedB = 0;
    std::array<RJPortData, PORT_COUNT> RJPorts{};
};

struct esp32_who_am_i_data {
    ESP32DeviceType deviceType = ESP32DeviceType::NONE;
    std::uint8_t deviceCharacteristics = 0;
    std::uint8_t hardwareVersion = 0;
    std::uint8_t hardwareSubVersion = 0;
    std::uint8_t firmwareVersion = 0;
    std::uint8_t firmwareSubVersion = 0;
    std::array<std::uint8_t, 6> wifiMacAddress{};
    std::array<std::uint8_t, 10> serialNumber{};
    std::string deviceName;
};

class ESP32Manager : public engine::Component {
public:
    static inline ESP32Manager* instance = nullptr;

    ESP32Manager() { instance = this; }
    ~ESP32Manager() override {
        if (instance == this) instance = nullptr;
    }

    esp32_who_am_i_data ESP32WhoAmIData;
    esp32_data ESP32ReadLiveData;
    esp32_data ESP32WriteData;
};
