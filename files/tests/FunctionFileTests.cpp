// Saved functions (".tkf"): one Function block and its blocks written to a file of their own and
// read into another Function block, whose blocks they replace and whose name they bring; and the
// program's extension and the Arduino-mode sketch beside it when a whole program is saved.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ProgramFileFixture.h"
#include "foundation/state/Functions.h"
#include "codegen/Arduino_Mode_Code.h"
#include "codegen/Tusko_Code.h"
#include "editor/Block_ID.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "engine/ui/InputField.h"
#include "engine/core/SceneObject.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/ProgramText.h"
#include "files/ProgramTextReader.h"

namespace fs = std::filesystem;
using testing_support::block;

namespace {

// Reads a file byte for byte, byte-order mark included, to compare what was saved with the text it
// should hold. The FunctionFiles tests save one Function block to a file and load it into another
// through the same Save_File and Open_File that whole programs use; Save_Choice, Load_Choice and
// Set_Function_Root must be set first to select a function. The ProgramExtensions tests save whole
// programs and compare the complete folder listing, so an extra or missing file fails them.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A directory iterator gives its entries in no fixed order, so the names are sorted before a test
// compares them with a list.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The name is captured by value, since the returned function is called later, when the block is
// built.
auto named(std::string name) {
    return [name](Arduino_Element& e) { e.FunctionName(name); };
}

auto on_port(std::string port) {
    return [port](Arduino_Element& e) { program_text::set_port(e.Flowcontrol, e, port); };
}

// The block lines of a function's group, without its head.
std::string block_lines(const std::string& group) { return group.substr(group.find('\n') + 1); }

// The scene holds two Function blocks with different contents, blink and other, and a main program
// that calls blink by name. Most tests save the first and load it into the second.
class FunctionFiles : public ProgramFileFixture {
protected:
    void SetUp() override {
        on_board("VEKA");
        start_files();
        // The first entry returned by root is the Function block itself, which is the block that
        // saving and loading need.
        blink = tree.root(block("Function-Block").with(named("blink")), {block("Led-Block").with(on_port("A")), block("Wait-Block")})[0];
        other = tree.root(block("Function-Block").with(named("other")), {block("Buzzer-Block")})[0];
        tree.program({block("FunctionUse-Block").with([](Arduino_Element& e) { e.FunctionUseName("blink"); })});
        set_in_panels();
        folder = harness.root_folder() / "functions";
        fs::create_directories(folder);
    }
    // The choice and the root have to be set before Save_File, which gets nothing but the path.
    bool save_function(engine::SceneObject& root, const fs::path& path) {
        files->Save_Choice = 1;
        files->Set_Function_Root(root);
        return files->Save_File(path.string());
    }
    bool load_function(engine::SceneObject& root, const fs::path& path) {
        files->Load_Choice = 1;
        files->Set_Function_Root(root);
        const bool taken = files->Open_File(path.string());
        // The result of Open_File is kept while two steps run, so the caller looks at the blocks
        // and panels only after the editor has caught up.
        harness.step(2);
        return taken;
    }
    static Arduino_Element& record(engine::SceneObject& block) { return testing_support::BlockTree::record(block); }

