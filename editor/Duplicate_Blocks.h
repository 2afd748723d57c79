#pragma once
// The context panel of a right-clicked block: duplicate (a copy of the block with everything
// attached to it, freshly numbered, that follows the mouse until it is dropped) and delete (the
// block and its subtree leave the program at once). The panel is never switched off: closing
// parks it far off screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class Duplicate_Blocks : public engine::Component {
public:
    static inline Duplicate_Blocks* instance = nullptr;
    // The block the panel acts on; set by the right click.
    static inline engine::Ref<engine::SceneObject> Selected_Block;
    // The canvas that receives copies.
    engine::Ref<engine::SceneObject> Drop_Content;
    // Deleted blocks wait here until they are destroyed.
    engine::Ref<engine::SceneObject> Destroyer;

    // Builds the panel (entries "Close", "Duplicate" as child 1, "Delete") on a canvas above the
    // editor; returns the component.
    static Duplicate_Blocks& build(engine::SceneObject& overlay, engine::SceneObject& drop_content);

    // Opens the panel at the mouse; Setup and line-follow blocks (one per program) offer no
    // duplicate.
    void Show_Panel(bool hide_duplicate);
    void Close_Panel();
    bool is_open() const;
    void Duplicate_Block();
    void Delete_Block();
    // 0.1 s after a delete: the deleted blocks are destroyed and the Start slot's fullness is
    // worked out again from what it holds.
    void Call_Clear_Destroyer();

    void on_startup() override { instance = this; }
    void on_destroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    engine::Routine duplicate_routine(engine::Ref<engine::SceneObject> copy);
};
