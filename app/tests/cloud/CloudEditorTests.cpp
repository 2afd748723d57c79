// The account and cloud panels of the real editor against the cloud test backend on loopback: a
// child signs up, logs in, saves a program to the cloud, finds it in the list with a picture's
// thumbnail beside it, renames it, opens it into the editor with the same blocks, saves it again,
// deletes it and logs out; and every failure on the way shows a message and loses nothing.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "CloudEditorFixture.h"
#include "RenderProbe.h"
#include "testing/Screenshot.h"
#include "engine/core/SceneObject.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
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

// One journey in a single test: each stage works on what the stage before it left behind, first
// the token, then the stored files, then the opened program, so the stages cannot be reordered.
// Answers from the backend arrive only while frames are stepped, which is why each result is
// polled with wait_for before it is checked. ASSERT stops the test where later stages would have
// nothing to work on, and EXPECT lets it go on.
TEST_F(CloudEditor, AProgramGoesToTheCloudAndComesBackTheSame) {
    // Sign up: the account is made, nobody is logged in by it.
    press("/Drop_Panel/Viewport/Cloud_Button");
    press("Cloud_Menu/Login_Button");
    press("LoginPanel/Card/SignUp");
    fill("SignUpPanel/Card/Email", "new@example.org");
    fill("SignUpPanel/Card/Name", "Ana");
    fill("SignUpPanel/Card/Password", "secret123");
    fill("SignUpPanel/Card/Confirm", "secret123");
    press("SignUpPanel/Card/SignUp");
    // The panel shows up only after the backend's answer, so the checks below it must wait; the
    // empty password field and the missing login are judged after the sign-up is complete.
    ASSERT_TRUE(wait_for([&] { return shown("SignUpPanel/Card/SuccessfulPanel"); }));
    EXPECT_EQ(text_of("SignUpPanel/Card/Password"), "") << "no password stays on the screen";
    EXPECT_FALSE(logged_in());
    press("SignUpPanel/Card/SuccessfulPanel/OK");
    EXPECT_FALSE(shown("SignUpPanel"));

    log_in("password1", true);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    EXPECT_EQ(text_of("Cloud_Menu/Hello"), "Hello Pupil");
    EXPECT_FALSE(shown("LoginPanel"));
    // Copied now because logout empties UserInfo's token, while the end of the test still compares
    // the logout request with it and searches logs and files for it.
    const std::string token = UserInfo::instance->token;
    // An empty string is found at position 0 of every text, so with an empty token the searches
    // below would say nothing about where it was written.
    ASSERT_FALSE(token.empty());
    struct stat kept {};
    ASSERT_EQ(::stat(SessionFile::Path().c_str(), &kept), 0) << "remember me keeps the session";
    // The mask keeps only the permission bits of st_mode; 0600 means that the owner may read and
    // write the file and nobody else may do either.
    EXPECT_EQ(kept.st_mode & 0777, 0600u);
    EXPECT_NE(read_file(SessionFile::Path()).find(token), std::string::npos);

    // Save the program under a name with quotes, markup, a "/" and letters beyond ASCII.
    add_wait_block();
    // Taken after the block is added and before the save: this text is the measure for the stored
    // content and, later, for the canvas after reopening.
    const std::string program = files().GetProgramText();
    // The picture is put straight into the backend before the save, so the program becomes the
    // second file. That is why the wait below expects a count of 2 and why back() gives the
    // program.
    backend.add_file(pupil, "photo.png", tiny_png, "image/png", 0);
    menu("Cloud_Save");
    ASSERT_TRUE(shown("FileManagerPanel/Card/SavePanel"));
    EXPECT_EQ(text_of("FileManagerPanel/Card/SavePanel/SaveName"), "") << "a new program proposes no name";
    // The name is changed in three places on its way to the backend: the inner space becomes "-",
    // the "/" of "</b>" becomes "-", and the two spaces at the end are dropped. Quotes, angle
    // brackets and "ü" stay, which gives Ro"bot"-<b>ü<-b>.
    fill("FileManagerPanel/Card/SavePanel/SaveName", "Ro\"bot\" <b>ü</b>  ");
    press("FileManagerPanel/Card/SavePanel/Save");
    // Both halves are needed: the backend can hold the file some frames before the panel has
    // handled the answer and closed.
    ASSERT_TRUE(wait_for([&] { return backend.files().size() == 2 && !shown("FileManagerPanel"); }));
    const auto stored = backend.files().back();
    const std::string saved_name = "Ro\"bot\"-<b>ü<-b>";
    EXPECT_EQ(stored.file_name, saved_name + ".qvtm") << "the DORV board's extension; no \"/\" makes the name a path";
    EXPECT_EQ(stored.content, program) << "the program text, UTF-8, without the script";
    EXPECT_EQ(stored.mime_type, "text/plain");

    // The list: the program under its category, the picture with its thumbnail under "ANY".
    open_from_cloud();
    // row() gives nullptr until the listing has arrived and its rows are shown, so it serves as
    // the condition to wait for.
    ASSERT_TRUE(wait_for([&] { return row(saved_name) != nullptr; }));
    EXPECT_EQ(row("photo"), nullptr) << "a picture is no program";
    // Choice 0 is "ANY"; until it is set the picture has no shown row and row("photo") stays
    // nullptr.
    part("FileManagerPanel/Card/LoadPanel/FileTypes").get_component<engine::ui::Dropdown>()->set_value(0);
    ASSERT_TRUE(row("photo"));
    // The thumbnail comes later than its row, so sprite and texture are tested for null in each
    // round. tiny_png is 2 x 1, and the width of 2 shows that the texture is this picture and not
    // some other one.
    ASSERT_TRUE(wait_for([&] {
        const auto& sprite = row("photo")->logoImage->sprite();
        return sprite && sprite->texture && sprite->texture->width == 2;
    })) << "the thumbnail is decoded and shown";
    // This reference is used only up to the selection below. After the rename the row is looked up
    // again by its new title.
    MediaFileItem& saved = *row(saved_name);
    EXPECT_FALSE(saved.titleText->rich_text()) << "a name from the backend is never read as markup";

    // Rename it: the list shows the new name, while the stored file keeps its file name.
    saved.toggle->set_is_on(true);
    // Switching the row's toggle on fills the name field and the details, which the next checks
    // read; Rename, Select and Delete then act on that row.
    EXPECT_EQ(text_of("FileManagerPanel/Card/LoadPanel/FileName"), saved_name);
    char size[32];
    // The size is shown in units of 1000 bytes, not 1024, with two decimals: 1234 bytes read "1.23
    // KB". The cast keeps the division from dropping the fraction.
    std::snprintf(size, sizeof size, "%.2f KB", static_cast<double>(program.size()) / 1000);
    EXPECT_EQ(text_of("FileManagerPanel/Card/LoadPanel/Details/Size"), size);
    EXPECT_EQ(text_of("FileManagerPanel/Card/LoadPanel/Details/Owner"), "Pupil");
    fill("FileManagerPanel/Card/LoadPanel/FileName", "Robot two");
    press("FileManagerPanel/Card/LoadPanel/Rename");
    ASSERT_TRUE(wait_for([&] { return row("Robot two") != nullptr; }));
    EXPECT_EQ(row(saved_name), nullptr);
    // Renaming touches the title only. The file name still comes from the first save, and the
    // later checks on the opened file's name and on the proposed name depend on that.
    EXPECT_EQ(backend.files().back().file_name, stored.file_name);

    // Change the canvas, then open the cloud copy: the blocks as they were saved.
    press("FileManagerPanel/Card/LoadPanel/Close");
    // A second Wait block makes the canvas differ from the stored text, so the equality awaited
    // after Select can only come from the load.
    add_wait_block();
    ASSERT_NE(files().GetProgramText(), program);
    open_from_cloud();
    ASSERT_TRUE(wait_for([&] { return row("Robot two") != nullptr; }));
    row("Robot two")->toggle->set_is_on(true);
    press("FileManagerPanel/Card/LoadPanel/Select");
    // On a timeout the message prints the text that the canvas really holds.
    ASSERT_TRUE(wait_for([&] { return files().GetProgramText() == program; })) << files().GetProgramText();
    // The loading panel holds every press until it closes, half a second after the load.
    ASSERT_TRUE(wait_for([] { return !Inventory::Instance->Waiting_Panel->active_self(); }));
    EXPECT_FALSE(shown("FileManagerPanel"));
    EXPECT_EQ(files().filename_opened, "") << "a plain save asks where to write";
    EXPECT_EQ(files().filename_Text_component->text(), stored.file_name) << "the stored file's name, not its address's escapes";

    // Save it again: the stored file's name is proposed.
    menu("Cloud_Save");
    // The proposal is the stored file name without its extension, not the title "Robot two" given
    // by the rename.
    EXPECT_EQ(text_of("FileManagerPanel/Card/SavePanel/SaveName"), saved_name);
    fill("FileManagerPanel/Card/SavePanel/SaveName", "Robot three");
    press("FileManagerPanel/Card/SavePanel/Save");
    // Saving under another name adds a file and replaces none: the picture, the first program and
    // this one make 3.
    ASSERT_TRUE(wait_for([&] { return backend.files().size() == 3 && !shown("FileManagerPanel"); }));
    EXPECT_EQ(backend.files().back().file_name, "Robot-three.qvtm");

    // Delete the first copy, with the question first.
    open_from_cloud();
    ASSERT_TRUE(wait_for([&] { return row("Robot two") != nullptr; }));
    row("Robot two")->toggle->set_is_on(true);
    press("FileManagerPanel/Card/LoadPanel/Delete");
    ASSERT_TRUE(shown("FileManagerPanel/Card/DeleteFileWarningPanel"));
    EXPECT_EQ(text_of("FileManagerPanel/Card/DeleteFileWarningPanel/Card/FileName"), "Robot two");
    EXPECT_EQ(backend.files().size(), 3u) << "nothing is deleted before the answer";
    press("FileManagerPanel/Card/DeleteFileWarningPanel/Card/Delete");
    // A missing row alone could also mean a list that is not filled yet, so the busy layer has to
    // be gone as well before the count is checked.
    ASSERT_TRUE(wait_for([&] { return row("Robot two") == nullptr && !shown("FileManagerPanel/Card/Loading"); }));
    EXPECT_EQ(backend.files().size(), 2u);
    // This copy was never renamed, so its row carries the name as it was stored, with "-" for the
    // space.
    EXPECT_TRUE(row("Robot-three"));
    press("FileManagerPanel/Card/LoadPanel/Close");

    menu("Logout_Button");
    ASSERT_TRUE(wait_for([&] { return shown("Cloud_Menu/Login_Button") || !shown("GeneralLoadingPanel"); }));
    EXPECT_TRUE(UserInfo::instance->token.empty());
    EXPECT_FALSE(std::filesystem::exists(SessionFile::Path())) << "the kept session goes at logout";
    // The request can reach the backend after the session is already cleared on this side, so it
    // is waited for. The test for an empty list comes first because back() on an empty vector is
    // undefined.
    ASSERT_TRUE(wait_for([&] { return !backend.received().empty() && backend.received().back().path == "/api/v1/logout"; }));
    const auto logout = backend.received().back();
    EXPECT_EQ(logout.method, "POST");
    EXPECT_EQ(logout.body, "POST") << "a POST of no body of its own carries the text POST";
    // The header still carries the token copied after login, although UserInfo's own token is
    // already empty by now.
    EXPECT_EQ(logout.authorization, "Bearer " + token);
    ASSERT_TRUE(wait_for([&] { return !shown("GeneralLoadingPanel"); }));
    press("/Drop_Panel/Viewport/Cloud_Button");
    EXPECT_TRUE(shown("Cloud_Menu/Login_Button"));
    EXPECT_FALSE(shown("Cloud_Menu/Logout_Button"));

    // The secret was in the requests' headers and the session file, nowhere else.
    for (const std::string& line : harness.logs()) EXPECT_EQ(line.find(token), std::string::npos) << line;
    // Writes the settings out first, so that the two searches below read the current values and
    // not an older state of the file.
    engine::Settings::save();
    EXPECT_EQ(read_file(engine::Settings::file_path()).find(token), std::string::npos);
    EXPECT_EQ(read_file(engine::Settings::file_path()).find("password1"), std::string::npos);
    // Walks the whole folder of the harness, subfolders included. The session file was checked to
    // be gone above, so a hit here would be a copy of the token left somewhere else.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(harness.root_folder()))
        if (entry.is_regular_file()) EXPECT_EQ(read_file(entry.path()).find(token), std::string::npos) << entry.path();
}

