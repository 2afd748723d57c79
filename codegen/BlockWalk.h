#pragma once
// Walks the blocks of a tree in hierarchy order: a block, then the blocks in its slots in slot
// order, each slot's block with everything under it before the next slot. Only blocks and their
// slots are visited, not the pictures, panels and connector lines around them, and the walk keeps
// its own stack: a chain hangs block under block, so trees are as deep as programs are long.
//
// A block's slots are its children (or children of its "Middle" and "Bottom" parts) in the order of
// Block_ID.Slots, as the template builder makes them, so this order is the order of the objects.
#include <vector>

#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"

namespace codegen {

enum class Inactive { Skip, Include };

// Calls fn(block's Block_ID) for every block at or below top: top itself when it is a block, the
// blocks lying directly on it (the canvas's roots), and everything in their slots. top's
// ancestors are taken as shown (callers start from the canvas, a root or a slot of a block being
// written), so a long chain is not climbed for every container in it.
template <class Fn>
void for_each_block(engine::SceneObject& top, Inactive inactive, Fn&& fn) {
    const bool skip = inactive == Inactive::Skip;
    if (skip && !top.active_self()) return;
    std::vector<engine::SceneObject*> pending;
    // Visited blocks come off the stack in order: a block's slots are pushed last slot first.
    auto push_attached = [&](const Drop_Slot& slot) {
        engine::SceneObject& holder = slot.object();
        if (holder.child_count() < 2) return;
        // The slot may sit in a part of its block; both must be shown for what they hold to run.
        if (skip && (!holder.active_self() || (holder.parent() && !holder.parent()->active_self()))) return;
        engine::SceneObject& attached = holder.child(1);
        if (!skip || attached.active_self()) pending.push_back(&attached);
    };
    auto visit = [&](engine::SceneObject& object) {
        Block_ID* ids = object.get_component<Block_ID>();
        if (!ids) return false;
        fn(*ids);
        for (auto it = ids->Slots.rbegin(); it != ids->Slots.rend(); ++it)
            if (const Drop_Slot* slot = it->get()) push_attached(*slot);
        return true;
    };
    if (!visit(top)) {
        if (auto* slot = top.get_component<Drop_Slot>()) {
            push_attached(*slot);
        } else {
            for (std::size_t i = top.child_count(); i-- > 0;)
                if (!skip || top.child(i).active_self()) pending.push_back(&top.child(i));
        }
    }
    while (!pending.empty()) {
        engine::SceneObject* block = pending.back();
        pending.pop_back();
        visit(*block);
    }
}

// A block's record; Block_ID finds it when it starts, a block never shown has to look.
inline Arduino_Element* record_of(Block_ID& block) {
    if (Arduino_Element* record = block.ardElement.get()) return record;
    return block.object().get_component<Arduino_Element>();
}

// The records of the blocks at or below top, in hierarchy order.
inline std::vector<Arduino_Element*> records_under(engine::SceneObject& top, Inactive inactive) {
    std::vector<Arduino_Element*> found;
    for_each_block(top, inactive, [&](Block_ID& block) {
        if (Arduino_Element* record = record_of(block)) found.push_back(record);
    });
    return found;
}

}  // namespace codegen
