/*
 * Shifts and resizes a block's parts according to the blocks plugged into its inputs. remember
 * measures the freshly built block once and stores inputs, parts and spare room; lay_out later
 * compares what the inputs hold with what is shown and calls apply only on a difference. Growth is
 * computed for the old and the new state by the same functions, and parts move by the difference,
 * so no built positions need to be kept.
 */
#include "editor/InputRowLayout.h"

#include <algorithm>
#include <numeric>

#include "editor/Arduino_DragHandeler.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;

Vec2 size_of(const SceneObject& object) { return ui::rect_of(object).size_delta(); }
Vec2 position_of(const SceneObject& object) { return ui::rect_of(object).anchored_position(); }

void move(const SceneObject& object, Vec2 by) {
    if (by == Vec2{}) return;
    auto& rect = ui::rect_of(object);
    rect.set_anchored_position(rect.anchored_position() + by);
}

void grow(const SceneObject& object, Vec2 by) {
    if (by == Vec2{}) return;
    auto& rect = ui::rect_of(object);
    rect.set_size_delta(rect.size_delta() + by);
}

Vec2 at_least_zero(Vec2 v) { return {std::max(v.x, 0.0f), std::max(v.y, 0.0f)}; }

// These three types are the slots that are no inputs on the row; TYPE_10 is the next-block slot.
bool is_input(SlotType type) {
    return type != SlotType::TYPE_10 && type != SlotType::TYPE_11 && type != SlotType::TYPE_12;
}

// The block a slot holds is its child 1.
SceneObject* held_block(const engine::Ref<SceneObject>& slot) {
    return slot && slot->child_count() > 1 ? &slot->child(1) : nullptr;
}

// A drop hangs a block from its slot's top-left corner; centred on the input, it reaches as far
// above the input as below it.
Vec2 centred_in(const SceneObject& held, Vec2 empty_size) { return {0, (empty_size.y - size_of(held).y) / 2}; }

// What a plugged block takes on the row: itself and the button beside it that opens its panel,
// which must stay clear of what follows.
Vec2 room_taken(const SceneObject& held) {
    // With a block 100 wide and a button anchored at its right edge reaching 40 beyond it, the
    // room is 1 * 100 + 40 = 140. A button that ends inside the block adds nothing.
    const Vec2 size = size_of(held);
    const SceneObject* button = held.find_child("Expand_Button");
    if (!button) return size;
    const auto& rect = ui::rect_of(*button);
    return {std::max(size.x, rect.anchor_max().x * size.x + rect.offset_max().x), size.y};
}

// How much more room than the empty input a plugged block takes.
Vec2 excess_of(const SceneObject* held, Vec2 empty_size) {
    // A plugged block smaller than the empty input counts as zero, so a row never shrinks below
    // its built size.
    return held ? at_least_zero(room_taken(*held) - empty_size) : Vec2{};
}

}  // namespace

// Has to run while the inputs are empty and nothing has moved, since the sizes and positions read
// here become the reference for every later pass.
void InputRowLayout::remember(SceneObject& block, Vec2 spare_room) {
    std::vector<Input> inputs;
    std::vector<const SceneObject*> rows;
    SceneObject* next_slot = nullptr;
    for (Drop_Slot* slot : block.get_components_in_children<Drop_Slot>(true)) {
        // Slots of other blocks found further down belong to those blocks.
        if (slot->Parent.get() != &block) continue;
        SceneObject& object = slot->object();
        if (!is_input(slot->slotType)) {
            if (slot->slotType == SlotType::TYPE_10 && object.parent() == &block) next_slot = &object;
            continue;
        }
        // An input stands on the row as the object it and its empty look share.
        rows.push_back(object.parent() == &block ? &object : object.parent());
        inputs.push_back({&object, size_of(object), {}});
    }
    if (inputs.empty()) return;

    auto& layout = block.add_component<InputRowLayout>();
    layout.spare_room_ = spare_room;
    layout.next_slot_ = next_slot;
    const float block_width = size_of(block).x;
    for (SceneObject* child : block.children()) {
        // The next-block slot is no part of the row: apply moves it down by the full growth and
        // widens it.
        if (child == next_slot) continue;
        const float x = position_of(*child).x;
        Part part{child};
        // A part starting at or past the block's right edge stands beside it. Otherwise the inputs
        // that end at or before its left edge are counted: with inputs from 40 to 90 and from 120
        // to 170, a label at 100 counts one and a part at 180 counts two. An input never counts
        // itself.
        part.beside = x >= block_width;
        if (!part.beside)
            for (const SceneObject* row : rows)
                if (position_of(*row).x + size_of(*row).x <= x) ++part.after_inputs;
        layout.parts_.push_back(std::move(part));
    }
    layout.inputs_ = std::move(inputs);
}

