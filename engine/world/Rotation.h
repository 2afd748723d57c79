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

// One easing step of a transform's rotation toward target; once within about a twentieth of a
// degree it lands exactly there and then stays untouched, so a view at rest does not change.
template <class Transform>
void ease_rotation(Transform& t, Quat target, float fraction) {
    const Quat now = t.local_rotation();
    if (now.x == target.x && now.y == target.y && now.z == target.z && now.w == target.w) return;
    const float cosine = std::fabs(now.x * target.x + now.y * target.y + now.z * target.z + now.w * target.w);
    t.set_local_rotation(cosine >= 0.9999999f ? target : slerp(now, target, fraction));
}

// The rotation whose +z points along forward and whose +y leans toward up (both need not be unit
// length); up along forward gives a rotation that only turns +z along forward.
inline Quat look_rotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward / forward.length();
    Vec3 right = Vec3::cross(up, f);
    if (right.length() < 1e-6f) right = Vec3::cross(std::fabs(f.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 0, 1}, f);
    right = right / right.length();
    const Vec3 u = Vec3::cross(f, right);
    // From the rotation matrix with columns right, u, f.
    const float trace = right.x + u.y + f.z;
    Quat q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(u.z - f.y) / s, (f.x - right.z) / s, (right.y - u.x) / s, s / 4};
    } else if (right.x > u.y && right.x > f.z) {
        const float s = std::sqrt(1 + right.x - u.y - f.z) * 2;
        q = {s / 4, (u.x + right.y) / s, (f.x + right.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1 + u.y - right.x - f.z) * 2;
        q = {(u.x + right.y) / s, s / 4, (f.y + u.z) / s, (f.x - right.z) / s};
    } else {
        const float s = std::sqrt(1 + f.z - right.x - u.y) * 2;
        q = {(f.x + right.z) / s, (f.y + u.z) / s, s / 4, (right.y - u.x) / s};
    }
    return q;
}

}  // namespace engine::world
