#pragma once
// What the layout pass needs to know of a component: which of the toolkit's kinds it is. The
// answer depends only on the component's class, so it is worked out once per class and then
// looked up, which keeps the pass free of a dynamic_cast per component per frame (a cast that
// compares type names costs as much as the rest of the pass).
#include <cstdint>

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace engine::ui {

class RectTransform;

class ComponentRoles {
public:
    enum Role : std::uint8_t {
        canvas = 1 << 0,
        canvas_group = 1 << 1,
        content_size_fitter = 1 << 2,
        layout_group = 1 << 3,
        graphic = 1 << 4,
        rect_mask = 1 << 5,
    };

    // The roles of the component's class, a set of Role bits.
    static std::uint8_t of(const Component& component);
    // The transform as a RectTransform, nullptr for a plain transform.
    static RectTransform* rect_transform(Transform& transform);
};

}  // namespace engine::ui
