// The account side of the editor's cloud panels against the cloud test backend: refusals shown in
// the backend's words whatever status they come with, a session kept by "remember me" that comes
// back at the next start showing whose it is and ends only when the backend refuses it, and
// redirects that take nothing anywhere.
#include <filesystem>
#include <string>

#include "CloudEditorFixture.h"
#include "HttpTestServer.h"
#include "engine/core/Settings.h"
#include "engine/ui/Toggle.h"
#include "files/backend/Helper.h"
#include "files/backend/SessionFile.h"
#include "files/backend/UserInfo.h"

namespace {

class CloudRefusals : public CloudEditor, public ::testing::WithParamInterface<CloudEditor::Refusals> {
protected:
    CloudRefusals() : CloudEditor(GetParam()) {}
};

TEST_P(CloudRefusals, AWrongPasswordShowsTheBackendsWordsAndKeepsNothing) {
    log_in("wrong", false);
    ASSERT_TRUE(wait_for([&] { return !shown("LoginPanel/Card/Loading"); }));
    EXPECT_EQ(strip_message(), "Login Error :: These credentials do not match our records.");
    EXPECT_EQ(text_of("LoginPanel/Card/Results"), "These credentials do not match our records.");
    EXPECT_TRUE(shown("LoginPanel"));
    EXPECT_EQ(text_of("LoginPanel/Card/Password"), "") << "the password is not left for the next one to press login";
    EXPECT_EQ(text_of("LoginPanel/Card/Email"), "pupil@example.org");
    EXPECT_FALSE(logged_in());
    EXPECT_EQ(engine::Settings::get_int("remember", -1), 0);
    EXPECT_FALSE(std::filesystem::exists(SessionFile::Path()));
}

TEST_P(CloudRefusals, ASignUpRefusedShowsEveryReasonTheBackendGives) {
    menu("Login_Button");
    press("LoginPanel/Card/SignUp");
    fill("SignUpPanel/Card/Email", "pupil@example.org");
    fill("SignUpPanel/Card/Password", "short");
    fill("SignUpPanel/Card/Confirm", "other");
    press("SignUpPanel/Card/SignUp");
    ASSERT_TRUE(wait_for([&] { return !shown("SignUpPanel/Card/Loading"); }));
    const std::string reasons =
        "The email has already been taken.\nThe name field is required.\nThe password must be at least 8 characters.\n"
        "The password confirmation does not match.\n";
    EXPECT_EQ(strip_message(), "Login Error :: " + reasons);
    EXPECT_EQ(text_of("SignUpPanel/Card/Results"), reasons);
    EXPECT_FALSE(shown("SignUpPanel/Card/SuccessfulPanel"));
    EXPECT_EQ(text_of("SignUpPanel/Card/Email"), "pupil@example.org") << "the entries stay for correcting";
}

INSTANTIATE_TEST_SUITE_P(Statuses, CloudRefusals, ::testing::Values(CloudEditor::Refusals::With4xx, CloudEditor::Refusals::With200),
                         [](const auto& info) { return info.param == CloudEditor::Refusals::With4xx ? "With4xx" : "With200"; });

TEST_F(CloudEditor, AKeptSessionComesBackAtTheNextStartShowingWhoseItIs) {
    log_in("password1", true);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    const std::string token = UserInfo::instance->token;

    restart();
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    EXPECT_EQ(UserInfo::instance->token, token);
    press("/Drop_Panel/Viewport/Cloud_Button");
    EXPECT_EQ(text_of("Cloud_Menu/Hello"), "Hello Pupil");
    EXPECT_TRUE(shown("Cloud_Menu/Logout_Button"));
    EXPECT_TRUE(shown("Cloud_Menu/Profile_Button"));
    EXPECT_FALSE(shown("Cloud_Menu/Login_Button"));

    // Log out from there: the session ends here and at the backend, and stays ended.
    press("Cloud_Menu/Logout_Button");
    ASSERT_TRUE(wait_for([&] { return !logged_in() && !shown("GeneralLoadingPanel"); }));
    EXPECT_FALSE(std::filesystem::exists(SessionFile::Path()));
    ASSERT_TRUE(wait_for([&] { return backend.received().back().path == "/api/v1/logout"; }));
    EXPECT_EQ(backend.received().back().authorization, "Bearer " + token);
    restart();
    harness.step(1);
    EXPECT_FALSE(logged_in());
    press("/Drop_Panel/Viewport/Cloud_Button");
    EXPECT_TRUE(shown("Cloud_Menu/Login_Button"));
    EXPECT_FALSE(shown("Cloud_Menu/Logout_Button"));
    EXPECT_EQ(text_of("Cloud_Menu/Hello"), "");
}

TEST_F(CloudEditor, OnlyTheBackendsRefusalEndsAKeptSession) {
    log_in("password1", true);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));

    // Out of reach at the next start: the child is told, and the session stays kept.
    use_server("http://127.0.0.1:1");
    restart();
    ASSERT_TRUE(wait_for([&] { return !strip_message().empty(); }));
    EXPECT_EQ(strip_message(), "Login Error :: The cloud server could not be reached. Check the connection and try again.");
    EXPECT_FALSE(logged_in());
    EXPECT_TRUE(std::filesystem::exists(SessionFile::Path()));

    // In reach again, it goes on.
    use_server(backend.base_url());
    restart();
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));

    // Refused by the backend, it ends.
    backend.expire_tokens();
    restart();
    ASSERT_TRUE(wait_for([&] { return !std::filesystem::exists(SessionFile::Path()); }));
    EXPECT_FALSE(logged_in());
    ASSERT_TRUE(wait_for([&] { return shown("LoginPanel"); }));
    EXPECT_EQ(strip_message(), "Login Error :: Your session has ended. Please log in again.");
}