// The login is made with "remember" on, and the logout must clear the session without forgetting
// the address. The panel then has to come back with the email and the toggle set, but with no
// password.
TEST_F(CloudEditor, ARememberedEmailIsOfferedAgain) {
    log_in("password1", true);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    menu("Logout_Button");
    ASSERT_TRUE(wait_for([&] { return !logged_in() && !shown("GeneralLoadingPanel"); }));
    // Clears what the field still holds from the first login, so that the address read below must
    // have been put there by opening the panel again.
    fill("LoginPanel/Card/Email", "");
    menu("Login_Button");
    EXPECT_EQ(text_of("LoginPanel/Card/Email"), "pupil@example.org");
    EXPECT_TRUE(part("LoginPanel/Card/Remember").get_component<engine::ui::Toggle>()->is_on());
    EXPECT_EQ(text_of("LoginPanel/Card/Password"), "");
}

// The editor learns that its token has expired only from the backend's refusal of a request. That
// one refusal must close the file panel, end the session on this side, remove its file and bring
// up the login, while the canvas stays as it is.
TEST_F(CloudEditor, AnExpiredSessionBringsTheLoginBackAndLosesNothing) {
    log_in("password1", true);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    add_wait_block();
    const std::string program = files().GetProgramText();
    // Nothing changes in the editor at this point: it counts as logged in until open_from_cloud
    // sends the next request.
    backend.expire_tokens();
    open_from_cloud();
    ASSERT_TRUE(wait_for([&] { return shown("LoginPanel"); }));
    EXPECT_FALSE(shown("FileManagerPanel"));
    EXPECT_FALSE(logged_in());
    // The login above was made with "remember" on, so a session file did exist and has now been
    // removed.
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
    // Compared with the text taken before the session ended, so the program is shown to have
    // survived the refusal and the second login.
    EXPECT_EQ(backend.files()[0].content, program);
}

