// The shared pop-up window, and the screen picture saved through the dialog and shown in the
// desktop's viewer.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "UiDriver.h"
#include "app/editor/FileDialogBuilder.h"
#include "foundation/widgets/DynamicPopupWindow.h"
#include "foundation/localization/PhraseStore.h"
#include "app/editor/UI_Manager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace fs = std::filesystem;

namespace {

const std::string kPopup = "Popup_Canvas/Popup";

// Scene 0 holds nothing but the pop-up. The window pointer is filled by the scene's builder, so it
// is null until harness.load has run.
class PopupWindow : public ::testing::Test {
protected:
    void SetUp() override {
        PhraseStore::instance().clear();
        harness.register_scene(0, "Popup", [this] { window = &build_popup_window(); });
        harness.load(0);
        harness.frames(1);
    }
    // True only when the object and all its parents are active, so a button inside a hidden pop-up
    // counts as not shown.
    bool shown(const std::string& path) const { return harness.require(path).active_in_hierarchy(); }
    std::string label_of(const std::string& button) const {
        return harness.require(kPopup + "/Card/" + button + "/Label").get_component<engine::ui::Text>()->text();
    }
    // Describes a button the request does not want. Each call makes a new object, so no two
    // buttons share one.
    static ButtonInfo none() { return std::make_shared<DynamicButtonInfo>(false); }

    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    DynamicPopupWindow* window = nullptr;
};

TEST_F(PopupWindow, ARequestShowsItsTextsAndOnlyTheButtonsItAsksFor) {
    // Requests go through static calls and reach the window that the scene built; the test passes
    // no pointer to it.
    DynamicPopupWindow::Raise_OnPopupCalled("Title", "Nothing to press", none(), none(), none());
    EXPECT_TRUE(shown(kPopup));
    EXPECT_EQ(harness.require(kPopup + "/Card/Title").get_component<engine::ui::Text>()->text(), "Title");
    EXPECT_EQ(harness.require(kPopup + "/Card/Message").get_component<engine::ui::InputField>()->text(), "Nothing to press");
    for (const char* button : {"Confirm", "Dismiss", "Cancel"}) EXPECT_FALSE(shown(kPopup + "/Card/" + button)) << button;

    // Raised while the first request still shows, so the texts must be replaced and the Dismiss
    // button brought back without a press in between.
    DynamicPopupWindow::Raise_Error("Disk full");
    EXPECT_TRUE(shown(kPopup + "/Card/Dismiss"));
    EXPECT_EQ(label_of("Dismiss"), "OK");
    EXPECT_EQ(harness.require(kPopup + "/Card/Title").get_component<engine::ui::Text>()->text(), "Error!");
    ui.click(kPopup + "/Card/Dismiss");
    EXPECT_FALSE(shown(kPopup));
}

TEST_F(PopupWindow, APressHidesFirstAndRunsOnlyTheLatestRequestsActions) {
    std::vector<std::string> ran;
    bool hidden_when_run = false;
    // This request is never pressed. The next one replaces it, and its action must not run later.
    DynamicPopupWindow::Raise_OnPopupCalled("First", "", std::make_shared<DynamicButtonInfo>(true, "Go", [&] { ran.push_back("first"); }),
                                            none(), none());
    // The test keeps its own pointer to this button's data so that it can change the list after
    // the request was raised.
    auto info = std::make_shared<DynamicButtonInfo>(
        true, "Keep",
        [&](const std::vector<std::any>& data) {
            // Reads the pop-up's own flag from inside the action, which is the one moment that
            // tells whether hiding came before running.
            hidden_when_run = !harness.require(kPopup).active_self();
            ran.push_back("list " + std::any_cast<std::string>(data.at(0)));
        },
        std::vector<std::any>{std::string("a")});
    // The third button is wanted but has no title, which is a different case from a button that is
    // not wanted.
    DynamicPopupWindow::Raise_OnPopupCalled("Second", "", info, none(), std::make_shared<DynamicButtonInfo>(true));
    info->passedData = {std::string("b")};  // read when pressed
    EXPECT_EQ(label_of("Confirm"), "Keep");
    EXPECT_EQ(label_of("Cancel"), "") << "a button without a title has an empty label";
    ui.click(kPopup + "/Card/Confirm");
    // The list held "a" at the request and "b" at the press. A copy taken at the request would
    // give "list a", and a surviving first action would add "first".
    EXPECT_EQ(ran, std::vector<std::string>{"list b"});
    EXPECT_TRUE(hidden_when_run);
}

TEST_F(PopupWindow, ARequestWhileDisabledIsNotShownLater) {
    // A request raised now has to be dropped, not queued. The frame after enabling gives a queued
    // one the chance to appear.
    window->set_enabled(false);
    DynamicPopupWindow::Raise_Error("missed");
    window->set_enabled(true);
    harness.frames(1);
    EXPECT_FALSE(shown(kPopup));
}

// A fake xdg-open first on PATH writes its argument into a journal.
class ScreenPicture : public ::testing::Test {
protected:
    void SetUp() override {
        PhraseStore::instance().clear();
        tools = harness.root_folder() / "bin";
        fs::create_directories(tools);
        // The script appends, and its first run creates the journal, so the file's mere existence
        // tells that a viewer was started.
        std::ofstream(tools / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << (tools / "journal").string() << "'\n";
        // The temporary stream above closed at the end of its statement, so the script is complete
        // here. Without the execute permission it could not be started by name.
        fs::permissions(tools / "xdg-open", fs::perms::owner_all);
        // getenv returns null for an unset variable, and a std::string must not be built from
        // null.
        saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The fake's folder goes in front, so the search finds it before an installed xdg-open.
        // The old folders stay behind it.
        setenv("PATH", (tools.string() + ":" + saved_path).c_str(), 1);
        harness.register_scene(0, "Picture", [this] {
            build_popup_window();
            manager = &engine::SceneObject::create("UI_Manager").add_component<UI_Manager>();
        });
        harness.load(0);
        harness.frames(1);
    }
    // The environment belongs to the whole process, so later tests would otherwise search a folder
    // of this one.
    void TearDown() override { setenv("PATH", saved_path.c_str(), 1); }

    // The journal once the viewer was started, or empty after the deadline.
    std::string journal() const {
        // The viewer is a separate process that the harness's clock does not drive, so the wait is
        // in real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in(tools / "journal");
            std::stringstream text;
            text << in.rdbuf();
            // The newline comes last in the script's output, so its presence means the line is
            // complete.
            if (text.str().find('\n') != std::string::npos) return text.str();
            std::this_thread::yield();
        }
        return {};
    }

