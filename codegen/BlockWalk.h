#pragma once
// The blocks of a tree in hierarchy order (see BlockOutline for the order and what is visited),
// for callers that only go through them once.
#include <vector>

#include "BlockOutline.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "engine/core/SceneObject.h"

namespace codegen {

// Calls fn(block's Block_ID) for every block at or below top (as BlockOutline::add takes it),
// once the walk is done: fn may change the blocks, not the tree.
template <class Fn>
void for_each_block(engine::SceneObject& top, Inactive inactive, Fn&& fn) {
    BlockOutline outline;
    outline.add(top, inactive);
    for (const BlockOutline::Entry& entry : outline.entries()) fn(*entry.ids);
}

// A block's record; Block_ID finds it when it starts, a block never shown has to look.
inline Arduino_Element* record_of(Block_ID& block) {
    if (Arduino_Element* record = block.ardElement.get()) return record;
    return block.object().get_component<Arduino_Element>();
}

// The records of the blocks at or below top, in hierarchy order.
inline std::vector<Arduino_Element*> records_under(engine::SceneObject& top, Inactive inactive) {
    BlockOutline outline;
    outline.add(top, inactive);
    std::vector<Arduino_Element*> found;
    for (const BlockOutline::Entry& entry : outline.entries())
        if (entry.record) found.push_back(entry.record);
    return found;
}

}  // namespace codegen
