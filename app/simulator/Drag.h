#pragma once
// Lets the user move a 3D object with the mouse: it follows the pointer in the plane parallel to
// the camera's picture, at the depth it had when grabbed, keeping the grabbed point under the
// pointer. Pointer positions are pixels of the camera's picture from its top-left corner.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::world {
class Camera;
}

class Drag : public engine::Component {
public:
    // The camera whose picture the pointer is on.
    engine::Ref<engine::world::Camera> mainCamera;
    // The object's place in the picture when grabbed (x, y) and its depth along the camera's view (z).
    engine::Vec3 screenPoint;
    // The object's position less the grabbed point.
    engine::Vec3 offset;

    void OnMouseDown(engine::Vec2 pointer);
    void OnMouseDrag(engine::Vec2 pointer);

private:
    engine::Vec3 world_point(engine::Vec2 pointer) const;
};