// Reads the present size of the held blocks, so a block nested in an input has to be laid out
// before the one that holds it.
void InputRowLayout::lay_out(SceneObject& block) {
    auto* layout = block.get_component<InputRowLayout>();
    if (!layout) return;
    const bool as_shown = std::all_of(layout->inputs_.begin(), layout->inputs_.end(), [](const Input& input) {
        const SceneObject* held = held_block(input.slot);
        // A block dropped again where it was is back at the slot's corner.
        return input.excess == excess_of(held, input.empty_size) &&
               (!held || position_of(*held) == centred_in(*held, input.empty_size));
    });
    if (!as_shown) layout->apply(block, layout->plugged_excess());
}

std::vector<Vec2> InputRowLayout::shown_excess() const {
    std::vector<Vec2> excess;
    excess.reserve(inputs_.size());
    for (const Input& input : inputs_) excess.push_back(input.excess);
    return excess;
}

std::vector<Vec2> InputRowLayout::plugged_excess() const {
    std::vector<Vec2> excess;
    excess.reserve(inputs_.size());
    for (const Input& input : inputs_) excess.push_back(excess_of(held_block(input.slot), input.empty_size));
    return excess;
}

// Widths add up along the row, while only the tallest excess counts for the height. Excesses of
// (30, 10) and (12, 4) with spare room (20, 0) make the block 22 wider and 10 taller.
InputRowLayout::Growth InputRowLayout::growth_of(const std::vector<Vec2>& excess) const {
    Growth growth;
    float tallest = 0;
    for (Vec2 e : excess) {
        growth.widenings.push_back(e.x);
        tallest = std::max(tallest, e.y);
    }
    const float widening = std::accumulate(growth.widenings.begin(), growth.widenings.end(), 0.0f);
    growth.block = at_least_zero(Vec2{widening, tallest} - spare_room_);
    return growth;
}

Vec2 InputRowLayout::shift_of(const Part& part, const Growth& growth) const {
    // The row stays in the middle of a taller face.
    const float down = growth.block.y / 2;
    if (part.beside) return {growth.block.x, down};
    const auto first = growth.widenings.begin();
    // With widenings 30 and 12, a part after one input moves 30 and a part after both moves 42,
    // even where spare room keeps the block itself from widening that much.
    return {std::accumulate(first, first + static_cast<std::ptrdiff_t>(part.after_inputs), 0.0f), down};
}

void InputRowLayout::apply(SceneObject& block, const std::vector<Vec2>& excess) {
    // The old growth comes from the stored excess, so it must be taken before the loop at the end
    // overwrites that.
    const Growth before = growth_of(shown_excess());
    const Growth after = growth_of(excess);
    for (const Part& part : parts_)
        if (const SceneObject* object = part.object.get())
            move(*object, shift_of(part, after) - shift_of(part, before));
    // Negative when a block was unplugged, which shrinks the block again by what it had grown.
    const Vec2 by = after.block - before.block;
    grow(block, by);
    if (const SceneObject* next = next_slot_.get()) {
        move(*next, {0, by.y});
        grow(*next, {by.x, 0});
    }
    if (by != Vec2{}) Arduino_DragHandeler::fit_head_box(block);

    // Excess is stored once the parts have moved, so it matches what is on screen; held blocks are
    // centred even if the growth stayed the same.
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        inputs_[i].excess = excess[i];
        if (const SceneObject* held = held_block(inputs_[i].slot))
            ui::rect_of(*held).set_anchored_position(centred_in(*held, inputs_[i].empty_size));
    }
}

// The object is not moved here: later passes add only changes from the present growth, so its
// current place has to include that growth already.
void InputRowLayout::place_beside(SceneObject& object) {
    // Parts released since (an earlier panel) leave the list.
    std::erase_if(parts_, [](const Part& part) { return !part.object; });
    Part part{&object};
    part.beside = true;
    parts_.push_back(std::move(part));
}

// Sizes and shown excess hold for the copy as they are; only the references must point to its own
// objects.
void InputRowLayout::remap_references(const engine::CloneMap& map) {
    for (Input& input : inputs_) input.slot = map.map(input.slot);
    for (Part& part : parts_) part.object = map.map(part.object);
    next_slot_ = map.map(next_slot_);
}
