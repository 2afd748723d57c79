// The example programs copied into "Preloaded Programs": one per board, each the text this
// program writes for a program built in the editor, and each opening again as that program.
// (ZUZADOZO_UPDATE_GOLDEN=1 writes them from the programs below.)
#include <fstream>
#include <functional>
#include <string>

#include "Golden.h"
#include "ProgramFileFixture.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "editor/Inventory_Blocks.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/ProgramFileIO.h"
#include "files/ProgramFolders.h"
#include "files/ProgramText.h"
#include "files/ProgramTextReader.h"

using testing_support::block;
using E = Arduino_Element;

namespace {

struct Example {
    std::string file;
    std::string board;
    std::function<void(testing_support::BlockTree&)> build;
    friend void PrintTo(const Example& e, std::ostream* out) { *out << e.file; }
};

std::function<void(E&)> on_port(const char* port) {
    return [port](E& e) { program_text::set_port(e.Flowcontrol, e, port); };
}

const Example examples[] = {
    {"Blink.qvtd", "Sarvento",
     [](auto& tree) {
         tree.program({block("REPEAT-Block")
                           .with([](E& e) { e.RepeatTime("5"); })
                           .body({block("Led-Block").with(on_port("1")).with([](E& e) { e.DurationTime("0.5"); }),
                                  block("Wait-Block").with([](E& e) { e.DelayTime("0.5"); })}),
                       block("Buzzer-Block").with([](E& e) { e.BuzzerFrequency("880"); })});
     }},
    {"Traffic Light.qvtr", "VEKA",
     [](auto& tree) {
         tree.program({block("RepeatForever-Block")
                           .body({block("Led-Block").with(on_port("1")).with([](E& e) { e.DurationTime("3"); }),
                                  block("Led-Block").with(on_port("2")),
                                  block("Led-Block").with(on_port("3")).with([](E& e) { e.DurationTime("3"); })})});
     }},
    {"Drive.qvtm", "DORV",
     [](auto& tree) {
         tree.program({block("MoveForward-Block").with(on_port("A-B")).with([](E& e) { e.DurationTime("2"); }),
                       block("MoveLeft-Block").with(on_port("A-B")).with([](E& e) { e.MotorSpeed("60"); }),
                       block("MoveBackward-Block").with(on_port("A-B")).with([](E& e) { e.DurationTime("2"); }),
                       block("Motor-Block").with(on_port("A")).with([](E& e) { e.State("Off"); })});
     }},
    {"Robot Dance.qlan", "Quillan",
     [](auto& tree) {
         tree.program({block("LWX_FrontLights-Block").with([](E& e) { e.Red("255"), e.Green("0"), e.Blue("120"); }),
                       block("LWX_MoveForward-Block").with([](E& e) { e.MoveSteps("4"); }),
                       block("LWX_TurnRight-Block"),
                       block("LWX_Speaker-Block").with([](E& e) { e.BuzzerFrequency("660"); }),
                       block("LWX_TurnLeft-Block")});
     }},
};

std::filesystem::path example_file(const std::string& file) {
    return std::filesystem::path(ZZ_ASSETS_DIR) / "Preloaded" / file;
}

class ExamplePrograms : public ProgramFileFixture, public ::testing::WithParamInterface<Example> {};

TEST_P(ExamplePrograms, AreTheTextOfTheirProgramAndOpenAsIt) {
    const Example& example = GetParam();
    on_board(example.board);
    start_files();
    // Block names hold the counter; the examples number from 1.
    Inventory_Blocks::count = 1;
    example.build(tree);
    set_in_panels();
    const std::string text = std::string(program_text::kByteOrderMark) + file_text();
    ASSERT_TRUE(testing_support::matches_golden(text, example_file(example.file)));

    ASSERT_TRUE(files->Open_File(example_file(example.file).string())) << message();
    harness.step(2);
    EXPECT_EQ(std::string(program_text::kByteOrderMark) + file_text(), text);
    EXPECT_EQ(files->filename_opened, example_file(example.file).string());
}

INSTANTIATE_TEST_SUITE_P(OnePerBoard, ExamplePrograms, ::testing::ValuesIn(examples), [](const auto& info) {
    std::string name = info.param.board;
    return name;
});

class ProgramFolders : public ProgramFileFixture {};

TEST_F(ProgramFolders, StartUpMakesTheFoldersAndPutsBackTheExamplesUnlessFourFilesAreThere) {
    start_files();
    namespace fs = std::filesystem;
    const fs::path preloaded = harness.root_folder() / "documents" / "MAZET Programs" / "Preloaded Programs";
    EXPECT_TRUE(fs::is_directory(harness.data_folder() / "MAZET Programs"));
    for (const Example& example : examples) EXPECT_TRUE(fs::is_regular_file(preloaded / example.file)) << example.file;
    EXPECT_FALSE(fs::exists(harness.root_folder() / "documents" / "MAZET Programs" / "Libraries"));

    // A child removed one and changed another: all four come back as they ship.
    fs::remove(preloaded / "Drive.qvtm");
    std::ofstream(preloaded / "Blink.qvtd") << "mine";
    program_folders::prepare();
    EXPECT_TRUE(fs::is_regular_file(preloaded / "Drive.qvtm"));
    EXPECT_EQ(fs::file_size(preloaded / "Blink.qvtd"), fs::file_size(example_file("Blink.qvtd")));

    // With four files or more nothing is written.
    std::ofstream(preloaded / "Blink.qvtd") << "mine";
    program_folders::prepare();
    EXPECT_EQ(fs::file_size(preloaded / "Blink.qvtd"), 4u);
}

TEST_F(ProgramFolders, AFolderThatCannotBeMadeIsLoggedAndTheEditorStillStarts) {
    // A file stands where the folder should be.
    std::ofstream(harness.root_folder() / "documents" / "MAZET Programs") << "in the way";
    start_files();
    EXPECT_EQ(File_Browser_Functions::Instance, files);
    EXPECT_TRUE(harness.logged("The program folders could not be prepared"));
}

}  // namespace
