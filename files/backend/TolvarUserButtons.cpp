/*
 * Wires the three account buttons to the handlers of TolvarUserManager and makes the greeting show
 * its text literally.
 */
#include "files/backend/TolvarUserButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "files/backend/TolvarUserManager.h"

TolvarUserButtons* TolvarUserButtons::instance = nullptr;

void TolvarUserButtons::on_startup() {
    instance = this;
    // Builds a click handler from a member function pointer. The manager is looked up at each
    // click, so it may start after the buttons, and a click without one does nothing.
    auto manager = [](void (TolvarUserManager::*handler)()) {
        return [handler] {
            if (TolvarUserManager::instance) (TolvarUserManager::instance->*handler)();
        };
    };
    if (LoginButton) LoginButton->on_click.add(manager(&TolvarUserManager::OnLoginButtonClicked));
    if (LogoutButton) LogoutButton->on_click.add(manager(&TolvarUserManager::OnLogoutButtonClicked));
    if (UserProfileButton) UserProfileButton->on_click.add(manager(&TolvarUserManager::OnUserProfileButtonClicked));
    if (HelloMessageText) HelloMessageText->set_rich_text(false);
}
