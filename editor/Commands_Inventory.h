#pragma once
// The registry of block templates by object name ("Motor-Block") and of every palette cell. The
// palette, the program loader, button recording and the port panel make blocks through it.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
class Inventory_Blocks;

class Commands_Inventory : public engine::Component {
public:
    static Commands_Inventory* Instance;

    std::vector<engine::Ref<engine::SceneObject>> Inventory_Items;
    std::vector<engine::Ref<Inventory_Blocks>> all_blocks_parents;

    // The first template named exactly inv_name (case-sensitive); nullptr when there is none.
    engine::SceneObject* Return_Inventory_Item(std::string_view inv_name) const;
    // The palette cell offering that template; nullptr when there is none.
    Inventory_Blocks* cell_for(std::string_view template_name) const;

    void on_startup() override;
    void on_enable() override;
    void on_destroy() override;
};
