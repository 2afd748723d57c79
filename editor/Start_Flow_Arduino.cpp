/*
 * Sizes and places the blocks of the canvas in one pass over a flat list of the block tree.
 * Walking the list backwards handles contents before their holder, so each rule reads finished
 * sizes from inside and writes its own block's size for the holder to read. The block's shape
 * picks the rule: comparisons grow around their operands, containers around a condition and one or
 * two bodies, wait blocks around a condition. The rules find parts by child index, so they depend
 * on the child order of the block templates.
 */
#include "editor/Start_Flow_Arduino.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TriggerBox.h"
#include "engine/ui/Ui.h"

#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockArt.h"
#include "editor/BlockLook.h"
#include "editor/BlockShape.h"
#include "editor/CanvasBlocks.h"
#include "editor/InputRowLayout.h"

Start_Flow_Arduino* Start_Flow_Arduino::instance = nullptr;

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;

ui::RectTransform& rect(const SceneObject& object) { return ui::rect_of(object); }
Vec2 size_of(const SceneObject& object) { return rect(object).size_delta(); }
void set_size(const SceneObject& object, Vec2 size) { rect(object).set_size_delta(size); }
Vec2 position_of(const SceneObject& object) { return rect(object).anchored_position(); }
void set_position(const SceneObject& object, Vec2 at) { rect(object).set_anchored_position(at); }
void set_y(const SceneObject& object, float y) { set_position(object, {position_of(object).x, y}); }
void move_down(const SceneObject& object, float by) { set_y(object, position_of(object).y + by); }
// Copies a place within the parent, so it fits only two parts with the same parent, as a picture
// and the part it stands behind.
void follow(const SceneObject& follower, const SceneObject& leader) {
    set_position(follower, position_of(leader));
    set_size(follower, size_of(leader));
}
// A size and a place, worked out before either is written.
struct Place {
    Vec2 size;
    Vec2 at;
};
void place_at(const SceneObject& object, const Place& place) {
    set_size(object, place.size);
    set_position(object, place.at);
}
// For a block as a whole; its inner parts go through set_size, which leaves the head box alone.
void set_block_size(SceneObject& block, Vec2 size) {
    set_size(block, size);
    Arduino_DragHandeler::fit_head_box(block);
}

// Null for a missing part, which lets the rules leave a block with an unexpected build untouched
// instead of reading past its children.
SceneObject* child_at(const SceneObject& object, std::size_t index) {
    return index < object.child_count() ? &object.child(index) : nullptr;
}
// The block a slot holds: its child 1.
SceneObject* held_block(const SceneObject* slot) { return slot && slot->child_count() > 1 ? &slot->child(1) : nullptr; }

// Condition sizing of a top bar K whose condition slot CS holds C.
Vec2 condition_size(const SceneObject& condition, const SceneObject& slot, const SceneObject& top_picture,
                    float extra_width) {
    const auto* image = top_picture.get_component<ui::Image>();
    // A bar without a sprite takes its borders from the standard container top, so the sum works
    // either way.
    const ui::Edges borders = image && image->sprite() ? image->sprite()->border : block_picture(BlockPart::ContainerTop).border;
    const Vec2 c = size_of(condition);
    const Vec2 cs = position_of(slot);
    return {c.x + cs.x + borders.right - 65 + extra_width, c.y + cs.y + borders.bottom - 53};
}

// What a body's mouth has to hold. The defaults describe an empty body, and body_height takes a
// height sum of 0 as that sign.
struct Body {
    int count = 0;
    float heights = 0;
    float widest = 0;
    SceneObject* last = nullptr;
};

// The statement blocks of a body that belong to this container (not those of containers inside).
template <class Belongs>
Body body_in(std::span<const TreeBlock> blocks, std::size_t at, const SceneObject* slot, Belongs belongs) {
    Body body;
    if (!slot) return body;
    for (const TreeBlock& element : held_in(blocks, at, *slot)) {
        // Set before the filter, so this is the last block listed in the slot, whether or not it
        // counts towards the sums.
        body.last = &element.record->object();
        if (!belongs(*element.record)) continue;
        ++body.count;
        const Vec2 size = size_of(element.record->object());
        body.heights += size.y;
        body.widest = std::max(body.widest, size.x);
    }
    return body;
}

// Stacked blocks overlap by step, so one step is taken off for each joint. Two blocks of 215 with
// step 49 give 430 - 49 + 132 = 513. An empty mouth falls back to at most 412 and keeps a smaller
// current height.
float body_height(const Body& body, float current, float step) {
    if (body.heights != 0) return body.heights - step * static_cast<float>(body.count - 1) + 132;
    return current >= Start_Flow_Arduino::control_TOP_DOWN_INIT_HEIGHT
               ? Start_Flow_Arduino::control_TOP_DOWN_INIT_HEIGHT
               : current;
}

