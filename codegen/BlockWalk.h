#pragma once
// The blocks of a tree in hierarchy order (see BlockOutline for the order and what is visited),
// for callers that only go through them once.
#include "BlockOutline.h"

namespace engine {
class SceneObject;
}

namespace codegen {

// Calls fn(block's Block_ID, its record) for every block at or below top (as BlockOutline::add
// takes it), once the walk is done: fn may change the blocks, not the tree.
template <class Fn>
void for_each_block(engine::SceneObject& top, Inactive inactive, Fn&& fn) {
    BlockOutline outline;
    outline.add(top, inactive);
    for (const BlockOutline::Entry& entry : outline.entries()) fn(*entry.ids, *entry.record);
}

}  // namespace codegen
