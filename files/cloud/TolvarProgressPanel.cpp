/*
 * Shows, moves and hides an upload's progress; the percent text is derived from the slider's own
 * value, and a part that is not set is skipped.
 */
#include "files/cloud/TolvarProgressPanel.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void TolvarProgressPanel::Init(const std::string& titleText) {
    initiated = true;
    if (myPanel) myPanel->set_active(true);
    if (title) title->set_text(titleText);
    // Zeroed before SetPercentage reads it back, or the text would keep the last upload's share.
    if (progressBarSlider) progressBarSlider->set_value(0);
    SetPercentage();
}

void TolvarProgressPanel::OnProgressing(float value) {
    if (progressBarSlider) progressBarSlider->set_value(value);
    SetPercentage();
}

void TolvarProgressPanel::SetPercentage() {
    const float value = progressBarSlider ? progressBarSlider->value() : 0;
    // Halves go to the even neighbour: 0.125 shows 12%.
    if (percentage) percentage->set_text(std::to_string(static_cast<int>(std::nearbyint(value * 100))) + "%");
}

void TolvarProgressPanel::OnProgressEnd() {
    if (myPanel) myPanel->set_active(false);
    initiated = false;
}
