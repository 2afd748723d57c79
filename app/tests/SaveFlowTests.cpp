// Leaving a program from the editor's toolbar: New, Open, Home and quitting each ask to save when
// the canvas holds blocks, and the action waits until the save is written. The program files
// are a stand-in there that writes what it is given and then carries out the waiting action;
// the last test saves and opens a program through the dialog with the program files themselves.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BoardEditor.h"
#include "EngineHarness.h"
#include "UiDriver.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/state/UI_Functions.h"
#include "app/editor/UI_Manager.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Commands_Inventory.h"
#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "files/FileCommands.h"
#include "files/FileUtil.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/TOLVARFileBrowser.h"

namespace fs = std::filesystem;

namespace {

// kDialog has no trailing slash, so it also names the dialog object for shown(); kCard ends in
// one, so the names of the card's controls can be appended.
const std::string kDialog = "File_Browser_Canvas/File_Browser";
const std::string kCard = kDialog + "/Card/";

// Writes "program of <n> blocks" and, 0.3 s later, does what Functions::Save_State waits for.
class StandInProgramFiles : public File_Browser_Functions {
public:
    // These are static because a component goes away with its editor, while the tests compare the
    // paths afterwards. They therefore outlive a test too, and the fixture has to reset them.
    static inline std::vector<std::string> saved, opened;
    static inline bool fail = false;

    void on_startup() override { Instance = this; }
    // Instance is cleared just when it still points here. If another component has already taken
    // it over, a late destruction of this one must not wipe out the new pointer.
    void on_destroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void Create_Block_In_Simulator(Flowcontrols, const std::vector<std::string>&, const std::string&) override {}
    // A failure returns before anything is recorded, written or scheduled, so Check_Save_State is
    // not called from here and the caller has to drop the waiting action. A success returns before
    // the action has run; that gap lets the tests look at the canvas after the file exists but
    // before the editor moves on.
    bool Save_File(const std::string& path) override {
        if (fail) return false;
        saved.push_back(path);
        TOLVARFileBrowser::FileUtil::WriteText("program\n", path);
        // With this path set, the next Save writes to the same file without showing the dialog.
        filename_opened = path;
        invoke("Check_Save_State", 0.3, [] { FileCommands::Check_Save_State(); });
        return true;
    }
    // A canvas with blocks counts as changed even right after a save, so these tests always get
    // the question. Comparing with the saved file is left to the test that uses the real program
    // files.
    bool Unchanged_Since_Save() override { return false; }
    // Just the path is noted and the canvas stays as it is, so a test that opens a file checks the
    // path and not the blocks.
    bool Open_File(const std::string& path) override {
        opened.push_back(path);
        return true;
    }
    void Clear_Simulator_BLocks() override {}
    void Clear_Blocks(double) override {}
    void Call_Clear_Destroyer() override {}
    engine::SceneObject* Create_Block_In_Flow(engine::SceneObject*, const std::string&, const std::vector<std::string>&) override {
        return nullptr;
    }
    void Rest_Open(const std::string&) override {}
    bool Open_Orbisa_Programs(const std::string&, const std::string&) override { return false; }
    void Open_File_Ending() override {}
    void OnUserFileBrowserLoadClicked() override {}
};

// The editor of the DORV board, opened from the main menu.
class EditorDialogs : public ::testing::Test {
protected:
    // The reset comes before the editor opens, so nothing left by an earlier test can act on it.
    // force_quit is static as well: a quit confirmed in one test would otherwise let the next one
    // leave without a question.
    void SetUp() override {
        StandInProgramFiles::saved.clear();
        StandInProgramFiles::opened.clear();
        StandInProgramFiles::fail = false;
        UI_Manager::force_quit = false;
        open_board_editor(harness, ui, "DORV");
    }
    void TearDown() override {
        UI_Manager::force_quit = false;
        PhraseStore::instance().clear();
    }

