/*
 * Checks the builder's command in its two forms, as an argument vector and as a quoted script
 * line, and the writing of that line to a private file. The vector is compared word for word with
 * fixed lists. The script line is handed to a real sh, whose split words must equal the vector it
 * was made from, so the quoting is judged by the shell and not by a second copy of its rules.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/Process.h"
#include "tools/BuilderCommand.h"

namespace fs = std::filesystem;
using namespace build_tools;

namespace {

// Runs the script line through sh with printf in the builder's place: what sh hands the program.
std::vector<std::string> words_sh_reads(const std::string& script) {
    const std::string program = shell_quoted(kBuilderProgram);
    // rfind with position 0 matches at the start alone, so this is a prefix test. The next line
    // relies on it when it cuts the program's name off by length.
    EXPECT_EQ(script.rfind(program, 0), 0u) << script;
    // printf repeats its format for each argument, which puts every word on a line of its own. A
    // word containing a line break would come back as two, so the paths used here have none.
    const std::string line = "printf '%s\\n'" + script.substr(program.size());
    platform::Process sh("sh", {"-c", line}, {.capture_output = true});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls until sh has gone or 20 seconds are over; after a hang there is no exit status and the
    // check below fails.
    while (sh.running() && std::chrono::steady_clock::now() < deadline) {
    }
    EXPECT_EQ(sh.exit_status(), 0);
    std::vector<std::string> words;
    for (const auto& l : sh.take_lines()) words.push_back(l.text);
    return words;
}

TEST(BuilderCommand, ArgumentsNameTheBoardOfTheDeviceTypeAndTheFoldersGiven) {
    const struct {
        int device_type;
        std::string board;
    } cases[] = {{0, "arduino:avr:pro:cpu=8MHzatmega328"}, {1, "arduino:avr:uno"}};
    for (const auto& c : cases) {
        const std::vector<std::string> args = builder_arguments({c.device_type, "/assets/arduino", "/data/Build", "/docs/s/s.ino"});
        const std::vector<std::string> expected = {
            "-compile", "-logger=machine", "-hardware", "/usr/share/arduino/hardware", "-hardware",
            "/usr/share/arduino-builder", "-tools", "/usr/bin", "-libraries", "/assets/arduino", "-fqbn", c.board,
            "-build-path", "/data/Build", "-prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=__DECIMAL_DIG__", "/docs/s/s.ino"};
        EXPECT_EQ(args, expected) << c.device_type;
    }
    // An unknown device type must give no arguments at all, and no arguments must give an empty
    // script, not a line with the builder's name alone.
    for (int unknown : {-1, 2, 7}) {
        EXPECT_TRUE(builder_arguments({unknown, "/a", "/b", "/c.ino"}).empty()) << unknown;
        EXPECT_EQ(compiler_script(builder_arguments({unknown, "/a", "/b", "/c.ino"})), "") << unknown;
    }
}

// Double quotes already protect spaces, but sh still acts on the dollar sign, backquote, double
// quote and backslash inside them, so each of these gets a backslash. Empty text becomes a pair of
// quotes, without which the word would vanish from the command line.
TEST(BuilderCommand, QuotingKeepsOrdinaryPathsAsTheyAreAndDisarmsShellCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"/home/ana/Documents", "\"/home/ana/Documents\""},
        {"/home/ana maria/x", "\"/home/ana maria/x\""},
        {"a\"b", "\"a\\\"b\""},
        {"$(rm -rf ~)", "\"\\$(rm -rf ~)\""},
        {"`id`", "\"\\`id\\`\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"", "\"\""},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(shell_quoted(text), quoted) << text;
}

TEST(BuilderCommand, TheScriptLineGivesShTheSameWordsAsTheArgumentVector) {
    // Folder names a user may well have, and ones that would run commands if pasted unquoted.
    for (const std::string home : {"/home/ana/Documents", "/home/Ana Maria/Mes documents", "/home/$(touch pwned)/`id`",
                                   "/home/a\"b\\c;d&e|f*g?h'i", "/home/tab\there"}) {
        const std::vector<std::string> args = builder_arguments({1, home + "/arduino", home + "/Build", home + "/s.ino"});
        const std::string script = compiler_script(args);
        EXPECT_TRUE(script.ends_with(" \n")) << script;
        EXPECT_EQ(words_sh_reads(script), args) << script;
    }
}

TEST(BuilderCommand, PrivateFileIsWrittenWholeForItsOwnerOnly) {
    const fs::path folder = fs::temp_directory_path() / ("zz_private_file_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "compiler.sh";
    // The file starts out longer than the new text and open to everybody, so leftover old bytes or
    // kept permissions would show below.
    std::ofstream(file) << "old text that is longer than the new one";
    fs::permissions(file, fs::perms::all);
    write_private_file(file, "new\n");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "new\n");
    struct stat info{};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file-type bits of st_mode; 0700 leaves the owner read, write and execute.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "a temporary file was left";
    EXPECT_THROW(write_private_file(folder / "missing" / "x.sh", "x"), fs::filesystem_error);
    fs::remove_all(folder);
}

}  // namespace
