#pragma once
// The ESP32 frames of the tests, written out from the frame layouts, and a scene that holds the
// controller's records.
#include <cstdint>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "foundation/services/ESP32Manager.h"
#include "engine/core/SceneObject.h"

namespace esp32_test {

inline std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// "[[[<< " and the type letters, the payload, ">>]]]".
inline std::vector<std::uint8_t> frame(const std::string& types, const std::vector<std::uint8_t>& payload) {
    std::vector<std::uint8_t> whole = {0x5B, 0x5B, 0x5B, 0x3C, 0x3C, 0x20, static_cast<std::uint8_t>(types[0]),
                                       static_cast<std::uint8_t>(types[1])};
    whole.insert(whole.end(), payload.begin(), payload.end());
    whole.insert(whole.end(), {0x3E, 0x3E, 0x5D, 0x5D, 0x5D});
    return whole;
}

// The who-am-I of a VEKA controller: characteristics 1, hardware 2.0, firmware 2.10, three unread
// bytes, its Wi-Fi address, serial number and name, then bytes after the name's end.
inline std::vector<std::uint8_t> veka_who_am_i() {
    std::vector<std::uint8_t> payload = bytes("VK");
    payload.insert(payload.end(), {1, 2, 0, 2, 10, 0xEE, 0xEE, 0xEE, 0x24, 0x6F, 0x28, 0x01, 0x02, 0x03});
    const auto serial = bytes("ZZ00000042");
    payload.insert(payload.end(), serial.begin(), serial.end());
    const auto name = bytes("Classroom 3");
    payload.insert(payload.end(), name.begin(), name.end());
    payload.insert(payload.end(), {0, 'x', 'y'});
    return payload;
}

// Live data whose byte i is i + 1 (so every field shows where it was read from).
inline std::vector<std::uint8_t> counting_live_data() {
    std::vector<std::uint8_t> payload(80);
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i + 1);
    return payload;
}

// A scene with the controller's records, as the ESP32 link holds them.
class RecordsScene {
public:
    RecordsScene() {
        harness.register_scene(1, "ESP32_Records", [] { engine::SceneObject::create("ESP32Manager").add_component<ESP32Manager>(); });
        harness.load(1);
        harness.frames(1);
    }
    ESP32Manager& records() const { return *ESP32Manager::instance; }

    testing_support::EngineHarness harness;
};

}  // namespace esp32_test
