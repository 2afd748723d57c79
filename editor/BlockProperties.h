#pragma once
// The property panel of a block (the object Block_ID.Properties names): references to the
// panel's controls. Controls a kind does not have stay empty.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Dropdown;
}

class BlockProperties : public engine::Copyable<BlockProperties> {
public:
    engine::Ref<engine::ui::Dropdown> Port_Dropdown;
    // Option 0 "AFTER": the block starts after the one before it; option 1 "WITH": together.
    engine::Ref<engine::ui::Dropdown> Previous_Dropdown;

    void remap_references(const engine::CloneMap& map) override;
};
