/*
 * Writes shell scripts into a folder, puts that folder in front of PATH and talks to the scripts
 * through files in it: runs, arguments, behaviour, opened and the named pipe go. PATH belongs to
 * the whole process, so each child started by name while the object lives is affected, and the
 * destructor restores the earlier value but leaves the folder.
 */
#include "FakeTools.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "ShellText.h"

namespace fs = std::filesystem;

namespace testing_support {
namespace {

void write_program(const fs::path& file, const std::string& text) {
    // The temporary stream closes at the end of this statement; Linux refuses to execute a file
    // still open for writing.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    fs::permissions(file, fs::perms::owner_all);
}

}  // namespace

FakeTools::FakeTools(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    // The loop shifts through the arguments, so sketch ends as the last one: "-build-path /b
    // x.ino" gives build=/b and sketch=x.ino. The behaviour file is sourced, not run, so it sees
    // these variables and an "exit 3" in it becomes the builder's exit code.
    write_program(folder_ / "arduino-builder",
                  "#!/bin/bash\n"
                  "tools=\"$(dirname \"$0\")\"\n"
                  "echo run >> \"$tools/runs\"\n"
                  "printf '%s\\n' \"$@\" > \"$tools/arguments\"\n"
                  "build=\"\"\n"
                  "while [ $# -gt 0 ]; do\n"
                  "  [ \"$1\" = -build-path ] && build=\"$2\"\n"
                  "  sketch=\"$1\"\n"
                  "  shift\n"
                  "done\n"
                  "[ -f \"$tools/behaviour\" ] && . \"$tools/behaviour\"\n"
                  "exit 0\n");
    write_program(folder_ / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/opened\"\n");
    ::mkfifo((folder_ / "go").c_str(), 0600);
    const char* path = std::getenv("PATH");
    // Copied before setenv, which may invalidate the text getenv points to.
    old_path_ = path ? path : "";
    ::setenv("PATH", (folder_.string() + ":" + old_path_).c_str(), 1);
}

FakeTools::~FakeTools() { ::setenv("PATH", old_path_.c_str(), 1); }

void FakeTools::behave(const std::string& shell_commands) {
    // Replaces the earlier behaviour and counts from the next builder start.
    std::ofstream(folder_ / "behaviour", std::ios::trunc) << shell_commands << "\n";
}

std::string FakeTools::writes_image(const std::string& hex_text) {
    // For /s/blink.ino the image is blink.ino.hex in the build folder; printf '%s' adds no line
    // feed to it.
    return "printf '%s' " + single_quoted(hex_text) + " > \"$build/$(basename \"$sketch\").hex\"\n";
}

std::string FakeTools::prints_error(const std::string& text) { return "printf '%s\\n' " + single_quoted(text) + " >&2\n"; }

std::string FakeTools::prints_progress(int percent) {
    return "echo '===info ||| Progress {0} ||| [" + std::to_string(percent) + ".00]'\n";
}

// Opening the pipe for both reading and writing does not block on Linux, and gives release() the
// reader it needs. After 20 s the read gives up and the following commands run anyway.
std::string FakeTools::waits_for_release() { return "exec 3<>\"$tools/go\"; read -t 20 line <&3\n"; }

void FakeTools::uninstall_builder() {
    fs::remove(folder_ / "arduino-builder");
    ::setenv("PATH", folder_.c_str(), 1);
}

// PATH stays as it is, so the search goes on to the folders behind this one.
void FakeTools::use_real_builder() { fs::remove(folder_ / "arduino-builder"); }

bool FakeTools::release() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // Opening without blocking succeeds only once the builder holds the other end.
        const int fd = ::open((folder_ / "go").c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            // The line feed is what completes the script's read.
            const bool written = ::write(fd, "go\n", 3) == 3;
            ::close(fd);
            return written;
        }
        std::this_thread::yield();
    }
    return false;
}

// The script adds its line first, so a builder still waiting is already counted.
int FakeTools::builder_runs() const { return static_cast<int>(lines_of(folder_ / "runs").size()); }

std::vector<std::string> FakeTools::builder_arguments() const { return lines_of(folder_ / "arguments"); }

std::vector<std::string> FakeTools::opened() const { return lines_of(folder_ / "opened"); }

}  // namespace testing_support
