#pragma once
// The login panel: sends the login, fills the session from the answer, fetches the user's record
// and tells the account panels; sends the logout when the logout button is pressed. With
// "remember me" on it keeps the e-mail in the settings and the session in the session file; the
// password is never kept, and its field is emptied after every attempt.
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "files/backend/Helper.h"

namespace engine {
class SceneObject;
namespace ui {
class InputField;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

class TolvarLogin : public engine::Component {
public:
    static TolvarLogin* instance;
    static bool loggedIn;

    engine::Ref<engine::ui::InputField> emailInputfield;
    engine::Ref<engine::ui::InputField> passwordInputfield;
    engine::Ref<engine::ui::Text> debugResultsText;
    engine::Ref<engine::SceneObject> LoadingPanel;
    engine::Ref<engine::ui::Toggle> rememberMeToggle;

    void on_startup() override;
    void on_first_frame() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    void OnLoginClicked();
    void OnLogoutCalled();
    void GetUserInfo();
    void OnLoginResults(TolvarBackend::Values passData);
    void OnUserInfoResults(TolvarBackend::Values passData);
    void OnLogoutResults(TolvarBackend::Values passData);

private:
    // A failed login or user record: the overlay goes and the strip says why.
    void fail(const std::string& message);
    void set_loading(bool shown);
    void append_result(const std::string& text);

    EventSubscriptions subscriptions_;
    // Whether the session of this login is to be kept in the session file.
    bool keep_session_ = false;
};
