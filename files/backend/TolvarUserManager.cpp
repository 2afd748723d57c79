/*
 * Switches panels and account buttons as the session events come in. Button presses open a panel
 * or raise the logout event, which TolvarLogin handles while it is enabled; the outcome comes back
 * as another event. The buttons are reached through TolvarUserButtons::instance at each use, so
 * the handlers also work without them.
 */
#include "files/backend/TolvarUserManager.h"

#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "files/backend/EventManager.h"
#include "files/backend/TolvarLogin.h"
#include "files/backend/TolvarUserButtons.h"
#include "files/backend/UserInfo.h"

using TolvarBackend::EventManager;

TolvarUserManager* TolvarUserManager::instance = nullptr;

namespace {

// For a button, the object that carries it is switched; an unset reference is skipped in both
// overloads.
void show(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->object().set_active(shown);
}

void show(const engine::Ref<engine::SceneObject>& panel, bool shown) {
    if (panel) panel->set_active(shown);
}

}  // namespace

// The handlers capture this, so they must not outlive the component: on_disable drops them all and
// the next enabling adds them anew.
void TolvarUserManager::on_enable() {
    subscriptions_.add(EventManager::OnLoginSuccessfully.add([this] { OnSuccessfullLogin(); }));
    subscriptions_.add(EventManager::OnPointsCalculated.add([this] { UpdateUserProfileButtonUI(); }));
    subscriptions_.add(EventManager::OnLogoutSuccessfully.add([this] { OnSuccessfullLogout(); }));
    subscriptions_.add(EventManager::OnLogoutUnsuccessfully.add([this](const std::string& message) { OnUnsuccessfullLogout(message); }));
    subscriptions_.add(EventManager::OnSessionExpired.add([this] { OnSessionExpired(); }));
}

void TolvarUserManager::on_disable() { subscriptions_.clear(); }

void TolvarUserManager::OnLoginButtonClicked() {
    if (TolvarLogin* login = TolvarLogin::instance) {
        // TolvarLogin stores 1 or 0 at each login attempt; before the first one the default 0
        // leaves the toggle off and the e-mail field as it is.
        const bool remember = engine::Settings::get_int("remember", 0) == 1;
        if (login->rememberMeToggle) login->rememberMeToggle->set_is_on(remember);
        if (remember && login->emailInputfield) login->emailInputfield->set_text(engine::Settings::get_string("email", ""));
    }
    show(LoginPanel, true);
}

void TolvarUserManager::OnLogoutButtonClicked() {
    // Shown before the event is raised, because the logout handlers hide it again; in the other
    // order a handler that runs at once would leave it standing.
    show(GeneralLoadingPanel, true);
    EventManager::Raise_OnLogoutPressed();
}

void TolvarUserManager::OnUserProfileButtonClicked() { show(UserProfilePanel, true); }

void TolvarUserManager::OnSuccessfullLogin() {
    if (TolvarUserButtons* buttons = TolvarUserButtons::instance) {
        show(buttons->LoginButton, false);
        show(buttons->LogoutButton, true);
    }
    show(LoginPanel, false);
    show(GeneralLoadingPanel, false);
    UpdateUserProfileButtonUI();
}

// Runs after a login and again whenever points are calculated. Without a user record the greeting
// is just "Hello ".
void TolvarUserManager::UpdateUserProfileButtonUI() {
    TolvarUserButtons* buttons = TolvarUserButtons::instance;
    if (!buttons) return;
    show(buttons->UserProfileButton, true);
    const bool has_user = UserInfo::instance && UserInfo::instance->user;
    if (buttons->HelloMessageText)
        buttons->HelloMessageText->set_text("Hello " + (has_user ? UserInfo::instance->user->data.attributes.name : std::string()));
}

void TolvarUserManager::OnSuccessfullLogout() {
    show(GeneralLoadingPanel, false);
    show(UserProfilePanel, false);
    if (TolvarUserButtons* buttons = TolvarUserButtons::instance) {
        show(buttons->LoginButton, true);
        show(buttons->LogoutButton, false);
        show(buttons->UserProfileButton, false);
        if (buttons->HelloMessageText) buttons->HelloMessageText->set_text("");
    }
}

// TolvarLogin reports the logout as done before the backend answers, so this can arrive when the
// buttons are already switched; only the overlay and the message are handled.
void TolvarUserManager::OnUnsuccessfullLogout(const std::string& errorMessage) {
    show(GeneralLoadingPanel, false);
    EventManager::Raise_OnErrorMessageRequest(errorMessage);
}

void TolvarUserManager::OnSessionExpired() {
    // This path does not pass through TolvarLogin::OnLogoutCalled, so the flag is reset here.
    TolvarLogin::loggedIn = false;
    // Called directly instead of raising the logout event, so other subscribers of that event are
    // not told.
    OnSuccessfullLogout();
    OnLoginButtonClicked();
    EventManager::Raise_OnErrorMessageRequest(
        PhraseStore::instance().text("Cloud_Session_Ended", "Your session has ended. Please log in again."));
}