// A container is as wide as its top bar, or as its widest body block standing in its mouth, so no
// block sticks out past it: it widens with what it holds and shrinks back when that leaves.
float container_width(float top_width, std::initializer_list<const Body*> bodies) {
    float width = top_width;
    for (const Body* body : bodies) width = std::max(width, block_geometry::container_arm_width + body->widest);
    return width;
}

// Variable and "BlockM" blocks lie inside other blocks' rows and would be counted on top of them,
// so they are left out; the rest must name this container as a parent.
bool counts_in_body(const Arduino_Element& element, const SceneObject& container) {
    const SceneObject& o = element.object();
    if (o.compare_tag("BlockM") || o.compare_tag("BlockVar")) return false;
    return element.control_parent == &container || element.if_else_parent == &container;
}

}  // namespace

void Start_Flow_Arduino::on_startup() { instance = this; }

void Start_Flow_Arduino::on_destroy() {
    // Another instance may have taken over by now, and its pointer must survive this one's end.
    if (instance == this) instance = nullptr;
}

void Start_Flow_Arduino::Check_For_Loops() { start_routine(pass_later()); }

engine::Routine Start_Flow_Arduino::pass_later() {
    co_await engine::wait_seconds(0.01);
    lay_out();
}

void Start_Flow_Arduino::lay_out() {
    // The bodies are read from this one list: the pass changes sizes and places, never the tree.
    const std::vector<TreeBlock> blocks = block_tree_under(object());
    // The test comes before the decrement, so index 0 is still visited and an empty list runs no
    // step, though the index is unsigned.
    for (std::size_t at = blocks.size(); at-- > 0;) {
        Arduino_Element& element = *blocks[at].record;
        SceneObject& block = element.object();
        switch (block_shape(element.Flowcontrol)) {
            case BlockShape::Compare: compare_rule(block); break;
            case BlockShape::CBlock: container_rule(blocks, at); break;
            case BlockShape::IfElse: if_else_rule(blocks, at); break;
            case BlockShape::WaitUntil: wait_until_rule(block); break;
            case BlockShape::Plain: InputRowLayout::lay_out(block); break;
        }
    }
    // A separate sweep, so that Set_Linker first runs when all blocks have their new sizes and
    // places.
    for (std::size_t at = blocks.size(); at-- > 0;) blocks[at].record->Set_Linker();
}