    // The stand-in joins each editor the way the program files would.
    void add_program_files() {
        // After the frame the component has started and made itself Instance in place of the
        // editor's own. It belongs to the current editor, so a test that starts a new one and goes
        // on using the files must call this again.
        engine::SceneObject::create("File_Browser_Functions").add_component<StandInProgramFiles>();
        harness.frames(1);
    }
    // The file dialog must be open; the folder is made in the directory it shows. The name field
    // is clicked first so that it has the focus when the typing starts.
    void add_new_folder(const std::string& name) {
        ui.click(kCard + "Tools/NewFolder");
        ui.click(kDialog + "/NewFolderPanel/Card/Name");
        ui.type(name);
        ui.key(engine::ui::Key::Enter);
        ui.click(kDialog + "/NewFolderPanel/Card/Create");
    }
    // Double-clicks the listed folder of that name.
    void enter_folder(const std::string& name) {
        auto* dialog = Inventory::Instance->TVLFileBrowser.get();
        int row = -1;
        // The dialog lists folders before files, so rows 0 to DirNum() - 1 are the folders and a
        // file of the same name is not matched.
        for (int i = 0; i < dialog->DirNum(); ++i)
            for (auto* text : dialog->ItemRow(i)->get_components_in_children<engine::ui::Text>())
                if (text->plain_text() == name) row = i;
        // An assertion in a helper leaves the helper and not the test, so after a failure here the
        // test goes on in the old folder.
        ASSERT_GE(row, 0) << name;
        // The position is worked out anew for each click, in case the first click changes the
        // list's layout.
        const auto row_center = [&] { return engine::ui::rect_of(*dialog->ItemRow(row)).screen_rect().center(); };
        ui.click(row_center());
        ui.click(row_center());
    }
    // The block is placed straight into the program area instead of being dragged there. Its name
    // is the one has_block() looks for, so the two must be changed together.
    void add_block() {
        auto& block = engine::SceneObject::create("Led-Block#1", &harness.require("Drop_Panel/Viewport/Drop_Content"));
        block.add_component<Block_ID>();
        block.add_component<Arduino_DragHandeler>();
        harness.frames(1);
    }
    bool has_block() const {
        return harness.find("Drop_Panel/Viewport/Drop_Content/Led-Block#1") != nullptr;
    }
    bool shown(const std::string& path) const {
        const engine::SceneObject* object = harness.find(path);
        return object && object->active_in_hierarchy();
    }
    void save_as(const std::string& name) { save_in_dialog(harness, ui, name); }
    // Each editor has its own Functions object, so a test can tell a new editor from the old one
    // by comparing this pointer.
    const Functions* state() const { return Functions::Instance; }

