#pragma once
// The ESP32 controller's side of the link hub: it reads the bytes the ESP32 serial link announces
// (OnDataRetrieved) into whole frames, hands their payloads to the parsers, shows the live data
// beside the port panel's slots (an IR sensor with its sensitivity control) and hides it when the
// controller goes, and, after each who-am-I, asks the firmware server whether newer
// controller firmware exists (nothing is asked while no server is set). Bytes that reach it while
// the ESP32 link holds no port are another link's and are not read; a frame cut off when a port
// closes is forgotten, so each port the link opens is read from an empty reader.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "ESP32FrameReader.h"
#include "foundation/services/ESP32Manager.h"
#include "engine/core/EventSubscription.h"

class ESP32FrameDecoder final : public ESP32Manager {
public:
    // The text, by phrase name (assets/Phrases/esp32.json holds its translations).
    static constexpr const char* ANOTHER_EDITION = "The ESP32 controller is of another edition";

    ESP32FrameDecoder();
    void on_enable() override;
    void on_disable() override;

    void Decode(std::span<const std::uint8_t> packetData);
    void ShowLiveReadings();

    // "2.10": the version texts the firmware server publishes, as major and minor numbers.
    static std::optional<std::pair<int, int>> ParseVersion(const std::string& text);
    // The server's path of the edition's newest firmware version.
    static std::string VersionPath(ESP32DeviceType type);

private:
    // Each slot's reading and IR sensitivity control from the live data, or hidden once the
    // controller is gone.
    void show_readings(bool connected);
    void AnalyzePayload(std::uint8_t type1, std::uint8_t type2, std::span<const std::uint8_t> payload);
    engine::Routine CheckVersion();

    ESP32FrameReader reader_;
    // The line the reader's bytes came from.
    std::uint64_t reader_line_ = 0;
    EventSubscriptions subscriptions_;
};
