/*
 * Carries one block through a drag, from pick-up to drop. Begin_Drag frees the block from its
 * slot, arms the boxes of the slots it could reach and lifts it to a shallow parent; Start_Drag
 * then shifts it by the pointer's movement. Meanwhile the overlap callbacks keep slot_Parent and
 * allow_drop_on_slot current, and CheckDrop reads those two to choose one of four drop routines.
 * common_tail follows whichever was chosen, disarms the slots and raises the script generation.
 * The hover and drop steps do nothing while dragged is empty, so pick-up has to come first.
 */
#include "editor/Arduino_DragHandeler.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Ui.h"
#include "link/Manager.h"

#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/CanvasBlocks.h"
#include "editor/Commands_Inventory.h"
#include "editor/CustomSortingOrder.h"
#include "editor/CustomStandaloneInputModule.h"
#include "editor/Drop_Slot.h"
#include "editor/Duplicate_Blocks.h"
#include "editor/Find_Keyboard.h"
#include "editor/Inventory_Blocks.h"
#include "editor/MultiField.h"
#include "editor/Scroll_Content.h"
#include "editor/Start_Flow_Arduino.h"
#include "editor/ProgramTree.h"

namespace {

using engine::SceneObject;
namespace ui = engine::ui;
using K = Flowcontrols;

// These paths must match the object names in the scene; CheckDrop also relies on the last name,
// Drop_Content, to recognise the canvas.
constexpr const char* kCanvasPath = "Drop_Panel/Viewport/Drop_Content";
constexpr const char* kViewportPath = "Drop_Panel/Viewport";

// Returns null when there is no current event system, so callers test the result before asking
// about buttons.
const ui::InputState* input_state() {
    auto* events = ui::EventSystem::current_or_null();
    return events ? &events->input() : nullptr;
}

// Right-button activity on desktop systems: it went down, went up or is held this frame.
bool right_button_activity() {
    const ui::InputState* input = input_state();
    if (!input) return false;
    const auto right = ui::PointerButton::Right;
    return input->button_went_down(right) || input->button_went_up(right) || input->button_held(right);
}

bool left_button_went_down() {
    const ui::InputState* input = input_state();
    return input && input->button_went_down(ui::PointerButton::Left);
}

// Moves a block (its pivot is its top-left corner) under a shallow parent of the canvas's scale,
// where it was on screen. The screen corners come from the
// last layout pass: working a deep block's place out again, up a long chain of parents, is dear.
void move_keeping_place(SceneObject& block, SceneObject& parent) {
    ui::refresh_layout();
    // The corner is read before the parent changes, because set_parent with false does not hold
    // the block's place on screen. Writing it back comes last, once the new parent and scale are
    // set.
    const engine::Vec2 at = ui::rect_of(block).screen_rect().min();
    block.set_parent(&parent, false);
    block.transform().set_local_scale({1, 1, 1});
    block.transform().set_world_position({at.x, at.y, 0});
}

// A slot's child 0 belongs to the slot itself and a held block is child 1, so a slot with one
// child or none counts as empty.
SceneObject* held_block(const SceneObject& slot) { return slot.child_count() > 1 ? &slot.child(1) : nullptr; }

// Null means that nothing can follow this block: it has no Block_ID or no slot of type 10. The
// drop code uses this to decide whether a displaced block can be hung below.
SceneObject* next_slot_of(const SceneObject& block) {
    const auto* id = block.get_component<Block_ID>();
    return id ? ProgramTree::Return_Slot(*id, SlotType::TYPE_10) : nullptr;
}

// These kinds head their own chains and rest directly on the canvas, which is why CheckDrop treats
// them apart from ordinary blocks.
bool is_root_kind(K kind) { return kind == K::Function || kind == K::InitVar || kind == K::Setup; }

void relink() {
    if (Functions::Instance) ProgramTree::Set_Relationship(*Functions::Instance);
}

void request_layout() {
    if (Start_Flow_Arduino::instance) Start_Flow_Arduino::instance->Check_For_Loops();
}

Scroll_Content* canvas_component(SceneObject* canvas) {
    return canvas ? canvas->get_component<Scroll_Content>() : nullptr;
}

// The full-screen panel that keeps other fingers off the editor during a drag.
void show_multitouch_panel(bool on) {
    ui::CanvasGroup* panel = Inventory::Instance ? Inventory::Instance->Multitouch_Panel.get() : nullptr;
    if (!panel) return;
    panel->set_alpha(on ? 1 : 0);
    // The panel never reacts to input itself; blocking raycasts is enough to keep touches from
    // what lies under it.
    panel->set_interactable(false);
    panel->set_blocks_raycasts(on);
}

// The bin stands out while a block is dragged.
void show_recycle_bin(SceneObject* bin, bool on) {
    if (!bin) return;
    if (auto* group = bin->get_component<ui::CanvasGroup>()) group->set_alpha(on ? 1.0f : 0.5f);
}

void enable_group(SceneObject& object) {
    if (auto* group = object.get_component<ui::CanvasGroup>()) {
        group->set_interactable(true);
        group->set_blocks_raycasts(true);
    }
}

void light_slot(SceneObject& slot, bool on) {
    if (auto* drop = slot.get_component<Drop_Slot>()) drop->light(on);
}

// Whether the slots in an object could take a drop by what it and the objects above it are: all
// of them active, none of them a function definition hidden from its call.
struct Reach {
    // The defaults are neutral: combining them with another reach changes nothing, so they serve
    // for a block with nothing above it.
    bool active = true;
    bool hidden = false;
};

// The reach of object, from that of a known object above it: only the objects between are read.
// Without one (or if it is not above), everything up to the top is.
Reach reach_of(const SceneObject& object, const SceneObject* above, Reach above_reach) {
    Reach reach;
    for (const SceneObject* at = &object; at; at = at->parent()) {
        // The known object is recognised before its own flags are read, since above_reach already
        // covers it and everything higher. If object is itself the known one, the result is simply
        // above_reach.
        if (at == above) return {reach.active && above_reach.active, reach.hidden || above_reach.hidden};
        reach.active = reach.active && at->active_self();
        // Both conditions are needed: a group that is transparent but still blocks raycasts does
        // not count as hidden.
        if (const auto* group = at->get_component<ui::CanvasGroup>(); group && group->alpha() == 0 && !group->blocks_raycasts())
            reach.hidden = true;
    }
    // The walk reached the top without meeting the known object, so above_reach plays no part in
    // this answer.
    return reach;
}

// Only name is lowered, so the searched text must be given in lower case. The lambda takes an
// unsigned char because tolower is undefined for negative values.
bool lower_contains(const std::string& name, std::string_view what) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(what) != std::string::npos;
}

}  // namespace

