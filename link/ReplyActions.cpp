/*
 * Carries out the effect of single replies: the battery display, log lines, a sampled colour and
 * stored compass offsets. Each function checks the payload length before reading, and a reply of
 * the wrong length is logged and changes nothing. They keep no state between calls, so they can
 * run in any order.
 */
#include "ReplyActions.h"

#include <algorithm>
#include <string>

#include "Battery.h"
#include "HexText.h"
#include "Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"

namespace reply_actions {

// For example, 0x1D, 0x4C is 7500 millivolts. Bytes after the first two are ignored.
void battery(std::span<const std::uint8_t> payload) {
    if (payload.size() < 2) {
        engine::Log::warning("A short heartbeat reply was dropped");
        return;
    }
    // The one value of the protocol sent high byte first.
    const int millivolts = (payload[0] << 8) | payload[1];
    if (Battery* indicator = Battery::instance) indicator->SetBattery(Battery::Band_Of(millivolts));
}

void yaw_pitch_roll(std::span<const std::uint8_t> payload) {
    if (payload.size() < 6) {
        engine::Log::warning("A short yaw, pitch and roll reply was dropped");
        return;
    }
    // Value i is a signed pair at bytes 2i and 2i + 1, low byte first, so 0xFE, 0xFF logs as -2.
    auto value = [&](std::size_t i) { return static_cast<std::int16_t>(payload[2 * i] | (payload[2 * i + 1] << 8)); };
    engine::Log::info("yaw = " + std::to_string(value(0)) + " pitch = " + std::to_string(value(1)) +
                      " roll = " + std::to_string(value(2)));
}

bool colour(std::span<const std::uint8_t> payload, bool asked, engine::ui::Image* image) {
    if (payload.size() < 3) {
        engine::Log::warning("A short colour reply was dropped");
        return false;
    }
    const int r = payload[0], g = payload[1], b = payload[2];
    // The 1 in the list prevents division by zero for black. With 60, 30, 10 the factor is 4,
    // giving 240, 120, 40; no product can pass 255, so the casts lose nothing.
    const int s = 255 / std::max({1, r, g, b});
    engine::Log::info("red = " + std::to_string(r) + " green = " + std::to_string(g) + " blue = " + std::to_string(b));
    // The colour is logged even when nobody asked; true is returned only when the image was
    // painted.
    if (!asked || !image) return false;
    image->set_color(engine::ui::Color::rgba8(static_cast<std::uint8_t>(r * s), static_cast<std::uint8_t>(g * s),
                                              static_cast<std::uint8_t>(b * s)));
    return true;
}

void compass_offsets(std::span<const std::uint8_t> payload) {
    if (payload.size() != 12) {
        engine::Log::warning("Compass Calibration was not successful, Wrong Format Hex");
        return;
    }
    // Key i stores bytes 2i and 2i + 1 as hex text. Twelve bytes hold six pairs, so the key list
    // must not grow past six.
    for (std::size_t i = 0; i < Manager::COMPASS_KEYS.size(); ++i)
        engine::Settings::set_string(Manager::COMPASS_KEYS[i], HexText::from_bytes(payload.subspan(2 * i, 2)));
    engine::Settings::save();
}

}  // namespace reply_actions
