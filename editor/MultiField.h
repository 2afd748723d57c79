#pragma once
// The row of a block that holds a value slot, and the typed fields a plugged block replaces:
// while a value block sits in the slot, the fields step out of the layout of the panel row that
// shows them, which then shrinks past them, so only the values still typed show.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
class Drop_Slot;

class MultiField : public engine::Copyable<MultiField> {
public:
    // The typed fields on the block's panel, while it is open.
    std::vector<engine::Ref<engine::SceneObject>> Fields;

    // Every field with a layout element takes that ignore-layout setting, and the layout of its
    // row is switched on. Kept for fields a panel opened later brings.
    void SetIgnoreLayout(bool ignore);
    void remap_references(const engine::CloneMap& map) override;

    // Readies a panel row of typed fields, laid side by side as built, to become as wide as the
    // fields in its layout; a field that steps out is cut off at the row's edge or covered by the
    // next one (a row with a dropdown is not cut, so its open list shows whole).
    static void lay_out_fields(engine::SceneObject& row, float spacing);
    // Whether the slot holds a value that stands for a typed one: the inputs of action blocks
    // (type 30 and up) and any slot that takes number blocks, such as a loop's count.
    static bool is_value_slot(const Drop_Slot& slot);
    // The row in which the typed fields of a value slot give way, if it has one.
    static MultiField* row_of(const Drop_Slot& slot);
    // Gives the rows of a block's value slots (in type order) the fields of its panel each
    // replaces, one list per slot, and steps out those whose slot holds a block.
    static void attach_fields(engine::SceneObject& block, const std::vector<std::vector<engine::SceneObject*>>& fields);

private:
    bool ignored_ = false;
};
