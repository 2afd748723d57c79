/*
 * Runs small shell scripts through platform::Process and checks the lines, exit status, arguments,
 * environment and input they report back. The fixture makes a fresh folder for each test, tool()
 * writes a script into it and returns its path, and captured() supplies options that collect
 * output. A test usually starts a Process, polls it with wait_for_exit and then collects the
 * output with take_lines, which hands lines over once, so the result has to be kept when it is
 * checked twice.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/IoError.h"
#include "platform/Process.h"

namespace {

namespace fs = std::filesystem;
using platform::Process;
using Stream = Process::Stream;

// Fake executables: small shell scripts written into a folder of their own.
class FakeTools : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "zuzadozo-process-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    void TearDown() override {
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string tool(const std::string& name, const std::string& body) {
        const fs::path file = folder_ / name;
        // The temporary stream is closed at the end of this statement, so the script is written
        // out before anything runs it. The owner's execute permission follows, since a new file
        // has none.
        std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(file, fs::perms::owner_all);
        return file.string();
    }
    static Process::Options captured() {
        Process::Options options;
        options.capture_output = true;
        return options;
    }
    // The child ends quickly in every test; the limit only stops a hang.
    static int wait_for_exit(const Process& process) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (process.running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
        EXPECT_FALSE(process.running());
        // A missing exit status becomes -1, which no test expects, so it shows up as a mismatch.
        return process.exit_status().value_or(-1);
    }
    // Keeps the order within one stream; how lines of the two streams mix is not compared.
    static std::vector<std::string> texts(const std::vector<Process::Line>& lines, Stream stream) {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (line.stream == stream) out.push_back(line.text);
        return out;
    }

    fs::path folder_;
};

TEST_F(FakeTools, OutputArrivesLineByLineWithTheExitStatus) {
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> output, error;
        int status;
    };
    // A child ended by a signal counts as 128 plus the signal number, as in a shell: SIGTERM is
    // 15, so the last case expects 143.
    const Case cases[] = {
        {"plain lines", "echo one; echo two", {"one", "two"}, {}, 0},
        {"both streams", "echo out; echo err >&2; exit 3", {"out"}, {"err"}, 3},
        {"line ends of either kind", "printf 'dos\\r\\nunix\\n'", {"dos", "unix"}, {}, 0},
        {"a last line without its end", "printf 'done\\nhalf'", {"done", "half"}, {}, 0},
        {"nothing at all", "exit 0", {}, {}, 0},
        {"ended by a signal", "echo before; kill -TERM $$", {"before"}, {}, 128 + SIGTERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Process process(tool("tool", c.script), {}, captured());
        EXPECT_EQ(wait_for_exit(process), c.status);
        const auto lines = process.take_lines();
        EXPECT_EQ(texts(lines, Stream::Output), c.output);
        EXPECT_EQ(texts(lines, Stream::Error), c.error);
        EXPECT_TRUE(process.take_lines().empty()) << "lines are handed over once";
    }
}

TEST_F(FakeTools, ArgumentsReachTheProgramAsTheyAreWithNoShellBetween) {
    // The script prints one line per argument, so equal lists show that count, order and text
    // survived. The last argument is empty and must come back as an empty line.
    const std::vector<std::string> arguments{"two words", "; touch hacked", "$(touch hacked)", "`touch hacked`",
                                             "*", "'quoted'", ""};
    Process process(tool("echo-args", R"(for a in "$@"; do printf '%s\n' "$a"; done)"), arguments, captured());
    EXPECT_EQ(wait_for_exit(process), 0);
    EXPECT_EQ(texts(process.take_lines(), Stream::Output), arguments);
    EXPECT_FALSE(fs::exists(folder_ / "hacked"));
}

TEST_F(FakeTools, EnvironmentCanBeGivenWhole) {
    Process::Options options = captured();
    // HOME is left out of the list, so the script's fallback "no home" shows that nothing was
    // inherited from the test's own environment.
    options.environment = std::vector<std::string>{"ZZ_COLOUR=green"};
    Process process(tool("env", "echo \"${ZZ_COLOUR:-none}\" \"${HOME:-no home}\""), {}, options);
    EXPECT_EQ(wait_for_exit(process), 0);
    EXPECT_EQ(texts(process.take_lines(), Stream::Output), std::vector<std::string>{"green no home"});
}

TEST_F(FakeTools, StandardInputIsGivenOnceAndClosedAndAChildThatIgnoresItDoesNotEndUs) {
    Process::Options options = captured();
    options.standard_input = "pass word\n";
    // The second read fails at end of input, so "closed" is printed once the parent has shut its
    // end of the pipe.
    Process reader(tool("read-line", "read -r line; echo \"got $line\"; read -r more || echo closed"), {}, options);
    EXPECT_EQ(wait_for_exit(reader), 0);
    EXPECT_EQ(texts(reader.take_lines(), Stream::Output), (std::vector<std::string>{"got pass word", "closed"}));

    // 1 << 20 is 1048576 bytes, more than a pipe holds by default, so input is still unwritten
    // when the child exits. Writing on to a pipe without a reader raises SIGPIPE, which by default
    // would end the test program.
    options.standard_input = std::string(1 << 20, 'x');
    Process deaf(tool("deaf", "exit 3"), {}, options);
    EXPECT_EQ(wait_for_exit(deaf), 3);
}

TEST_F(FakeTools, MissingProgramCannotStart) {
    EXPECT_THROW(Process((folder_ / "absent").string(), {}), platform::IoError);
    EXPECT_THROW(Process("zuzadozo-no-such-tool-anywhere", {}), platform::IoError);
}

TEST_F(FakeTools, KillEndsAChildThatWouldRunOnAndDestroyingOneReturnsAtOnce) {
    // exec puts sleep in the shell's place, so the kill hits the sleeping process itself and
    // leaves no grandchild.
    const std::string forever = tool("forever", "echo started; exec sleep 600");
    {
        Process process(forever, {}, captured());
        process.kill();
        // SIGKILL is 9, so the status is 137.
        EXPECT_EQ(wait_for_exit(process), 128 + SIGKILL);
    }
    // The inner braces destroy a Process whose child would sleep for 600 seconds; a destructor
    // that waited for it would break the 5-second bound.
    const auto before = std::chrono::steady_clock::now();
    { Process process(forever, {}, captured()); }
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

// A child that leaves a process of its own behind, holding the output pipe open, still counts as
// finished when it ends.
TEST_F(FakeTools, ChildThatEndsBeforeItsOwnChildrenIsReportedFinished) {
    // $! is the process id of the background sleep, printed so that the test can end it
    // afterwards.
    Process process(tool("launcher", "sleep 600 & echo $!"), {}, captured());
    EXPECT_EQ(wait_for_exit(process), 0);
    const auto lines = texts(process.take_lines(), Stream::Output);
    // An assertion rather than an expectation, because the next step reads lines[0].
    ASSERT_EQ(lines.size(), 1u);
    ::kill(std::stoi(lines[0]), SIGKILL);
}

}  // namespace
