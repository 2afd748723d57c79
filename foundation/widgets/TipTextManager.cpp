/*
 * Passes pointer enter and exit on to the shared Tip_Text instance, or does nothing while there is
 * none.
 */
#include "foundation/widgets/TipTextManager.h"

#include "foundation/widgets/Tip_Text.h"

void TipTextManager::on_pointer_enter(engine::ui::PointerEvent&) {
    if (Tip_Text::Instance) Tip_Text::Instance->Set_Text(the_name);
}

void TipTextManager::on_pointer_exit(engine::ui::PointerEvent&) {
    if (Tip_Text::Instance) Tip_Text::Instance->Disable_TipText();
}
