/*
 * Passes tip requests on to the one Tip_Text and drops them while none exists.
 */
#include "app/shared/Find_TipText.h"

#include "app/shared/Tip_Text.h"

void Find_TipText::Set_Text(const std::string& tip_text) {
    if (Tip_Text::Instance) Tip_Text::Instance->Set_Text(tip_text);
}

void Find_TipText::Disable_TipText() {
    if (Tip_Text::Instance) Tip_Text::Instance->Disable_TipText();
}
