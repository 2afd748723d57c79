// The account and cloud panels of the real editor against the cloud test backend on loopback: a
// child signs up, logs in, saves a program to the cloud, finds it in the list with a picture's
// thumbnail beside it, renames it, opens it into the editor with the same blocks, saves it again,
// deletes it and logs out; and every failure on the way shows a message and loses nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "CloudTestBackend.h"
#include "EditorGestures.h"
#include "EngineHarness.h"
#include "foundation/services/File_Browser_Functions.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/FBEvent.h"
#include "files/FBSettingsSO.h"
#include "files/TOLVARFileBrowser.h"
#include "files/backend/Helper.h"
#include "files/backend/SessionFile.h"
#include "files/backend/UserInfo.h"
#include "files/cloud/MediaFileItem.h"
#include "files/cloud/TOLVARNetworkFileBrowser.h"

namespace {

using testing_support::EditorBoard;
using testing_support::EditorGestures;

// A 2 x 1 PNG picture.
const unsigned char tiny_png[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02,
    0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7B, 0x40, 0xE8, 0xDD, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41,
    0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0x00, 0x04, 0xFF, 0x01, 0x07, 0x00, 0x01, 0xFF, 0xE2, 0x23, 0x9E, 0x59, 0x00, 0x00,
    0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CloudEditor : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::set_string("base_url", backend.base_url());
        TolvarBackend::Helper::Load_Settings();
        pupil = backend.add_account("pupil@example.org", "Pupil", "password1");
        editor = std::make_unique<EditorGestures>(harness, EditorBoard::Dorv);
        harness.frames(2);
    }
    void TearDown() override {
        editor.reset();
        engine::Settings::delete_key("base_url");
        TolvarBackend::Helper::Load_Settings();
    }

    // Steps frames until the condition holds; the backend answers at once, the limit only stops a hang.
    bool wait_for(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < limit) harness.frames(1);
        return condition();
    }
    engine::SceneObject& part(const std::string& path) { return harness.require("Cloud_Panels/" + path); }
    bool shown(const std::string& path) { return part(path).active_in_hierarchy(); }
    void press(const std::string& path) {
        ASSERT_TRUE(shown(path)) << path << " is hidden";
        editor->pointer().click("Cloud_Panels/" + path);
        harness.frames(2);
    }
    void fill(const std::string& path, const std::string& text) { part(path).get_component<engine::ui::InputField>()->set_text(text); }
    std::string text_of(const std::string& path) {
        if (auto* field = part(path).get_component<engine::ui::InputField>()) return field->text();
        return part(path).get_component<engine::ui::Text>()->text();
    }
    void menu(const std::string& command) {
        press("Cloud_Button");
        press("Cloud_Menu/" + command);
    }
    void log_in(const std::string& password, bool remember) {
        press("Cloud_Button");
        press("Cloud_Menu/Login_Button");
        submit_login(password, remember);
    }
    // On the login panel, open already.
    void submit_login(const std::string& password, bool remember) {
        fill("LoginPanel/Card/Email", "pupil@example.org");
        fill("LoginPanel/Card/Password", password);
        part("LoginPanel/Card/Remember").get_component<engine::ui::Toggle>()->set_is_on(remember);
        press("LoginPanel/Card/Login");
    }
    bool logged_in() { return UserInfo::instance && UserInfo::instance->user.has_value(); }
    File_Browser_Functions_Editor& files() { return *static_cast<File_Browser_Functions_Editor*>(File_Browser_Functions::Instance); }
    TOLVARNetworkFileBrowser& browser() { return *TOLVARNetworkFileBrowser::instance; }
    // The list's shown row of that file, or nullptr.
    MediaFileItem* row(const std::string& file_name) {
        for (engine::SceneObject* child : part("FileManagerPanel/Card/LoadPanel/List/Viewport/Content/VerticalContent").children()) {
            auto* item = child->get_component<MediaFileItem>();
            if (child->active_self() && item && item->mediaFileInfo &&
                item->mediaFileInfo->mediaFileAttributes.attributes.file_name == file_name)
                return item;
        }
        return nullptr;
    }
    // Adds a Wait block at the end of the chain under Start.
    void add_wait_block() {
        engine::SceneObject* last = &editor->start();
        while (engine::SceneObject* next = EditorGestures::held(EditorGestures::slot_of(*last, SlotType::TYPE_10))) last = next;
        editor->drop_new("Wait-Block", EditorGestures::slot_of(*last, SlotType::TYPE_10));
        editor->settle();
    }
    // Names a file in the folder the local file dialog shows, the way a child does; returns its folder.
    std::filesystem::path name_in_file_dialog(const std::string& name) {
        auto& dialog = *TOLVARFileBrowser::FileBrowser::instance;
        const std::filesystem::path folder = dialog.AddressPath();
        dialog.FileName(name);
        dialog.Submit();
        harness.frames(2);
        return folder;
    }
    std::string strip_message() { return text_of("Account_Message/Message"); }

    testing_support::EngineHarness harness;
    testing_support::CloudTestBackend backend;
    std::unique_ptr<EditorGestures> editor;
    std::string pupil;
};

