#pragma once
// A palette cell. Holds the editor-wide counter behind block names.
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

class Inventory_Blocks : public engine::Copyable<Inventory_Blocks> {
public:
    static int count;

    // A block is numbered once: a name without "#" becomes name + "#" + |count|, and count grows.
    static void number_block(engine::SceneObject& block);
};