    // harness comes first because ui is built from it and documents is asked for once the engine
    // is set up.
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    fs::path documents = engine::Paths::documents();
};

class SaveFlow : public EditorDialogs {
protected:
    void SetUp() override {
        EditorDialogs::SetUp();
        add_program_files();
    }
};

TEST_F(SaveFlow, AnEmptyCanvasLeavesAtOnce) {
    // This pointer is kept for comparison alone; after New its object belongs to an editor that is
    // gone and must not be dereferenced.
    const Functions* before = state();
    ui.click("Editor_Canvas/Toolbar/New");
    harness.frames(2);
    EXPECT_EQ(engine::Scenes::active_name(), "Editor");
    EXPECT_NE(state(), before) << "a new editor started";
    add_program_files();

    ui.click("Editor_Canvas/Toolbar/Open");
    EXPECT_TRUE(shown(kDialog));
    EXPECT_EQ(harness.require(kCard + "FileType/Label").get_component<engine::ui::Text>()->text(), "*.qvtm");
    ui.click(kCard + "Cancel");

    ui.click("Editor_Canvas/Toolbar/Home");
    harness.frames(2);
    EXPECT_EQ(engine::Scenes::active_name(), "MainMenu");
}

TEST_F(SaveFlow, EachCommandAsksWithBlocksAndCancelKeepsTheProgram) {
    add_block();
    // One block serves all three rounds, since each Cancel must leave it in place. The command's
    // name also picks the prompt: "New" leads to Save_From_New.
    for (const char* command : {"New", "Open", "Home"}) {
        const std::string prompt = std::string("Editor_Prompts/Save_From_") + command;
        ui.click(std::string("Editor_Canvas/Toolbar/") + command);
        harness.frames(2);
        EXPECT_TRUE(shown(prompt)) << command;
        EXPECT_FALSE(shown(kDialog)) << command;
        ui.click(prompt + "/Card/Cancel");
        harness.frames(2);
        EXPECT_FALSE(shown(prompt)) << command;
        EXPECT_EQ(engine::Scenes::active_name(), "Editor") << command;
        EXPECT_TRUE(has_block()) << command;
        // Zero means that no action waits for a save; anything else would be carried out by the
        // next one.
        EXPECT_EQ(Functions::Save_State, 0) << command;
    }
}

TEST_F(SaveFlow, YesSavesIntoANewFolderAndThenStartsTheNewProgram) {
    add_block();
    ui.click("Editor_Canvas/Toolbar/New");
    ui.click("Editor_Prompts/Save_From_New/Card/Yes");
    // The value 3 marks New as the action to carry out once the save is written.
    EXPECT_EQ(Functions::Save_State, 3);
    ASSERT_TRUE(shown(kDialog));
    EXPECT_EQ(harness.require(kCard + "Address").get_component<engine::ui::InputField>()->text(),
              (documents / "MAZET Programs").string() + "/") << "programs go to their folder first";

    add_new_folder("racing");
    ASSERT_TRUE(fs::is_directory(documents / "MAZET Programs" / "racing"));
    enter_folder("racing");
    save_as("car");
    const fs::path file = documents / "MAZET Programs" / "racing" / "car.qvtm";
    EXPECT_EQ(StandInProgramFiles::saved, std::vector<std::string>{file.string()});
    EXPECT_TRUE(fs::exists(file));
    // The file exists by now, but the 0.3 s until Check_Save_State have not passed. The half
    // second stepped next goes beyond them, and the new editor replaces the block.
    EXPECT_TRUE(has_block()) << "the program stays until the save is written";
    harness.step(0.5);
    EXPECT_EQ(engine::Scenes::active_name(), "Editor");
    EXPECT_FALSE(has_block()) << "a new, empty program";
    EXPECT_EQ(Functions::Save_State, 0);
}

TEST_F(SaveFlow, ANewProgramsFirstSaveGoesAmongTheProgramsNotTheExamplesBrowsedBefore) {
    ui.click("Editor_Canvas/Toolbar/Open");
    ASSERT_TRUE(shown(kDialog));
    // Going to the examples and cancelling makes them the folder browsed last, which the first
    // save must not start from.
    Inventory::Instance->TVLFileBrowser->Goto((documents / "MAZET Programs" / "Preloaded Programs").string());
    ui.click(kCard + "Cancel");
    add_block();
    ui.click("Editor_Canvas/Toolbar/Save");
    ASSERT_TRUE(shown(kDialog));
    EXPECT_EQ(harness.require(kCard + "Address").get_component<engine::ui::InputField>()->text(),
              (documents / "MAZET Programs").string() + "/");
}

// The examples are Sarvento programs: in the DORV editor their folder lists none, and says why.
TEST_F(SaveFlow, AFolderWithoutAProgramOfThisBoardSaysSo) {
    // The label may exist while it is hidden, so its text counts only if the object is active.
    const auto says_so = [&] {
        for (auto* text : harness.require(kCard + "List").get_components_in_children<engine::ui::Text>())
            if (text->object().active_in_hierarchy() && text->text() == "No program for this board in this folder.") return true;
        return false;
    };
    ui.click("Editor_Canvas/Toolbar/Open");
    ASSERT_TRUE(shown(kDialog));
    auto* dialog = Inventory::Instance->TVLFileBrowser.get();
    dialog->Goto((documents / "MAZET Programs" / "Preloaded Programs").string());
    EXPECT_EQ(dialog->FileNum(), 0);
    EXPECT_TRUE(says_so());
    const fs::path mine = documents / "MAZET Programs" / "mine";
    fs::create_directories(mine);
    // The content is no real program: the file is listed for its extension.
    TOLVARFileBrowser::FileUtil::WriteText("program\n", (mine / "car.qvtm").string());
    dialog->Goto(mine.string());
    EXPECT_EQ(dialog->FileNum(), 1);
    EXPECT_FALSE(says_so()) << "a folder with a program of the board lists it";
}

TEST_F(SaveFlow, OpenAfterASaveShowsTheLoadDialogAndTheChosenFileIsOpened) {
    add_block();
    ui.click("Editor_Canvas/Toolbar/Open");
    // Yes opens the dialog for saving; once the save is written, the waiting action opens the same
    // dialog again for loading.
    ui.click("Editor_Prompts/Save_From_Open/Card/Yes");
    save_as("mine");
    harness.step(0.5);
    EXPECT_EQ(Functions::Save_State, 0) << "the waiting action ran";
    ASSERT_TRUE(shown(kDialog));
    EXPECT_EQ(harness.require(kCard + "Title").get_component<engine::ui::Text>()->text(), "Load file");
    auto* dialog = Inventory::Instance->TVLFileBrowser.get();
    ASSERT_EQ(dialog->FileNum(), 1);
    // Files follow the folders, so DirNum() is the row of the first file: with one folder listed,
    // row 0 is the folder and row 1 the file.
    dialog->SelectItem(dialog->DirNum(), *dialog->ItemRow(dialog->DirNum()), true, *dialog->GetItemInfo(dialog->DirNum()));
    ui.click(kCard + "Submit");
    // Both lists hold one path, so this shows that the file just saved is the one opened.
    EXPECT_EQ(StandInProgramFiles::opened, StandInProgramFiles::saved);
}

TEST_F(SaveFlow, ACancelledSaveLeavesNoActionForALaterSave) {
    add_block();
    ui.click("Editor_Canvas/Toolbar/Home");
    ui.click("Editor_Prompts/Save_From_Home/Card/Yes");
    // The value 4 stands for Home, and cancelling the dialog must take it back to 0. If it stayed,
    // the later save would end in the main menu.
    EXPECT_EQ(Functions::Save_State, 4);
    ui.click(kCard + "Cancel");
    EXPECT_EQ(Functions::Save_State, 0);
    ui.click("Editor_Canvas/Toolbar/Save");
    save_as("later");
    // The step passes the 0.3 s delay, so Check_Save_State has run and a forgotten action would
    // have shown itself.
    harness.step(0.5);
    EXPECT_EQ(engine::Scenes::active_name(), "Editor") << "the later save does not go home";
    EXPECT_EQ(StandInProgramFiles::saved.size(), 1u);

    ui.click("Editor_Canvas/Toolbar/Save");
    EXPECT_FALSE(shown(kDialog)) << "a program with its file is saved there again";
    EXPECT_EQ(StandInProgramFiles::saved.size(), 2u);
}

TEST_F(SaveFlow, AFailedSaveKeepsTheProgramAndCancelsTheWaitingAction) {
    add_block();
    StandInProgramFiles::fail = true;
    ui.click("Editor_Canvas/Toolbar/Home");
    ui.click("Editor_Prompts/Save_From_Home/Card/Yes");
    save_as("nowhere");
    // This is checked before time passes, because after a failed save no later call would reset
    // the state. The step that follows shows that nothing was scheduled either.
    EXPECT_EQ(Functions::Save_State, 0);
    harness.step(0.5);
    EXPECT_EQ(engine::Scenes::active_name(), "Editor");
    EXPECT_TRUE(has_block());
}

TEST_F(SaveFlow, NoLeavesWithoutSaving) {
    add_block();
    ui.click("Editor_Canvas/Toolbar/Home");
    ui.click("Editor_Prompts/Save_From_Home/Card/No");
    harness.frames(2);
    EXPECT_EQ(engine::Scenes::active_name(), "MainMenu");
    EXPECT_TRUE(StandInProgramFiles::saved.empty());
}

TEST_F(SaveFlow, QuittingWithBlocksAsksAndNoEndsWithoutASecondQuestion) {
    add_block();
    // quit() returns false while the question is open, and the engine is not yet quitting.
    EXPECT_FALSE(engine::Application::quit()) << "closing the window asks like the quit command";
    EXPECT_TRUE(shown("Editor_Prompts/Save_From_Quit"));
    EXPECT_FALSE(harness.engine().quitting());
    ui.click("Editor_Prompts/Save_From_Quit/Card/No");
    // The answer takes effect within the click: no frame is run in between, and no second prompt
    // stands in the way.
    EXPECT_TRUE(harness.engine().quitting());
}

TEST_F(SaveFlow, QuittingWithYesQuitsOnceTheFileIsWritten) {
    add_block();
    EXPECT_FALSE(engine::Application::quit());
    ui.click("Editor_Prompts/Save_From_Quit/Card/Yes");
    save_as("before-bed");
    // Quitting straight after the save would be too early; it happens in the step below, when the
    // delayed Check_Save_State carries out the waiting action.
    EXPECT_FALSE(harness.engine().quitting());
    harness.step(0.5);
    EXPECT_TRUE(harness.engine().quitting());
    EXPECT_TRUE(fs::exists(documents / "MAZET Programs" / "before-bed.qvtm"));
}

TEST_F(SaveFlow, QuittingWithoutBlocksOrOutsideTheEditorAsksNothing) {
    ui.click("Editor_Canvas/Toolbar/Home");
    harness.frames(2);
    ASSERT_EQ(engine::Scenes::active_name(), "MainMenu");
    EXPECT_TRUE(UI_Manager::WantsToQuit()) << "no program to lose in the main menu";
    EXPECT_TRUE(engine::Application::quit());
}

// A file that cannot be opened gives an empty string, just like an empty file, so callers check
// the result where that matters. Binary mode keeps the bytes as they are for the comparisons.
std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program files themselves, not a stand-in: what is saved through the dialog opens again as
// the same program.
using ProgramThroughTheDialog = EditorDialogs;

TEST_F(ProgramThroughTheDialog, SavedIntoANewFolderAndOpenedAgainIsTheSameProgram) {
    // The cast also proves that the real program files are in place.
    auto* files = dynamic_cast<File_Browser_Functions_Editor*>(File_Browser_Functions::Instance);
    ASSERT_NE(files, nullptr);
    // Rest_Open is given the program's text and no path, so the program has no file yet and the
    // Save below must ask for one.
    files->Rest_Open(read_all(engine::Paths::streaming_assets() / "Preloaded" / "Drive.qvtd"));
    harness.step(2);
    const std::string program = files->GetProgramText();
    // The script is read now, to be compared with the one present after the program is opened
    // again.
    const std::string script = read_all(engine::Paths::persistent_data() / "send.txt");
    ASSERT_NE(program.find("Start-Block"), std::string::npos) << program;
    ASSERT_FALSE(script.empty());

    ui.click("Editor_Canvas/Toolbar/Save");
    ASSERT_TRUE(shown(kDialog)) << "a program without its file asks where";
    add_new_folder("trips");
    enter_folder("trips");
    save_as("drive");
    const fs::path file = documents / "MAZET Programs" / "trips" / "drive.qvtm";
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(files->filename_opened, file.string());

    // Changed after the save, leaving asks first; as saved, it does not.
    auto& motor = *harness.require("Drop_Panel/Viewport/Drop_Content").find_descendant("Motor-Block#4")->get_component<Arduino_Element>();
    // The old speed is kept so that the change can be undone exactly. With it put back, New must
    // not ask: what counts is whether the program equals the saved one, not whether it was ever
    // touched.
    const std::string speed = motor.MotorSpeed();
    motor.MotorSpeed("55");
    ui.click("Editor_Canvas/Toolbar/Home");
    EXPECT_TRUE(shown("Editor_Prompts/Save_From_Home")) << "changed since the save";
    ui.click("Editor_Prompts/Save_From_Home/Card/Cancel");
    motor.MotorSpeed(speed);
    // A new program, then the saved one from the dialog.
    ui.click("Editor_Canvas/Toolbar/New");
    EXPECT_FALSE(shown("Editor_Prompts/Save_From_New")) << "just saved: nothing to ask";
    harness.frames(3);
    // The old pointer belonged to the editor that New replaced, so it is fetched again before use.
    files = dynamic_cast<File_Browser_Functions_Editor*>(File_Browser_Functions::Instance);
    ASSERT_NE(files, nullptr);
    // The canvas must be empty here, or the comparison after opening could pass with the old
    // blocks.
    EXPECT_EQ(files->GetProgramText(), "");
    ui.click("Editor_Canvas/Toolbar/Open");
    ASSERT_TRUE(shown(kDialog));
    auto* dialog = Inventory::Instance->TVLFileBrowser.get();
    dialog->Goto(file.parent_path().string());
    ASSERT_EQ(dialog->FileNum(), 1);
    // A single click selects the file and Submit opens it, unlike a folder, which is entered by a
    // double click.
    ui.click(engine::ui::rect_of(*dialog->ItemRow(dialog->DirNum())).screen_rect().center());
    ui.click(kCard + "Submit");
    harness.step(2);
    EXPECT_EQ(files->GetProgramText(), program);
    // Each block keeps the size of its kind, not that of the screen.
    for (const char* name : {"MoveForward-Block#1", "Motor-Block#4"}) {
        const engine::SceneObject* block = harness.require("Drop_Panel/Viewport/Drop_Content").find_descendant(name);
        ASSERT_NE(block, nullptr) << name;
        // The kind is the name up to the '#': in "Motor-Block#4" that is at index 11, which leaves
        // "Motor-Block", the inventory's name for it.
        const std::string kind = std::string(name).substr(0, std::string(name).find('#'));
        const engine::SceneObject* made_from = Commands_Inventory::Instance->Return_Inventory_Item(kind);
        ASSERT_NE(made_from, nullptr) << kind;
        EXPECT_EQ(engine::ui::rect_of(*block).size(), engine::ui::rect_of(*made_from).size()) << name;
    }
    EXPECT_EQ(read_all(engine::Paths::persistent_data() / "send.txt"), script);
    // The opened program is tied to its file again, so a further Save would go there.
    EXPECT_EQ(files->filename_opened, file.string());
}

}  // namespace
