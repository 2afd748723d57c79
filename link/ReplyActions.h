#pragma once
// What the replies of the controller link and of the Bluetooth link do alike, given the payload in
// wire order. A payload shorter than its command needs is logged and changes nothing.
#include <cstdint>
#include <span>

namespace engine::ui {
class Image;
}

namespace reply_actions {

// Heartbeat (0x4D): the battery voltage, high byte first, on the battery indicator.
void battery(std::span<const std::uint8_t> payload);
// Yaw, pitch and roll (0x3E), three signed 16-bit values: logged.
void yaw_pitch_roll(std::span<const std::uint8_t> payload);
// Colour sensor (0x3F): red, green, blue scaled to full brightness on the asking block's image.
// True when the image took it; the caller keeps the colour and regenerates the program.
bool colour(std::span<const std::uint8_t> payload, bool asked, engine::ui::Image* image);
// Compass offsets and scales (0x55): exactly six groups of two bytes are stored as the settings
// "Compass_OffsetX" to "Compass_ScaleZ"; any other count is logged and stores nothing.
void compass_offsets(std::span<const std::uint8_t> payload);

}  // namespace reply_actions
