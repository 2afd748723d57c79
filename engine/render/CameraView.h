#pragma once
// Shows what a camera sees in the UI image of its object. It draws only where the program draws
// at all (a window is open, or drawing was asked for), and only in frames in which something the
// camera sees changed: a still scene costs one pass over its objects per frame and no drawing.
#include <memory>
#include <vector>

#include "SceneContents.h"
#include "engine/core/Component.h"
#include "engine/ui/Texture.h"

namespace engine::world {
class Camera;
}

namespace engine::render {

class CameraView : public Component {
public:
    // The camera shown; the objects under world_roots are drawn (all root objects when empty).
    world::Camera* camera = nullptr;
    std::vector<SceneObject*> world_roots;

    // Whether 3D views draw: the window turns it on; headless runs leave it off and simulate alone.
    static void set_drawing(bool drawing);
    static bool drawing();

    // How many times this view drew (for the still-scene checks).
    int frames_drawn() const { return frames_drawn_; }
    const std::shared_ptr<const ui::Texture>& picture() const { return picture_; }
    // Draws now if anything changed; the late hook calls it every frame.
    void refresh();

protected:
    void on_late_frame() override { refresh(); }

private:
    // What was drawn last, and what is gathered this frame.
    SceneContents drawn_, gathered_;
    std::shared_ptr<const ui::Texture> picture_;
    int frames_drawn_ = 0;
};

}  // namespace engine::render
