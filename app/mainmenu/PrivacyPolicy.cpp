/*
 * Runs the privacy step of the first run from two stored settings. Ask does nothing before the
 * agreement is accepted, opens the notice while it is unconfirmed, and otherwise goes on to the
 * language. Confirming hides the notice, saves the choice and takes that same next step.
 */
#include "app/mainmenu/PrivacyPolicy.h"

#include <algorithm>
#include <cctype>

#include "foundation/widgets/CanvasForceTopSort.h"
#include "foundation/state/MainMenuLoader.h"
#include "foundation/state/OpenWithSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/CanvasGroup.h"

namespace {
// The scheme is compared in lower case, so HTTPS passes too. Text without a colon becomes the
// scheme as a whole; a bare "http" then fails because no "://" follows it.
bool is_web_address(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0;
}
}  // namespace


void PrivacyPolicy::on_first_frame() { Ask(); }

void PrivacyPolicy::Ask() {
    if (engine::Settings::get_int("License_Agreement", 0) == 0) return;
    if (engine::Settings::get_int("privacy_policy", 0) == 0) OpenPrivacyPolicy();
    else if (MainMenuLoader::instance) MainMenuLoader::instance->Set_Language();
}

void PrivacyPolicy::OpenPrivacyPolicy() {
    engine::ui::CanvasGroup* group = myCanvasGroup.get();
    if (!group) return;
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
    // Stored even when the group is gone, and saved before the language step, so a confirmed
    // notice is not asked for again.
    engine::Settings::set_int("privacy_policy", 1);
    engine::Settings::save();
    if (MainMenuLoader::instance) MainMenuLoader::instance->Set_Language();
}

void PrivacyPolicy::OpenURL(const std::string& url) {
    if (!is_web_address(url)) {
        engine::Log::warning("Only web addresses are opened in the browser, not \"" + url + "\"");
        return;
    }
    open_with_system(url);
}

void PrivacyPolicy::openIt(const std::string&) {}
