/*
 * Flattens a block hierarchy into one list by a recursive walk, so later questions about a subtree
 * need index ranges and no new walk. Each entry is written before its descendants and gets its end
 * after them, and held_in relies on that layout to hop from sibling to sibling.
 */
#include "editor/CanvasBlocks.h"

#include "engine/core/SceneObject.h"

#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"

namespace {

void collect(engine::SceneObject& object, const engine::SceneObject* slot, std::size_t above, std::vector<TreeBlock>& out) {
    auto* record = object.get_component<Arduino_Element>();
    const Block_ID* id = record ? record->block_ID_script.get() : nullptr;
    if (!id) {
        for (std::size_t i = 0; i < object.child_count(); ++i) collect(object.child(i), slot, above, out);
        return;
    }
    const std::size_t at = out.size();
    out.push_back({record, slot, above});
    // Child 0 of a slot's object is passed over; the search for hung blocks starts at child 1.
    for (const auto& held : id->Slots) {
        if (!held) continue;
        engine::SceneObject& holder = held->object();
        for (std::size_t i = 1; i < holder.child_count(); ++i) collect(holder.child(i), &holder, at, out);
    }
    // Reached by index, because the recursion's push_back calls may have moved the vector's
    // storage.
    out[at].end = out.size();
}

}  // namespace

std::vector<TreeBlock> block_tree_under(engine::SceneObject& root) {
    std::vector<TreeBlock> out;
    collect(root, nullptr, TreeBlock::none, out);
    return out;
}

std::vector<Arduino_Element*> blocks_under(engine::SceneObject& root) {
    std::vector<Arduino_Element*> out;
    for (const TreeBlock& block : block_tree_under(root)) out.push_back(block.record);
    return out;
}

std::span<const TreeBlock> held_in(std::span<const TreeBlock> blocks, std::size_t at, const engine::SceneObject& slot) {
    // The blocks hanging straight under blocks[at] come slot by slot, each followed by its own.
    std::size_t first = blocks[at].end, last = first;
    // With blocks[0].end 4 and blocks[1].end 3, i runs 1, 3, 4, so entry 2, nested under 1, is
    // never tested.
    for (std::size_t i = at + 1; i < blocks[at].end; i = blocks[i].end) {
        if (blocks[i].slot != &slot) {
            if (first != blocks[at].end) break;
            continue;
        }
        if (first == blocks[at].end) first = i;
        last = blocks[i].end;
    }
    return blocks.subspan(first, last - first);
}
