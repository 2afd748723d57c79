/*
 * Colours a progress bar's three parts and writes one percentage to both the fill and the text,
 * skipping a part that is not set.
 */
#include "foundation/widgets/ProgressBarUI.h"

#include "foundation/localization/InvariantNumber.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TolvarCommon {

void ProgressBarUI::OnApplyUIChanges() {
    if (auto* image = bgImage.get()) image->set_color(bgColor);
    if (auto* image = sliderImage.get()) image->set_color(sliderColor);
    if (auto* text = percentageValueText.get()) text->set_color(fontColor);
}

// The value is not clamped here: 150 asks for a fill of 1.5.
void ProgressBarUI::SetPercentage(float p) {
    if (auto* image = sliderImage.get()) image->set_fill_amount(p / 100.0f);
    if (auto* text = percentageValueText.get()) text->set_text(InvariantNumber::format(p) + "%");
}

}  // namespace TolvarCommon
