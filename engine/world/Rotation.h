#pragma once
// Turning between rotations: the camera eases toward the view it is asked for.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine::world {

// The rotation a fraction t (0..1) of the way from a to b along the shorter arc.
inline Quat slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosine < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1 - t, wb = t;
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine), s = std::sin(angle);
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    Quat r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const float length = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / length, r.y / length, r.z / length, r.w / length};
}

// The rotation that looks along forward (unit length) with up as near to +y as it can be.
inline Quat look_rotation(Vec3 forward) {
    const Vec3 f = forward / forward.length();
    const float yaw = std::atan2(f.x, f.z) * 180.0f / 3.14159265358979f;
    const float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * 180.0f / 3.14159265358979f;
    return Quat::euler({pitch, yaw, 0});
}

}  // namespace engine::world