// ---- start ------------------------------------------------------------------------------------

bool Arduino_DragHandeler::mobile_mode() { return Manager::Instance && Manager::Instance->isTouchScreen; }

// Limits the block's trigger box to its top-left part, so overlaps are judged by the head and not
// by the whole body. A statement of 1000 by 120 gets a head of 500 by 80; a value block of that
// size gets 320 by 80.
void Arduino_DragHandeler::fit_head_box(SceneObject& block) {
    auto* box = block.get_component<ui::TriggerBox>();
    if (!box) return;
    const engine::Vec2 size = ui::rect_of(block).size_delta();
    // A value block's head stays clear of the second input of a comparison when it is dropped on
    // the first, however wide its face is.
    const auto* record = block.get_component<Arduino_Element>();
    const bool value = record && record->block_type == Block_Type::Slottable;
    const engine::Vec2 head{value ? std::min(size.x / 2, 320.0f) : size.x / 2, std::min(size.y, 80.0f)};
    box->set_size(head);
    // The offset runs from the block's centre to the head's centre and lines up their top-left
    // corners. For a size of 1000 by 120 and a head of 500 by 80 it is (-500 + 250, -60 + 40),
    // that is (-250, -20).
    box->set_offset({-size.x / 2 + head.x / 2, -size.y / 2 + head.y / 2});
}

void Arduino_DragHandeler::on_startup() {
    my_slots.clear();
    for (auto* slot : object().get_components_in_children<Drop_Slot>()) my_slots.emplace_back(slot);
    my_Custom_Sorting_Order = get_component<CustomSortingOrder>();
}

// Gathers the scene objects that the drag needs, by name and by child position. The palette test
// comes before the buttons are set, because their first state depends on it.
void Arduino_DragHandeler::on_first_frame() {
    const std::string& name = object().name();
    block_ID_script = get_component<Block_ID>();
    // The palette cell is found by template name, the part before '#': "Led-Block#12" looks up
    // "Led-Block". A name without '#' is used whole, since find then returns npos and substr takes
    // everything.
    if (auto* registry = Commands_Inventory::Instance)
        if (auto* cell = registry->cell_for(name.substr(0, name.find('#')))) startParent = &cell->object();
    Selected_Item_Parent = SceneObject::find("Selected_Item_Parent", true);
    Scroll_Content = SceneObject::find(kCanvasPath, true);
    Scroll_ViewPort = SceneObject::find(kViewportPath, true);
    // This is where drop_elsewhere puts the block back, so it is kept before any drag can change
    // the parent.
    Initial_Parent = object().parent();
    set_picture_target(true);
    if (Scroll_ViewPort && Scroll_ViewPort->parent()) {
        SceneObject& view = *Scroll_ViewPort->parent();
        // The bin is taken to be the last child of the viewport's parent; adding an object after
        // it there would make that object the bin.
        if (view.child_count() > 0) bin = &view.child(view.child_count() - 1);
    }
    // Children 2 and 3 are used only if they carry a Button, so a picture in the same position is
    // left alone and the search by name below takes over.
    if (object().child_count() > 3) {
        if (object().child(2).get_component<ui::Button>()) expand_btn = &object().child(2);
        if (object().child(3).get_component<ui::Button>()) shrink_btn = &object().child(3);
    }
    // Shaped blocks keep children 2 and 3 for their pictures and carry the buttons after them.
    if (!expand_btn) expand_btn = object().find_child("Expand_Button");
    if (!shrink_btn) shrink_btn = object().find_child("Shrink_Button");
    if (SceneObject* parent = object().parent()) {
        inInventory = parent->get_component<Inventory_Blocks>() != nullptr;
        // In the palette both arguments are false and both buttons stay hidden. Elsewhere the
        // shrink button is shown and the expand action runs, so the block starts opened.
        Toggle_Expand_Shrink_Buttons(false, !inInventory);
    }
    if (auto* record = get_component<Arduino_Element>()) Flowcontrol = record->Flowcontrol;
}

// Showing one button runs the other's click action, because the visible button offers the way back
// from the current state. With (false, true), the expand button is hidden and clicked, which opens
// the block, and the shrink button appears. With (false, false) nothing is clicked.
void Arduino_DragHandeler::Toggle_Expand_Shrink_Buttons(bool expand, bool shrink) {
    const auto click = [](SceneObject& o) {
        if (auto* button = o.get_component<ui::Button>()) button->on_click.invoke();
    };
    if (expand_btn) {
        expand_btn->set_active(expand);
        if (shrink) click(*expand_btn);
    }
    if (shrink_btn) {
        shrink_btn->set_active(shrink);
        if (expand) click(*shrink_btn);
    }
}

