#pragma once
// One mail sent with libcurl on a worker thread: always encrypted and signed in (SMTPS on port 465,
// STARTTLS required on any other port), the server's certificate checked. The main thread polls
// done() and then reads the outcome. Dropping the last reference cancels a send still under way
// and waits for its worker. The password is handed to libcurl only; it is never logged.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform {

struct MailServer {
    std::string host;
    int port = 587;
    std::string user;
    std::string password;
    // A file of certificate authorities to check the server against; empty: the system's.
    std::string certificate_file;
};

struct MailMessage {
    std::string from;
    std::vector<std::string> to;
    // One line: CR and LF are taken out before it is sent.
    std::string subject;
    std::string html_body;
};

class SmtpClient {
public:
    static std::shared_ptr<const SmtpClient> send(const MailServer& server, const MailMessage& message, long timeout_seconds);
    ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    // Read once done(): whether the server took the mail, and the transport's reason when not.
    bool succeeded() const { return succeeded_; }
    const std::string& error() const { return error_; }

    // The whole message as it goes to the server: headers, a blank line, the body in base64.
    static std::string compose(const MailMessage& message);

private:
    SmtpClient() = default;
    void run(MailServer server, std::vector<std::string> recipients, std::string from, std::string payload, long timeout_seconds);

    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    bool succeeded_ = false;
    std::string error_;
    std::thread worker_;
};

}  // namespace platform
