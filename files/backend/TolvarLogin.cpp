#include "files/backend/TolvarLogin.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "files/backend/EventManager.h"
#include "files/backend/JsonText.h"
#include "files/backend/SessionFile.h"
#include "files/backend/UserInfo.h"

using namespace TolvarBackend;

TolvarLogin* TolvarLogin::instance = nullptr;
bool TolvarLogin::loggedIn = false;

namespace {

const char* const login_prefix = "Login Error :: ";

// A login that could not even be tried (no cloud server is set) is no login error.
std::string login_failure(const RequestFailure& failure) {
    return failure.kind == RequestFailure::Kind::NoServer ? failure.message() : login_prefix + failure.message();
}

}  // namespace

void TolvarLogin::on_startup() { instance = this; }

void TolvarLogin::on_destroy() {
    if (instance == this) instance = nullptr;
}

// A session kept by "remember me" goes on once its user's record arrives.
void TolvarLogin::on_first_frame() {
    const auto kept = SessionFile::Read();
    if (!kept || !UserInfo::instance || !UserInfo::instance->token.empty()) return;
    UserInfo::instance->token = kept->token;
    UserInfo::instance->tempUserID = kept->user_id;
    UserInfo::instance->idp_id = kept->idp_id;
    keep_session_ = true;
    GetUserInfo();
}

void TolvarLogin::on_enable() {
    subscriptions_.add(EventManager::OnLogoutPressed.add([this] { OnLogoutCalled(); }));
}

void TolvarLogin::on_disable() { subscriptions_.clear(); }

void TolvarLogin::set_loading(bool shown) {
    if (LoadingPanel) LoadingPanel->set_active(shown);
}

void TolvarLogin::append_result(const std::string& text) {
    if (debugResultsText) debugResultsText->set_text(debugResultsText->text() + text);
}

void TolvarLogin::fail(const std::string& message) {
    set_loading(false);
    EventManager::Raise_OnErrorMessageRequest(message);
}

void TolvarLogin::OnLoginClicked() {
    if (debugResultsText) debugResultsText->set_text("");
    set_loading(true);
    const std::string email = emailInputfield ? emailInputfield->text() : "";
    const std::string password = passwordInputfield ? passwordInputfield->text() : "";
    const std::string body = nlohmann::json{{"email", email}, {"password", password}}.dump();
    keep_session_ = rememberMeToggle && rememberMeToggle->is_on();
    // Whoever logs in now, an earlier kept session is not brought back at the next start; with
    // "remember me" this login's is kept once it has gone through.
    SessionFile::Remove();
    engine::Settings::set_int("remember", keep_session_ ? 1 : 0);
    if (keep_session_) engine::Settings::set_string("email", email);
    engine::Settings::save();
    // The password leaves the screen at once: nobody after this user can press login again.
    if (passwordInputfield) passwordInputfield->set_text_without_notify("");
    start_routine(Helper::ApiRequest(
        ApiRequestID::POST, Helper::ConstructAPIURL(Helper::LOGIN_URL), [this](Values values) { OnLoginResults(std::move(values)); },
        {}, false, body, std::nullopt,
        [this](const RequestFailure& failure) { fail(login_failure(failure)); }));
}

void TolvarLogin::OnLoginResults(Values passData) {
    const nlohmann::json reply = nlohmann::json::parse(passData.at(0), nullptr, false);
    if (json_has_errors(reply)) {
        for (const nlohmann::json& error : reply["errors"]) append_result(json_text(error, "detail") + "\n");
        fail(login_prefix + (debugResultsText ? debugResultsText->text() : ""));
        return;
    }
    const std::string status = json_text(reply, "status");
    if (status == "ok" && UserInfo::instance) {
        const nlohmann::json& data = json_member(reply, "data");
        const nlohmann::json& user = json_member(data, "user");
        UserInfo::instance->token = json_text(data, "token");
        UserInfo::instance->idp_id = json_text(user, "idp_id");
        UserInfo::instance->tempUserID = json_text(user, "id");
        GetUserInfo();
        return;
    }
    if (status == "nok") append_result(json_text(reply, "message"));
    else append_result(RequestFailure{RequestFailure::Kind::Malformed, ""}.message());
    fail(login_prefix + (debugResultsText ? debugResultsText->text() : ""));
}

void TolvarLogin::GetUserInfo() {
    if (!UserInfo::instance) return;
    start_routine(Helper::ApiRequest(
        ApiRequestID::GET, Helper::ConstructAPIURL(Helper::USERS_URL + UserInfo::instance->tempUserID),
        [this](Values values) { OnUserInfoResults(std::move(values)); }, {}, true, "", std::nullopt,
        [this](const RequestFailure& failure) {
            // Without the user's record there is no session: its token must not open the cloud.
            // A kept session stays kept (the backend may just be out of reach); one the backend
            // refused is gone already.
            if (UserInfo::instance) UserInfo::instance->clear_session();
            fail(login_failure(failure));
        }));
}

void TolvarLogin::OnUserInfoResults(Values passData) {
    auto record = UserInfoJSON::from_text(passData.at(0));
    const nlohmann::json reply = nlohmann::json::parse(passData.at(0), nullptr, false);
    if (json_has_errors(reply) || !record || !UserInfo::instance) {
        engine::Log::warning("The user record was refused");
        if (UserInfo::instance) UserInfo::instance->clear_session();
        SessionFile::Remove();
        std::string details;
        if (json_has_errors(reply))
            for (const nlohmann::json& error : reply["errors"]) details += json_text(error, "detail") + "\n";
        fail(login_prefix + details);
        return;
    }
    UserInfo::instance->user = std::move(record);
    if (keep_session_) SessionFile::Write({UserInfo::instance->token, UserInfo::instance->tempUserID, UserInfo::instance->idp_id});
    set_loading(false);
    loggedIn = true;
    EventManager::Raise_OnLoginSuccessfully();
}

void TolvarLogin::OnLogoutCalled() {
    // The session ends here first, whatever the backend answers: on a shared computer the next
    // pupil must not find the last one's files.
    start_routine(Helper::ApiRequest(
        ApiRequestID::POST, Helper::ConstructAPIURL(Helper::LOGOUT_URL), [this](Values values) { OnLogoutResults(std::move(values)); },
        {}, true, "", std::nullopt,
        [](const RequestFailure& failure) { engine::Log::warning("The backend's logout failed: " + failure.detail); }));
    if (UserInfo::instance) UserInfo::instance->clear_session();
    SessionFile::Remove();
    if (passwordInputfield) passwordInputfield->set_text_without_notify("");
    loggedIn = false;
    EventManager::Raise_OnLogoutSuccessfully();
}

void TolvarLogin::OnLogoutResults(Values passData) {
    const nlohmann::json reply = nlohmann::json::parse(passData.at(0), nullptr, false);
    std::string message;
    if (json_has_errors(reply)) {
        message = "Logout Error :: ";
        for (const nlohmann::json& error : reply["errors"])
            message += json_text(error, "status") + " - " + json_text(error, "title") + "\n";
    } else if (json_text(reply, "status") == "nok") {
        message = "Logout Error :: " + json_text(reply, "message");
    }
    if (message.empty()) return;
    engine::Log::warning(message);
    EventManager::Raise_OnLogoutUnsuccessfully(message);
}