// Goes through the three answers to the save question in turn, then the case in which the question
// must not come. Blocks are added between the rounds so that there are unsaved changes to ask
// about.
TEST_F(CloudEditor, OpeningFromTheCloudAsksToSaveFirstAsOpenDoes) {
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    // The stored file has no content, so an empty program text is the sign, in the "No" round,
    // that this file took the canvas.
    backend.add_file(pupil, "other.qvtm", "", "text/plain", 0);
    add_wait_block();
    const std::string program = files().GetProgramText();

    // Cancel: nothing opens and nothing changes.
    menu("Cloud_Open");
    ASSERT_TRUE(shown("/Editor_Prompts/Save_From_Open")) << "the same question as the toolbar's Open";
    EXPECT_FALSE(shown("FileManagerPanel"));
    press("/Editor_Prompts/Save_From_Open/Card/Cancel");
    EXPECT_FALSE(shown("/Editor_Prompts/Save_From_Open"));
    EXPECT_FALSE(shown("FileManagerPanel"));
    EXPECT_EQ(files().GetProgramText(), program);

    // Yes: the program is saved first, then the cloud's list opens.
    menu("Cloud_Open");
    press("/Editor_Prompts/Save_From_Open/Card/Yes");
    // "Yes" leads into the local file dialog first; the cloud's list is awaited only after the
    // name has been given there.
    const std::filesystem::path folder = name_in_file_dialog("kept here");
    ASSERT_TRUE(wait_for([&] { return row("other") != nullptr; }));
    // Looks for the program text inside the file and does not compare the whole file, so other
    // content around it is allowed.
    EXPECT_NE(read_file(folder / "kept here.qvtm").find(program), std::string::npos);
    press("FileManagerPanel/Card/LoadPanel/Close");

    // No: the list opens at once, and the chosen program takes the canvas.
    add_wait_block();
    menu("Cloud_Open");
    press("/Editor_Prompts/Save_From_Open/Card/No");
    ASSERT_TRUE(wait_for([&] { return row("other") != nullptr; }));
    row("other")->toggle->set_is_on(true);
    press("FileManagerPanel/Card/LoadPanel/Select");
    // The block added at the start of this round has to disappear: the text becomes empty because
    // other.qvtm is.
    ASSERT_TRUE(wait_for([&] { return files().GetProgramText().empty(); })) << files().GetProgramText();

    // Logged out, the login comes first: nothing would be replaced yet, so nothing is asked.
    add_wait_block();
    menu("Logout_Button");
    ASSERT_TRUE(wait_for([&] { return !logged_in() && !shown("GeneralLoadingPanel"); }));
    menu("Cloud_Open");
    // The login opens in place of the list even though the canvas has unsaved changes.
    EXPECT_TRUE(shown("LoginPanel"));
    EXPECT_FALSE(shown("/Editor_Prompts/Save_From_Open"));
}

