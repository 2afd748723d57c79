/*
 * Writes a shell script that stands in for a command-line tool, and reads back what it recorded.
 * Script and object share state only through files beside the script, ending in .runs, .arguments
 * and .behaviour. The static functions return shell text for a test to join and hand to behave().
 */
#include "FakeFlashTool.h"

#include <fstream>

#include "ShellText.h"

namespace fs = std::filesystem;

namespace testing_support {

FakeFlashTool::FakeFlashTool(fs::path folder, const std::string& name) : folder_(std::move(folder)), path_(folder_ / name) {
    fs::create_directories(folder_);
    const std::string own = single_quoted(folder_.string() + "/" + name);
    // Runs are appended but arguments overwritten. The behaviour is sourced, not started as a
    // child, so an exit in it ends the script with that code before the final exit 0.
    std::ofstream(path_, std::ios::trunc) << "#!/bin/sh\n"
                                          << "echo run >> " << own << ".runs\n"
                                          << "printf '%s\\n' \"$@\" > " << own << ".arguments\n"
                                          << "[ -f " << own << ".behaviour ] && . " << own << ".behaviour\n"
                                          << "exit 0\n";
    fs::permissions(path_, fs::perms::owner_all);
}

void FakeFlashTool::behave(const std::string& shell_commands) {
    std::ofstream(path_.string() + ".behaviour", std::ios::trunc) << shell_commands << "\n";
}

std::string FakeFlashTool::prints(const std::string& line) { return "printf '%s\\n' " + single_quoted(line) + "\n"; }
std::string FakeFlashTool::prints_error(const std::string& line) {
    return "printf '%s\\n' " + single_quoted(line) + " >&2\n";
}
// With exec the sleep takes over the script's own process, so ending that process leaves no
// sleeping child behind.
std::string FakeFlashTool::hangs() { return "exec sleep 60\n"; }
std::string FakeFlashTool::crashes() { return "kill -SEGV $$\n"; }
std::string FakeFlashTool::exits(int code) { return "exit " + std::to_string(code) + "\n"; }

int FakeFlashTool::runs() const { return static_cast<int>(lines_of(path_.string() + ".runs").size()); }
std::vector<std::string> FakeFlashTool::arguments() const { return lines_of(path_.string() + ".arguments"); }

}  // namespace testing_support