TEST_F(CloudEditor, AProgramGoesToTheCloudAndComesBackTheSame) {
    // Sign up: the account is made, nobody is logged in by it.
    press("Cloud_Button");
    press("Cloud_Menu/Login_Button");
    press("LoginPanel/Card/SignUp");
    fill("SignUpPanel/Card/Email", "new@example.org");
    fill("SignUpPanel/Card/Name", "Ana");
    fill("SignUpPanel/Card/Password", "secret123");
    fill("SignUpPanel/Card/Confirm", "secret123");
    press("SignUpPanel/Card/SignUp");
    ASSERT_TRUE(wait_for([&] { return shown("SignUpPanel/Card/SuccessfulPanel"); }));
    EXPECT_EQ(text_of("SignUpPanel/Card/Password"), "") << "no password stays on the screen";
    EXPECT_FALSE(logged_in());
    press("SignUpPanel/Card/SuccessfulPanel/OK");
    EXPECT_FALSE(shown("SignUpPanel"));

    log_in("password1", true);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    EXPECT_EQ(text_of("Cloud_Menu/Hello"), "Hello Pupil");
    EXPECT_FALSE(shown("LoginPanel"));
    const std::string token = UserInfo::instance->token;
    ASSERT_FALSE(token.empty());
    struct stat kept {};
    ASSERT_EQ(::stat(SessionFile::Path().c_str(), &kept), 0) << "remember me keeps the session";
    EXPECT_EQ(kept.st_mode & 0777, 0600u);
    EXPECT_NE(read_file(SessionFile::Path()).find(token), std::string::npos);

    // Save the program under a name with quotes, markup and letters beyond ASCII.
    add_wait_block();
    const std::string program = files().GetProgramText();
    backend.add_file(pupil, "photo.png", std::string(reinterpret_cast<const char*>(tiny_png), sizeof tiny_png), "image/png", 0);
    menu("Cloud_Save");
    ASSERT_TRUE(shown("FileManagerPanel/Card/SavePanel"));
    EXPECT_EQ(text_of("FileManagerPanel/Card/SavePanel/SaveName"), "") << "a new program proposes no name";
    const std::string name = "Ro\"bot\" <b>ü</b>";
    fill("FileManagerPanel/Card/SavePanel/SaveName", name + "  ");
    press("FileManagerPanel/Card/SavePanel/Save");
    ASSERT_TRUE(wait_for([&] { return backend.files().size() == 2 && !shown("FileManagerPanel"); }));
    const auto stored = backend.files().back();
    const std::string extension = ".qvtm";  // the DORV board's programs
    EXPECT_EQ(stored.file_name, "Ro\"bot\"-<b>ü</b>" + extension);
    EXPECT_EQ(stored.content, program) << "the program text, UTF-8, without the script";
    EXPECT_EQ(stored.mime_type, "text/plain");

    // The list: the program under its category, the picture with its thumbnail under "ANY".
    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return row(stored.file_name) != nullptr; }));
    EXPECT_EQ(row("photo.png"), nullptr) << "a picture is no program";
    part("FileManagerPanel/Card/LoadPanel/FileTypes").get_component<engine::ui::Dropdown>()->set_value(0);
    ASSERT_TRUE(row("photo.png"));
    ASSERT_TRUE(wait_for([&] {
        const auto& sprite = row("photo.png")->logoImage->sprite();
        return sprite && sprite->texture && sprite->texture->width == 2;
    })) << "the thumbnail is decoded and shown";
    MediaFileItem& saved = *row(stored.file_name);
    EXPECT_FALSE(saved.titleText->rich_text()) << "a name from the backend is never read as markup";
    EXPECT_EQ(saved.titleText->text(), stored.file_name);

    // Rename it.
    saved.toggle->set_is_on(true);
    EXPECT_EQ(text_of("FileManagerPanel/Card/LoadPanel/FileName"), "Ro\"bot\"-<b>ü</b>");
    char size[32];
    std::snprintf(size, sizeof size, "%.2f KB", static_cast<double>(program.size()) / 1000);
    EXPECT_EQ(text_of("FileManagerPanel/Card/LoadPanel/Details/Size"), size);
    EXPECT_EQ(text_of("FileManagerPanel/Card/LoadPanel/Details/Owner"), "Pupil");
    fill("FileManagerPanel/Card/LoadPanel/FileName", "Robot two");
    press("FileManagerPanel/Card/LoadPanel/Rename");
    ASSERT_TRUE(wait_for([&] { return row("Robot two.qvtm") != nullptr; }));

    // Change the canvas, then open the cloud copy: the blocks as they were saved.
    press("FileManagerPanel/Card/LoadPanel/Close");
    add_wait_block();
    ASSERT_NE(files().GetProgramText(), program);
    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return row("Robot two.qvtm") != nullptr; }));
    row("Robot two.qvtm")->toggle->set_is_on(true);
    press("FileManagerPanel/Card/LoadPanel/Select");
    ASSERT_TRUE(wait_for([&] { return files().GetProgramText() == program; })) << files().GetProgramText();
    EXPECT_FALSE(shown("FileManagerPanel"));
    EXPECT_EQ(files().filename_opened, "") << "a plain save asks where to write";

    // Save it again: the cloud name is proposed.
    menu("Cloud_Save");
    EXPECT_EQ(text_of("FileManagerPanel/Card/SavePanel/SaveName"), "Robot two");
    press("FileManagerPanel/Card/SavePanel/Save");
    ASSERT_TRUE(wait_for([&] { return backend.files().size() == 3 && !shown("FileManagerPanel"); }));
    EXPECT_EQ(backend.files().back().file_name, "Robot-two.qvtm");

    // Delete the first copy, with the question first.
    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return row("Robot two.qvtm") != nullptr; }));
    row("Robot two.qvtm")->toggle->set_is_on(true);
    press("FileManagerPanel/Card/LoadPanel/Delete");
    ASSERT_TRUE(shown("FileManagerPanel/Card/DeleteFileWarningPanel"));
    EXPECT_EQ(text_of("FileManagerPanel/Card/DeleteFileWarningPanel/Card/FileName"), "Robot two.qvtm");
    EXPECT_EQ(backend.files().size(), 3u) << "nothing is deleted before the answer";
    press("FileManagerPanel/Card/DeleteFileWarningPanel/Card/Delete");
    ASSERT_TRUE(wait_for([&] { return row("Robot two.qvtm") == nullptr && !shown("FileManagerPanel/Card/Loading"); }));
    EXPECT_EQ(backend.files().size(), 2u);
    EXPECT_TRUE(row("Robot-two.qvtm"));
    press("FileManagerPanel/Card/LoadPanel/Close");

    menu("Logout_Button");
    ASSERT_TRUE(wait_for([&] { return shown("Cloud_Menu/Login_Button") || !shown("GeneralLoadingPanel"); }));
    EXPECT_TRUE(UserInfo::instance->token.empty());
    EXPECT_FALSE(std::filesystem::exists(SessionFile::Path())) << "the kept session goes at logout";
    ASSERT_TRUE(wait_for([&] { return backend.request_count() > 0 && !shown("GeneralLoadingPanel"); }));
    press("Cloud_Button");
    EXPECT_TRUE(shown("Cloud_Menu/Login_Button"));
    EXPECT_FALSE(shown("Cloud_Menu/Logout_Button"));

    // The secret was in the requests' headers and the session file, nowhere else.
    for (const std::string& line : harness.logs()) EXPECT_EQ(line.find(token), std::string::npos) << line;
    engine::Settings::save();
    EXPECT_EQ(read_file(engine::Settings::file_path()).find(token), std::string::npos);
    EXPECT_EQ(read_file(engine::Settings::file_path()).find("password1"), std::string::npos);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(harness.root_folder()))
        if (entry.is_regular_file()) EXPECT_EQ(read_file(entry.path()).find(token), std::string::npos) << entry.path();
}

