/*
 * Starts the zuzadozo program as a child process and judges it from outside, by its standard error
 * and exit status. The fixture gives each test a fresh temporary folder, and start() points the
 * child's data, documents and temp directories into it. A test first waits for a known error line,
 * which shows how far the child has come, and then checks the exit status, after SIGTERM where the
 * child is meant to keep running. Both waits give up after 60 seconds, so a hanging child turns
 * into a failed check.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/Process.h"

// POSIX leaves it to the program to declare this array; a null pointer marks its end, which is
// what the loop in start() relies on.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::Process;

// The program itself, built beside this test, started without a display.
class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zuzadozo-start-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters in place, so it needs the
        // writable buffer of a std::string, not a literal.
        folder_ = ::mkdtemp(pattern.data());
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw when something cannot be removed, so
        // cleaning up cannot fail a test that has passed.
        fs::remove_all(folder_, ignored);
    }

    // Copies this process's environment except for the variables that would change the outcome,
    // then adds its own. An empty headless leaves ZUZADOZO_HEADLESS unset, which is a different
    // case from passing "0".
    std::unique_ptr<Process> start(std::optional<std::string> headless, std::vector<std::string> arguments = {}) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            // The rfind with position 0 is a prefix test: "ZUZADOZO_HEADLESS=1" set in the
            // developer's shell is dropped, as is "DISPLAY=:0", while "PATH=..." is kept.
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "SDL_VIDEODRIVER" &&
                name.rfind("ZUZADOZO_", 0) != 0)
                environment.push_back(text);
        }
        // "DATA" gives the directory DATA in the test's folder and the variable ZUZADOZO_DATA_DIR
        // holding its path.
        for (const char* folder : {"DATA", "DOCUMENTS", "TEMP"}) {
            fs::create_directories(folder_ / folder);
            environment.push_back("ZUZADOZO_" + std::string(folder) + "_DIR=" + (folder_ / folder).string());
        }
        if (headless) environment.push_back("ZUZADOZO_HEADLESS=" + *headless);
        Process::Options options;
        options.capture_output = true;
        options.environment = environment;
        // On Linux this link names the running test binary, so the program is found beside it
        // whatever the working directory is.
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "zuzadozo";
        return std::make_unique<Process>(program.string(), std::move(arguments), options);
    }

    // Collects the program's standard error until it holds fragment or the program ends.
    static bool wait_for_error_line(Process& process, const std::string& fragment, std::string& seen) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < limit) {
            // Read before the lines are taken: if the child ends between the two steps, the loop
            // goes round once more and collects its last lines before giving up.
            const bool was_running = process.running();
            // Text adds up in seen over the passes, and the caller prints it when a check fails;
            // lines of other streams are taken and dropped.
            for (const auto& line : process.take_lines())
                if (line.stream == Process::Stream::Error) seen += line.text + "\n";
            if (seen.find(fragment) != std::string::npos) return true;
            if (!was_running) return false;
            std::this_thread::yield();
        }
        return false;
    }
    static int wait_for_exit(const Process& process) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (process.running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
        // Without an exit status the result is -1, which matches neither the 0 nor the 1 that the
        // tests expect.
        return process.exit_status().value_or(-1);
    }

    fs::path folder_;
};

TEST_F(ProgramStart, WithoutADisplayItSaysSoAndStops) {
    // Unset and "0" must both count as not headless; the trace names the failing case.
    for (const std::optional<std::string>& headless : {std::optional<std::string>{}, std::optional<std::string>{"0"}}) {
        SCOPED_TRACE(headless.value_or("unset"));
        auto program = start(headless);
        std::string errors;
        EXPECT_TRUE(wait_for_error_line(*program, "zuzadozo needs a display", errors)) << errors;
        EXPECT_EQ(wait_for_exit(*program), 1);
    }
}

TEST_F(ProgramStart, HeadlessRunGoesOnUntilItIsAskedToStop) {
    auto program = start("1");
    std::string errors;
    ASSERT_TRUE(wait_for_error_line(*program, "Running without a window", errors)) << errors;
    EXPECT_TRUE(program->running());
    // The signal goes out after the start message has been seen, so it meets a program that is
    // already up, not one still starting.
    program->kill(SIGTERM);
    EXPECT_EQ(wait_for_exit(*program), 0) << errors;
    EXPECT_EQ(errors.find("needs a display"), std::string::npos);
}

// The session ending (SIGTERM at logging out) with a program on the canvas: the save prompt is for
// the user's own quit; the program runs its quit steps and ends.
TEST_F(ProgramStart, ASystemQuitEndsTheProgramWithBlocksOnTheCanvas) {
    const fs::path file = folder_ / "DOCUMENTS" / "program.qvtr";
    fs::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the child opens it.
    std::ofstream(file, std::ios::binary) << "Start-Block;\nWait-Block#1;Start-Block;TYPE_10;1\nEND\n!--!\n";
    auto program = start("1", {file.string()});
    std::string errors;
    ASSERT_TRUE(wait_for_error_line(*program, "Dataset.ConfigurationString", errors)) << errors;
    program->kill(SIGTERM);
    EXPECT_EQ(wait_for_exit(*program), 0) << errors;
}

}  // namespace
