#pragma once
// A stand-in for an outside flashing tool (nrfutil, esptool) for tests: an executable of that
// name in a folder of the test's, which records its arguments and then runs the shell commands
// the test gave it. The snippets below print the lines the real tools print, hang, crash or fail.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class FakeFlashTool {
public:
    FakeFlashTool(std::filesystem::path folder, const std::string& name);

    const std::filesystem::path& path() const { return path_; }
    void behave(const std::string& shell_commands);

    static std::string prints(const std::string& line);        // on standard output
    static std::string prints_error(const std::string& line);  // on standard error
    // Prints nothing more and waits (at most 60 s), until it is ended.
    static std::string hangs();
    static std::string crashes();
    static std::string exits(int code);

    int runs() const;
    // The arguments of its last run, one per entry.
    std::vector<std::string> arguments() const;

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

}  // namespace testing_support
