#pragma once
// Opens the login and profile panels and keeps the account buttons in step with the session: after
// a login, a logout, a failed logout and a session the backend ended.
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class TolvarUserManager : public engine::Component {
public:
    static TolvarUserManager* instance;

    engine::Ref<engine::SceneObject> LoginPanel;
    engine::Ref<engine::SceneObject> UserProfilePanel;
    engine::Ref<engine::SceneObject> GeneralLoadingPanel;

    void on_startup() override { instance = this; }
    void on_destroy() override {
        if (instance == this) instance = nullptr;
    }
    void on_enable() override;
    void on_disable() override;

    void OnLoginButtonClicked();
    void OnLogoutButtonClicked();
    void OnUserProfileButtonClicked();
    void OnSuccessfullLogin();
    void UpdateUserProfileButtonUI();
    void OnSuccessfullLogout();
    void OnUnsuccessfullLogout(const std::string& errorMessage);
    // The backend refused the token: logged out here, and the login panel comes back.
    void OnSessionExpired();

private:
    EventSubscriptions subscriptions_;
};
