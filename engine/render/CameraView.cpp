/*
 * Gathers what the camera sees, compares it with what was last drawn, and only on a difference
 * renders a new texture and hands it to the object's RawImage.
 */
#include "CameraView.h"

#include "SceneRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "engine/world/Camera.h"

namespace engine::render {

namespace {
bool drawing_on = false;
}

void CameraView::set_drawing(bool drawing) { drawing_on = drawing; }
bool CameraView::drawing() { return drawing_on; }

void CameraView::refresh() {
    if (!drawing_on || !camera || !camera->object().active_in_hierarchy() || !object().active_in_hierarchy()) return;
    gathered_.gather(*camera, world_roots.empty() ? SceneObject::roots() : world_roots);
    // Before the first picture the comparison is skipped, so even an empty scene is drawn once.
    if (picture_ && !gathered_.differs_from(drawn_)) return;
    SceneRenderer* renderer = SceneRenderer::shared();
    if (!renderer) return;
    auto picture = std::make_shared<ui::Texture>();
    picture->name = "camera " + camera->object().name();
    renderer->draw(*camera, gathered_, *picture);
    // Swapped only after drawing, so a frame that found no renderer is still seen as changed
    // later.
    std::swap(drawn_, gathered_);
    picture_ = std::move(picture);
    ++frames_drawn_;
    if (auto* image = object().get_component<ui::RawImage>()) image->set_texture(picture_);
}

}  // namespace engine::render
