#pragma once
// The row of a block that holds a value slot and the typed fields a plugged block replaces: while
// a value block sits in the slot, the fields step out of the row's layout.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class MultiField : public engine::Copyable<MultiField> {
public:
    std::vector<engine::Ref<engine::SceneObject>> Fields;

    // Every field with a layout element takes that ignore-layout setting.
    void SetIgnoreLayout(bool ignore);
    void remap_references(const engine::CloneMap& map) override;
};
