#include "editor/Inventory_Blocks.h"

#include <cstdlib>

#include "engine/core/SceneObject.h"

int Inventory_Blocks::count = 0;

void Inventory_Blocks::number_block(engine::SceneObject& block) {
    if (block.name().find('#') != std::string::npos) return;
    block.set_name(block.name() + "#" + std::to_string(std::abs(count)));
    ++count;
}
