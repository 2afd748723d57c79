#pragma once
// The blocks under an object (itself included, inactive ones too) in hierarchy order, found
// through the slots they hang in: below a block only its slot objects are searched, not its
// pictures, labels and panels, which are most of the objects of a program.
#include <cstddef>
#include <span>
#include <vector>

namespace engine {
class SceneObject;
}
class Arduino_Element;

std::vector<Arduino_Element*> blocks_under(engine::SceneObject& root);

// One block of such a list with its place in the tree: what hangs under it (in any of its slots,
// however deep) follows it in the list up to end.
struct TreeBlock {
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    Arduino_Element* record = nullptr;
    const engine::SceneObject* slot = nullptr;  // the slot of the block above that it hangs in, if any
    std::size_t above = none;         // that block's index
    std::size_t end = 0;              // one past the last block under this one
};

// The same blocks as blocks_under, each with its place in the tree.
std::vector<TreeBlock> block_tree_under(engine::SceneObject& root);

// What hangs in one slot of blocks[at], everything under it included: a part of the list.
std::span<const TreeBlock> held_in(std::span<const TreeBlock> blocks, std::size_t at, const engine::SceneObject& slot);
