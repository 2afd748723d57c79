// The two script files are replaced together, and a script equal to the one already there is not
// written again, unless a file went missing or was changed behind the program's back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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
