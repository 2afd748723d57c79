// The toolbar's problem report and about panels in the DORV editor: the report goes to a loopback
// mail server that requires STARTTLS and sign-in, with the child's texts escaped; a refused send
// says so and keeps the texts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "BoardEditor.h"
#include "RealTimeWait.h"
#include "SmtpTestServer.h"
#include "app/editor/ReportProblemManager.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"

namespace {

// Ends in a slash so that a field or button name can be appended directly, as in kReport + "Send".
const std::string kReport = "Help_Panels/Report_Panel/Card/";

// Drives the panels as a user would, through clicks and typing, and reads results back from the
// texts on screen and from what the mail server recorded. Tests that send go through
// send_report(), which starts the server and stores the mail settings first.
class HelpPanels : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the editor opens; the report's body and the about panel are both expected to
        // show this version.
        engine::Settings::set_string("SoftwareVersion", "0.1.0");
        open_board_editor(harness, ui, "DORV");
    }
    // The phrase store is one instance for the whole process, so it is emptied here to keep
    // phrases from reaching the next test.
    void TearDown() override { PhraseStore::instance().clear(); }

    // The click comes first because typing names no field of its own.
    void type_into(const std::string& field, const std::string& text) {
        ui.click(kReport + field);
        ui.type(text);
    }
    // Opens the report panel from the drop-down menu, gives it two frames, then fills all three
    // fields. The description holds markup and an ampersand so that escaping can be checked later.
    void fill_report(const std::string& address) {
        ui.click("Drop_Panel/Viewport/Help/Report");
        harness.frames(2);
        type_into("Email", address);
        // A pasted subject may hold a line break, which must not start a header of its own.
        harness.require(kReport + "Subject").get_component<engine::ui::InputField>()->set_text("Motor\r\nBcc: x@y.example");
        type_into("Description", "It says <script>alert(1)</script> & stops");
    }
    std::string text_at(const std::string& path) { return harness.require(path).get_component<engine::ui::Text>()->text(); }
    std::string field(const std::string& name) { return harness.require(kReport + name).get_component<engine::ui::InputField>()->text(); }
    bool run_until(const std::function<bool()>& condition) { return testing_support::frames_until(harness, condition); }
    std::string status() { return text_at(kReport + "Status"); }
    // A filled report sent to a mail server that takes the sign-in "pa55 word" and no other.
    void send_report(const std::string& password) {
        server.emplace(harness.root_folder() / "mail", "teacher", "pa55 word");
        // A failed ASSERT returns from this helper alone; the calling test goes on and then fails
        // at its own checks.
        ASSERT_TRUE(server->started());
        engine::Settings::set_string("mail_server", "127.0.0.1");
        // The port is asked from the running server, so the server has to be started before this
        // setting is written.
        engine::Settings::set_int("mail_port", server->port());
        engine::Settings::set_string("mail_user", "teacher");
        engine::Settings::set_string("mail_password", password);
        engine::Settings::set_string("mail_sender", "reports@school.example");
        // Two recipients in one string, parted by a semicolon; the server must see them as two
        // separate addresses.
        engine::Settings::set_string("mail_recipients", "help@maker.example;fw@maker.example");
        engine::Settings::set_string("mail_certificate", server->certificate().string());
        fill_report("pupil@school.example");
        ui.click(kReport + "Send");
    }

    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    // Empty in tests that send nothing. Being declared after harness, it is destroyed before it,
    // while the harness whose root folder holds its mail directory still exists.
    std::optional<testing_support::SmtpTestServer> server;
};