// Neither file is a program: one is a picture, and the other has a program's extension and text
// type but holds a shopping list. So the content has to decide, and a refused file must leave both
// the canvas and the shown file name alone.
TEST_F(CloudEditor, APictureIsNotOpenedAsAProgramAndTheCanvasStays) {
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    backend.add_file(pupil, "photo.png", tiny_png, "image/png", 0);
    backend.add_file(pupil, "notes.qvtm", "shopping list;milk\neggs\n", "text/plain", 1);
    add_wait_block();
    const std::string program = files().GetProgramText();
    for (const char* file : {"photo", "notes"}) {
        open_from_cloud();
        // The listing has to be complete before the type is changed and a row is looked up.
        ASSERT_TRUE(wait_for([&] { return !shown("FileManagerPanel/Card/Loading"); }));
        part("FileManagerPanel/Card/LoadPanel/FileTypes").get_component<engine::ui::Dropdown>()->set_value(0);
        ASSERT_TRUE(row(file)) << file;
        row(file)->toggle->set_is_on(true);
        press("FileManagerPanel/Card/LoadPanel/Select");
        // One side is made a std::string so that the characters are compared, not the pointers.
        // For "photo" the result is "Could not open photo.png. The file is not a program." The
        // name in it also keeps the first round's message from ending the wait of the second.
        const std::string said = std::string("Could not open ") + file + (file == std::string("photo") ? ".png" : ".qvtm") +
                                 ". The file is not a program.";
        ASSERT_TRUE(wait_for([&] { return editor_message() == said; })) << editor_message();
        // Steps on for half a second, so that a change reaching the canvas after the message would
        // still be caught by the comparison.
        harness.step(0.5);
        EXPECT_EQ(files().GetProgramText(), program) << file;
        EXPECT_EQ(files().filename_Text_component->text(), "") << file;
    }
}

