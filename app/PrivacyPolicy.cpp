/*
 * Shows or hides the notice through its canvas group's alpha, interaction and raycast blocking,
 * and keeps the confirmation in the stored privacy_policy setting.
 */
#include "app/PrivacyPolicy.h"

#include "app/shared/CanvasForceTopSort.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/CanvasGroup.h"

void PrivacyPolicy::on_first_frame() {
    if (engine::Settings::get_int("privacy_policy", 0) == 0) OpenPrivacyPolicy();
}

void PrivacyPolicy::OpenPrivacyPolicy() {
    engine::ui::CanvasGroup* group = myCanvasGroup.get();
    if (!group) return;
    // Raised before it turns visible, so that other canvases do not cover it.
    if (auto* top = group->object().get_component_in_parent<TolvarCommon::CanvasForceTopSort>(true)) top->ForceToTop();
    group->set_alpha(1);
    group->set_interactable(true);
    group->set_blocks_raycasts(true);
}

void PrivacyPolicy::Undestood() {
    if (engine::ui::CanvasGroup* group = myCanvasGroup.get()) {
        group->set_alpha(0);
        group->set_interactable(false);
        group->set_blocks_raycasts(false);
    }
    // Stored even without a canvas group; from then on on_first_frame reads 1 and leaves the
    // notice closed.
    engine::Settings::set_int("privacy_policy", 1);
    engine::Settings::save();
}
