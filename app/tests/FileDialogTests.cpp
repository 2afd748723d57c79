// The file dialog as a child uses it: navigating folders, choosing a file to open or a name to
// save under, the item operations with their failure messages, and the previews.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "UiDriver.h"
#include "app/editor/FileDialogBuilder.h"
#include "foundation/widgets/DynamicPopupWindow.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "files/FBEvent.h"
#include "files/FBSettingsSO.h"
#include "files/FileBaseTemp.h"
#include "files/FileUtil.h"
#include "files/TOLVARFileBrowser.h"

namespace fs = std::filesystem;
using namespace TOLVARFileBrowser;

namespace {

// Works the file dialog with clicks, keys and typed names on real files in a temporary folder, and
// checks its listing, its history, the stored settings and the disk. The fixture builds the dialog
// and the message pop-up in one scene. A test prepares files, opens the dialog through a record
// that holds mode, filters and event, and acts on it. A chosen path travels from Submit through
// the record's event to a receiver, which adds it to the submitted list. The listing is read on
// opening, on navigation and on refresh, so files have to exist before that.
const std::string kCard = "File_Browser_Canvas/File_Browser/Card/";

// Makes the missing folders on the way and replaces a file that is already there.
void write(const fs::path& file, const std::string& text = "x") {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Sorted so that the checks do not depend on the listing's order. The order is by byte, so
// capitals come first: "Robot2.QVTD" before "robot.qvtd".
std::vector<std::string> names(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(fs::path(p).filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Gives each test a dialog of its own, an empty work folder and an empty list of submitted paths.
class FileDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests expect the English texts, so phrases loaded by an earlier test must be gone
        // before the dialog is built.
        PhraseStore::instance().clear();
        fs::create_directories(work);
        harness.register_scene(0, "Dialog", [this] {
            dialog = &build_file_browser();
            // The failure messages appear in this separate window, so the dialog alone would not
            // be enough for those tests.
            build_popup_window();
        });
        harness.load(0);
        harness.frames(2);
    }
    void TearDown() override { PhraseStore::instance().clear(); }

    std::shared_ptr<FBSettingsSO> record(FileBrowserOpenOptions mode, std::vector<std::string> filters) {
        auto settings = std::make_shared<FBSettingsSO>();
        settings->platformSelected = FileBrowserPlatform::PC;
        settings->openOptions = mode;
        settings->fileExtensions = std::move(filters);
        settings->defaultPath = work.string();
        // Each record has its own event and its own receiver, so receivers left from earlier
        // openings do not add a path a second time.
        settings->myEvent = std::make_shared<FBEvent>();
        auto& listener_object = engine::SceneObject::create("Receiver");
        // The receiver stays inactive while its event and response are filled in, and is switched
        // on only once both are there.
        listener_object.set_active(false);
        auto& listener = listener_object.add_component<FBEventListener>();
        listener.fileBrowserEvent = settings->myEvent;
        listener.response = [this](const std::string& path) { submitted.push_back(path); };
        listener_object.set_active(true);
        return settings;
    }
    void open(FileBrowserOpenOptions mode, std::vector<std::string> filters = {"*.qvtd"}) {
        // The dialog starts at the stored address, so this makes it start in the work folder. A
        // test that needs another stored address calls LoadFileBrowser itself.
        engine::Settings::set_string("LastVisitedAddress", work.string());
        dialog->LoadFileBrowser(record(mode, std::move(filters)));
        harness.frames(2);
    }
    // The item of that name in the listing, as the dialog numbers it.
    int item(const std::string& name) const {
        for (int id = 0; id < dialog->ItemNum(); ++id)
            if (fs::path(*dialog->GetItemInfo(id)).filename() == name) return id;
        ADD_FAILURE() << name << " is not listed";
        return -1;
    }
    void click_item(const std::string& name) {
        // Rows exist only for the part of the list in view, so an item further down is listed but
        // has no row to click. The assertion leaves this helper only; the test itself goes on.
        engine::SceneObject* row = dialog->ItemRow(item(name));
        ASSERT_NE(row, nullptr) << name << " has no row";
        ui.click(engine::ui::rect_of(*row).screen_rect().center());
    }
    void type_into(const std::string& path, const std::string& text) {
        ui.click(path);
        auto* field = harness.require(path).get_component<engine::ui::InputField>();
        // Selecting everything first makes the typed text replace the old one instead of adding to
        // it, and Enter then confirms it.
        field->select_all();
        ui.type(text);
        ui.key(engine::ui::Key::Enter);
    }
    std::string text_at(const std::string& path) const {
        // Takes the first text on the object or below it, so a button or a title bar can be named
        // by its own path.
        return harness.require(path).get_component_in_children<engine::ui::Text>(true)->text();
    }
    // Panels lie inside the dialog, so closing the dialog hides them as well, whatever their own
    // state is.
    bool shown(const std::string& path) const { return harness.require(path).active_in_hierarchy(); }
    bool available(const std::string& path) const {
        return harness.require(path).get_component<engine::ui::Button>()->interactable();
    }
    std::string popup_message() const {
        // The message is held by an input field, unlike the pop-up's title, which text_at reads.
        return harness.require("Popup_Canvas/Popup/Card/Message").get_component<engine::ui::InputField>()->text();
    }
    void dismiss_popup() {
        // The pop-up has to be gone before a test goes back to the dialog's own buttons, so its
        // closing is checked here.
        ui.click("Popup_Canvas/Popup/Card/Dismiss");
        EXPECT_FALSE(shown("Popup_Canvas/Popup"));
    }

    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    // Built from the harness's root folder, so it must stay declared after the harness.
    fs::path work = harness.root_folder() / "work";
    // Belongs to the scene and is null until SetUp has loaded it.
    FileBrowser* dialog = nullptr;
    std::vector<std::string> submitted;
};

TEST_F(FileDialog, TypedAddressesAreNormalisedAndBadOnesFlashAndKeepTheListing) {
    fs::create_directories(work / "a" / "b");
    write(work / "a" / "prog.qvtd");
    open(FileBrowserOpenOptions::LOAD);
    // Folders are shown with a slash at the end, so the expected addresses carry one too.
    const std::string a = (work / "a").string() + "/";
    struct Case {
        std::string typed, shown;
    };
    // Extra slashes are folded, and a file's address leads to its folder. The third case depends
    // on the second: the address does not exist, so the dialog stays in "a", where the second case
    // left it.
    for (const Case& c : std::vector<Case>{{work.string() + "//a///b", a + "b/"},
                                           {(work / "a" / "prog.qvtd").string(), a},
                                           {work.string() + "/nowhere", a}}) {
        type_into(kCard + "Address", c.typed);
        EXPECT_EQ(dialog->AddressPath(), c.shown) << c.typed;
        // The bar and the folder really listed have to agree, also after an address that was
        // refused.
        EXPECT_EQ(dialog->PrevShownAddress, c.shown) << c.typed;
    }
    EXPECT_TRUE(harness.logged("path doesnt exist"));
    // The colour is read before time is stepped on, while the flash is still fresh. White has a
    // blue of 1, so a value under 0.5 tells the red from it.
    const engine::ui::Color tint = harness.require(kCard + "Address/Background").get_component<engine::ui::Image>()->color();
    EXPECT_LT(tint.b, 0.5f) << "a bad address flashes red";
    harness.step(2);
    EXPECT_EQ(harness.require(kCard + "Address/Background").get_component<engine::ui::Image>()->color(),
              engine::ui::Color::white()) << "and the flash fades";
    EXPECT_EQ(names(dialog->CurrentFiles), std::vector<std::string>{"prog.qvtd"}) << "the listing stays";
}

TEST_F(FileDialog, BackForwardUpAndTheRootKeepTheirHistory) {
    fs::create_directories(work / "a" / "b");
    open(FileBrowserOpenOptions::LOAD);
    const std::string start = work.string() + "/";
    dialog->Goto((work / "a").string());
    dialog->Goto((work / "a").string());
    // Only the first Goto left a folder behind, so the list holds just the start.
    EXPECT_EQ(dialog->BackPath, std::vector<std::string>{start}) << "the folder already shown adds nothing";
    dialog->Goto((work / "a" / "b").string());
    ui.click(kCard + "Back");
    EXPECT_EQ(dialog->PrevShownAddress, start + "a/");
    ui.click(kCard + "Forward");
    EXPECT_EQ(dialog->PrevShownAddress, start + "a/b/");
    // Going back to "a" first leaves "a/b" on the way forward, so the next step has something to
    // forget.
    ui.click(kCard + "Back");
    dialog->Goto(start);
    EXPECT_TRUE(dialog->ForwardPath.empty()) << "going somewhere else forgets the way forward";
    EXPECT_FALSE(available(kCard + "Forward"));
    ui.click(kCard + "Up");
    // The expected parent gets its slash added, because parent_path() returns it without one.
    EXPECT_EQ(dialog->PrevShownAddress, work.parent_path().string() + "/");
    // An empty address stands for the root.
    dialog->Goto("");
    EXPECT_EQ(dialog->PrevShownAddress, "/");
    EXPECT_FALSE(available(kCard + "Up")) << "the root has no parent";
    // The folder left for the root is the one Up had reached, so it is the newest entry of the
    // history.
    EXPECT_EQ(dialog->BackPath.back(), work.parent_path().string() + "/");
}

TEST_F(FileDialog, RefreshListsWhatTheAddressBarHolds) {
    open(FileBrowserOpenOptions::LOAD);
    fs::create_directories(work / "later");
    write(work / "later" / "new.qvtd");
    // Sets the bar's text without telling the dialog, so the listing can change only if Refresh
    // reads the bar.
    harness.require(kCard + "Address").get_component<engine::ui::InputField>()->set_text_without_notify((work / "later").string());
    ui.click(kCard + "Refresh");
    EXPECT_EQ(dialog->PrevShownAddress, (work / "later").string() + "/");
    EXPECT_EQ(names(dialog->CurrentFiles), std::vector<std::string>{"new.qvtd"});
}

TEST_F(FileDialog, TheSideColumnsFollowTheStoredChoiceAndTheRecord) {
    open(FileBrowserOpenOptions::LOAD);
    EXPECT_TRUE(shown(kCard + "NavPanel"));
    ui.click(kCard + "ShowNav");
    EXPECT_FALSE(shown(kCard + "NavPanel"));
    // The default of 1 makes the check fail when the choice was not stored at all.
    EXPECT_EQ(engine::Settings::get_int("NavPanel", 1), 0);
    ui.click(kCard + "ShowPreview");
    EXPECT_FALSE(shown(kCard + "PreviewPanel"));
    ui.click(kCard + "Cancel");

    // The dialog is closed and opened again because the stored choices have to be applied on
    // opening.
    open(FileBrowserOpenOptions::LOAD);
    EXPECT_FALSE(shown(kCard + "NavPanel")) << "the choice is kept for the next opening";
    EXPECT_FALSE(shown(kCard + "PreviewPanel"));
    ui.click(kCard + "Cancel");

    auto settings = record(FileBrowserOpenOptions::LOAD, {"*.qvtd"});
    settings->showNavPanel = false;
    // The stored choice is switched back on, so only the record can be what hides the column.
    engine::Settings::set_int("NavPanel", 1);
    dialog->LoadFileBrowser(settings);
    harness.frames(1);
    EXPECT_FALSE(shown(kCard + "NavPanel")) << "a record without bookmarks hides them whatever is stored";
    // The button goes as well, so the child cannot bring back a column the record has ruled out.
    EXPECT_FALSE(shown(kCard + "ShowNav"));
}

TEST_F(FileDialog, TheLastAddressIsKeptOnlyWhenTheRecordAsks) {
    fs::create_directories(work / "kept");
    open(FileBrowserOpenOptions::LOAD);
    dialog->Goto((work / "kept").string());
    ui.click(kCard + "Cancel");
    // Closing by Cancel stores the address too, with its final slash.
    EXPECT_EQ(engine::Settings::get_string("LastVisitedAddress"), (work / "kept").string() + "/");

    auto settings = record(FileBrowserOpenOptions::LOAD, {"*.qvtd"});
    settings->saveLastAddress = false;
    // Called directly, since open() would overwrite the stored address this test is about.
    dialog->LoadFileBrowser(settings);
    harness.frames(1);
    EXPECT_EQ(dialog->PrevShownAddress, (work / "kept").string() + "/") << "it still starts at the stored address";
    dialog->Goto(work.string());
    ui.click(kCard + "Cancel");
    // The dialog was closed while showing the work folder, yet the address from the first opening
    // is still stored.
    EXPECT_EQ(engine::Settings::get_string("LastVisitedAddress"), (work / "kept").string() + "/");
}

TEST_F(FileDialog, TheFilterListsFilesOfTheBoardAndFoldersOnly) {
    fs::create_directories(work / "sub");
    write(work / "robot.qvtd");
    // The filter ignores case: "*.qvtd" has to list this file as well.
    write(work / "Robot2.QVTD");
    write(work / "other.qvtm");
    write(work / "photo.png");
    // Names that begin with a dot stay out of the listing even under "*.*"; the same goes for the
    // folder below.
    write(work / ".hidden.qvtd");
    fs::create_directories(work / ".secret");
    struct Case {
        std::vector<std::string> filters;
        std::vector<std::string> files;
    };
    // "*." matches no file and leaves only the folder. In the last case photo.png fits both
    // filters and must still be listed once.
    for (const Case& c : std::vector<Case>{
             {{"*.qvtd"}, {"Robot2.QVTD", "robot.qvtd"}},
             {{"*."}, {}},
             {{"*.png", "*.*"}, {"Robot2.QVTD", "other.qvtm", "photo.png", "robot.qvtd"}},
         }) {
        open(FileBrowserOpenOptions::LOAD, c.filters);
        EXPECT_EQ(names(dialog->CurrentFiles), c.files) << c.filters.front();
        EXPECT_EQ(names(dialog->CurrentDirs), std::vector<std::string>{"sub"}) << c.filters.front();
        // The one added is the folder "sub"; the last case has four files, so five entries.
        EXPECT_EQ(dialog->FileNum() + dialog->DirNum(), static_cast<int>(c.files.size()) + 1) << "each entry once";
    }
}

TEST_F(FileDialog, OnlyTheRowsInViewExistAndScrollingReusesThem) {
    // Starting at 1000 gives every name four digits, so sorting by text and by number agree.
    for (int i = 0; i < 300; ++i) write(work / ("p" + std::to_string(1000 + i) + ".qvtd"));
    open(FileBrowserOpenOptions::LOAD);
    // Only whole rows count: a view of 400 with rows of 30, for example, gives 13, and with the
    // two spare ones 15 rows would exist for 300 files.
    const int visible = static_cast<int>(FileBrowser::ViewPortHeight / dialog->FILE_BASE_HEIGHT);
    const auto rows = [&] { return harness.require(kCard + "List/Viewport/Content").child_count(); };
    EXPECT_EQ(rows(), static_cast<std::size_t>(visible + 2));
    ui.scroll(kCard + "List", {0, -10});
    // PrevShownID changes only when the list has moved by a whole row, so a small scroll needs no
    // row to be filled anew.
    EXPECT_EQ(dialog->PrevShownID, 0) << "less than a row moves no row";
    ui.scroll(kCard + "List", {0, -400});
    EXPECT_GT(dialog->PrevShownID, 0) << "the list moved";
    // The number of rows must not grow with scrolling, which shows that rows are used again rather
    // than added.
    EXPECT_LE(rows(), static_cast<std::size_t>(visible + 2));
    EXPECT_NE(dialog->ItemRow(dialog->PrevShownID), nullptr);
}

TEST_F(FileDialog, LoadSubmitsTheSelectedFileAndADoubleClickOpensAFolder) {
    write(work / "robot.qvtd", "Start-Block;x\n");
    write(work / "inner" / "deep.qvtd");
    open(FileBrowserOpenOptions::LOAD);
    EXPECT_EQ(text_at(kCard + "Title"), "Load file");
    ui.click(kCard + "Submit");
    EXPECT_TRUE(submitted.empty()) << "nothing chosen, nothing submitted";

    // The first click only selects. One frame later the second falls on the same row soon enough
    // to make a double click.
    click_item("inner");
    harness.frames(1);
    click_item("inner");
    EXPECT_EQ(dialog->PrevShownAddress, (work / "inner").string() + "/") << "a double click opens the folder";
    // Back to the work folder, as robot.qvtd is not listed in "inner".
    ui.click(kCard + "Back");

    click_item("robot.qvtd");
    EXPECT_EQ(dialog->FileName(), "robot.qvtd");
    ui.click(kCard + "Submit");
    EXPECT_EQ(submitted, std::vector<std::string>{(work / "robot.qvtd").string()});
    EXPECT_FALSE(shown("File_Browser_Canvas/File_Browser"));
    // Submitting stores the address just as Cancel does.
    EXPECT_EQ(engine::Settings::get_string("LastVisitedAddress"), work.string() + "/");
}

TEST_F(FileDialog, SaveAddsTheBoardsExtensionAndAsksBeforeReplacing) {
    write(work / "old.qvtd", "old");
    open(FileBrowserOpenOptions::SAVE);
    EXPECT_EQ(text_at(kCard + "Title"), "Save file");
    struct Case {
        std::string typed, submitted;
    };
    // The extension is added unless the name already ends with exactly it. Saving minds the case,
    // unlike the filter of the listing, so "robot.QVTD" gets a second extension.
    for (const Case& c : std::vector<Case>{{"robot", "robot.qvtd"}, {"robot.qvtd", "robot.qvtd"}, {"robot.QVTD", "robot.QVTD.qvtd"}}) {
        submitted.clear();
        // A submitted name closes the dialog, so it is opened again for the next case. The dialog
        // only hands over the path and writes no file, so the second case meets no question about
        // replacing.
        if (!shown("File_Browser_Canvas/File_Browser")) open(FileBrowserOpenOptions::SAVE);
        type_into(kCard + "Name", c.typed);
        ui.click(kCard + "Submit");
        EXPECT_EQ(submitted, std::vector<std::string>{(work / c.submitted).string()}) << c.typed;
    }

    // An empty name and one with a slash are refused: nothing is submitted, the name field turns
    // red and the dialog stays open, which the steps after the loop build on.
    for (const std::string& bad : {"", "a/b"}) {
        submitted.clear();
        open(FileBrowserOpenOptions::SAVE);
        type_into(kCard + "Name", bad);
        ui.click(kCard + "Submit");
        EXPECT_TRUE(submitted.empty()) << bad;
        EXPECT_LT(harness.require(kCard + "Name/Background").get_component<engine::ui::Image>()->color().g, 0.5f) << bad;
    }

    submitted.clear();
    type_into(kCard + "Name", "old");
    ui.click(kCard + "Submit");
    EXPECT_TRUE(shown("File_Browser_Canvas/File_Browser/AlertPanel"));
    // The extension is added before the dialog looks for an existing file, so typing "old" finds
    // old.qvtd.
    EXPECT_EQ(text_at("File_Browser_Canvas/File_Browser/AlertPanel/Card/Message"), "\"old.qvtd\" exists already. Replace it?");
    ui.click("File_Browser_Canvas/File_Browser/AlertPanel/Card/Cancel");
    EXPECT_TRUE(submitted.empty());
    EXPECT_TRUE(shown("File_Browser_Canvas/File_Browser")) << "the dialog stays for another name";
    // The name is not typed again: refusing the question has left it in the field.
    ui.click(kCard + "Submit");
    ui.click("File_Browser_Canvas/File_Browser/AlertPanel/Card/OK");
    EXPECT_EQ(submitted, std::vector<std::string>{(work / "old.qvtd").string()});
}

TEST_F(FileDialog, ClosingRaisesTheCancelAndSubmitsNothing) {
    int cancelled = 0;
    // The callback holds a reference to the local counter, so it must not be raised after the test
    // has ended.
    dialog->m_OnCancel.push_back([&] { ++cancelled; });
    open(FileBrowserOpenOptions::SAVE);
    ui.click(kCard + "Cancel");
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(submitted.empty());
    EXPECT_FALSE(shown("File_Browser_Canvas/File_Browser"));
}

// Escape closes the pop-up opened last, as its Cancel or cross would.
TEST_F(FileDialog, EscapeClosesThePopUpOpenedLastThenTheDialog) {
    int cancelled = 0;
    dialog->m_OnCancel.push_back([&] { ++cancelled; });
    open(FileBrowserOpenOptions::LOAD);
    ui.click(kCard + "Tools/NewFolder");
    ASSERT_TRUE(shown("File_Browser_Canvas/File_Browser/NewFolderPanel"));
    ui.key(engine::ui::Key::Escape);
    // The frame lets the first press take effect before the next one is sent.
    harness.frames(1);
    EXPECT_FALSE(shown("File_Browser_Canvas/File_Browser/NewFolderPanel"));
    EXPECT_TRUE(shown("File_Browser_Canvas/File_Browser")) << "one pop-up a press";
    ui.key(engine::ui::Key::Escape);
    harness.frames(1);
    EXPECT_FALSE(shown("File_Browser_Canvas/File_Browser"));
    // Only closing the dialog itself counts as a cancel; closing the panel inside it did not.
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(submitted.empty());
}

TEST_F(FileDialog, NewFolderRenameAndTheirFailureMessages) {
    write(work / "a.qvtd");
    write(work / "b.qvtd");
    open(FileBrowserOpenOptions::LOAD);

    ui.click(kCard + "Tools/NewFolder");
    // A colon is refused by the dialog's own rule for names, even where the file system would
    // accept it.
    type_into("File_Browser_Canvas/File_Browser/NewFolderPanel/Card/Name", "x:y");
    ui.click("File_Browser_Canvas/File_Browser/NewFolderPanel/Card/Create");
    EXPECT_EQ(popup_message(), "Name contains invalid characters.");
    EXPECT_EQ(text_at("Popup_Canvas/Popup/Card/Title"), "Error!");
    dismiss_popup();
    EXPECT_TRUE(shown("File_Browser_Canvas/File_Browser/NewFolderPanel")) << "the panel stays for another name";
    type_into("File_Browser_Canvas/File_Browser/NewFolderPanel/Card/Name", "games");
    ui.click("File_Browser_Canvas/File_Browser/NewFolderPanel/Card/Create");
    EXPECT_TRUE(fs::is_directory(work / "games"));
    EXPECT_FALSE(shown("File_Browser_Canvas/File_Browser/NewFolderPanel"));
    EXPECT_EQ(names(dialog->CurrentDirs), std::vector<std::string>{"games"}) << "the listing is refreshed";

    ui.click(kCard + "Tools/NewFolder");
    // The same name again, now that the folder is there; it gets a message of its own, different
    // from the one for invalid characters.
    type_into("File_Browser_Canvas/File_Browser/NewFolderPanel/Card/Name", "games");
    ui.click("File_Browser_Canvas/File_Browser/NewFolderPanel/Card/Create");
    EXPECT_EQ(popup_message(), "That folder exists already.");
    dismiss_popup();
    ui.click("File_Browser_Canvas/File_Browser/NewFolderPanel/Card/Cancel");

    click_item("a.qvtd");
    ui.click(kCard + "Tools/Rename");
    // The field offers the name without its extension, so the child cannot change the kind of file
    // by mistake.
    EXPECT_EQ(harness.require("File_Browser_Canvas/File_Browser/RenamePanel/Card/Name").get_component<engine::ui::InputField>()->text(), "a");
    // "b" stands for b.qvtd, which exists, so the rename has to be refused before the file is
    // touched.
    type_into("File_Browser_Canvas/File_Browser/RenamePanel/Card/Name", "b");
    ui.click("File_Browser_Canvas/File_Browser/RenamePanel/Card/Rename");
    EXPECT_EQ(popup_message(), "That name exists already.");
    dismiss_popup();
    EXPECT_TRUE(shown("File_Browser_Canvas/File_Browser/RenamePanel")) << "nothing was renamed, the panel stays";
    EXPECT_TRUE(fs::exists(work / "a.qvtd"));
    type_into("File_Browser_Canvas/File_Browser/RenamePanel/Card/Name", "race");
    ui.click("File_Browser_Canvas/File_Browser/RenamePanel/Card/Rename");
    EXPECT_TRUE(fs::exists(work / "race.qvtd")) << "the extension is kept";
    EXPECT_FALSE(fs::exists(work / "a.qvtd"));
    EXPECT_FALSE(shown("File_Browser_Canvas/File_Browser/RenamePanel"));
}

TEST_F(FileDialog, DeletingAFolderAsksFirstAndRemovesItsContents) {
    write(work / "old" / "one.qvtd");
    // A file one folder deeper makes sure the removal goes through all levels and not just the
    // first.
    write(work / "old" / "deeper" / "two.qvtd");
    open(FileBrowserOpenOptions::LOAD);
    EXPECT_FALSE(available(kCard + "Tools/Delete")) << "nothing selected";
    click_item("old");
    EXPECT_TRUE(available(kCard + "Tools/Delete"));
    EXPECT_FALSE(available(kCard + "Tools/Copy")) << "a folder is not copied";
    ui.click(kCard + "Tools/Delete");
    EXPECT_TRUE(shown("File_Browser_Canvas/File_Browser/DeletePanel"));
    EXPECT_EQ(text_at("File_Browser_Canvas/File_Browser/DeletePanel/Card/Message"), "Delete \"old\"? It cannot be undone.");
    // The question is open at this point, so the files must still be there.
    EXPECT_TRUE(fs::exists(work / "old" / "one.qvtd")) << "nothing goes before the answer";
    ui.click("File_Browser_Canvas/File_Browser/DeletePanel/Card/Delete");
    EXPECT_FALSE(fs::exists(work / "old"));
    EXPECT_TRUE(dialog->CurrentDirs.empty());
    EXPECT_FALSE(shown("File_Browser_Canvas/File_Browser/DeletePanel"));
}

TEST_F(FileDialog, PasteIntoTheSameFolderNumbersTheCopyAndACutMovesOnce) {
    write(work / "a.txt", "first");
    // Takes the first number a copy would get, so the next free name is a(2).txt.
    write(work / "a(1).txt");
    fs::create_directories(work / "elsewhere");
    open(FileBrowserOpenOptions::LOAD, {"*.txt"});
    EXPECT_FALSE(available(kCard + "Tools/Paste"));
    click_item("a.txt");
    ui.click(kCard + "Tools/Copy");
    EXPECT_TRUE(available(kCard + "Tools/Paste"));
    ui.click(kCard + "Tools/Paste");
    EXPECT_EQ(*FileUtil::ReadText((work / "a(2).txt").string()), "first");
    // Pasting empties the clipboard, so a second paste needs a new Copy.
    EXPECT_FALSE(available(kCard + "Tools/Paste")) << "a copy is pasted once";

    click_item("a(2).txt");
    ui.click(kCard + "Tools/Cut");
    // The cut entry has to survive a change of folder, as the paste happens in another one than
    // the cut.
    dialog->Goto((work / "elsewhere").string());
    ui.click(kCard + "Tools/Paste");
    EXPECT_TRUE(fs::exists(work / "elsewhere" / "a(2).txt"));
    EXPECT_FALSE(fs::exists(work / "a(2).txt"));
    EXPECT_EQ(names(dialog->CurrentFiles), std::vector<std::string>{"a(2).txt"});

    // The source went away meanwhile: the failure is shown and the entry waits for another try.
    write(work / "gone.txt");
    // Going to the work folder lists it anew, so the file just written can be clicked.
    dialog->Goto(work.string());
    click_item("gone.txt");
    ui.click(kCard + "Tools/Copy");
    // Removed between Copy and Paste, so the failure appears only when the paste reaches for the
    // file.
    fs::remove(work / "gone.txt");
    ui.click(kCard + "Tools/Paste");
    EXPECT_TRUE(shown("Popup_Canvas/Popup"));
    EXPECT_FALSE(popup_message().empty());
    dismiss_popup();
    // Unlike a paste that worked, a failed one keeps its entry.
    EXPECT_TRUE(available(kCard + "Tools/Paste"));
}

TEST_F(FileDialog, APreviewShowsAProgramsNameAndBoardNotItsText) {
    write(work / "robot.qvtd", "Start-Block;Start-Block\nEND\n");
    write(work / "notes.bin", "x");
    // The wide filter is needed for notes.bin to be listed beside the program.
    open(FileBrowserOpenOptions::LOAD, {"*.*"});
    const std::string preview = kCard + "PreviewPanel/";
    EXPECT_TRUE(shown(preview + "NoPreview"));
    click_item("robot.qvtd");
    harness.frames(2);
    EXPECT_TRUE(shown(preview + "TextPreview"));
    // Only the name without its extension and the board are expected. The blocks written into the
    // file above must not appear.
    EXPECT_EQ(text_at(preview + "TextPreview/Viewport/Content/Text"), "robot\n\nSarvento");
    EXPECT_FALSE(shown(preview + "NoPreview"));
    click_item("notes.bin");
    harness.frames(2);
    // Choosing a file without a preview has to take down the one shown before; otherwise the
    // program's name would stand beside the wrong file.
    EXPECT_TRUE(shown(preview + "NoPreview"));
    EXPECT_FALSE(shown(preview + "TextPreview"));
}

}  // namespace
