#pragma once
// What the scene tests of the serial links share: the peers on the ptys polled once per frame,
// a program of two blocks built with the mouse and read back from the canvas, and file contents.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "EditorGestures.h"
#include "editor/SlotType.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace scene_link_test {

using testing_support::EditorGestures;

// Lets the peers on the ptys answer once per frame, before the links read.
class Peers : public engine::Component {
public:
    std::vector<std::function<bool()>> polls;
    void on_frame() override {
        for (auto& poll : polls) poll();
    }
};

inline std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two blocks dragged out of the palette, one under the Start block and one under it.
inline void build_program(EditorGestures& editor, const std::string& first, const std::string& second) {
    engine::SceneObject& head = editor.drop_new(first, EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.drop_new(second, EditorGestures::slot_of(head, SlotType::TYPE_10));
    editor.settle();
}

// The names of the blocks chained under the Start block, in order.
inline std::vector<std::string> chain(const EditorGestures& editor) {
    std::vector<std::string> names;
    const engine::SceneObject* block = &editor.start();
    while (const engine::SceneObject* next = EditorGestures::held(EditorGestures::slot_of(*block, SlotType::TYPE_10))) {
        names.push_back(next->name());
        block = next;
    }
    return names;
}

}  // namespace scene_link_test