    engine::SceneObject* blink = nullptr;
    engine::SceneObject* other = nullptr;
    fs::path folder;
};

TEST_F(FunctionFiles, AFunctionSavedAndLoadedIntoAnotherBlockBringsItsBlocksAndName) {
    // A whole program is marked as open first. Saving or loading a function must not replace this
    // name, or the next save of the program could go to the function's file.
    files->Set_Filename_Opened("/programs/whole.qvtr");
    const std::string blink_group = program_text::function_group(*blink);
    ASSERT_TRUE(save_function(*blink, folder / "blink.tkf"));
    // The file holds the byte-order mark, the function's group of lines, the "!--!" separator and
    // then the generated code, in that order.
    EXPECT_EQ(read(folder / "blink.tkf"), std::string(program_text::kByteOrderMark) + blink_group + "!--!\n" + tusko->Tusko_code);
    EXPECT_EQ(blink_group.substr(0, blink_group.find('\n')), blink->name() + ";blink") << "the head has no position";
    EXPECT_EQ(files->filename_opened, "/programs/whole.qvtr") << "the program keeps its own file";

    // The saved one takes another name, so the loaded one may keep the file's.
    record(*blink).FunctionName("lights");
    ASSERT_TRUE(load_function(*other, folder / "blink.tkf"));
    EXPECT_EQ(record(*other).FunctionName(), "blink");
    EXPECT_EQ(other->get_component<Block_ID>()->open_panel()->FunctionName_Inputfield->text(), "blink") << "its panel shows it";
    std::string loaded = program_text::function_group(*other);
    // The first block hangs from the block it was loaded into.
    const std::string first_parent = ";" + other->name() + ";";
    std::string as_saved = loaded;
    // Only the first block names the Function block as its parent, so one replacement makes the
    // two texts comparable. If that name were not found, replace would throw and the test would
    // fail.
    as_saved.replace(as_saved.find(first_parent), first_parent.size(), ";" + blink->name() + ";");
    // The head lines are left out because each begins with the name of its own Function block, and
    // those differ.
    EXPECT_EQ(block_lines(as_saved), block_lines(blink_group)) << "the same blocks, in the same slots";
    EXPECT_EQ(loaded.find("Buzzer-Block"), std::string::npos) << "the blocks it held are gone";
    EXPECT_EQ(files->filename_opened, "/programs/whole.qvtr");

    // The program still generates, now with the loaded function under the name the call uses.
    const std::string script = regenerate();
    EXPECT_NE(script.find("blink"), std::string::npos) << script;
    // GetProgramText ends before the separator, so it is added here to make a complete file. A
    // result of nullopt means the check found nothing to object to.
    EXPECT_TRUE(program_text::check_program(files->GetProgramText() + "!--!\n", files->read_context()) == std::nullopt);
}

TEST_F(FunctionFiles, ALoadedFunctionNamedLikeAnotherGetsANameOfItsOwn) {
    ASSERT_TRUE(save_function(*blink, folder / "blink.tkf"));
    ASSERT_TRUE(load_function(*other, folder / "blink.tkf"));
    EXPECT_EQ(record(*blink).FunctionName(), "blink");
    EXPECT_NE(record(*other).FunctionName(), "blink");
    // A result of 0 from rfind with position 0 means "starts with". The new name must differ from
    // "blink" but still begin with it.
    EXPECT_EQ(record(*other).FunctionName().rfind("blink", 0), 0u) << record(*other).FunctionName();
}

TEST_F(FunctionFiles, TheExtensionIsAddedOnceAndOnlyAtTheEnd) {
    struct Case {
        const char* typed;
        const char* written;
    };
    // This folder has ".tkf" in its own name. A search through the whole path would find it there
    // and leave h without its extension.
    fs::create_directories(folder / "old.tkf-copies");
    for (const Case& c : {Case{"f.tkf", "f.tkf"}, Case{"g", "g.tkf"}, Case{"old.tkf-copies/h", "old.tkf-copies/h.tkf"}}) {
        ASSERT_TRUE(save_function(*blink, folder / c.typed)) << c.typed;
        EXPECT_TRUE(fs::is_regular_file(folder / c.written)) << c.typed;
    }
    // The full listing also rules out a doubled extension such as f.tkf.tkf.
    EXPECT_EQ(names_in(folder), (std::vector<std::string>{"f.tkf", "g.tkf", "old.tkf-copies"}));
}

TEST_F(FunctionFiles, AProgramChosenAsAFunctionIsRefusedAndTheBlockKeepsItsOwn) {
    // The text has the form of a whole program, beginning with Start-Block instead of a Function
    // block, so it is refused for what it holds. The group is noted beforehand to show that a
    // refused load removes nothing.
    const auto program = write_file("whole.qvtr", "Start-Block;\nLed-Block#90;Start-Block;TYPE_10;A;ON;0;1;0\nEND\n!--!\n");
    const std::string before = program_text::function_group(*other);
    EXPECT_FALSE(load_function(*other, program));
    EXPECT_EQ(program_text::function_group(*other), before);
    EXPECT_NE(message().find("whole.qvtr"), std::string::npos) << message();
}

// One save: the name as typed, and the complete, sorted list of files that must be in the folder
// afterwards.
struct SketchCase {
    const char* board;
    bool arduino_mode;
    const char* typed;
    std::vector<std::string> written;
};

class ProgramExtensions : public ProgramFileFixture, public ::testing::WithParamInterface<SketchCase> {};

TEST_P(ProgramExtensions, ArduinoModeAlsoWritesTheSketchBesideTheProgram) {
    const SketchCase& c = GetParam();
    engine::SceneObject::create("Arduino_Mode_Code").add_component<Arduino_Mode_Code>();
    on_board(c.board, c.arduino_mode);
    start_files();
    // The test sets the extension itself to match the mode, because a name typed without one gets
    // it from here.
    tree.functions().File_extension(c.arduino_mode ? ".qvta" : ".qvtd");
    tree.program({block("Led-Block").with(on_port("1"))});
    set_in_panels();
    const fs::path folder = harness.root_folder() / "saved";
    fs::create_directories(folder);
    ASSERT_TRUE(files->Save_File((folder / c.typed).string()));
    EXPECT_EQ(names_in(folder), c.written);
    EXPECT_EQ(files->filename_opened, (folder / c.typed).string());
    if (!c.arduino_mode) return;
    const Arduino_Mode_Code& code = *Arduino_Mode_Code::instance;
    // The sketch's name is the typed name with ".ino" added, whatever extension is already there:
    // "robot" gives robot.ino, and "robot.qvta" gives robot.qvta.ino.
    const std::string sketch = read(folder / (std::string(c.typed) + ".ino"));
    // Variables and setup follow each other directly, while the other parts are separated by an
    // empty line. As the raw bytes are compared, a byte-order mark in front would fail this check.
    EXPECT_EQ(sketch, code.libraries + "\n\n" + code.variables + code.setup + "\n\n" + code.loop + "\n\n" + code.functions + "\n");
    EXPECT_NE(sketch.find("#include <tolvarZuzadozo.h>"), std::string::npos) << "no byte-order mark before it";
}

// Only the first case leaves the extension to be added. The two cases outside Arduino mode expect
// a single file, which shows that no sketch is written there.
INSTANTIATE_TEST_SUITE_P(
    Boards, ProgramExtensions,
    ::testing::Values(SketchCase{"Sarvento", true, "robot", {"robot.ino", "robot.qvta"}},
                      SketchCase{"Sarvento", true, "robot.qvta", {"robot.qvta", "robot.qvta.ino"}},
                      SketchCase{"Sarvento", false, "robot.qvtd", {"robot.qvtd"}},
                      SketchCase{"VEKA", false, "robot.qvtr", {"robot.qvtr"}}));

}  // namespace
