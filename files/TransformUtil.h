#pragma once
// Building and clearing trees of user-interface objects for the file dialog.
#include <string>

namespace engine {
class SceneObject;
}

namespace TOLVARFileBrowser {

class TransformUtil {
public:
    // The child of that name below root (a path from root works too), made when missing: at
    // zero local position, no rotation, unit scale. root for an empty name; nullptr without a root.
    static engine::SceneObject* GetCreateName(engine::SceneObject* root, const std::string& name);
    // The object at the path below root, each missing level made with GetCreateName; levels are
    // split at "/" and "\".
    static engine::SceneObject* GetCreate(engine::SceneObject* root, const std::string& path);
    // Destroys every child at once.
    static void ClearChildren(engine::SceneObject& node);
    // Destroys at once as many first children as the node has when called.
    static void Clear(engine::SceneObject& node);
    // True when an ancestor of the node (not the node itself) carries a canvas.
    static bool InCanvas(const engine::SceneObject& node);
    // The first canvas of the scene, or a new object "Canvas" that carries one.
    static engine::SceneObject& GetCreateCanvas();
};

}  // namespace TOLVARFileBrowser
