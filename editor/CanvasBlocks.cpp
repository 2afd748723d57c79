#include "editor/CanvasBlocks.h"

#include "engine/core/SceneObject.h"

#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"

namespace {

void collect(engine::SceneObject& object, std::vector<Arduino_Element*>& out) {
    auto* record = object.get_component<Arduino_Element>();
    const Block_ID* id = record ? record->block_ID_script.get() : nullptr;
    if (!id) {
        for (std::size_t i = 0; i < object.child_count(); ++i) collect(object.child(i), out);
        return;
    }
    out.push_back(record);
    for (const auto& slot : id->Slots) {
        if (!slot) continue;
        engine::SceneObject& holder = slot->object();
        for (std::size_t i = 1; i < holder.child_count(); ++i) collect(holder.child(i), out);
    }
}

}  // namespace

std::vector<Arduino_Element*> blocks_under(engine::SceneObject& root) {
    std::vector<Arduino_Element*> out;
    collect(root, out);
    return out;
}
