// The example programs copied into "Preloaded Programs": four Sarvento programs in block mode,
// each the text this program writes for a program built in the editor (without a byte-order
// mark, as the examples are written), and each opening again as that program.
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

// The table pairs each example's file name with a function that builds the program in a block
// tree. The parameterised test builds it, compares its text with the shipped file, opens that file
// in the editor and expects the same text again, so the examples fail as soon as the program
// format changes. The folder tests use the same table to check what start-up and
// program_folders::prepare copy into the documents folder, and when they leave the files there
// alone.
struct Example {
    std::string file;
    std::function<void(testing_support::BlockTree&)> build;
    // GoogleTest finds this function through the type and prints the file name for a failing case,
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Example& e, std::ostream* out) { *out << e.file; }
};

// The lambda keeps the pointer and not a copy of the text, so the port must outlive the returned
// function. The callers here pass string literals, which last for the whole run.
std::function<void(E&)> on_port(const char* port) {
    return [port](E& e) { program_text::set_port(e.Flowcontrol, e, port); };
}

const Example examples[] = {
    {"Blink.qvtd",
     [](auto& tree) {
         // The lamp and the wait are in the body of the loop and repeat 5 times. The buzzer is the
         // loop's neighbour in the program list, so it comes once, after the loop.
         tree.program({block("REPEAT-Block")
                           .with([](E& e) { e.RepeatTime("5"); })
                           .body({block("Led-Block").with(on_port("1")).with([](E& e) { e.DurationTime("0.5"); }),
                                  block("Wait-Block").with([](E& e) { e.DelayTime("0.5"); })}),
                       block("Buzzer-Block").with([](E& e) { e.BuzzerFrequency("880"); })});
     }},
    {"Traffic Light.qvtd",
     [](auto& tree) {
         tree.program({block("RepeatForever-Block")
                           .body({block("Led-Block").with(on_port("1")).with([](E& e) { e.DurationTime("3"); }),
                                  block("Led-Block").with(on_port("2")),
                                  block("Led-Block").with(on_port("3")).with([](E& e) { e.DurationTime("3"); })})});
     }},
    {"Drive.qvtd",
     [](auto& tree) {
         tree.program({block("MoveForward-Block").with(on_port("A-B")).with([](E& e) { e.DurationTime("2"); }),
                       block("MoveLeft-Block").with(on_port("A-B")).with([](E& e) { e.MotorSpeed("60"); }),
                       block("MoveBackward-Block").with(on_port("A-B")).with([](E& e) { e.DurationTime("2"); }),
                       block("Motor-Block").with(on_port("A")).with([](E& e) { e.State("Off"); })});
     }},
    {"Rainbow.qvtd",
     [](auto& tree) {
         // The commas inside each lambda join three setter calls into one statement. One pass sets
         // 255 for red, then green, then blue, with the other two at 0 each time.
         tree.program({block("REPEAT-Block")
                           .with([](E& e) { e.RepeatTime("3"); })
                           .body({block("RGB-Block").with([](E& e) { e.Red("255"), e.Green("0"), e.Blue("0"); }),
                                  block("RGB-Block").with([](E& e) { e.Red("0"), e.Green("255"), e.Blue("0"); }),
                                  block("RGB-Block").with([](E& e) { e.Red("0"), e.Green("0"), e.Blue("255"); })}),
                       block("Buzzer-Block").with([](E& e) { e.BuzzerFrequency("660"); })});
     }},
};

// This is the example as it ships, not the copy in the documents folder. The copies are measured
// against it.
std::filesystem::path example_file(const std::string& file) {
    return std::filesystem::path(ZZ_ASSETS_DIR) / "Preloaded" / file;
}

class ExamplePrograms : public ProgramFileFixture, public ::testing::WithParamInterface<Example> {};

TEST_P(ExamplePrograms, AreTheTextOfTheirProgramAndOpenAsIt) {
    const Example& example = GetParam();
    on_board("Sarvento");
    start_files();
    // Block names hold the counter; the examples number from 1.
    Inventory_Blocks::count = 1;
    example.build(tree);
    set_in_panels();
    // The text is taken before the file is opened, because opening replaces the blocks it was made
    // from.
    const std::string text = file_text();
    ASSERT_TRUE(testing_support::matches_golden(text, example_file(example.file)));

    ASSERT_TRUE(files->Open_File(example_file(example.file).string())) << message();
    harness.step(2);
    // The comparison covers the whole text, block names with their numbers included, so opening
    // must not number the blocks anew.
    EXPECT_EQ(file_text(), text);
    EXPECT_EQ(files->filename_opened, example_file(example.file).string());
}

INSTANTIATE_TEST_SUITE_P(Sarvento, ExamplePrograms, ::testing::ValuesIn(examples), [](const auto& info) {
    std::string name;
    // GoogleTest allows only letters, digits and underscores in these names. "Traffic Light.qvtd"
    // is cut at the first dot to "Traffic Light" and then loses its space, which gives
    // "TrafficLight".
    for (char c : info.param.file.substr(0, info.param.file.find('.')))
        if (c != ' ') name += c;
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

    // Written as they ship, which is without a byte-order mark.
    for (const Example& example : examples) {
        std::ifstream copied(preloaded / example.file, std::ios::binary);
        // A UTF-8 byte-order mark is three bytes long, so three bytes tell the cases apart: a file
        // without it begins with the "Sta" of "Start-Block".
        std::string first(3, '\0');
        copied.read(first.data(), 3);
        EXPECT_EQ(first, "Sta") << example.file;
    }

    // A child removed one and changed another: all four come back as they ship.
    fs::remove(preloaded / "Drive.qvtd");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // prepare looks. Three files are left at this point, one fewer than the four that would stop
    // the copying.
    std::ofstream(preloaded / "Blink.qvtd") << "mine";
    program_folders::prepare();
    EXPECT_TRUE(fs::is_regular_file(preloaded / "Drive.qvtd"));
    // The changed file held the 4 bytes of "mine". Having the shipped size again shows that it was
    // overwritten and not just kept.
    EXPECT_EQ(fs::file_size(preloaded / "Blink.qvtd"), fs::file_size(example_file("Blink.qvtd")));

    // With four files or more nothing is written.
    std::ofstream(preloaded / "Blink.qvtd") << "mine";
    // The previous call restored all four files, so this one finds four and must leave the changed
    // Blink alone, still 4 bytes long.
    program_folders::prepare();
    EXPECT_EQ(fs::file_size(preloaded / "Blink.qvtd"), 4u);
}

TEST_F(ProgramFolders, AFolderThatCannotBeMadeIsLoggedAndTheEditorStillStarts) {
    // A file stands where the folder should be.
    std::ofstream(harness.root_folder() / "documents" / "MAZET Programs") << "in the way";
    // The blocking file has to be there before this call, since start-up is what makes the
    // folders. The failure may only reach the log: Instance still has to be set afterwards.
    start_files();
    EXPECT_EQ(File_Browser_Functions::Instance, files);
    EXPECT_TRUE(harness.logged("The program folders could not be prepared"));
}

}  // namespace
