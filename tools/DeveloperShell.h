#pragma once
// The developer's shell of the editor scene, compiled only into a developer build: a typed command
// run through bash as one argument, and a prepared script run with sudo, its password given on the
// script's standard input only, never written to a file or a command line, and wiped once written.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class InputField;
}
namespace platform {
class Process;
}

class DeveloperShell : public engine::Component {
public:
    // The typed command's field and the row that asks for the script's password.
    engine::ui::InputField* ipf = nullptr;
    engine::Ref<engine::SceneObject> sudo_pass;

    void RunCommand();
    // Writes the script and keeps the password the field holds, emptying the field.
    void Create_bash_file(engine::ui::InputField& password_field);
    void RunCommand1();
    void Clear_bash();
    static std::filesystem::path Bash_File();

private:
    engine::Routine Follow_Command(std::shared_ptr<platform::Process> command);
    engine::Routine Run_Elevated(std::shared_ptr<platform::Process> script);
    std::string kept_password_;
};
