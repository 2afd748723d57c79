/*
 * Finds or builds scene objects by name or path, and empties them again. GetCreate walks a path
 * and hands each level to GetCreateName, whose result is the parent for the next level. The class
 * keeps no state of its own: the methods work directly on the scene tree they are given, or on the
 * scene's roots when a canvas is wanted.
 */
#include "files/TransformUtil.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace TOLVARFileBrowser {

engine::SceneObject* TransformUtil::GetCreateName(engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (name.empty()) return root;
    if (engine::SceneObject* found = root->find_child(name)) return found;
    engine::SceneObject& made = engine::ui::create_ui_object(name, root);
    made.transform().set_local_position({0, 0, 0});
    made.transform().set_local_scale({1, 1, 1});
    return &made;
}

engine::SceneObject* TransformUtil::GetCreate(engine::SceneObject* root, const std::string& path) {
    if (!root) return nullptr;
    if (path.empty()) return root;
    // The whole path is tried first, so an existing object is returned without walking its levels.
    if (engine::SceneObject* found = root->find_child(path)) return found;
    engine::SceneObject* level = root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find_first_of("/\\", start), path.size());
        // Empty levels are skipped: "a//b" makes b below a, and a path of separators alone gives
        // root.
        if (end > start) level = GetCreateName(level, path.substr(start, end - start));
        start = end + 1;
    }
    return level;
}

// The loop ends only when child_count() reaches 0, so it depends on the destruction taking effect
// at once.
void TransformUtil::ClearChildren(engine::SceneObject& node) {
    while (node.child_count() > 0) engine::SceneObject::destroy_immediate(node.child(0));
}

void TransformUtil::Clear(engine::SceneObject& node) {
    // The count is fixed at the start, so children added during the clearing do not prolong the
    // loop; the second test ends it early if fewer are left.
    for (std::size_t count = node.child_count(); count > 0 && node.child_count() > 0; --count)
        engine::SceneObject::destroy_immediate(node.child(0));
}

bool TransformUtil::InCanvas(const engine::SceneObject& node) {
    for (const engine::SceneObject* above = node.parent(); above; above = above->parent())
        if (above->get_component<engine::ui::Canvas>()) return true;
    return false;
}

engine::SceneObject& TransformUtil::GetCreateCanvas() {
    for (engine::SceneObject* root : engine::SceneObject::roots())
        if (auto* canvas = root->get_component_in_children<engine::ui::Canvas>()) return canvas->object();
    engine::SceneObject& made = engine::ui::create_ui_object("Canvas");
    auto& canvas = made.add_component<engine::ui::Canvas>();
    canvas.set_scale_mode(engine::ui::CanvasScaleMode::ScaleWithScreenSize);
    return made;
}

}  // namespace TOLVARFileBrowser
