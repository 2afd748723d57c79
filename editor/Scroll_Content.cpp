/*
 * Moves, zooms and sizes the canvas that holds the program's blocks, inside the view that scrolls
 * it. Zooming changes the scale and takes the current size as the starting size, the floor below
 * which Calculate_Content_Size does not shrink the canvas. Resetting the zoom and Show_Whole
 * measure screen rectangles after a layout refresh, then convert the distance from pixels to the
 * units the canvas is moved in. The raycast switches walk the tree of blocks and slots to turn the
 * blocks' images on or off as pointer targets.
 */
#include "editor/Scroll_Content.h"

#include <algorithm>

#include "foundation/state/Functions.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Ui.h"

namespace {

// Whether everything from the block down to its slot is switched on.
bool shown_down_to(const engine::SceneObject& slot, const engine::SceneObject& block) {
    // The block's own switch is not looked at; the walk stops just below it.
    for (const engine::SceneObject* at = &slot; at && at != &block; at = at->parent())
        if (!at->active_self()) return false;
    return true;
}

// Recurses through plain children and, for blocks, through their slots. Switched-off children are
// skipped with all they hold, so their images keep the setting they had.
void set_targets_below(engine::SceneObject& object, bool on) {
    for (std::size_t i = 0; i < object.child_count(); ++i) {
        engine::SceneObject& child = object.child(i);
        if (!child.active_self()) continue;
        if (child.compare_tag("BlockF") || child.compare_tag("BlockM"))
            if (auto* image = child.get_component<engine::ui::Image>()) image->set_raycast_target(on);
        // Below a block, blocks hang only in its slots: its panels and pictures need no visit.
        const Block_ID* id = child.get_component<Block_ID>();
        if (!id) {
            set_targets_below(child, on);
            continue;
        }
        for (const auto& slot : id->Slots)
            if (slot && shown_down_to(slot->object(), child)) set_targets_below(slot->object(), on);
    }
}

engine::ui::ScrollRect* scroll_view_of(const engine::SceneObject& canvas) {
    // The scroll view is expected two levels up, above the viewport; at any other depth the result
    // is null and the scrolling switches do nothing.
    engine::SceneObject* viewport = canvas.parent();
    engine::SceneObject* view = viewport ? viewport->parent() : nullptr;
    return view ? view->get_component<engine::ui::ScrollRect>() : nullptr;
}

}  // namespace

void Scroll_Content::on_startup() {
    this_Rect = engine::ui::rect_transform(object());
    if (this_Rect) this_Rect->set_anchored_position(original_position);
}

void Scroll_Content::set_blocks_raycast_target(bool on) { set_targets_below(object(), on); }
void Scroll_Content::Disable_Blocks_Raycast_Target() { set_blocks_raycast_target(false); }
void Scroll_Content::Enable_Blocks_Raycast_Target() { set_blocks_raycast_target(true); }

void Scroll_Content::record_starting_size() {
    // The size may already include growth from Calculate_Content_Size, which then becomes part of
    // the new floor.
    const engine::Vec2 size = this_Rect->size();
    startingWidth = size.x;
    startingHeight = size.y;
}

void Scroll_Content::zoom_by(float step, engine::Vec2 move) {
    const engine::Vec3 scale = transform().local_scale();
    transform().set_local_scale({scale.x + step, scale.y + step, scale.z + step});
    record_starting_size();
    const engine::Vec3 position = transform().local_position();
    transform().set_local_position({position.x + move.x, position.y + move.y, position.z});
}

// Zooming in moves the canvas up and left, zooming out down and right, so the view stays near
// what the child was looking at.
void Scroll_Content::Zoom_In() {
    // The limit is tested before the step, so the scale can end beyond it by less than one step.
    // Zoom_Out works the same way at the lower end.
    if (!this_Rect || transform().local_scale().x >= largest_zoom) return;
    zoom_by(zoom_step, {-40, -40});
}

void Scroll_Content::Zoom_Out() {
    if (!this_Rect || transform().local_scale().x <= smallest_zoom) return;
    zoom_by(-zoom_step, {40, 40});
}