void Arduino_DragHandeler::open_panel_of_new_block() {
    // This request is made ahead of the expand click that the next call sends.
    if (auto* id = get_component<Block_ID>()) id->show_whole_when_open();
    Toggle_Expand_Shrink_Buttons(false, true);
}

// ---- small helpers ----------------------------------------------------------------------------

bool Arduino_DragHandeler::parent_is_canvas() const { return object().parent() && object().parent() == canvas(); }

void Arduino_DragHandeler::set_draw_order(int order) {
    if (my_Custom_Sorting_Order) my_Custom_Sorting_Order->Set_SortingOrder(order);
}

void Arduino_DragHandeler::set_alpha(float alpha) {
    if (auto* group = get_component<ui::CanvasGroup>()) group->set_alpha(alpha);
}

void Arduino_DragHandeler::set_picture_target(bool on) {
    if (auto* image = get_component<ui::Image>()) image->set_raycast_target(on);
}

void Arduino_DragHandeler::show_slot_indicator(bool on) {
    if (slotIndicator) slotIndicator->set_active(on);
}

// Keeps the dragged block from meeting its own slots. Begin_Drag turns the block's own box on
// again afterwards.
void Arduino_DragHandeler::Disable_Children_Box_Collider() {
    for (auto* box : object().get_components_in_children<ui::TriggerBox>(true)) box->set_enabled(false);
}

// Only the slots a drop could reach take part in the overlap checks, and only during a drag:
// those in view on the canvas that take this block's tag and are not full, and the bin. At rest
// no box is checked, so a large program costs nothing while nobody drags.
void Arduino_DragHandeler::arm_slots() {
    // Starting from an empty list keeps a repeated call from leaving boxes enabled that are no
    // longer wanted.
    disarm_slots();
    if (!Start_Flow_Arduino::instance || !Scroll_ViewPort) return;
    // Screen places from one layout pass, instead of each slot's worked out up its chain.
    ui::refresh_layout();
    const ui::Rect view = ui::rect_of(*Scroll_ViewPort).screen_rect();
    const std::string& tag = object().tag();
    // The walk below relies on the layout of this list: each entry holds the index of the block
    // above it, and end is the index just past everything beneath it.
    const std::vector<TreeBlock> blocks = block_tree_under(Start_Flow_Arduino::instance->object());
    // Each block's reach comes from that of the block it hangs under. It is worked out only for
    // the blocks with a slot in view and the blocks above them, each once: most lie out of view.
    std::vector<std::optional<Reach>> reaches(blocks.size());
    std::vector<std::size_t> unknown;
    // Climbs from the wanted block to the nearest one already worked out, then fills in from the
    // top down. If block 0 is known and 3 hangs under 2 under 1, the list becomes 3, 2, 1 and is
    // filled as 1, 2, 3, so the reach above is there whenever it is needed.
    const auto reach_at = [&](std::size_t at) {
        unknown.clear();
        for (std::size_t i = at; i != TreeBlock::none && !reaches[i]; i = blocks[i].above) unknown.push_back(i);
        for (auto it = unknown.rbegin(); it != unknown.rend(); ++it) {
            const TreeBlock& block = blocks[*it];
            const bool on_top = block.above == TreeBlock::none;
            reaches[*it] = reach_of(block.record->object(), on_top ? nullptr : &blocks[block.above].record->object(),
                                    on_top ? Reach{} : *reaches[block.above]);
        }
        return *reaches[at];
    };
    for (std::size_t at = 0; at < blocks.size();) {
        const TreeBlock& block = blocks[at];
        SceneObject& block_object = block.record->object();
        // This block's own slots, and those of everything under it, hold nothing it could drop into.
        if (&block_object == &object()) {
            // Jumping to end passes over the whole subtree at once: for a block at 4 whose end is
            // 9, the next one looked at is 9.
            at = block.end;
            continue;
        }
        for (const auto& slot_ref : block.record->block_ID_script->Slots) {
            Drop_Slot* slot = slot_ref.get();
            // Most slots of a large program lie out of view: that is asked first.
            if (!slot || slot->isFull || !ui::rect_of(slot->object()).screen_rect().overlaps(view)) continue;
            // The tag test comes before the reach, which may have to climb through several blocks.
            if (!slot->Check_For_Allowed_Slots(tag)) continue;
            // Only the objects between the slot and its block are read here; reach_at supplies
            // everything from the block upward.
            const Reach reach = reach_of(slot->object(), &block_object, reach_at(at));
            if (!reach.active || reach.hidden) continue;
            auto* box = slot->get_component<ui::TriggerBox>();
            if (!box) continue;
            box->set_enabled(true);
            // Remembered so that disarm_slots can switch off exactly the boxes enabled here
            // without walking the program again.
            armed_boxes.emplace_back(box);
        }
        ++at;
    }
}

// A box may have gone away with its object during the drag, so each reference is tested before
// use.
void Arduino_DragHandeler::disarm_slots() {
    for (auto& box : armed_boxes)
        if (box) box->set_enabled(false);
    armed_boxes.clear();
}

// ---- pointer events ---------------------------------------------------------------------------

