#pragma once
// A palette cell: its object is named after the template it offers and holds one waiting block,
// the object a child drags out. The cell makes the next one when its block was dropped. It also
// holds the editor-wide counter behind block names.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class SceneObject;
}

class Inventory_Blocks : public engine::Copyable<Inventory_Blocks>,
                         public engine::ui::BeginDragHandler,
                         public engine::ui::DragHandler,
                         public engine::ui::EndDragHandler {
public:
    static int count;
    engine::Ref<engine::SceneObject> instantiated_Gameobject;

    // A block is numbered once: a name without "#" becomes name + "#" + |count|, and count grows.
    static void number_block(engine::SceneObject& block);

    // Makes the cell's first waiting block from its template, when the palette is filled.
    engine::SceneObject* make_waiting_block();
    // Makes the next waiting block after the last one was dropped; a block that is one per
    // program (Setup, line follow) leaves its cell closed.
    void Instantiate_New_Child();

    // Drags that reach the cell's own picture go to its waiting block.
    void on_begin_drag(engine::ui::PointerEvent& event) override;
    void on_drag(engine::ui::PointerEvent& event) override;
    void on_end_drag(engine::ui::PointerEvent& event) override;
    void remap_references(const engine::CloneMap& map) override;
};
