// The program the robot reported, put on the canvas in place of the child's. It is read and
// checked whole first: a text that is cut short, not compressed right or no program leaves the
// canvas as it was and says so.
#include "ManualProgramBlocks.h"
#include "UI_ManagerLWX.h"
#include "robot/Dataset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/ProgramReader.h"
#include "files/ProgramTextReader.h"
#include "link/Helper.h"
#include "link/LinkMessage.h"

void UI_ManagerLWX::ConstructManualProgram() {
    auto* files = dynamic_cast<File_Browser_Functions_Editor*>(File_Browser_Functions::Instance);
    if (!files) return;
    auto read = manual_program::read(Helper::ManualProgramReceivedText.value_or(""), Dataset::MANUAL_STEPS_ROTATE);
    if (const auto* refusal = std::get_if<manual_program::Refusal>(&read)) {
        engine::Log::warning("Problem please try again");
        link_message::show(refusal->phrase);
        return;
    }
    if (auto* stored = std::get_if<manual_program::StoredProgram>(&read)) {
        program_text::ReadContext context = files->read_context();
        context.shared_state = nullptr;
        if (auto failure = program_text::check_program(stored->program_text, context)) {
            engine::Log::warning("Problem please try again: " + failure->detail);
            link_message::show(manual_program::NOT_READABLE);
            return;
        }
        files->Clear_Blocks(0.1);
        files->Rest_Open(stored->program_text);
        return;
    }
    files->Clear_Blocks(0.1);
    start_routine(_constructManualProgram(std::move(std::get<std::vector<manual_program::StepBlock>>(read))));
}

engine::Routine UI_ManagerLWX::_constructManualProgram(std::vector<manual_program::StepBlock> blocks) {
    // The cleared blocks leave the canvas first.
    co_await engine::wait_seconds(0.5);
    auto* files = dynamic_cast<File_Browser_Functions_Editor*>(File_Browser_Functions::Instance);
    if (!files) co_return;
    engine::SceneObject* parent = files->Start_Block.get();
    for (const manual_program::StepBlock& block : blocks)
        if (engine::SceneObject* made = files->Create_Block_In_Flow(parent, block.name, block.fields)) parent = made;
    files->Open_File_Ending();
}
