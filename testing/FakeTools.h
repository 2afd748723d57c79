#pragma once
// Stand-ins for the outside tools the desktop build runs, for tests: an "arduino-builder" and an
// "xdg-open" in a folder put first on PATH while the object lives. The builder records its
// arguments and then runs the shell commands a test gave it, with $build (its -build-path) and
// $sketch (its last argument) set; so a test chooses what it prints, whether it writes an image
// and its exit code. It can also wait until the test releases it, with a deadline of its own.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class FakeTools {
public:
    explicit FakeTools(std::filesystem::path folder);
    ~FakeTools();
    FakeTools(const FakeTools&) = delete;
    FakeTools& operator=(const FakeTools&) = delete;

    // What the builder does after recording its arguments.
    void behave(const std::string& shell_commands);
    // Snippets for behave.
    static std::string writes_image(const std::string& hex_text);
    static std::string prints_error(const std::string& text);  // on standard error
    static std::string prints_progress(int percent);
    static std::string waits_for_release();

    // The builder is gone from PATH (and nothing else of that name is on it).
    void uninstall_builder();
    // The fake builder is gone: the one installed on the machine, if any, runs.
    void use_real_builder();
    // Lets a builder waiting in waits_for_release go on; false when none waited within 20 s.
    bool release();

    // How often the builder ran, and the arguments of its last run.
    int builder_runs() const;
    std::vector<std::string> builder_arguments() const;
    // Every argument xdg-open was started with, in order.
    std::vector<std::string> opened() const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::string old_path_;
};

}  // namespace testing_support
