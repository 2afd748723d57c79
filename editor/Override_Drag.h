#pragma once
// On input fields, dropdowns and pictures inside a block: drags that start on them move the block.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

class Arduino_DragHandeler;

class Override_Drag : public engine::Copyable<Override_Drag>,
                      public engine::ui::BeginDragHandler,
                      public engine::ui::DragHandler,
                      public engine::ui::EndDragHandler,
                      public engine::ui::PointerDownHandler {
public:
    engine::Ref<Arduino_DragHandeler> Drag_Handler_Parent;

    void on_begin_drag(engine::ui::PointerEvent& event) override;
    void on_drag(engine::ui::PointerEvent& event) override;
    void on_end_drag(engine::ui::PointerEvent& event) override;
    void on_pointer_down(engine::ui::PointerEvent& event) override;
    void remap_references(const engine::CloneMap& map) override;

private:
    // The control stops (false) or starts (true) taking input again.
    void set_control_on(bool on);
};
