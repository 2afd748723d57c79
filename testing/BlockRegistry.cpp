/*
 * Builds a registry object whose inventory points to one freshly built template per known block
 * kind.
 */
#include "BlockRegistry.h"

#include "editor/BlockTemplate.h"
#include "editor/BlockTemplateBuilder.h"
#include "editor/Commands_Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace testing_support {

engine::SceneObject& add_block_registry() {
    engine::SceneObject& holder = engine::ui::create_ui_object("Block_Registry");
    auto& registry = holder.add_component<Commands_Inventory>();
    engine::SceneObject& templates = engine::ui::create_ui_object("Block_Templates", &holder);
    // The templates sit under an inactive parent, so they stay out of the live scene while still
    // being there to copy.
    templates.set_active(false);
    for (const auto& descriptor : block_templates())
        registry.Inventory_Items.emplace_back(&build_block_template(descriptor, &templates));
    return holder;
}

}  // namespace testing_support
