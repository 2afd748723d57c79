/*
 * Holds a colour as four floats that start as opaque white, with constexpr makers that need no
 * conversion at run time.
 */
#pragma once
// A colour of the 3D scene (lights, materials, picture pixels), each channel 0..1.
#include <cstdint>

namespace engine::world {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    // Compares the channels exactly: rgb8(128, 128, 128) differs from grey(), since 128 / 255 is
    // about 0.502.
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
};

}  // namespace engine::world
