#pragma once
// A component block of the port panel: which component it is, the ports it may use, and its drag
// from the palette home onto a port slot, from slot to slot or off the panel. A drop onto a slot
// that refuses the block sends it home and tells the child why. After every drag the panel is
// told (OnSimulatorBlockDragEnded), so the configuration and the palette follow.
#include <string>

#include "foundation/services/SimulatorBlock_ID.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class SceneObject;
}

enum class DragState : int { BeginDrag = 0, OnDrag = 1, NoDrag = 2 };
enum class DropState : int { Null = 0, Slot = 1 };
enum class BeginDragState : int;

class SimulatorBlock_DragHandler : public engine::Copyable<SimulatorBlock_DragHandler>,
                                   public engine::ui::BeginDragHandler,
                                   public engine::ui::DragHandler,
                                   public engine::ui::EndDragHandler {
public:
    // Where blocks move inside a slot and inside their palette home.
    static constexpr engine::Vec2 place_in_slot{44, 3};
    static constexpr engine::Vec2 place_in_home{0, 0};

    SimulatorBlock_ID blockID = SimulatorBlock_ID::Empty;
    // The last character of a slot's name must be one of these for the slot to take the block.
    std::string AllowedPorts;
    engine::Ref<engine::SceneObject> initialParent;
    engine::Ref<engine::SceneObject> draggedParent;
    engine::Ref<engine::SceneObject> finalParent;
    DragState dragState = DragState::NoDrag;
    DropState dropState = DropState::Null;
    BeginDragState beginDragState{2};
    // Set on blocks a loaded program placed; such a block ignores slots until the user drags it.
    bool createdFromLoadFile = false;

    void on_startup() override;
    void on_begin_drag(engine::ui::PointerEvent& event) override;
    void on_drag(engine::ui::PointerEvent& event) override;
    void on_end_drag(engine::ui::PointerEvent& event) override;
    void remap_references(const engine::CloneMap& map) override;

    // Puts the block into parent. With dropState Slot a block already there moves to the pool;
    // a home that was refilled meanwhile sends this block to the pool instead.
    void SetFinalPosition(engine::SceneObject& parent);
    // Back to the palette home; no event is raised.
    void RemoveBlockFromSlot();

private:
    // The slot of the active board under a screen point, or nullptr.
    static engine::SceneObject* slot_under(engine::Vec2 screen);
    void light(engine::SceneObject* slot, bool on);

    engine::Ref<engine::SceneObject> lit_slot_;
    engine::Vec2 grab_offset_;
};