// Three files are enough to tell the orders apart. The last argument of add_file is their age
// order: b is 0, Ánimo 1 and a 2, so newest first gives a, Ánimo, b and oldest first the reverse.
// By bytes, "Á" would come after "b" and the names would read a, b, Ánimo.
TEST_F(CloudEditor, TheOrderShownIsTheOrderOfTheListAndNamesGoInTheLanguagesOrder) {
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    backend.add_file(pupil, "b.qvtm", "", "text/plain", 0);
    backend.add_file(pupil, "Ánimo.qvtm", "", "text/plain", 1);
    backend.add_file(pupil, "a.qvtm", "", "text/plain", 2);
    const std::string sort = "FileManagerPanel/Card/LoadPanel/SortBy";
    // Reads the titles from the scene each time it is called, in the order of the children, which
    // is the order under test. Hidden rows are skipped, and each shown child must have a
    // MediaFileItem because the pointer is not checked.
    auto titles = [&] {
        std::vector<std::string> shown_titles;
        for (engine::SceneObject* child : part("FileManagerPanel/Card/LoadPanel/List/Viewport/Content/VerticalContent").children())
            if (child->active_self()) shown_titles.push_back(child->get_component<MediaFileItem>()->titleText->text());
        return shown_titles;
    };
    // No block was added, so no save question comes up and the menu command alone opens the list.
    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return row("a") != nullptr; }));
    EXPECT_EQ(titles(), (std::vector<std::string>{"a", "Ánimo", "b"})) << "newest first";
    part(sort).get_component<engine::ui::Dropdown>()->set_value(2);
    EXPECT_EQ(titles(), (std::vector<std::string>{"a", "Ánimo", "b"})) << "by name: Á is an A";
    part(sort).get_component<engine::ui::Dropdown>()->set_value(1);
    EXPECT_EQ(titles(), (std::vector<std::string>{"b", "Ánimo", "a"})) << "oldest first";
    // Leaves the list on a choice other than 0 before closing, so that the return to 0 on the next
    // opening can be seen.
    part(sort).get_component<engine::ui::Dropdown>()->set_value(2);
    press("FileManagerPanel/Card/LoadPanel/Close");

    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return row("a") != nullptr; }));
    EXPECT_EQ(part(sort).get_component<engine::ui::Dropdown>()->value(), 0);
    // The label is checked beside the value, since the dropdown's number and the words the child
    // reads are separate things.
    EXPECT_EQ(text_of(sort + "/Label"), "Newest first");
    EXPECT_EQ(titles(), (std::vector<std::string>{"a", "Ánimo", "b"}));
}

