#pragma once
// The port panel's block templates, one per component kind, each named like its palette home
// ("Motor-Block@Simulator").
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Inventory_Simulator : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Inventory_Items;

    // The first template of that name, or nullptr.
    engine::SceneObject* Return_Inventory_Item(const std::string& name) const {
        for (const auto& item : Inventory_Items)
            if (item && item->name() == name) return item.get();
        return nullptr;
    }
};