void Start_Flow_Arduino::compare_rule(SceneObject& block) {
    SceneObject* left = child_at(block, 0);
    SceneObject* middle = child_at(block, 1);
    SceneObject* right = child_at(block, 2);
    // Each side needs its slot picture as child 0 and its operand slot as child 2, both used
    // below.
    if (!left || !middle || !right || left->child_count() < 3 || right->child_count() < 3) return;
    SceneObject& lo = left->child(2);
    SceneObject& ro = right->child(2);

    // Worked out first and written once: a part set to its empty size and then grown again would
    // count as moved at every pass, and everything inside it with it.
    Place ls{{COMPARE_SLOT_WIDTH, COMPARE_SLOT_HEIGHT}, {COMPARE_LEFT_SLOT_POS_X, 0}};
    Place rs{{COMPARE_SLOT_WIDTH, COMPARE_SLOT_HEIGHT}, {COMPARE_RIGHT_SLOT_POS_X, 0}};
    Place l{{COMPARE_LEFT_RIGHT_WIDTH, COMPARE_IMAGE_HEIGHT}, {COMPARE_LEFT_POS_X, COMPARE_IMAGE_POS_Y}};
    Place m{{COMPARE_MIDDLE_WIDTH, COMPARE_IMAGE_HEIGHT}, {COMPARE_MIDDLE_POS_X, COMPARE_IMAGE_POS_Y}};
    Place r{{COMPARE_LEFT_RIGHT_WIDTH, COMPARE_IMAGE_HEIGHT}, {COMPARE_RIGHT_POS_X, COMPARE_IMAGE_POS_Y}};

    // Fits a side around its plugged block, leaving the slot picture 5 larger than the block both
    // ways. A block of 300 x 160 on the left gives dw = 300 - 192 + 5 = 113 and dh = 160 - 80 + 5
    // = 85: the left part becomes 333 x 205, the middle moves to x 332 and the right to x 523. A
    // block narrower than the slot gives a negative dw and narrows the part.
    const auto grow = [&](const SceneObject& plugged, Place& side, Place& slot_picture, bool bigger, bool is_right) {
        const float dw = size_of(plugged).x - slot_picture.size.x + 5;
        const float dh = size_of(plugged).y - slot_picture.size.y + 5;
        side.size = {side.size.x + dw, bigger ? side.size.y + dh : side.size.y};
        // The y of a part is that of its middle, so half the growth keeps the top edge still: 61 -
        // 60 = 1 before, 103.5 - 102.5 = 1 after.
        if (bigger) side.at.y += dh / 2;
        slot_picture.size = {slot_picture.size.x + dw, slot_picture.size.y + dh};
        slot_picture.at.y = 0;
        const auto grow_tall = [dh](Place& part) {
            part.at.y += dh / 2;
            part.size.y += dh;
        };
        // Nothing stands to the right of the right part, so its growth moves no other part
        // sideways.
        if (is_right) {
            if (bigger) {
                grow_tall(m);
                grow_tall(l);
            }
            return;
        }
        m.at.x += dw;
        r.at.x += dw;
        if (bigger) {
            grow_tall(m);
            grow_tall(r);
        }
    };
    // A filled slot has more children than an empty one, so the counts decide first and the
    // heights only on a tie. Just one side may be the bigger one, since it raises all three parts
    // and a second raise would add to the first. With equal heights the right side wins, hence >=
    // here and < for the left.
    const std::size_t left_count = lo.child_count(), right_count = ro.child_count();
    if (SceneObject* pr = held_block(&ro)) {
        const SceneObject* pl = held_block(&lo);
        const bool bigger =
            left_count == right_count ? (!pl || size_of(*pr).y >= size_of(*pl).y) : left_count < right_count;
        grow(*pr, r, rs, bigger, true);
    }
    if (SceneObject* pl = held_block(&lo)) {
        const SceneObject* pr = held_block(&ro);
        const bool bigger =
            left_count == right_count ? (pr && size_of(*pr).y < size_of(*pl).y) : right_count < left_count;
        grow(*pl, l, ls, bigger, false);
    }
    for (auto [object, place] : {std::pair{&left->child(0), &ls}, std::pair{&right->child(0), &rs}, std::pair{left, &l},
                                 std::pair{middle, &m}, std::pair{right, &r}})
        place_at(*object, *place);
    // The operand slots cover their slot pictures; a plugged block hangs from their top-left.
    for (auto [operand, picture] : {std::pair{&lo, &ls}, std::pair{&ro, &rs}})
        place_at(*operand, {picture->size, {picture->at.x, picture->at.y - picture->size.y / 2}});
    // The three parts stand side by side at one shared height; with both slots empty the block is
    // 220 + 191 + 220 = 631 wide and 120 high.
    set_block_size(block, {l.size.x + m.size.x + r.size.x, l.size.y});
}

void Start_Flow_Arduino::container_rule(std::span<const TreeBlock> blocks, std::size_t at) {
    Arduino_Element& record = *blocks[at].record;
    SceneObject& block = record.object();
    SceneObject* body_picture = child_at(block, 0);
    SceneObject* top_picture = child_at(block, 1);
    SceneObject* top = child_at(block, 2);
    SceneObject* down = child_at(block, 3);
    if (!body_picture || !top_picture || !top || !down) return;
    control_TOP_RIGHT_INIT_WIDTH = control_TOP_DOWN_INIT_WIDTH = top_bar_width(record.Flowcontrol);
    control_TOP_RIGHT_INIT_HEIGHT = 215;

    // The head's size is worked out whole before it is written: the bottom part holds the rest of
    // the program, and a part that changes and changes back counts as moved with all it holds.
    Vec2 head{control_TOP_RIGHT_INIT_WIDTH, control_TOP_RIGHT_INIT_HEIGHT};
    SceneObject* condition_slot = child_at(*top, 1);
    if (SceneObject* condition = held_block(condition_slot)) {
        head = condition_size(*condition, *condition_slot, *top_picture, 300);
        // The picture still has the height of the last pass, so the bottom part moves by the
        // change alone: from 215 to 260 it goes down 45, and by 0 in the next pass. This has to
        // come before the picture is resized below.
        move_down(*down, head.y - size_of(*top_picture).y);
    } else {
        set_y(*down, control_DOWN_DOWN_SLOT_POSITION_Y);
    }
    // Change_control_Top_Down.
    const Body body = body_in(blocks, at, child_at(*top, 0), [&](const Arduino_Element& e) { return counts_in_body(e, block); });
    if (body.last) record.control_last_child = body.last;
    record.control_children = body.count;
    // The condition has set the width so far; a wider body can only raise it.
    head.x = container_width(head.x, {&body});
    set_size(*top, head);
    set_size(*top_picture, head);
    set_size(*down, {head.x, body_height(body, size_of(*down).y, 49)});

    // Copies the bottom part, so it has to wait for that part's final place and size.
    follow(*body_picture, *down);
    // The head and the bottom part overlap by one connector. An empty container without a
    // condition, its mouth at 412, is 215 + 412 - 48 = 579 high.
    set_block_size(block, {head.x, head.y + size_of(*down).y - CONNECTOR_HEIGHT});
}