TEST_F(CloudEditor, ALoginWithoutRememberMeLeavesNoKeptSession) {
    log_in("password1", true);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    use_server("http://127.0.0.1:1");
    restart();
    ASSERT_TRUE(wait_for([&] { return !strip_message().empty(); }));
    ASSERT_TRUE(std::filesystem::exists(SessionFile::Path()));

    // Someone logs in without "remember me": the earlier session is not brought back either.
    use_server(backend.base_url());
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    EXPECT_FALSE(std::filesystem::exists(SessionFile::Path()));
    restart();
    harness.step(1);
    EXPECT_FALSE(logged_in());
}

TEST_F(CloudEditor, ARedirectFromTheBackendSendsNothingWhereItPoints) {
    testing_support::HttpTestServer elsewhere;
    elsewhere.answer("/collect", 200, R"({"status":"ok","data":{"token":"t","user":{"id":1}}})");
    const std::string port = elsewhere.url("").substr(std::string("http://127.0.0.1:").size());
    // Plain http to a host the address rule refuses as a cloud server, though it is this machine.
    const std::string refused = "http://[::ffff:127.0.0.1]:" + port + "/collect";
    ASSERT_TRUE(TolvarBackend::Helper::Refusal(refused).has_value());

    // The login's e-mail and password stay here.
    backend.replace_next_answer("login", 307, "", "Location: " + refused + "\r\n");
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return !shown("LoginPanel/Card/Loading"); }));
    EXPECT_EQ(strip_message(), "Login Error :: The cloud server could not do that. Try again later.");
    EXPECT_FALSE(logged_in());

    // The token stays here too.
    submit_login("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    backend.replace_next_answer("users/" + pupil + "/media", 302, "", "Location: http://localhost:" + port + "/collect\r\n");
    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return shown("FileManagerPanel/Card/ErrorPanel"); }));
    EXPECT_EQ(text_of("FileManagerPanel/Card/ErrorPanel/Text"), "The cloud server could not do that. Try again later.");
    EXPECT_EQ(elsewhere.requests("/collect"), 0);
}

}  // namespace
