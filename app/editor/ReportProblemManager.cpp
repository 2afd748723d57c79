/*
 * Checks the typed report, builds an HTML mail from it and sends it without blocking the panel.
 * SendEmail validates, reads the server and addresses from the settings, and starts a send that
 * Follow waits for and reports on. While sending_ is set no second mail can start; Follow clears
 * it whether the send worked or not.
 */
#include "app/editor/ReportProblemManager.h"

#include <sys/utsname.h>

#include "foundation/localization/PhraseStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"

namespace {

// Gives system, release and machine, for example "Linux 6.1.0 x86_64", or just "Linux" when uname
// fails.
std::string platform_description() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

std::string setting(const char* key) { return engine::Settings::get_string(key); }

void flag_invalid(engine::ui::InputField* field) {
    if (!field) return;
    if (auto* animator = field->object().get_component<engine::ui::PanelAnimator>()) animator->play("InvalidInputField");
}

const std::string& text_of(const engine::ui::InputField* field) {
    // Static, because a reference is returned: a local empty string would be gone by the time the
    // caller read it.
    static const std::string none;
    return field ? field->text() : none;
}

}  // namespace

void ReportProblemManager::on_startup() {
    DeviceVersionPanel::on_startup();
    // The button was built without a handler, so this is what connects it to sending.
    if (sendButton) sendButton->on_click.add([this] { SendEmail(); });
}

bool ReportProblemManager::VerifyAddress(const std::string& address) {
    const std::size_t at = address.find('@');
    if (at == std::string::npos || address.find('@', at + 1) != std::string::npos) return false;
    const std::string domain = address.substr(at + 1);
    const std::size_t dot = domain.rfind('.');
    return dot != std::string::npos && dot + 1 < domain.size();
}

bool ReportProblemManager::ValidateEmailDetails() {
    // All three checks run before any result is used. Joined in one && expression they would stop
    // at the first failure, and only one field would flash.
    const bool address = VerifyAddress(text_of(emailIf));
    const bool subject = VerifyNotEmpty(text_of(subjectIf));
    const bool description = VerifyNotEmpty(text_of(descriptionIf));
    if (!address) flag_invalid(emailIf);
    if (!subject) flag_invalid(subjectIf);
    if (!description) flag_invalid(descriptionIf);
    return address && subject && description;
}

// The first flag set wins, in this order; with no Manager or no flag the report says "UNKNOWN".
std::string ReportProblemManager::CheckDevice() {
    const Manager* hub = Manager::Instance;
    if (hub && hub->_isDorv) return "Dorv QVT";
    if (hub && hub->_isVeka) return "Veka QVT";
    if (hub && hub->_isSarvento) return "Sarvento QVT";
    return "UNKNOWN";
}

void ReportProblemManager::Get_Device_Versions() {
    show_device_versions();
    if (Manager::Instance) {
        engine::Log::error("FW VER: " + Manager::Instance->fw_version_string);
        engine::Log::error("SCREEN VER: " + Manager::Instance->screen_version_string);
    }
}

std::string ReportProblemManager::html_escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Works character by character in a single pass, so the '&' of an inserted entity is not
    // escaped again: "<b>" becomes "&lt;b&gt;".
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::optional<platform::MailServer> ReportProblemManager::mail_server() {
    platform::MailServer server;
    server.host = setting("mail_server");
    server.port = engine::Settings::get_int("mail_port", 587);
    server.user = setting("mail_user");
    server.password = setting("mail_password");
    server.certificate_file = setting("mail_certificate");
    // Sender and recipients are not part of the server, but are checked here too, so that a
    // half-filled setup counts as none.
    if (server.host.empty() || setting("mail_sender").empty() || setting("mail_recipients").empty()) return std::nullopt;
    return server;
}

platform::MailMessage ReportProblemManager::Message() const {
    platform::MailMessage message;
    message.from = setting("mail_sender");
    const std::string recipients = setting("mail_recipients");
    // With "a;b" the pieces are 0 to 1 and 2 to 3, then start is 4 and the loop ends. When no ';'
    // is left, min() turns npos into the end of the text. Empty pieces, as in "a;;b", are skipped.
    for (std::size_t start = 0; start <= recipients.size();) {
        const std::size_t end = std::min(recipients.find(';', start), recipients.size());
        const std::string address = recipients.substr(start, end - start);
        if (!address.empty()) message.to.push_back(address);
        start = end + 1;
    }
    message.subject = "REPORTED ISSUE: " + text_of(subjectIf);
    // A label that is not set gives an empty entry, so the mail keeps its layout.
    const auto label = [](const engine::ui::Text* text) { return html_escaped(text ? text->text() : ""); };
    message.html_body = "<u>Sender</u>: " + html_escaped(text_of(emailIf)) + "<br /><u>Device</u>: " + CheckDevice() +
                        "<br /><u>Software Ver</u>: " + label(softVerTxt) + "<br /><u>Firmware Ver</u>: " + label(FirmVerTxt) +
                        "<br /><u>Screen Ver</u>: " + label(ScreenVerTxt) + "<br /><u>Platform</u>: " +
                        html_escaped(platform_description()) + "<br /><br /><u>Issue</u>: <br /> <i>" +
                        html_escaped(text_of(descriptionIf)) + "</i> <br />";
    return message;
}

void ReportProblemManager::show_status(const std::string& phrase, const std::string& english) {
    if (statusTxt) statusTxt->set_text(PhraseStore::instance().text(phrase, english));
}

void ReportProblemManager::SendEmail() {
    // sending_ is tested first, so a call during a send does not make the fields flash.
    if (sending_ || !ValidateEmailDetails()) return;
    const auto server = mail_server();
    const platform::MailMessage message = Message();
    // The list can be empty even with a server: a recipients setting of just ";" is not empty, yet
    // yields no address.
    if (!server || message.to.empty()) {
        show_status("The problem report is not set up on this computer.", "The problem report is not set up on this computer.");
        return;
    }
    // Set before the routine starts, since Follow is what clears it.
    sending_ = true;
    if (sendButton) sendButton->set_interactable(false);
    show_status("Sending your report...", "Sending your report...");
    // The message was built from the texts at the click, so typing during the send does not alter
    // it.
    start_routine(Follow(platform::SmtpClient::send(*server, message, send_timeout)));
}

// The routine holds its own share of the client, which keeps it alive until the result has been
// read.
engine::Routine ReportProblemManager::Follow(std::shared_ptr<const platform::SmtpClient> mail) {
    co_await engine::wait_until([mail] { return mail->done(); });
    // Unlocked before the result is looked at, so the user can send again after success and
    // failure alike.
    sending_ = false;
    if (sendButton) sendButton->set_interactable(true);
    if (mail->succeeded()) {
        show_status("Your report was sent. Thank you!", "Your report was sent. Thank you!");
        co_return;
    }
    engine::Log::error("Exception Message: " + mail->error());
    show_status("Your report could not be sent. Check the connection and try again.",
                "Your report could not be sent. Check the connection and try again.");
}
