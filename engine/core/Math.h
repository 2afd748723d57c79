/*
 * Gives 2D and 3D vectors with arithmetic by component, and quaternions that turn 3D vectors.
 * Rotations are built from an axis and an angle in degrees, combined by multiplication and applied
 * with rotate(). The formulas of inverse() and rotate() hold for quaternions of length 1, and
 * nothing here normalizes one.
 */
#pragma once
// Small vector and rotation types shared by the runtime.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr bool operator==(const Vec3&) const = default;
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat axis_angle(Vec3 axis, float degrees) {
        // A quaternion holds half the angle: 90 degrees gives 0.785 radians.
        float half = degrees * 3.14159265358979f / 360.0f;
        // Dividing by the length lets the axis be longer or shorter than 1. A zero axis is divided
        // by 1 instead, which leaves x, y and z at zero, so rotate() returns its vector unchanged.
        float s = std::sin(half) / (axis.length() > 0 ? axis.length() : 1.0f);
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }
    // Rotation about z, then x, then y, angles in degrees.
    static Quat euler(Vec3 degrees) {
        return axis_angle({0, 1, 0}, degrees.y) * axis_angle({1, 0, 0}, degrees.x) *
               axis_angle({0, 0, 1}, degrees.z);
    }
    // In a * b the right factor turns first, so swapping the factors generally gives another
    // rotation.
    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Quat inverse() const { return {-x, -y, -z, w}; }
    Vec3 rotate(Vec3 v) const {
        // Needs no full matrix. For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0), t *
        // w is (0, 1, 0) and the last cross product is (-1, 0, 0), which add up to (0, 1, 0).
        Vec3 u{x, y, z};
        Vec3 t = Vec3::cross(u, v) * 2.0f;
        return v + t * w + Vec3::cross(u, t);
    }
};

}  // namespace engine
