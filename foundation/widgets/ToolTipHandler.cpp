/*
 * Turns pointer enter and exit into messages for the tip panel, naming its own object as the
 * rectangle unless another was set before startup.
 */
#include "foundation/widgets/ToolTipHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

// With an empty text, entering the control sends the same hiding message as leaving it.
ToolTipMessage ToolTipHandler::ReturnData(bool activeValue) const {
    if (!activeValue || toolTipText.empty()) return {};
    return {true, toolTipText, myRectTransform};
}

void ToolTipHandler::on_startup() {
    if (!myRectTransform) myRectTransform = &object();
}

void ToolTipHandler::on_pointer_enter(engine::ui::PointerEvent&) { ToolTipManager::RaiseOnToolTip(ReturnData(true)); }

void ToolTipHandler::on_pointer_exit(engine::ui::PointerEvent&) { ToolTipManager::RaiseOnToolTip(ReturnData(false)); }

void ToolTipHandler::remap_references(const engine::CloneMap& map) { myRectTransform = map.map(myRectTransform); }