TEST_F(CloudEditor, TheUploadsProgressStaysInItsTrackAboveTheBusyLayer) {
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    add_wait_block();
    // The backend holds back the end of the upload, so the panel stays at "100%" while its layout,
    // its place on top and its pixels are examined.
    backend.hold_uploads(true);
    menu("Cloud_Save");
    fill("FileManagerPanel/Card/SavePanel/SaveName", "slow");
    press("FileManagerPanel/Card/SavePanel/Save");
    const std::string bar = "FileManagerPanel/Card/ProgressPanel";
    ASSERT_TRUE(wait_for([&] { return shown(bar) && text_of(bar + "/Percent") == "100%"; })) << "the whole body is sent";
    EXPECT_TRUE(shown("FileManagerPanel/Card/Loading"));
    // Brings the layout up to date before the rectangles are read, so that the fill's width
    // belongs to the percentage now shown.
    engine::ui::refresh_layout();
    const engine::ui::Rect track = engine::ui::rect_of(part(bar + "/Track")).screen_rect();
    const engine::ui::Rect filled = engine::ui::rect_of(part(bar + "/Track/Fill")).screen_rect();
    EXPECT_NEAR(filled.x, track.x, 0.5f);
    EXPECT_NEAR(filled.width, track.width, 0.5f);
    EXPECT_NEAR(filled.height, track.height, 0.5f);
    const engine::ui::Rect panel = engine::ui::rect_of(part(bar)).screen_rect();
    // Tries one point just inside the panel's corner and one just inside the track's. What raycast
    // finds there must be the panel or something within it; the busy layer, shown at the same
    // time, must not be on top.
    for (engine::Vec2 at : {engine::Vec2{panel.x + 4, panel.y + 4}, engine::Vec2{track.x + 2, track.y + 2}}) {
        engine::SceneObject* top = engine::ui::EventSystem::current().raycast(at);
        ASSERT_TRUE(top);
        EXPECT_TRUE(top == &part(bar) || top->is_child_of(part(bar))) << "the busy layer is over it: " << top->path();
    }
    // The picture goes to the folder named by the variable if it is set, and otherwise into the
    // harness's own folder.
    const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
    const auto file = (folder ? std::filesystem::path(folder) : harness.root_folder()) / "cloud_upload_progress.png";
    const auto picture = testing_support::screenshot(file);
    ASSERT_TRUE(picture);
    // Beside the full track, the panel's own white, not the fill's blue and not dimmed.
    EXPECT_TRUE(testing_support::pixel_near(*picture, static_cast<int>(track.x + track.width + 4), static_cast<int>(track.y + 4),
                                            {255, 255, 255, 255}, 4));
    // The two samples lie 4 to either side of the track's right end: for a track from 100 to 300
    // they are at 304 and 296. Together they show that the fill reaches the end and does not run
    // past it.
    EXPECT_TRUE(testing_support::pixel_near(*picture, static_cast<int>(track.x + track.width - 4), static_cast<int>(track.y + 4),
                                            {21, 101, 192, 255}, 4));
    backend.hold_uploads(false);
    ASSERT_TRUE(wait_for([&] { return !shown("FileManagerPanel"); }));
    EXPECT_EQ(backend.files().size(), 1u);
}