TEST_F(CloudEditor, AWrongPasswordSaysSoAndKeepsNothing) {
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

TEST_F(CloudEditor, ARememberedEmailIsOfferedAgain) {
    log_in("password1", true);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    menu("Logout_Button");
    ASSERT_TRUE(wait_for([&] { return !logged_in() && !shown("GeneralLoadingPanel"); }));
    fill("LoginPanel/Card/Email", "");
    menu("Login_Button");
    EXPECT_EQ(text_of("LoginPanel/Card/Email"), "pupil@example.org");
    EXPECT_TRUE(part("LoginPanel/Card/Remember").get_component<engine::ui::Toggle>()->is_on());
    EXPECT_EQ(text_of("LoginPanel/Card/Password"), "");
}

TEST_F(CloudEditor, AnExpiredSessionBringsTheLoginBackAndLosesNothing) {
    log_in("password1", true);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    add_wait_block();
    const std::string program = files().GetProgramText();
    backend.expire_tokens();
    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return shown("LoginPanel"); }));
    EXPECT_FALSE(shown("FileManagerPanel"));
    EXPECT_FALSE(logged_in());
    EXPECT_FALSE(std::filesystem::exists(SessionFile::Path()));
    EXPECT_EQ(strip_message(), "Your session has ended. Please log in again.");
    EXPECT_EQ(files().GetProgramText(), program);
    // Logged in again, the save goes through.
    submit_login("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    menu("Cloud_Save");
    fill("FileManagerPanel/Card/SavePanel/SaveName", "kept");
    press("FileManagerPanel/Card/SavePanel/Save");
    ASSERT_TRUE(wait_for([&] { return backend.files().size() == 1; }));
    EXPECT_EQ(backend.files()[0].content, program);
}

