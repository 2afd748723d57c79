#pragma once
// The toolkit's colour channels (0..1) as the bytes the renderer takes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/ui/Color.h"

namespace engine::render {

using Rgb = std::array<std::uint8_t, 3>;

inline std::uint8_t to_byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

inline Rgb rgb_bytes(ui::Color c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b)}; }

}  // namespace engine::render
