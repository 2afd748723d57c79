// Saving: the file holds the program text, the trailer and the regenerated script, and a save
// that fails, half-way or at once, leaves the previous file whole.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ProgramFileFixture.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/ProgramFileIO.h"
#include "files/ProgramReader.h"
#include "files/ProgramText.h"
#include "files/ProgramTextReader.h"

using testing_support::block;

namespace {

// Binary mode keeps the byte order mark and line ends as they are on disk, which the exact
// comparisons below rely on.
std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts the direct entries of the folder, subfolders included but not their contents.
std::size_t files_in(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

class Saving : public ProgramFileFixture {
protected:
    // The board is chosen before the file component starts, the order the fixture asks for. Each
    // test then begins with one LED block on port 2.
    void SetUp() override {
        on_board("DORV");
        start_files();
        tree.program({block("Led-Block").with([](Arduino_Element& e) { program_text::set_port(e.Flowcontrol, e, "2"); })});
    }
};

TEST_F(Saving, WritesTheTextTheTrailerAndTheScriptAndOpensAgain) {
    const auto path = harness.root_folder() / "lights.qvtm";
    ASSERT_TRUE(files->Save_File(path.string()));
    const std::string saved = read(path);
    EXPECT_EQ(saved, std::string(program_text::kByteOrderMark) + file_text());
    EXPECT_EQ(files->filename_opened, path.string());
    // The mask leaves the one bit that lets other users read the file, so a save that kept it
    // private to its owner would fail here.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);

    ASSERT_TRUE(files->Open_File(path.string()));
    // Gives the load time to finish before the canvas is written out again and compared with the
    // saved bytes.
    harness.step(2);
    EXPECT_EQ(std::string(program_text::kByteOrderMark) + file_text(), saved);
}

TEST_F(Saving, AWriteThatFailsHalfWayLeavesThePreviousFile) {
    const auto path = harness.root_folder() / "lights.qvtm";
    ASSERT_TRUE(files->Save_File(path.string()));
    const std::string previous = read(path);
    const std::size_t files_before = files_in(harness.root_folder());

    // Stands in for the normal writer: the first half of the bytes really reaches the descriptor,
    // then false reports the failure.
    const auto half_then_fail = [](int descriptor, std::string_view bytes) {
        program_files::write_all(descriptor, bytes.substr(0, bytes.size() / 2));
        return false;
    };
    // The new text differs from the old, so reading the old text back proves that the file was not
    // replaced. The equal entry count proves that the partial file was removed.
    const auto why = program_files::replace_file(path, "a different program\n" + previous, half_then_fail);
    ASSERT_TRUE(why.has_value());
    EXPECT_EQ(read(path), previous);
    EXPECT_EQ(files_in(harness.root_folder()), files_before) << "no half file is left beside it: " << *why;
}

// A save that stopped with the program (a crash, a power cut) leaves its hidden file; the next
// save of that file clears it away, and leaves other files alone.
TEST_F(Saving, TheNextSaveRemovesWhatACrashedSaveOfTheFileLeft) {
    const auto folder = harness.root_folder();
    const auto path = folder / "lights.qvtm";
    // The first two names fit the pattern: a dot, the file's name, ".saving-" and six characters.
    // The others each miss it in one way: another file's name, seven characters at the end, or no
    // leading dot.
    for (const char* name : {".lights.qvtm.saving-a1B2c3", ".lights.qvtm.saving-ZZZZZZ", ".other.qvtm.saving-a1B2c3",
                             ".lights.qvtm.saving-notmine", "lights.qvtm.saving-a1B2c3"})
        std::ofstream(folder / name) << "half a program";
    ASSERT_TRUE(files->Save_File(path.string()));
    EXPECT_FALSE(std::filesystem::exists(folder / ".lights.qvtm.saving-a1B2c3"));
    EXPECT_FALSE(std::filesystem::exists(folder / ".lights.qvtm.saving-ZZZZZZ"));
    for (const char* kept : {".other.qvtm.saving-a1B2c3", ".lights.qvtm.saving-notmine", "lights.qvtm.saving-a1B2c3"})
        EXPECT_TRUE(std::filesystem::exists(folder / kept)) << kept;
    EXPECT_EQ(read(path), std::string(program_text::kByteOrderMark) + file_text());
}

TEST_F(Saving, AValueThatWouldSplitItsLineIsWrittenWithSpaces) {
    tree.program({block("SetVariable-Block").with([](Arduino_Element& e) {
        e.VariableNameSet("level");
        // The semicolon separates fields and the newline ends a line, so each must become a space:
        // "1;2\nEND" is written as "1 2 END". The check afterwards needs the trailer added by
        // hand, because GetProgramText returns the blocks' part alone.
        e.VariableValue("1;2\nEND");
    })});
    const std::string text = files->GetProgramText();
    EXPECT_NE(text.find(";level;1 2 END\n"), std::string::npos) << text;
    EXPECT_FALSE(program_text::check_program(text + "!--!\n", files->read_context()));
}

TEST_F(Saving, AFolderThatIsNotThereFailsWithAMessage) {
    const auto path = harness.root_folder() / "gone" / "lights.qvtm";
    // The save must not create the missing folder, must tell the user through the message strip,
    // and must not record the path as the opened file.
    EXPECT_FALSE(files->Save_File(path.string()));
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
    EXPECT_EQ(message(), "Could not save lights.qvtm. The file there is unchanged.");
    EXPECT_EQ(files->filename_opened, "");
}

}  // namespace