TEST_F(CloudEditor, TheServerGoingAwayMidUploadShowsAMessageAndKeepsTheProgram) {
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    add_wait_block();
    const std::string program = files().GetProgramText();
    backend.break_uploads(true);
    menu("Cloud_Save");
    fill("FileManagerPanel/Card/SavePanel/SaveName", "lost");
    press("FileManagerPanel/Card/SavePanel/Save");
    ASSERT_TRUE(wait_for([&] { return shown("FileManagerPanel/Card/ErrorPanel"); }));
    EXPECT_EQ(text_of("FileManagerPanel/Card/ErrorPanel/Text"),
              "The cloud server could not be reached. Check the connection and try again.");
    EXPECT_FALSE(shown("FileManagerPanel/Card/Loading"));
    EXPECT_FALSE(shown("FileManagerPanel/Card/ProgressPanel"));
    EXPECT_TRUE(shown("FileManagerPanel/Card/SavePanel")) << "the child can try again";
    EXPECT_EQ(files().GetProgramText(), program);
    EXPECT_TRUE(backend.files().empty());
    backend.break_uploads(false);
    press("FileManagerPanel/Card/ErrorPanel/OK");
    press("FileManagerPanel/Card/SavePanel/Save");
    ASSERT_TRUE(wait_for([&] { return backend.files().size() == 1; }));
    EXPECT_EQ(backend.files()[0].content, program);
}

