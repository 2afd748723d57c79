#pragma once
// The drag-and-drop behaviour of a block. Relinking visits every object that carries one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Block_ID;

class Arduino_DragHandeler : public engine::Copyable<Arduino_DragHandeler> {
public:
    engine::Ref<Block_ID> block_ID_script;  // the block's own slots and panel; set when it starts

    void on_startup() override;
};