    testing_support::EngineHarness harness;
    fs::path tools;
    std::string saved_path;
    UI_Manager* manager = nullptr;
};

TEST_F(ScreenPicture, ThePictureIsWrittenThenShown) {
    const fs::path file = harness.root_folder() / "screen.png";
    manager->SaveScreenshot(file.string());
    harness.frames(2);
    ASSERT_TRUE(fs::exists(file));
    std::ifstream in(file, std::ios::binary);
    // A PNG file starts with the byte 0x89 followed by the letters "PNG", which is why the
    // comparison begins at index 1.
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_EQ(journal(), file.string() + "\n");
}

TEST_F(ScreenPicture, AFailedWriteIsReportedAndNothingIsOpened) {
    // Neither "no" nor "such" was created, so the file cannot be opened for writing.
    const fs::path file = harness.root_folder() / "no" / "such" / "folder.png";
    manager->SaveScreenshot(file.string());
    harness.frames(2);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(harness.require(kPopup).active_in_hierarchy());
    // Only looks for the sentence within the message, so the message may say more.
    EXPECT_NE(harness.require(kPopup + "/Card/Message").get_component<engine::ui::InputField>()->text().find(
                  "The picture cannot be saved."),
              std::string::npos);
    EXPECT_FALSE(fs::exists(tools / "journal"));
}

}  // namespace
