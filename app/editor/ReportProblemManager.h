#pragma once
// The problem-report panel: the child's (or teacher's) address, a subject and a description go by
// mail to the support mailboxes, with the board and the versions added. The mail server, its port,
// the sign-in and the addresses are settings (mail_server, mail_port, mail_user, mail_password,
// mail_sender, mail_recipients ";"-separated, mail_certificate optional); with none set nothing is
// sent and the panel says so. The mail goes encrypted and signed in, on a worker thread; the panel
// shows that it is sending, then whether it was sent, and keeps the typed texts when it was not.
#include <memory>
#include <optional>
#include <string>

#include "app/editor/DeviceVersionPanel.h"
#include "engine/core/Routine.h"
#include "platform/SmtpClient.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

class ReportProblemManager : public DeviceVersionPanel {
public:
    void on_startup() override;

    void SendEmail();
    bool ValidateEmailDetails();
    static bool VerifyAddress(const std::string& address);
    static bool VerifyNotEmpty(const std::string& text) { return !text.empty(); }
    static std::string CheckDevice();
    void Get_Device_Versions();

    // The message the panel's texts make; the user's texts are escaped for HTML.
    platform::MailMessage Message() const;
    static std::string html_escaped(const std::string& text);
    // The mail server from the settings; nothing when the server, the sender or a recipient is missing.
    static std::optional<platform::MailServer> mail_server();

    engine::ui::InputField* subjectIf = nullptr;
    engine::ui::InputField* emailIf = nullptr;
    engine::ui::InputField* descriptionIf = nullptr;
    engine::ui::Button* sendButton = nullptr;
    engine::ui::Button* closeButton = nullptr;
    // Says that the mail is on its way, then whether it was sent.
    engine::ui::Text* statusTxt = nullptr;
    // The longest a send may take, in seconds.
    long send_timeout = 30;

private:
    engine::Routine Follow(std::shared_ptr<const platform::SmtpClient> mail);
    void show_status(const std::string& phrase, const std::string& english);
    bool sending_ = false;
};