void Arduino_DragHandeler::OnPointerDown(const ui::PointerEvent&) {
    const ui::InputState* input = input_state();
    if (input && input->button_went_down(ui::PointerButton::Right)) {
        // The selection is stored before the panel opens. The argument below is true for the two
        // kinds whose presence in the program is tracked by a flag in Functions.
        Duplicate_Blocks::Selected_Block = &object();
        if (Duplicate_Blocks::instance)
            Duplicate_Blocks::instance->Show_Panel(Flowcontrol == K::Setup || Flowcontrol == K::LWX_Line_Follow);
    }
    // On a desktop the block follows the pointer frame by frame, so a left press during a drag
    // puts it down. Without pointer data the drag goes on.
    if (left_button_went_down() && isdragging)
        if (const auto* pointer = CustomStandaloneInputModule::GetPointerData()) OnEndDrag(*pointer);
}

void Arduino_DragHandeler::OnPointerClick(const ui::PointerEvent& event) {
    // The right button opens the context panel (on pointer down) and nothing else.
    if (event.button != ui::PointerButton::Left) return;
    // Palette blocks do not open on a click, nor do blocks that lack either of the two buttons.
    if (inInventory || !expand_btn || !shrink_btn) return;
    // Each button is given the opposite of its present state, so a click swaps them and
    // Toggle_Expand_Shrink_Buttons runs the matching action.
    Toggle_Expand_Shrink_Buttons(!expand_btn->active_self(), !shrink_btn->active_self());
}

void Arduino_DragHandeler::OnBeginDrag(const ui::PointerEvent&) {
    // The Start block heads the program; it is never picked up.
    if (right_button_activity() || Flowcontrol == K::Start) return;
    show_multitouch_panel(true);
    show_recycle_bin(bin.get(), true);
    Begin_Drag();
}

// Moves the block in touch mode only. On a desktop on_frame does that, and moving it in both
// places would apply the same delta twice.
void Arduino_DragHandeler::OnDrag(const ui::PointerEvent& event) {
    if (!mobile_mode() || right_button_activity() || !dragged) return;
    Start_Drag(event);
}

// isdragging is cleared first, so on_frame stops moving the block and pauses itself. A further end
// event after a drop that cleared dragged is stopped by CheckEndDrag.
void Arduino_DragHandeler::OnEndDrag(const ui::PointerEvent&) {
    if (right_button_activity()) return;
    isdragging = false;
    show_slot_indicator(false);
    show_multitouch_panel(false);
    CheckEndDrag();
}

void Arduino_DragHandeler::on_frame() {
    // A block at rest leaves the frame hook until it is picked up.
    if (!isdragging) {
        pause_hook(engine::RepeatingHook::Frame);
        return;
    }
    if (mobile_mode()) return;
    const ui::PointerEvent* pointer = CustomStandaloneInputModule::GetPointerData();
    if (!pointer) return;
    Start_Drag(*pointer);
    const ui::InputState* input = input_state();
    // A left press or a second finger ends the drag. isdragging is asked again because the state
    // may have changed since the top of the method.
    if (isdragging && input && (input->button_went_down(ui::PointerButton::Left) || input->touch_count() > 1))
        OnEndDrag(*pointer);
}

// ---- pick-up and move -------------------------------------------------------------------------

void Arduino_DragHandeler::Begin_Drag() {
    SceneObject& self = object();
    SceneObject* parent = self.parent();
    // Gives the old slot back before the block leaves it. isFull has to be cleared ahead of
    // arm_slots, which passes over full slots; otherwise the block could not be dropped back where
    // it came from. The parent is checked for a Drop_Slot because a root block can be snapped
    // while lying on the canvas.
    if (snapped && parent)
        if (auto* slot = parent->get_component<Drop_Slot>()) {
            slot->isFull = false;
            if (auto* row = MultiField::row_of(*slot)) row->SetIgnoreLayout(false);
            if (slot->white_slot_image) slot->white_slot_image->object().set_active(true);
        }

    Inventory_Blocks::number_block(self);

    if (auto* content = canvas_component(canvas())) content->Disable_Blocks_Raycast_Target();
    // The order matters: this switches off the boxes throughout the block, and the next line
    // brings back the one that takes part in the overlap checks.
    Disable_Children_Box_Collider();
    if (auto* box = get_component<ui::TriggerBox>()) box->set_enabled(true);
    arm_slots();

    set_alpha(1);
    // A block from the palette takes the canvas's zoom, so that it is shown at the size it will
    // have after the drop. At a zoom of 0.5 it is drawn at half scale.
    if (!parent_is_canvas() && !snapped && canvas()) {
        const float zoom = canvas()->transform().local_scale().x;
        transform().set_local_scale({zoom, zoom, zoom});
    }

    self.set_active(true);
    dragged = &self;
    itemBeingDragged = &self;
    // Kept for drop_elsewhere, and read before the block is moved to another parent below.
    startPosition = transform().world_position();
    // With its own picture out of the raycasts, hits can reach what lies beneath the block.
    set_picture_target(false);
    show_slot_indicator(true);

    // There are three cases: a block from a slot moves to the canvas at its place on screen, one
    // from the palette goes under Selected_Item_Parent, and one already on the canvas only changes
    // its draw order.
    if (snapped && canvas()) {
        move_keeping_place(self, *canvas());
        set_draw_order(999);
    } else if (!parent_is_canvas()) {
        if (Selected_Item_Parent) self.set_parent(Selected_Item_Parent.get(), true);
        set_draw_order(1001);
    } else {
        set_draw_order(999);
    }

    // Cleared only now because the slot release, the scale and the choice of parent above all read
    // the old value. It must be false during the drag, since on_overlap_continues ignores slots
    // for a snapped block.
    snapped = false;
    request_layout();

    if (auto* record = get_component<Arduino_Element>()) {
        // A lifted block belongs to no chain until the drop routines rebuild the links, so both
        // are cut and its linker is hidden.
        record->my_Child = nullptr;
        record->my_Parent = nullptr;
        if (record->linker) record->linker->set_active(false);
    }
    // Until the drop relinks, no block has a parent, so every WITH line collapses.
    if (Start_Flow_Arduino::instance)
        for (Arduino_Element* record : blocks_under(Start_Flow_Arduino::instance->object())) {
            record->my_Parent = nullptr;
            record->is_in_Middle_Else = false;
            // Each block of the list has its slots at hand: no search of its components.
            if (SceneObject* next = ProgramTree::Return_Slot(*record->block_ID_script, SlotType::TYPE_10))
                record->my_Child = held_block(*next);
            // Called after the links are set, so that the linker is worked out from the state
            // during the drag and not from the one before it.
            record->Set_Linker();
        }
    isdragging = true;
    // on_frame pauses its own hook at rest, so without this call a desktop drag would never move
    // the block.
    resume_hook(engine::RepeatingHook::Frame);
}