// The first save fails and the second goes through from the same open panel. In between, the
// canvas, the save panel and the way out of the error message must all be intact.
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
    // The broken upload must leave no half-written file behind, which also makes the count of 1
    // below belong to the second try.
    EXPECT_TRUE(backend.files().empty());
    backend.break_uploads(false);
    press("FileManagerPanel/Card/ErrorPanel/OK");
    // The name is not typed again; the save panel is used as the failure left it.
    press("FileManagerPanel/Card/SavePanel/Save");
    ASSERT_TRUE(wait_for([&] { return backend.files().size() == 1; }));
    EXPECT_EQ(backend.files()[0].content, program);
}

TEST_F(CloudEditor, LocalFilesAreUploadedAndASaveCanKeepALocalCopy) {
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return !shown("FileManagerPanel/Card/Loading"); }));
    // An uploaded picture is not in the category of programs, so the list is switched to "ANY" for
    // its row to be shown.
    part("FileManagerPanel/Card/LoadPanel/FileTypes").get_component<engine::ui::Dropdown>()->set_value(0);
    press("FileManagerPanel/Card/LoadPanel/Upload");
    EXPECT_TRUE(harness.require("File_Browser_Canvas/File_Browser").active_in_hierarchy()) << "the local file dialog opens";
    // The capital extension must still be recognised as image/png, and the space becomes "-", so
    // the row is called "my-photo".
    const std::filesystem::path picture = harness.root_folder() / "my photo.PNG";
    // The stream is a temporary and closes at the end of this statement, so the whole picture is
    // on disk before its path is handed over.
    std::ofstream(picture, std::ios::binary) << tiny_png;
    // The dialog hands over the file chosen in its list, and closes.
    browser().pcLoadFileBrowserSettings->myEvent->Raise(picture.string());
    TOLVARFileBrowser::FileBrowser::instance->Close();
    ASSERT_TRUE(wait_for([&] { return row("my-photo") != nullptr; }));
    ASSERT_EQ(backend.files().size(), 1u);
    EXPECT_EQ(backend.files()[0].mime_type, "image/png");
    EXPECT_EQ(backend.files()[0].content, tiny_png);
    press("FileManagerPanel/Card/LoadPanel/Close");

    add_wait_block();
    const std::string program = files().GetProgramText();
    int saved = 0;
    // The lambda refers to saved, so saved is declared first and outlives the subscription.
    const EventSubscription counting = TOLVARNetworkFileBrowser::OnFileSaved.add([&saved] { ++saved; });
    menu("Cloud_Save");
    fill("FileManagerPanel/Card/SavePanel/SaveName", "copy one");
    press("FileManagerPanel/Card/SavePanel/SaveAndDownload");
    EXPECT_EQ(saved, 0) << "nothing is saved before a place is chosen";
    // The dialog adds the extension and keeps the space in the local name, while the cloud's name
    // for the same program has "-" in its place.
    const std::filesystem::path copy = name_in_file_dialog("copy one") / "copy one.qvtm";
    ASSERT_TRUE(wait_for([&] { return saved == 1; }));
    EXPECT_EQ(backend.files().back().file_name, "copy-one.qvtm");
    EXPECT_EQ(backend.files().back().content, program);
    EXPECT_EQ(read_file(copy), program);
}

// One faulty answer to the listing request: the status and body that the backend sends, and the
// exact text the child must then read. The name becomes part of the test's name, where GoogleTest
// allows only letters, digits and underscores.
struct BadAnswer {
    const char* name;
    int status;
    std::string body;
    const char* shown;
};

