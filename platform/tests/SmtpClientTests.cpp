// Mail against a loopback server that requires STARTTLS and sign-in: what it receives, and that a
// refused sign-in or an untrusted certificate is a failure.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "SmtpTestServer.h"
#include "platform/SmtpClient.h"

namespace {

namespace fs = std::filesystem;
using platform::MailMessage;
using platform::MailServer;
using platform::SmtpClient;

class Mail : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running against a server that is not
    // there.
    void SetUp() override { ASSERT_TRUE(server.started()) << "the loopback mail server did not start"; }
    static fs::path folder() {
        // The static is initialised on first use, so the tests of one run share a single folder.
        static const fs::path made = [] {
            std::string pattern = (fs::temp_directory_path() / "zz-smtp-XXXXXX").string();
            return fs::path(::mkdtemp(pattern.data()));
        }();
        return made;
    }
    MailServer account(const std::string& password = "s3cret word") const {
        // Naming the server's own certificate is what lets the client accept it; the failure test
        // clears this field.
        return {"127.0.0.1", server.port(), "reporter", password, server.certificate().string()};
    }
    static bool finished(const SmtpClient& mail) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!mail.done() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        // Returns the state instead of asserting, so the caller's ASSERT_TRUE can end the test.
        return mail.done();
    }
    static MailMessage message() {
        // The subject holds a line break followed by header-like text; passed on unchanged, it
        // would start a Bcc header. The ñ checks characters outside ASCII.
        return {"app@school.example", {"one@support.example", "two@support.example"}, "Broken\r\nBcc: x@evil.example ñ",
                "<b>hello</b>"};
    }

    // Name and password match the defaults in account(), so a test gets a refusal by passing
    // another password.
    testing_support::SmtpTestServer server{folder(), "reporter", "s3cret word"};
};

TEST_F(Mail, GoesEncryptedAndSignedInWithItsSubjectOnOneLine) {
    auto mail = SmtpClient::send(account(), message(), 20);
    ASSERT_TRUE(finished(*mail));
    ASSERT_TRUE(mail->succeeded()) << mail->error();
    const auto record = server.mail(1);
    ASSERT_TRUE(record);
    const auto json = nlohmann::json::parse(*record);
    EXPECT_TRUE(json["tls"].get<bool>());
    EXPECT_EQ(json["signed_in_as"], "reporter");
    EXPECT_EQ(json["mail_from"], "app@school.example");
    EXPECT_EQ(json["rcpt_tos"], (nlohmann::json{"one@support.example", "two@support.example"}));
    // The carriage return and the line feed each became a blank, hence two, and the Bcc text
    // stayed part of the subject.
    EXPECT_EQ(json["subject"], "Broken  Bcc: x@evil.example ñ");
    EXPECT_EQ(json["content_type"], "text/html");
    EXPECT_EQ(json["body"], "<b>hello</b>");
}

TEST_F(Mail, ARefusedSignInOrAnUntrustedServerIsAFailure) {
    auto refused = SmtpClient::send(account("wrong"), message(), 20);
    MailServer untrusted = account();
    untrusted.certificate_file.clear();
    auto unchecked = SmtpClient::send(untrusted, message(), 20);
    // Both sends are already under way here, so the loop just waits for each in turn.
    for (const SmtpClient* mail : {refused.get(), unchecked.get()}) {
        ASSERT_TRUE(finished(*mail));
        EXPECT_FALSE(mail->succeeded());
        EXPECT_FALSE(mail->error().empty());
        // The second client was given the real password, and its error text must not repeat it.
        EXPECT_EQ(mail->error().find("s3cret"), std::string::npos);
    }
    EXPECT_FALSE(server.has_mail(1));
}

}  // namespace