// Adds the pointer's movement to the place instead of jumping to the pointer, so the block keeps
// the point at which it was grabbed. At (100, 200) a delta of (5, -3) gives (105, 197); z is left
// alone.
void Arduino_DragHandeler::Start_Drag(const ui::PointerEvent& pointer) {
    const engine::Vec3 at = transform().world_position();
    transform().set_world_position({at.x + pointer.delta.x, at.y + pointer.delta.y, at.z});
    if (!parent_is_canvas()) {
        set_draw_order(1010);
        return;
    }
    // Sorting is overridden so that the block's own order applies while it moves over the other
    // blocks of the canvas.
    if (auto* own = get_component<ui::Canvas>()) own->set_override_sorting(true);
    set_draw_order(60);
}

// ---- hover ------------------------------------------------------------------------------------

void Arduino_DragHandeler::on_overlap_continues(ui::TriggerBox& other_box) {
    // Called again and again while two boxes overlap; the last target accepted here is the one
    // that CheckDrop will use.
    if (!dragged) return;
    SceneObject& other = other_box.object();
    // Blocks still in the palette are no targets, even if the dragged block passes over them.
    if (auto* handler = other.get_component<Arduino_DragHandeler>(); handler && handler->inInventory) return;
    if (auto* group = get_component<ui::CanvasGroup>(); group && group->alpha() == 0) return;
    auto* slot = other.get_component<Drop_Slot>();
    if (!slot) return;
    // The bin accepts any kind of block, so it skips the tag and occupancy tests that slots go
    // through.
    if (other.compare_tag("Bin")) {
        slot_Parent = &other;
    } else {
        if (!slot->Check_For_Allowed_Slots(object().tag()) || slot->isFull || snapped) return;
        // A block with no next-block slot cannot take the place of what an occupied slot holds
        // (the displaced block would have nowhere to go); a forever loop moves it aside.
        if (held_block(other) && !next_slot_of(object()) && Flowcontrol != K::RepeatForever) return;
        // The previous target is darkened first, so that moving straight from one slot to the next
        // does not leave both lit.
        if (slot_Parent && slot_Parent.get() != &other) light_slot(*slot_Parent, false);
        slot_Parent = &other;
        slot->light(true);
    }
    allow_drop_on_slot = true;
}

void Arduino_DragHandeler::on_overlap_ended(ui::TriggerBox& other_box) {
    if (!dragged) return;
    SceneObject& other = other_box.object();
    if (auto* handler = other.get_component<Arduino_DragHandeler>(); handler && handler->inInventory) return;
    if (auto* group = get_component<ui::CanvasGroup>(); group && group->alpha() == 0) return;
    auto* slot = other.get_component<Drop_Slot>();
    if (!slot) return;
    if (other.compare_tag("Bin")) {
        // Leaving the bin matters only while it is the current target; a slot chosen in the
        // meantime stays chosen.
        if (slot_Parent.get() == &other) {
            slot_Parent = nullptr;
            allow_drop_on_slot = false;
        }
        return;
    }
    if (!slot->Check_For_Allowed_Slots(object().tag()) || slot->isFull || !slot_Parent) return;
    // A new slot can be entered before the old one is left. When the target has gone from A to B,
    // the late end event for A must not clear B.
    if (slot_Parent.get() != &other) return;
    if (slot_Parent->child_count() > 0) {
        // A slot whose first child is named "empty" is not darkened through light; its image keeps
        // its colour and gets full opacity.
        if (slot_Parent->child(0).name() != "empty")
            slot->light(false);
        else if (auto* image = other.get_component<ui::Image>())
            image->set_color({image->color().r, image->color().g, image->color().b, 1});
    }
    slot_Parent = nullptr;
    allow_drop_on_slot = false;
}

// ---- drop -------------------------------------------------------------------------------------

int Arduino_DragHandeler::CheckDrop() {
    // A target found by hovering takes precedence, and the raycast below is used only when there
    // is none.
    if (allow_drop_on_slot) {
        if (!slot_Parent) return Elsewhere;
        if (slot_Parent->compare_tag("Bin")) return Bin;
        if (slot_Parent->compare_tag("SlotM") || slot_Parent->compare_tag("SlotF") ||
            slot_Parent->compare_tag("SlotNum"))
            return Slot;
        return Elsewhere;
    }
    auto* events = ui::EventSystem::current_or_null();
    if (!events) return Elsewhere;
    // The cast starts from the block's own position and not from the pointer, so it is the block
    // that has to lie over the canvas.
    const engine::Vec3 at = transform().world_position();
    bool over_canvas = false;
    for (const auto& hit : events->raycast_all({at.x, at.y}))
        if (hit.object && hit.object->name() == "Drop_Content") over_canvas = true;
    if (!over_canvas) return Elsewhere;
    // Root blocks report Slot although there is none: drop_in_slot skips its placing part when
    // slot_Parent is empty and still does the rest, such as marking the block as snapped. They are
    // put under the canvas here because no later step would do it.
    if (is_root_kind(Flowcontrol)) {
        if (canvas()) object().set_parent(canvas(), true);
        return Slot;
    }
    return Canvas;
}