TEST_F(CloudEditor, LocalFilesAreUploadedAndASaveCanKeepALocalCopy) {
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return !shown("FileManagerPanel/Card/Loading"); }));
    part("FileManagerPanel/Card/LoadPanel/FileTypes").get_component<engine::ui::Dropdown>()->set_value(0);
    press("FileManagerPanel/Card/LoadPanel/Upload");
    EXPECT_TRUE(harness.require("File_Browser_Canvas/File_Browser").active_in_hierarchy()) << "the local file dialog opens";
    const std::filesystem::path picture = harness.root_folder() / "my photo.PNG";
    std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(tiny_png), sizeof tiny_png);
    // The dialog hands over the file chosen in its list, and closes.
    browser().pcLoadFileBrowserSettings->myEvent->Raise(picture.string());
    TOLVARFileBrowser::FileBrowser::instance->Close();
    ASSERT_TRUE(wait_for([&] { return row("my-photo.PNG") != nullptr; }));
    ASSERT_EQ(backend.files().size(), 1u);
    EXPECT_EQ(backend.files()[0].mime_type, "image/png");
    EXPECT_EQ(backend.files()[0].content, std::string(reinterpret_cast<const char*>(tiny_png), sizeof tiny_png));
    press("FileManagerPanel/Card/LoadPanel/Close");

    add_wait_block();
    const std::string program = files().GetProgramText();
    int saved = 0;
    const EventSubscription counting = TOLVARNetworkFileBrowser::OnFileSaved.add([&saved] { ++saved; });
    menu("Cloud_Save");
    fill("FileManagerPanel/Card/SavePanel/SaveName", "copy one");
    press("FileManagerPanel/Card/SavePanel/SaveAndDownload");
    EXPECT_EQ(saved, 0) << "nothing is saved before a place is chosen";
    const std::filesystem::path copy = name_in_file_dialog("copy one") / "copy one.qvtm";
    ASSERT_TRUE(wait_for([&] { return saved == 1; }));
    EXPECT_EQ(backend.files().back().file_name, "copy-one.qvtm");
    EXPECT_EQ(backend.files().back().content, program);
    EXPECT_EQ(read_file(copy), program);
}

struct BadAnswer {
    const char* name;
    int status;
    std::string body;
    const char* shown;
};

class CloudBadListing : public CloudEditor, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(CloudBadListing, IsShownAsAFailureWithNothingListed) {
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    backend.replace_next_answer("users/" + pupil + "/media", GetParam().status, GetParam().body);
    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return shown("FileManagerPanel/Card/ErrorPanel"); }));
    EXPECT_EQ(text_of("FileManagerPanel/Card/ErrorPanel/Text"), GetParam().shown);
    EXPECT_FALSE(shown("FileManagerPanel/Card/Loading"));
    EXPECT_FALSE(part("FileManagerPanel/Card/ErrorPanel/Text").get_component<engine::ui::Text>()->rich_text());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloudBadListing,
    ::testing::Values(BadAnswer{"NotJson", 200, "{\"data\": [", "The cloud server sent an answer this program cannot read."},
                      BadAnswer{"NotAnObject", 200, "[1, 2]", "The cloud server sent an answer this program cannot read."},
                      BadAnswer{"ErrorPage", 500, "<html>oops</html>", "The cloud server could not do that. Try again later."},
                      BadAnswer{"ErrorList", 422, R"({"errors":[{"detail":"<b>No</b> \"media\" é"}]})", "<b>No</b> \"media\" é"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudEditor, ATenMegabyteListingIsReadWhole) {
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    const std::string big = R"({"data":[{"type":"media","id":"9","attributes":{"file_name":"big.qvtd","size":10000000,)"
                            R"("updatedAt":"2026-02-01T10:00:00.000000Z"}}],"meta":{"pad":")" +
                            std::string(10'000'000, 'x') + "\"}}";
    backend.replace_next_answer("users/" + pupil + "/media", 200, big);
    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return row("big.qvtd") != nullptr; }));
    row("big.qvtd")->toggle->set_is_on(true);
    EXPECT_EQ(text_of("FileManagerPanel/Card/LoadPanel/Details/Size"), "10000.00 KB");
}

TEST_F(CloudEditor, WithoutACloudServerNothingIsSent) {
    engine::Settings::set_string("base_url", "");
    TolvarBackend::Helper::Load_Settings();
    const std::size_t before = backend.request_count();
    menu("Cloud_Open");
    EXPECT_TRUE(shown("LoginPanel")) << "logged out, the cloud buttons open the login";
    EXPECT_FALSE(shown("FileManagerPanel"));
    submit_login("password1", false);
    ASSERT_TRUE(wait_for([&] { return !shown("LoginPanel/Card/Loading"); }));
    EXPECT_EQ(strip_message(), "Login Error :: No cloud server is set.");
    EXPECT_EQ(backend.request_count(), before);
}

}  // namespace