void Scroll_Content::Zoom_Original() {
    if (!this_Rect) return;
    transform().set_local_scale({original_zoom, original_zoom, original_zoom});
    this_Rect->set_size_delta({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    // The canvas has to stand at its original place before the next line measures the blocks,
    // because the returned move is added to that same place.
    this_Rect->set_anchored_position(original_position);
    this_Rect->set_anchored_position(original_position + move_to_show_program());
    const engine::Vec3 position = transform().local_position();
    transform().set_local_position({position.x, position.y, 1});
}

// A program dragged far away comes back: the view's middle shows the middle of the program, or,
// for a program larger than the view, its top-left corner.
engine::Vec2 Scroll_Content::move_to_show_program() const {
    // The canvas must have a parent here, since it is dereferenced without a test.
    const engine::ui::RectTransform* view = engine::ui::rect_transform(*object().parent());
    if (!view) return {};
    // Measured where the reset zoom and place put the blocks.
    engine::ui::refresh_layout();
    bool any = false;
    engine::ui::Rect program;
    for (const Block_ID* block : object().get_components_in_children<Block_ID>()) {
        const engine::ui::Rect at = engine::ui::rect_of(block->object()).screen_rect();
        // The first block replaces the empty rectangle outright; joining with it would pull the
        // origin into the program's bounds.
        program = any ? engine::ui::Rect::from_min_max({std::min(program.x, at.x), std::min(program.y, at.y)},
                                                       {std::max(program.right(), at.right()), std::max(program.bottom(), at.bottom())})
                      : at;
        any = true;
    }
    const engine::ui::Rect shown = view->screen_rect();
    // With no blocks, or a view without width, the canvas stays at its original place; this also
    // keeps the division below from dividing by zero.
    if (!any || shown.width <= 0 || view->rect().width <= 0) return {};
    constexpr float margin = 24;
    const auto along = [](float start, float length, float view_start, float view_length) {
        // In a view from 0 to 1000, a program starting at 300 and 500 long is centred by a move of
        // 250 - 300 = -50. One 980 long does not fit with both margins (1028), so its start goes
        // to 24, a move of -276.
        if (length + 2 * margin > view_length) return view_start + margin - start;
        return view_start + (view_length - length) / 2 - start;
    };
    const engine::Vec2 move{along(program.x, program.width, shown.x, shown.width),
                            along(program.y, program.height, shown.y, shown.height)};
    // Screen pixels to the view's own units, in which the canvas is placed.
    return move * (view->rect().width / shown.width);
}

void Scroll_Content::Change_Anchor_Points_To_Top_Left() {
    if (!this_Rect) return;
    // Read before the anchors change, because a rectangle's size depends on them. With both
    // anchors at one point the size delta is the size itself, so writing it back keeps the canvas
    // as large as it was.
    const engine::Vec2 size = this_Rect->size();
    this_Rect->set_anchors({0, 0}, {0, 0});
    this_Rect->set_size_delta(size);
    startingWidth = size.x;
    startingHeight = size.y;
}

void Scroll_Content::Calculate_Content_Size(bool allow_reposition) {
    if (!this_Rect) return;
    // Starting from 0 means children at negative positions never enlarge the canvas.
    float largest_x = 0, width_there = 0, largest_y = 0;
    for (std::size_t i = 0; i < object().child_count(); ++i) {
        auto* child = engine::ui::rect_transform(object().child(i));
        if (!child) continue;
        const engine::Vec2 at = child->anchored_position();
        // Keeps the width of the child furthest right, the first one on a tie, not the widest
        // child.
        if (at.x > largest_x) {
            largest_x = at.x;
            width_there = child->size().x;
        }
        largest_y = std::max(largest_y, at.y);
    }
    const float zoom = transform().local_scale().x;
    // Leaves one further child's width free on the right: a child 150 wide at 1900 asks for 2200.
    // The height below counts positions alone, without the children's heights.
    const float width = 2 * width_there + largest_x;
    const bool wider = width > startingWidth;
    const bool taller = largest_y > startingHeight;
    this_Rect->set_size_with_current_anchors(engine::ui::Axis::Horizontal, wider ? width : startingWidth);
    this_Rect->set_size_with_current_anchors(engine::ui::Axis::Vertical, taller ? largest_y : startingHeight);
    if (!allow_reposition) return;
    // Shifts the canvas back by its growth as scaled on screen: from 2000 to 2200 at zoom 0.5
    // gives x = -100. An axis that did not grow returns to 0.
    const float x = wider ? (startingWidth - width) * zoom : 0;
    const float y = taller ? -(largest_y - startingHeight) * zoom : 0;
    transform().set_local_position({x, y, 0});
}

void Scroll_Content::Disable_Scrolling() {
    if (auto* view = scroll_view_of(object())) {
        view->set_horizontal(false);
        view->set_vertical(false);
    }
}

void Scroll_Content::Enable_Scrolling() {
    if (auto* view = scroll_view_of(object())) {
        view->set_horizontal(true);
        view->set_vertical(true);
    }
}

// Moves the whole canvas, not the panel, until the panel and its visible tabs lie in the free part
// of the program area. With sideways false the horizontal position stays as it is.
void Scroll_Content::Show_Whole(engine::SceneObject& panel, bool sideways) {
    engine::SceneObject* content = Functions::Instance ? Functions::Instance->Drop_Content_Panel.get() : nullptr;
    engine::SceneObject* area = content ? content->parent() : nullptr;
    if (!area) return;
    engine::ui::refresh_layout();
    // The tabs hang below the panel's own first row.
    engine::ui::Rect shown = engine::ui::rect_of(panel).screen_rect();
    // Tabs can extend the bounds to the right and downwards; the left and top edges stay those of
    // the panel.
    float right = shown.right(), bottom = shown.bottom();
    for (engine::SceneObject* tab : panel.children()) {
        if (!tab->active_self()) continue;
        const engine::ui::Rect r = engine::ui::rect_of(*tab).screen_rect();
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    shown.width = right - shown.x;
    shown.height = bottom - shown.y;
    const engine::ui::Rect room = engine::ui::rect_of(*area).screen_rect();
    // The band of the area between the controls along its top and those along its bottom.
    float room_top = room.y, room_bottom = room.bottom();
    if (const auto* scroll = content->get_component<Scroll_Content>())
        for (const auto& control : scroll->controls_over_area) {
            if (!control || !control->active_in_hierarchy()) continue;
            const engine::ui::Rect over = engine::ui::rect_of(*control).screen_rect();
            // Controls entirely above or below the area take no room from it.
            if (over.bottom() <= room.y || over.y >= room.bottom()) continue;
            // A control's centre decides which edge it narrows: in an area from 0 to 1000, one
            // from 0 to 80 moves the top to 80, and one from 920 to 1000 moves the bottom to 920.
            if (over.center().y < room.center().y) room_top = std::max(room_top, over.bottom());
            else room_bottom = std::min(room_bottom, over.y);
        }
    const auto shift = [](float low, float high, float room_low, float room_high) {
        // In a room from 0 to 1000, a span from 900 to 1300 moves by -300. One from 200 to 1400 is
        // too long, so it moves by -200: its start stays visible and its end runs over.
        if (high > room_high) return std::max(room_low - low, room_high - high);
        if (low < room_low) return room_low - low;
        return 0.0f;
    };
    const float dx = sideways ? shift(shown.x, shown.right(), room.x, room.right()) : 0.0f;
    const float dy = shift(shown.y, shown.bottom(), room_top, room_bottom);
    if (dx == 0 && dy == 0) return;
    // Screen pixels to the program area's own units.
    const engine::ui::Rect own = engine::ui::rect_of(*area).rect();
    // Without a usable width the factor falls back to 1, which avoids a division by zero.
    const float per_pixel = own.width > 0 && room.width > 0 ? own.width / room.width : 1;
    content->transform().translate({dx * per_pixel, dy * per_pixel, 0});
}