void Arduino_DragHandeler::CheckEndDrag() {
    // An end event without a block in hand has nothing to place and must not run common_tail
    // either.
    if (!dragged) return;
    switch (CheckDrop()) {
        case Canvas: drop_on_canvas(); break;
        case Elsewhere: drop_elsewhere(); break;
        case Bin: drop_in_bin(); break;
        default: drop_in_slot(); break;
    }
    // Runs after all four outcomes, including the early return of drop_elsewhere.
    common_tail();
}

void Arduino_DragHandeler::refill_palette() {
    // A stocked cell has two children, its own first child and the block, so a new block is made
    // only when fewer are left.
    if (!startParent || startParent->child_count() >= 2) return;
    if (auto* cell = startParent->get_component<Inventory_Blocks>()) cell->Instantiate_New_Child();
}

// The Setup block (one per program) is back in the palette.
void Arduino_DragHandeler::one_per_program_returns() {
    if (Functions::Instance) Functions::Instance->Setup_Block_used = false;
    if (!startParent) return;
    startParent->set_active(true);
    // Child 1 of the cell is the block itself; its group has to take input again before it can be
    // picked up.
    if (startParent->child_count() > 1) enable_group(startParent->child(1));
}

void Arduino_DragHandeler::line_follow_returns() {
    if (Functions::Instance) Functions::Instance->LWX_LineFollow_Block_used = false;
    auto* registry = Commands_Inventory::Instance;
    // The cell is looked up by template name and not through startParent, because drop_in_bin also
    // calls this for a block that merely contains a line-follow block and comes from another cell.
    Inventory_Blocks* holder = registry ? registry->cell_for("LWX_LineFollow-Block") : nullptr;
    if (!holder) return;
    holder->object().set_active(true);
    if (holder->object().child_count() > 1) enable_group(holder->object().child(1));
}

void Arduino_DragHandeler::drop_on_canvas() {
    refill_palette();
    snapped = false;
    show_slot_indicator(false);
    if (block_ID_script && block_ID_script->Properties) enable_group(*block_ID_script->Properties);
    auto* record = get_component<Arduino_Element>();
    // Old links are dropped before relink rebuilds them, so a block dropped loose keeps no parent
    // from its former chain.
    if (record) record->my_Child = record->my_Parent = nullptr;
    set_picture_target(true);
    itemBeingDragged = nullptr;
    dragged = nullptr;
    // The new parent is set before relink, so the links are worked out from where the block now
    // lies.
    if (canvas()) object().set_parent(canvas(), true);
    relink();
    if (Flowcontrol == K::Setup) {
        if (Functions::Instance) Functions::Instance->Setup_Block_used = true;
        if (startParent) startParent->set_active(false);
    } else {
        Number_Reset();
    }
    set_draw_order(10);
    if (record && record->my_Parent)
        if (auto* own = get_component<ui::Canvas>()) own->set_override_sorting(false);
    // Opening the panel is for the first drop out of the palette only; clearing the flag keeps
    // later moves from opening it again.
    if (inInventory) {
        open_panel_of_new_block();
        inInventory = false;
    }
}

void Arduino_DragHandeler::drop_elsewhere() {
    // A block lifted from a slot has already been moved to the canvas by Begin_Drag, so it stays
    // where it was let go. Only a block that came from the palette goes on to be sent back.
    if (parent_is_canvas()) return;
    snapped = false;
    show_slot_indicator(false);
    relink();
    set_picture_target(true);
    transform().set_world_position(startPosition);
    itemBeingDragged = nullptr;
    dragged = nullptr;
    if (Initial_Parent) object().set_parent(Initial_Parent.get(), true);
    // The returned block is made invisible; the next Begin_Drag sets its alpha to 1 again.
    if (get_component<ui::CanvasGroup>()) set_alpha(0);
    if (Flowcontrol == K::Setup)
        one_per_program_returns();
    else
        Number_Reset();
    // Marks the block as a palette block again, so that its next drop opens the panel as a first
    // drop does.
    inInventory = true;
}

void Arduino_DragHandeler::drop_in_bin() {
    if (bin)
        if (auto* animator = bin->get_component<ui::PanelAnimator>(); animator && animator->has_state("Bin_Animation"))
            animator->play("Bin_Animation");
    snapped = false;
    // Detached before relink, so that the chain it came from is linked without it.
    object().set_parent(nullptr, true);
    bool line_follow = false;
    // The whole subtree is searched, because a line-follow block thrown away inside a loop must
    // become available in the palette too.
    for (auto* handler : object().get_components_in_children<Arduino_DragHandeler>(true))
        line_follow = line_follow || handler->Flowcontrol == K::LWX_Line_Follow;
    if (line_follow) line_follow_returns();
    // The block lives on until the delayed destruction, so it is moved far out of sight for that
    // time.
    if (itemBeingDragged) itemBeingDragged->transform().set_world_position({3000, 3000, 3000});
    relink();
    // Destruction is put off because common_tail still works on this object after the drop routine
    // returns.
    invoke("Destroy_Item", 0.05, [this] { Destroy_Item(); });
    refill_palette();
    if (Flowcontrol == K::Setup)
        one_per_program_returns();
    else if (Flowcontrol == K::LWX_Line_Follow)
        line_follow_returns();
    else
        Number_Reset();
}

