#include "tools/DeveloperShell.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "platform/IoError.h"
#include "platform/Process.h"

namespace {

std::shared_ptr<platform::Process> start(const std::vector<std::string>& arguments, std::optional<std::string> input = {}) {
    platform::Process::Options options;
    options.capture_output = true;
    options.standard_input = std::move(input);
    try {
        return std::make_shared<platform::Process>("/bin/bash", arguments, std::move(options));
    } catch (const platform::IoError& e) {
        engine::Log::error(std::string("The command cannot be started: ") + e.what());
        return nullptr;
    }
}

}  // namespace

std::filesystem::path DeveloperShell::Bash_File() { return engine::Paths::persistent_data() / "t.sh"; }

engine::Routine DeveloperShell::Follow_Command(std::shared_ptr<platform::Process> command) {
    while (command->running()) {
        for (const auto& line : command->take_lines()) engine::Log::info("> " + line.text);
        co_await engine::next_frame();
    }
    for (const auto& line : command->take_lines()) engine::Log::info("> " + line.text);
    engine::Log::info("The command ended with " + std::to_string(command->exit_status().value_or(-1)));
}

void DeveloperShell::RunCommand() {
    if (!ipf || ipf->text().empty()) return;
    if (auto command = start({"-c", ipf->text()})) start_routine(Follow_Command(std::move(command)));
}

void DeveloperShell::Create_bash_file(engine::ui::InputField& password_field) {
    // Single quotes keep a folder name with blanks or signs one word for bash.
    std::string script = (engine::Paths::streaming_assets() / "test.py").string();
    for (std::size_t at = 0; (at = script.find('\'', at)) != std::string::npos; at += 4) script.replace(at, 1, "'\\''");
    std::ofstream(Bash_File(), std::ios::trunc) << "#!/bin/bash\nsudo -S python3 '" << script << "'\n";
    kept_password_ = password_field.text();
    password_field.set_text_without_notify("");
}

void DeveloperShell::RunCommand1() {
    if (sudo_pass) sudo_pass->set_active(false);
    std::string input = kept_password_ + "\n";
    std::fill(kept_password_.begin(), kept_password_.end(), '\0');
    kept_password_.clear();
    start_routine(Run_Elevated(start({Bash_File().string()}, std::move(input))));
}

// The script is emptied 4 s on, and never before bash has read it.
engine::Routine DeveloperShell::Run_Elevated(std::shared_ptr<platform::Process> script) {
    const double started = engine::Time::time();
    if (script) co_await Follow_Command(std::move(script));
    co_await engine::wait_seconds(std::max(0.0, 4.0 - (engine::Time::time() - started)));
    Clear_bash();
}

void DeveloperShell::Clear_bash() { std::ofstream(Bash_File(), std::ios::trunc) << "\n"; }
