#include "foundation/widgets/Find_TipText.h"

#include "foundation/widgets/Tip_Text.h"

void Find_TipText::Set_Text(const std::string& tip_text) {
    if (Tip_Text::Instance) Tip_Text::Instance->Set_Text(tip_text);
}

void Find_TipText::Disable_TipText() {
    if (Tip_Text::Instance) Tip_Text::Instance->Disable_TipText();
}
