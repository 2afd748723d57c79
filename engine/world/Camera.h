#pragma once
// A camera of the 3D scene: it looks along its object's +z with +y up, and draws into a picture of
// pixel_width × pixel_height that a UI image shows. Rays through its pixels pick what is drawn there.
#include "Mat4.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine::world {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

class Camera : public Component {
public:
    bool orthographic = false;
    float field_of_view = 60;    // vertical, degrees
    float orthographic_size = 5; // half the view's height, in scene units
    float near_plane = 0.1f;
    float far_plane = 1000;
    int pixel_width = 640;
    int pixel_height = 400;
    Color background = Color::rgba8(196, 222, 240);

    float aspect() const { return pixel_height > 0 ? static_cast<float>(pixel_width) / static_cast<float>(pixel_height) : 1; }
    Mat4 view_matrix() const;
    Mat4 projection_matrix() const;
    Mat4 view_projection() const { return projection_matrix() * view_matrix(); }

    // Where a world point lands in the picture: pixels from the top-left corner.
    Vec2 world_to_pixel(Vec3 point) const;
    // The ray from the camera through a pixel of its picture (from the top-left corner).
    Ray pixel_ray(float px, float py) const;
};

}  // namespace engine::world
