#pragma once
// The heading of a rotation: degrees about the up axis from the world's forward axis toward its
// right, 0 up to 360.
#include <cmath>

#include "engine/core/Math.h"

inline float heading_of(engine::Quat rotation) {
    const engine::Vec3 forward = rotation.rotate({0, 0, 1});
    float degrees = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265358979f;
    if (degrees < 0) degrees += 360;
    return degrees >= 360 ? 0 : degrees;
}
