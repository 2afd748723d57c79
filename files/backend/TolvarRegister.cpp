/*
 * Turns the sign-up form into one POST request and its answer into a panel or a message.
 * OnSignupClicked empties the result text, raises the loading overlay and starts the request; the
 * answer reaches OnRegisterResults, and a request that failed goes to reject unless no server is
 * set. Every ending shown here takes the overlay down again.
 */
#include "files/backend/TolvarRegister.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "files/backend/EventManager.h"
#include "files/backend/JsonText.h"

using namespace TolvarBackend;

TolvarRegister* TolvarRegister::instance = nullptr;

namespace {

// A field that is not wired counts as empty, so the body still carries all four keys.
std::string text_of(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : std::string(); }

}  // namespace

void TolvarRegister::OnSignupClicked() {
    // Must come before the request: reject appends to this text, so reasons from an earlier
    // attempt would otherwise show up again.
    if (debugResultsText) debugResultsText->set_text("");
    if (LoadingPanel) LoadingPanel->set_active(true);
    // ordered_json keeps the keys in the order they are set here.
    nlohmann::ordered_json body;
    body["email"] = text_of(emailInputfield);
    body["name"] = text_of(nameInputfield);
    body["password"] = text_of(passwordInputfield);
    body["password_confirmation"] = text_of(confirmPasswordInputfield);
    start_routine(Helper::ApiRequest(
        ApiRequestID::POST, Helper::ConstructAPIURL(Helper::REGISTER_URL),
        [this](Values values) { OnRegisterResults(std::move(values)); }, {}, false, body.dump(), std::nullopt,
        [this](const RequestFailure& failure) {
            // Nothing was tried without a cloud server: that is said as it stands.
            if (failure.kind != RequestFailure::Kind::NoServer) return reject(failure.message());
            if (LoadingPanel) LoadingPanel->set_active(false);
            EventManager::Raise_OnErrorMessageRequest(failure.message());
        }));
}

void TolvarRegister::OnRegisterResults(Values passData) {
    const nlohmann::json reply = nlohmann::json::parse(passData.at(0), nullptr, false);
    if (json_has_errors(reply)) {
        std::string reasons;
        // One line per error: details "Name missing" and "Password too short" become "Name
        // missing\nPassword too short\n".
        for (const nlohmann::json& error : reply["errors"]) reasons += json_text(error, "detail") + "\n";
        reject(reasons);
        return;
    }
    // A refusal without an error list is still a refusal.
    if (json_text(reply, "status") == "nok") {
        reject(json_text(reply, "message") + "\n");
        return;
    }
    if (LoadingPanel) LoadingPanel->set_active(false);
    if (SuccessfulPanel) SuccessfulPanel->set_active(true);
    // The passwords are not left on the screen.
    for (auto* field : {&passwordInputfield, &confirmPasswordInputfield})
        if (*field) (*field)->set_text_without_notify("");
}

// Reads the result text back after appending, so the message carries all that is shown there;
// without a text field it carries the reasons alone.
void TolvarRegister::reject(const std::string& reasons) {
    if (debugResultsText) debugResultsText->set_text(debugResultsText->text() + reasons);
    EventManager::Raise_OnErrorMessageRequest("Login Error :: " + (debugResultsText ? debugResultsText->text() : reasons));
    if (LoadingPanel) LoadingPanel->set_active(false);
}

void TolvarRegister::ResetRegisterForm() {
    if (SuccessfulPanel) SuccessfulPanel->set_active(false);
    // The result text is not touched here; the next press of sign-up empties it.
    for (auto* field : {&confirmPasswordInputfield, &passwordInputfield, &nameInputfield, &emailInputfield})
        if (*field) (*field)->set_text("");
}
