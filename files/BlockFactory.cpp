/*
 * Finds a template's descriptor by name, then returns the object already under the inactive holder
 * or builds it there.
 */
#include "files/BlockFactory.h"

#include <string>

#include "editor/BlockTemplate.h"
#include "editor/BlockTemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

engine::SceneObject* BlockFactory::Return_Inventory_Item(std::string_view name) {
    const BlockTemplate* descriptor = find_block_template(name);
    // An unknown name ends here, before a holder is made for it.
    if (!descriptor) return nullptr;
    if (!holder_) {
        holder_ = &engine::ui::create_ui_object("Program_File_Templates");
        holder_->set_active(false);
    }
    if (engine::SceneObject* made = holder_->find_child(name)) return made;
    return &build_block_template(*descriptor, holder_.get());
}
