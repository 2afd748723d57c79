// The two script files are replaced together, and a script equal to the one already there is not
// written again, unless a file went missing or was changed behind the program's back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include "EngineHarness.h"
#include "codegen/ScriptFiles.h"

namespace {

namespace fs = std::filesystem;
using codegen::ScriptFiles;

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScriptFilesTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(ScriptFiles::send_file().parent_path()); }
    testing_support::EngineHarness harness;
};

TEST_F(ScriptFilesTest, BothCopiesHoldTheScript) {
    ASSERT_FALSE(ScriptFiles::replace("MOTOR: A,ON\n").has_value());
    EXPECT_EQ(read(ScriptFiles::send_file()), "MOTOR: A,ON\n");
    EXPECT_EQ(read(ScriptFiles::simulator_file()), "MOTOR: A,ON\n");
}

TEST_F(ScriptFilesTest, AnUnchangedScriptLeavesTheFilesAlone) {
    ASSERT_FALSE(ScriptFiles::replace("LED: B,ON\n").has_value());
    const auto written = fs::last_write_time(ScriptFiles::send_file());
    fs::last_write_time(ScriptFiles::send_file(), written - std::chrono::hours(1));
    ASSERT_FALSE(ScriptFiles::replace("LED: B,ON\n").has_value());
    EXPECT_EQ(fs::last_write_time(ScriptFiles::send_file()), written - std::chrono::hours(1));
}

// A changed script arrives as a new file under each name, never by rewriting the old one that a
// reader may have open; an unchanged one leaves the very same files in place.
TEST_F(ScriptFilesTest, AChangedScriptReplacesBothFilesWholeAndAnUnchangedOneKeepsThem) {
    auto identity = [](const fs::path& file) {
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
        return info.st_ino;
    };
    ASSERT_FALSE(ScriptFiles::replace("LED: A,ON\n").has_value());
    const auto first_send = identity(ScriptFiles::send_file());
    const auto first_simulator = identity(ScriptFiles::simulator_file());
    std::ifstream held(ScriptFiles::send_file(), std::ios::binary);

    ASSERT_FALSE(ScriptFiles::replace("LED: A,ON\n").has_value());
    EXPECT_EQ(identity(ScriptFiles::send_file()), first_send);
    EXPECT_EQ(identity(ScriptFiles::simulator_file()), first_simulator);

    ASSERT_FALSE(ScriptFiles::replace("LED: A,OFF\nWAIT: 2\n").has_value());
    EXPECT_NE(identity(ScriptFiles::send_file()), first_send);
    EXPECT_NE(identity(ScriptFiles::simulator_file()), first_simulator);
    EXPECT_EQ(read(ScriptFiles::send_file()), "LED: A,OFF\nWAIT: 2\n");
    EXPECT_EQ(read(ScriptFiles::simulator_file()), "LED: A,OFF\nWAIT: 2\n");
    // The reader that opened the old script still reads it whole.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(held), std::istreambuf_iterator<char>()), "LED: A,ON\n");
    // No temporary file is left beside them.
    for (const auto& entry : fs::directory_iterator(ScriptFiles::send_file().parent_path()))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

TEST_F(ScriptFilesTest, AFileThatWentMissingOrChangedIsWrittenAgain) {
    ASSERT_FALSE(ScriptFiles::replace("WAIT: 1\n").has_value());
    fs::remove(ScriptFiles::simulator_file());
    ASSERT_FALSE(ScriptFiles::replace("WAIT: 1\n").has_value());
    EXPECT_EQ(read(ScriptFiles::simulator_file()), "WAIT: 1\n");

    std::ofstream(ScriptFiles::send_file(), std::ios::binary | std::ios::trunc) << "WAIT: 1\nEXTRA\n";
    ASSERT_FALSE(ScriptFiles::replace("WAIT: 1\n").has_value());
    EXPECT_EQ(read(ScriptFiles::send_file()), "WAIT: 1\n");
}

}  // namespace