TEST_F(HelpPanels, TheReportIsSentSignedInWithTheTextsEscaped) {
    send_report("pa55 word");
    EXPECT_EQ(status(), "Sending your report...");
    // The wait ends on any text other than the interim one, so a refused send is reported by the
    // next check at once instead of by a timeout.
    ASSERT_TRUE(run_until([this] { return status() != "Sending your report..."; }));
    EXPECT_EQ(status(), "Your report was sent. Thank you!");

    const auto record = server->mail(1);
    ASSERT_TRUE(record);
    const auto mail = nlohmann::json::parse(*record);
    EXPECT_EQ(mail["signed_in_as"], "teacher");
    EXPECT_TRUE(mail["tls"].get<bool>());
    EXPECT_EQ(mail["from"], "reports@school.example");
    // The braces make a JSON array: nlohmann builds an object from such a list when each element
    // is itself a pair starting with a string, and these are plain strings.
    EXPECT_EQ(mail["rcpt_tos"], (nlohmann::json{"help@maker.example", "fw@maker.example"}));
    // Compared with what the field now holds, since the pasted line break may have been changed
    // there; the next check requires that no carriage return or line feed is left.
    EXPECT_EQ(mail["subject"], "REPORTED ISSUE: " + field("Subject"));
    EXPECT_EQ(field("Subject").find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(mail["rcpt_tos"].size(), 2u);
    const std::string body = mail["body"];
    EXPECT_NE(body.find("<u>Sender</u>: pupil@school.example<br /><u>Device</u>: Dorv QVT<br /><u>Software Ver</u>: 0.1.0"
                        "<br /><u>Firmware Ver</u>: N/A<br /><u>Screen Ver</u>: N/A<br /><u>Platform</u>: Linux"),
              std::string::npos)
        << body;
    // The typed tag must arrive as text: "<" becomes "&lt;", ">" becomes "&gt;" and "&" becomes
    // "&amp;".
    EXPECT_NE(body.find("<i>It says &lt;script&gt;alert(1)&lt;/script&gt; &amp; stops</i> <br />"), std::string::npos) << body;
    // Looks for the first part of the password, so a log line that holds it cut off after "pa55"
    // is caught too.
    for (const std::string& line : harness.logs()) EXPECT_EQ(line.find("pa55"), std::string::npos) << line;
}

TEST_F(HelpPanels, ARefusedSendSaysSoAndKeepsThePanelAndItsTexts) {
    send_report("not the password");
    ASSERT_TRUE(run_until([this] { return status() != "Sending your report..."; }));
    EXPECT_EQ(status(), "Your report could not be sent. Check the connection and try again.");
    EXPECT_TRUE(harness.require("Help_Panels/Report_Panel").active_self());
    // The texts must outlast the failure so that the user can send again without retyping them.
    EXPECT_EQ(field("Email"), "pupil@school.example");
    EXPECT_EQ(field("Description"), "It says <script>alert(1)</script> & stops");
    EXPECT_TRUE(harness.logged("Exception Message: "));
    EXPECT_FALSE(server->has_mail(1));
}

TEST_F(HelpPanels, RefusedFieldsFlashAndAReportWithoutAMailServerIsNotSent) {
    // This address has no dot after the @, so Send must mark the Email field and leave Subject
    // unmarked, with the status still empty because no sending began.
    fill_report("pupil@school");
    ui.click(kReport + "Send");
    EXPECT_EQ(harness.require(kReport + "Email").get_component<engine::ui::PanelAnimator>()->current_state(), "InvalidInputField");
    EXPECT_NE(harness.require(kReport + "Subject").get_component<engine::ui::PanelAnimator>()->current_state(), "InvalidInputField");
    EXPECT_EQ(status(), "");

    // The samples fit one rule: exactly one @, and after it a dot with something behind it.
    // Nothing is required before the @, so "@school.example" passes, while "a@example." fails for
    // its empty ending.
    for (const char* address : {"@school.example", "a@b.c"}) EXPECT_TRUE(ReportProblemManager::VerifyAddress(address));
    for (const char* address : {"school.example", "a@b@c.d", "a@example", "a@example."}) EXPECT_FALSE(ReportProblemManager::VerifyAddress(address));

    // With the address corrected the fields are accepted, and the click gets as far as the mail
    // settings, which this test has not filled in.
    harness.require(kReport + "Email").get_component<engine::ui::InputField>()->set_text("pupil@school.example");
    ui.click(kReport + "Send");
    EXPECT_EQ(status(), "The problem report is not set up on this computer.");
}

TEST_F(HelpPanels, AboutShowsTheVersionsWithNoBoardConnected) {
    ui.click("Drop_Panel/Viewport/Help/About");
    harness.frames(2);
    const std::string card = "Help_Panels/About_Panel/Card/";
    ASSERT_TRUE(harness.require("Help_Panels/About_Panel").active_self());
    // Version_0 is the software version from SetUp; the other two stay "N/A" because no board is
    // connected.
    EXPECT_EQ(text_at(card + "Version_0"), "0.1.0");
    EXPECT_EQ(text_at(card + "Version_1"), "N/A");
    EXPECT_EQ(text_at(card + "Version_2"), "N/A");
    ui.click(card + "Close");
    EXPECT_FALSE(harness.require("Help_Panels/About_Panel").active_self());
}

}  // namespace
