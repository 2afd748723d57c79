#pragma once
// The block templates program lines are made from, by template name. Each template object is
// built once, on first use, into a holder that stays inactive, and copied for every block.
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class BlockFactory {
public:
    // The template of that name, or nullptr when there is none.
    engine::SceneObject* Return_Inventory_Item(std::string_view name);

private:
    engine::Ref<engine::SceneObject> holder_;
};
