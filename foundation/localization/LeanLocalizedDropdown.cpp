/*
 * On the first frame, hands the object's own text to its LocalizedText, adding one if needed; an
 * object without a Text is left alone.
 */
#include "foundation/localization/LeanLocalizedDropdown.h"

#include "foundation/localization/LocalizedText.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

void LeanLocalizedDropdown::on_first_frame() {
    auto* text = get_component<engine::ui::Text>();
    if (!text) return;
    t = text->text();
    auto* localized = get_component<LocalizedText>();
    if (!localized) localized = &object().add_component<LocalizedText>();
    localized->Set_Phrase(t, t);
}
