#pragma once
// The drag and drop of a block: picking it up from the palette or the canvas with everything
// attached to it, moving it with the pointer, noticing the slot or bin it hovers over, carrying
// out the drop, and after every drop relinking the tree, laying the canvas out and regenerating
// the program. On desktop systems the drag follows the mouse record once a frame; on touch
// screens it follows the drag events.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TriggerBox.h"

#include "foundation/services/Flowcontrols.h"

namespace engine {
class SceneObject;
}
class Block_ID;
class CustomSortingOrder;
class Drop_Slot;

class Arduino_DragHandeler : public engine::Copyable<Arduino_DragHandeler>,
                             public engine::ui::BeginDragHandler,
                             public engine::ui::PointerClickHandler,
                             public engine::ui::DragHandler,
                             public engine::ui::EndDragHandler,
                             public engine::ui::PointerUpHandler,
                             public engine::ui::PointerDownHandler,
                             public engine::ui::OverlapHandler {
public:
    // The drop classes of CheckDrop.
    enum DropClass : int { Canvas = 0, Elsewhere = 1, Bin = 2, Slot = 3 };

    static inline engine::Ref<engine::SceneObject> itemBeingDragged;
    // The slot boxes taking part in the drag under way.
    static inline std::vector<engine::Ref<engine::ui::TriggerBox>> armed_boxes;

    engine::Ref<engine::SceneObject> startParent;  // the palette cell of this block's kind
    engine::Ref<engine::SceneObject> dragged;
    engine::Ref<engine::SceneObject> slotIndicator;
    engine::Ref<engine::SceneObject> Initial_Parent;
    float initial_Size = 0.2f;
    engine::Ref<engine::SceneObject> bin;
    Flowcontrols Flowcontrol = Flowcontrols::Null;
    bool snapped = false;
    bool inInventory = false;
    std::vector<engine::Ref<Drop_Slot>> my_slots;
    engine::Vec3 startPosition;
    engine::Ref<engine::SceneObject> Selected_Item_Parent;
    engine::Ref<Block_ID> block_ID_script;
    engine::Ref<engine::SceneObject> expand_btn, shrink_btn;
    engine::Ref<CustomSortingOrder> my_Custom_Sorting_Order;
    bool isdragging = false;
    engine::Ref<engine::SceneObject> slot_Parent;
    engine::Ref<engine::SceneObject> Scroll_Content;
    engine::Ref<engine::SceneObject> Scroll_ViewPort;
    bool allow_drop_on_slot = false;
    int inputfield_limit = 9999999;
    engine::ui::ContentType inputfield_type = engine::ui::ContentType::IntegerNumber;

    // Toolkit events.
    void on_begin_drag(engine::ui::PointerEvent& event) override { OnBeginDrag(event); }
    void on_pointer_click(engine::ui::PointerEvent& event) override { OnPointerClick(event); }
    void on_drag(engine::ui::PointerEvent& event) override { OnDrag(event); }
    void on_end_drag(engine::ui::PointerEvent& event) override { OnEndDrag(event); }
    void on_pointer_up(engine::ui::PointerEvent&) override {}
    void on_pointer_down(engine::ui::PointerEvent& event) override { OnPointerDown(event); }
    void on_overlap_continues(engine::ui::TriggerBox& other) override;
    void on_overlap_ended(engine::ui::TriggerBox& other) override;

    void OnBeginDrag(const engine::ui::PointerEvent& event);
    void OnPointerClick(const engine::ui::PointerEvent& event);
    void OnDrag(const engine::ui::PointerEvent& event);
    void OnEndDrag(const engine::ui::PointerEvent& event);
    void OnPointerDown(const engine::ui::PointerEvent& event);

    void Begin_Drag();
    void Start_Drag(const engine::ui::PointerEvent& pointer);
    void CheckEndDrag();
    int CheckDrop();
    void Disable_Children_Box_Collider();
    void Assign_Properties(Flowcontrols kind);
    void Destroy_Item();
    void Toggle_Expand_Shrink_Buttons(bool expand, bool shrink);
    // A block just taken from the palette opens its panel, scrolled into view.
    void open_panel_of_new_block();
    // A one-per-program block (Setup, line follow) left the program: its palette cell opens again.
    void one_per_program_returns();
    void line_follow_returns();

    // Touch screens drag by events; desktop systems follow the mouse record.
    static bool mobile_mode();
    // Puts the block's own trigger box over its head (top-left part), where it meets the
    // connector of the block it is dropped on; called whenever the block changes size.
    static void fit_head_box(engine::SceneObject& block);

    void on_startup() override;
    void on_first_frame() override;
    void on_frame() override;
    void remap_references(const engine::CloneMap& map) override;

private:
    engine::SceneObject* canvas() const { return Scroll_Content.get(); }
    bool parent_is_canvas() const;
    void set_draw_order(int order);
    void set_alpha(float alpha);
    void set_picture_target(bool on);
    void show_slot_indicator(bool on);
    void refill_palette();
    void Number_Reset();
    void drop_on_canvas();
    void drop_elsewhere();
    void drop_in_bin();
    void drop_in_slot();
    void insert_chain(engine::SceneObject& slot, engine::SceneObject& displaced);
    void place_free(engine::SceneObject& displaced, engine::SceneObject& slot);
    void common_tail();
    void arm_slots();
    void disarm_slots();
};