// CloudEditor is already a Test, so only the parameter interface is added to it here.
class CloudBadListing : public CloudEditor, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(CloudBadListing, IsShownAsAFailureWithNothingListed) {
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    // Set after the login and before the list is opened, so that the listing is the request that
    // gets this answer.
    backend.replace_next_answer("users/" + pupil + "/media", GetParam().status, GetParam().body);
    menu("Cloud_Open");
    ASSERT_TRUE(wait_for([&] { return shown("FileManagerPanel/Card/ErrorPanel"); }));
    EXPECT_EQ(text_of("FileManagerPanel/Card/ErrorPanel/Text"), GetParam().shown);
    EXPECT_FALSE(shown("FileManagerPanel/Card/Loading"));
    // The text can come from the backend, as "<b>No</b>" does in one of the cases, so it must be
    // shown letter by letter.
    EXPECT_FALSE(part("FileManagerPanel/Card/ErrorPanel/Text").get_component<engine::ui::Text>()->rich_text());
}

// Two answers say 200 but are unusable: one is cut off, the other is valid JSON of the wrong
// shape. The 500 page is replaced by a general message, so its HTML is not shown. Only the 422
// answer passes on its own words, from the "detail" of its error.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloudBadListing,
    ::testing::Values(BadAnswer{"NotJson", 200, "{\"data\": [", "The cloud server sent an answer this program cannot read."},
                      BadAnswer{"NotAnObject", 200, "[1, 2]", "The cloud server sent an answer this program cannot read."},
                      BadAnswer{"ErrorPage", 500, "<html>oops</html>", "The cloud server could not do that. Try again later."},
                      BadAnswer{"ErrorList", 422, R"({"errors":[{"detail":"<b>No</b> \"media\" é"}]})", "<b>No</b> \"media\" é"}),
    [](const auto& info) { return std::string(info.param.name); });

// The ten million letters of padding come after the file's entry and before the closing brackets.
// If the answer were cut off anywhere, the JSON would be incomplete and no row would appear.
TEST_F(CloudEditor, ATenMegabyteListingIsReadWhole) {
    log_in("password1", false);
    ASSERT_TRUE(wait_for([&] { return logged_in(); }));
    const std::string big = R"({"data":[{"type":"media","id":"9","attributes":{"file_name":"big.qvtd","size":10000000,)"
                            R"("updatedAt":"2026-02-01T10:00:00.000000Z"}}],"meta":{"pad":")" +
                            std::string(10'000'000, 'x') + "\"}}";
    backend.replace_next_answer("users/" + pupil + "/media", 200, big);
    menu("Cloud_Open");
    // The answer gives a file_name and no other name, so the row's title is that name with its
    // extension.
    ASSERT_TRUE(wait_for([&] { return row("big.qvtd") != nullptr; }));
    row("big.qvtd")->toggle->set_is_on(true);
    // Comes from the "size" in the listing, 10000000 / 1000, and not from the length of the
    // answer.
    EXPECT_EQ(text_of("FileManagerPanel/Card/LoadPanel/Details/Size"), "10000.00 KB");
}

TEST_F(CloudEditor, WithoutACloudServerNothingIsSent) {
    engine::Settings::set_string("base_url", "");
    // Has to follow the change of the setting, so that Helper works with the new value.
    TolvarBackend::Helper::Load_Settings();
    // Counted here so that requests made while the scene was set up do not matter; only the
    // difference at the end does.
    const std::size_t before = backend.request_count();
    menu("Cloud_Open");
    EXPECT_TRUE(shown("LoginPanel")) << "logged out, the cloud buttons open the login";
    EXPECT_FALSE(shown("FileManagerPanel"));
    submit_login("password1", false);
    ASSERT_TRUE(wait_for([&] { return !shown("LoginPanel/Card/Loading"); }));
    EXPECT_EQ(strip_message(), "No cloud server is set.") << "nothing was tried: no login error";
    EXPECT_EQ(backend.request_count(), before);
}

}  // namespace