void Arduino_DragHandeler::Destroy_Item() {
    // Another drag may have begun during the delay, so the reference is cleared only if it still
    // names this block.
    if (itemBeingDragged.get() == &object()) itemBeingDragged = nullptr;
    const bool named_root = Flowcontrol == K::Function || Flowcontrol == K::InitVar;
    auto* record = get_component<Arduino_Element>();
    // Removing a definition can change which names clash, so the name check runs while the record
    // still exists.
    if (named_root && record) {
        if (Flowcontrol == K::Function)
            record->Check_If_Same_Function_Name();
        else
            record->Check_If_Same_Variable_Name();
    }
    SceneObject::destroy(object());
}

// Sets a block pushed out of its slot down on the canvas, with its own chain still attached, and
// gives it the state of a loose block: not snapped, slightly transparent and open to clicks.
void Arduino_DragHandeler::place_free(SceneObject& displaced, SceneObject&) {
    if (canvas()) move_keeping_place(displaced, *canvas());
    const engine::Vec3 at = displaced.transform().local_position();
    // 500 left and 500 down, in the canvas's units.
    displaced.transform().set_local_position({at.x - 500, at.y + 500, at.z});
    if (auto* handler = displaced.get_component<Arduino_DragHandeler>()) {
        handler->snapped = false;
        handler->show_slot_indicator(false);
        handler->set_alpha(0.8f);
        handler->set_picture_target(true);
        handler->dragged = nullptr;
    }
    if (auto* record = displaced.get_component<Arduino_Element>()) record->my_Child = record->my_Parent = nullptr;
}

// Puts the dragged chain into the slot and hangs the old content below its last block. If the slot
// held C and the dragged chain is A then B, the result is A, B, C.
void Arduino_DragHandeler::insert_chain(SceneObject& slot, SceneObject& displaced) {
    object().set_parent(&slot, false);
    SceneObject* at = next_slot_of(object());
    while (at) {
        // An empty next slot marks the end of the dragged chain, and that is where the displaced
        // block goes.
        SceneObject* below = held_block(*at);
        if (!below) {
            displaced.set_parent(at, false);
            displaced.transform().set_local_position({0, 0, 0});
            return;
        }
        // Nothing may follow a forever loop, so the walk ends there and the displaced block is set
        // down beside the chain.
        if (lower_contains(below->name(), "repeatforever")) break;
        at = next_slot_of(*below);
    }
    // The chain ends with a block that takes nothing below it: what was in the slot stays in the
    // program as a free chain beside it.
    place_free(displaced, slot);
}

void Arduino_DragHandeler::drop_in_slot() {
    if (inInventory) {
        inInventory = false;
        open_panel_of_new_block();
        if (startParent)
            if (auto* cell = startParent->get_component<Inventory_Blocks>()) cell->Instantiate_New_Child();
    }
    set_picture_target(true);
    itemBeingDragged = nullptr;
    dragged = nullptr;

    if (slot_Parent) {
        SceneObject& slot_object = *slot_Parent;
        auto* slot = slot_object.get_component<Drop_Slot>();
        if (slot) slot->Disable_Slot_Color();
        // Read before the dragged block enters the slot, since held_block goes by child position.
        if (SceneObject* displaced = held_block(slot_object)) {
            if (next_slot_of(object())) {
                insert_chain(slot_object, *displaced);
            } else {
                object().set_parent(&slot_object, false);
                place_free(*displaced, slot_object);
            }
        } else {
            object().set_parent(&slot_object, false);
        }
        // At the slot's own place (its pivot, the top-left corner), in the slot's scale.
        transform().set_local_scale({1, 1, 1});
        // Pivot and anchors are set before the position, because the anchored position is measured
        // from them.
        auto& rect = ui::rect_of(object());
        rect.set_pivot({0, 0});
        rect.set_anchors({0, 0}, {0, 0});
        rect.set_anchored_position({0, 0});
        if (slot) {
            const int type = static_cast<int>(slot->slotType);
            // These two lines undo what Begin_Drag does on release: the row is told to ignore
            // layout again and the white picture of the slot is hidden under the block.
            if (auto* row = MultiField::row_of(*slot)) row->SetIgnoreLayout(true);
            if (slot->white_slot_image) slot->white_slot_image->object().set_active(false);
            if (type != 10 && type != 11 && type != 12)
                if (auto* box = slot_object.get_component<ui::TriggerBox>()) box->set_enabled(false);
        }
        // Forgotten after the drop, so that the next drag does not begin with this slot as its
        // target.
        slot_Parent = nullptr;
    }
    // Also set for root blocks lying on the canvas, so snapped alone does not prove that the
    // parent is a slot.
    snapped = true;
    relink();
    // Has to follow relink, because Assign_Properties returns at once if the record has no parent.
    if (Flowcontrol == K::Number || Flowcontrol == K::Float) Assign_Properties(Flowcontrol);
    if (Flowcontrol == K::Setup) {
        if (Functions::Instance) Functions::Instance->Setup_Block_used = true;
        if (startParent) startParent->set_active(false);
    }
    if (Flowcontrol == K::LWX_Line_Follow && Functions::Instance) Functions::Instance->LWX_LineFollow_Block_used = true;
    set_draw_order(10);
    // A block hanging under another gives up its own sorting, so that it is drawn along with its
    // host.
    if (auto* record = get_component<Arduino_Element>(); record && record->my_Parent)
        if (auto* own = get_component<ui::Canvas>()) own->set_override_sorting(false);
}

