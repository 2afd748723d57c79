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

}  // namespace engine::world
