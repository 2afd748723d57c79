#pragma once
// Walks a block tree in hierarchy order: an object, then its children in sibling order, each
// child's subtree before the next sibling. A chain hangs block under block, so trees are as deep
// as programs are long: the walk keeps its own stack instead of recursing, and tests each object's
// own active flag once instead of asking every object about all its ancestors.
#include <vector>

#include "engine/core/SceneObject.h"

namespace codegen {

enum class Inactive { Skip, Include };

template <class T, class Fn>
void for_each_in_subtree(engine::SceneObject& top, Inactive inactive, Fn&& fn) {
    if (inactive == Inactive::Skip && !top.active_in_hierarchy()) return;
    std::vector<engine::SceneObject*> pending{&top};
    while (!pending.empty()) {
        engine::SceneObject* object = pending.back();
        pending.pop_back();
        if (auto* component = object->get_component<T>()) fn(*component);
        for (std::size_t i = object->child_count(); i-- > 0;) {
            engine::SceneObject& child = object->child(i);
            if (inactive == Inactive::Include || child.active_self()) pending.push_back(&child);
        }
    }
}

// The components of type T in the subtree, top included, in hierarchy order.
template <class T>
std::vector<T*> components_in_subtree(engine::SceneObject& top, Inactive inactive) {
    std::vector<T*> found;
    for_each_in_subtree<T>(top, inactive, [&](T& component) { found.push_back(&component); });
    return found;
}

}  // namespace codegen