void Arduino_DragHandeler::common_tail() {
    // From here on no slot box is checked until the next pick-up arms them again.
    disarm_slots();
    if (auto* own = get_component<ui::TriggerBox>()) own->set_enabled(false);
    if (auto* record = get_component<Arduino_Element>()) {
        // The name checks cover uses as well as definitions, since dropping either can change
        // whether a name matches.
        if (Flowcontrol == K::Function || Flowcontrol == K::FunctionsUse) record->Check_If_Same_Function_Name();
        if (Flowcontrol == K::SetVariable || Flowcontrol == K::Variable || Flowcontrol == K::InitVar)
            record->Check_If_Same_Variable_Name();
    }
    // A loose block is drawn at 0.8 to set it apart from those in a slot. An alpha of 0 is left
    // alone, because that is how drop_elsewhere hides a block returned to the palette.
    if (auto* group = get_component<ui::CanvasGroup>(); !snapped && group && group->alpha() != 0 &&
                                                        !object().compare_tag("Function") &&
                                                        !object().compare_tag("InitVar"))
        group->set_alpha(0.8f);
    set_picture_target(true);
    // Every block is visited, as one drop can fill one slot and leave another empty.
    if (Start_Flow_Arduino::instance)
        for (Arduino_Element* record : blocks_under(Start_Flow_Arduino::instance->object()))
            for (const auto& slot : record->block_ID_script->Slots)
                if (slot && (slot->object().compare_tag("SlotF") || slot->object().compare_tag("SlotNum")))
                    slot->Check_SlotF_for_children();
    show_slot_indicator(false);
    request_layout();
    if (auto* content = canvas_component(canvas())) content->Enable_Blocks_Raycast_Target();
    // Raised after the links, names and slots have been brought up to date, so that the script is
    // generated from the finished state.
    EventManager::Raise_OnGenerateProgram();
    show_recycle_bin(bin.get(), false);
}

// ---- number blocks ----------------------------------------------------------------------------

namespace {

// The field sits at child 1, then child 0 of a number block. The counts are checked first, so a
// block built differently gives null.
ui::InputField* value_field_of(const SceneObject& number_block) {
    if (number_block.child_count() < 2 || number_block.child(1).child_count() < 1) return nullptr;
    return number_block.child(1).child(0).get_component<ui::InputField>();
}

}  // namespace

// Runs the handlers once while the field reads "0", then removes them and restores the text. With
// "7" typed, the old host is given 0 and the block still shows 7; later edits no longer reach that
// host.
void Arduino_DragHandeler::Number_Reset() {
    if (Flowcontrol != K::Number) return;
    ui::InputField* field = value_field_of(object());
    if (!field) return;
    const std::string typed = field->text();
    field->set_text("0");
    field->on_end_edit.invoke("1");
    field->on_end_edit.clear();
    field->set_text(typed);
}

// Ties a number block's field to the block it was dropped into. Without a parent, or for any other
// kind, nothing is changed.
void Arduino_DragHandeler::Assign_Properties(Flowcontrols kind) {
    auto* record = get_component<Arduino_Element>();
    const bool whole = kind == K::Number;
    if ((!whole && kind != K::Float) || !record || !record->my_Parent) return;
    ui::InputField* field = value_field_of(object());
    if (!field) return;
    SceneObject& parent = *record->my_Parent;
    if (auto* keypad = field->get_component<Find_Keyboard>()) keypad->limit = inputfield_limit;
    // A decimal block stays decimal whatever its host takes.
    if (auto* parent_handler = parent.get_component<Arduino_DragHandeler>(); parent_handler && whole)
        field->set_content_type(parent_handler->inputfield_type);
    // Old handlers go first; otherwise each drop would add another one, and former hosts would
    // still receive the number.
    field->on_end_edit.clear();
    // The handler may outlive the blocks it serves, so it holds checked references and tests each
    // one before use.
    engine::Ref<Arduino_Element> number(record);
    engine::Ref<Arduino_Element> host(parent.get_component<Arduino_Element>());
    engine::Ref<ui::InputField> typed(field);
    // The event's text is ignored and the number is read from the field itself, which is why the
    // callers may pass any string.
    field->on_end_edit.add([number, host, typed, whole](const std::string&) {
        if (!typed) return;
        if (number && !whole) number->Set_InputFieldFloat(*typed);
        if (whole) {
            if (number) number->Set_InputFieldNumber(*typed);
            if (host && host->Flowcontrol == K::AnalogRead)
                host->Set_AnalogRead_Value(*typed);
            else if (host && host->Flowcontrol == K::ColorSensor)
                host->Set_ColorSensor_Value(*typed);
        }
        EventManager::Raise_OnGenerateProgram();
    });
    // Runs the new handler straight away, so that record and host take over the number already in
    // the field without waiting for an edit.
    field->on_end_edit.invoke("1");
    field->on_end_edit.invoke("2");
}

// Points the references of a copied block at the copy's own objects. A new reference member that
// leads into the block has to be added here, or the copy would act on the original.
void Arduino_DragHandeler::remap_references(const engine::CloneMap& map) {
    startParent = map.map(startParent);
    slotIndicator = map.map(slotIndicator);
    Initial_Parent = map.map(Initial_Parent);
    bin = map.map(bin);
    for (auto& slot : my_slots) slot = map.map(slot);
    Selected_Item_Parent = map.map(Selected_Item_Parent);
    block_ID_script = map.map(block_ID_script);
    expand_btn = map.map(expand_btn);
    shrink_btn = map.map(shrink_btn);
    my_Custom_Sorting_Order = map.map(my_Custom_Sorting_Order);
    slot_Parent = map.map(slot_Parent);
    Scroll_Content = map.map(Scroll_Content);
    Scroll_ViewPort = map.map(Scroll_ViewPort);
}