void Start_Flow_Arduino::if_else_rule(std::span<const TreeBlock> blocks, std::size_t at) {
    Arduino_Element& record = *blocks[at].record;
    SceneObject& block = record.object();
    SceneObject* then_picture = child_at(block, 0);
    SceneObject* else_picture = child_at(block, 1);
    SceneObject* top_picture = child_at(block, 2);
    SceneObject* top = child_at(block, 3);
    SceneObject* middle = child_at(block, 4);
    SceneObject* down = child_at(block, 5);
    if (!then_picture || !else_picture || !top_picture || !top || !middle || !down) return;
    control_TOP_RIGHT_INIT_WIDTH = control_TOP_DOWN_INIT_WIDTH = top_bar_width(record.Flowcontrol);
    control_TOP_RIGHT_INIT_HEIGHT = 215;

    // As for a container, each part is written once with its final place and size; the pictures
    // follow the parts they stand behind, and the bottom part's place follows the middle's.
    Vec2 head{control_TOP_RIGHT_INIT_WIDTH, control_TOP_RIGHT_INIT_HEIGHT};
    SceneObject* condition_slot = child_at(*top, 1);
    if (SceneObject* condition = held_block(condition_slot)) {
        head = condition_size(*condition, *condition_slot, *top_picture, 300);
        // As in container_rule, this needs the picture's old height, so the picture follows its
        // part only at the end.
        move_down(*middle, head.y - size_of(*top_picture).y);
    } else {
        set_position(*middle, {position_of(*down).x, control_DOWN_DOWN_SLOT_POSITION_Y});
    }
    // Change_control_Top_Down_IF_ELSE.
    const Body then_body =
        body_in(blocks, at, child_at(*top, 0), [&](const Arduino_Element& e) { return counts_in_body(e, block); });
    // A block in a container nested in the else body has a control parent and is left out here, as
    // that container's height already includes it.
    const Body else_body = body_in(blocks, at, child_at(*middle, 0), [&](const Arduino_Element& e) {
        return e.if_else_parent == &block && !e.control_parent;
    });
    // Both bodies share one width, so the wider of the two sets it for the whole block.
    const float width = container_width(head.x, {&then_body, &else_body});
    set_size(*top, {width, head.y});
    set_size(*middle, {width, body_height(then_body, size_of(*middle).y, 49)});
    set_size(*down, {width, body_height(else_body, size_of(*down).y, 51)});
    if (then_body.last) record.control_last_child = then_body.last;
    record.control_children = then_body.count + else_body.count;
    // Reads the middle's new place and height, so it must follow both writes. With the middle at
    // 164 and 412 high, the bottom part lands at 164 + 412 - 53 = 523.
    set_y(*down, position_of(*middle).y + size_of(*middle).y - CONNECTOR_HEIGHT - 5);

    follow(*top_picture, *top);
    follow(*then_picture, *middle);
    follow(*else_picture, *down);
    // Takes off both overlaps between the three stacked parts: with two empty bodies at 412, 215 +
    // 412 + 412 - 103 = 936.
    set_block_size(block, {size_of(*middle).x, size_of(*top).y + size_of(*down).y + size_of(*middle).y - 48 - 55});
}

void Start_Flow_Arduino::wait_until_rule(SceneObject& block) {
    SceneObject* top_picture = child_at(block, 1);
    SceneObject* top = child_at(block, 2);
    if (!top_picture || !top) return;
    SceneObject* condition_slot = child_at(*top, 1);
    const SceneObject* condition = held_block(condition_slot);
    // There is no body to hold, so the condition alone sets the size, without the 300 extra a
    // container's bar gets.
    const Vec2 size = condition ? condition_size(*condition, *condition_slot, *top_picture, 0) : Vec2{930, 215};
    set_size(*top_picture, size);
    set_size(*top, size);
    set_block_size(block, size);
}
