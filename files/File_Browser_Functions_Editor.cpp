#include "files/File_Browser_Functions_Editor.h"

#include <variant>

#include "app/shared/BoardFlags.h"
#include "app/shared/Functions.h"
#include "app/shared/MainMenuLoader.h"
#include "app/shared/Panel_Animation.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "files/ProgramFileIO.h"
#include "files/ProgramFolders.h"
#include "files/ProgramMessages.h"
#include "files/ProgramText.h"

namespace {

void collect(engine::SceneObject& object, std::vector<engine::Ref<engine::SceneObject>>& out) {
    out.emplace_back(&object);
    for (std::size_t i = 0; i < object.child_count(); ++i) collect(object.child(i), out);
}

}  // namespace

void File_Browser_Functions_Editor::on_startup() {
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
    program_folders::prepare();
    Simulator_Ports.clear();
    if (Panel_Animation::Instance && Panel_Animation::Instance->slots) collect(*Panel_Animation::Instance->slots, Simulator_Ports);
    Destroyer = engine::SceneObject::find_with_tag("Destroyer", true);
    if (!Destroyer) {
        // Blocks wait here, out of the canvas and the panel, until they are destroyed.
        Destroyer = &engine::SceneObject::create("Destroyer", &object());
        Destroyer->set_tag("Destroyer");
        Destroyer->set_active(false);
    }
    Scroll_Content = engine::SceneObject::find("Drop_Panel/Viewport/Drop_Content", true);
    Start_Block = Scroll_Content ? Scroll_Content->find_child("Start-Block") : nullptr;
    Set_Filename_Opened("");
}

// The main menu's choices reach the new scene when its load completes, after the start-ups.
void File_Browser_Functions_Editor::on_first_frame() {
    MainMenuLoader* menu = MainMenuLoader::instance;
    if (!menu) return;
    if (!menu->openedFilePath.empty()) {
        const std::string path = menu->openedFilePath;
        menu->openedFilePath.clear();
        Open_File(path);
    }
    if (menu->_orbisaRobotType != OrbisaRobotType::Null) menu->InitializeRobots();
}

void File_Browser_Functions_Editor::on_destroy() { File_Browser_Functions::on_destroy(); }

program_text::ReadContext File_Browser_Functions_Editor::read_context() const {
    const BoardFlags* board = BoardFlags::Current;
    program_text::ReadContext context;
    context.sarvento_arduino_mode = board && board->_isSarvento && Functions::Instance && Functions::Instance->Arduino_Mode();
    context.dorv = board && board->_isDorv;
    context.shared_state = Functions::Instance;
    return context;
}

std::string File_Browser_Functions_Editor::GetProgramText() {
    return Scroll_Content ? program_text::program_groups(*Scroll_Content) : std::string();
}

std::string File_Browser_Functions_Editor::Set_Properties(Flowcontrols kind, Arduino_Element& block) {
    program_text::EnglishWords words;
    return program_text::block_properties(kind, block, words);
}

void File_Browser_Functions_Editor::Get_Properties(Flowcontrols kind, Arduino_Element& block,
                                                   const std::vector<std::string>& fields) {
    program_text::EnglishWords words;
    if (auto why = program_text::read_properties(kind, fields, block, read_context(), words))
        engine::Log::warning("Block " + block.object().name() + ": " + *why);
}

void File_Browser_Functions_Editor::Set_Filename_Opened(const std::string& path) {
    filename_opened = path;
    if (filename_Text_component) filename_Text_component->set_text(path);
}

void File_Browser_Functions_Editor::show_failure(const std::string& path, const program_text::LoadFailure& failure) {
    engine::Log::warning("Program " + path + " refused at line " + std::to_string(failure.line) + ": " + failure.detail);
    program_messages::show(program_messages::open_failed(path, failure));
}

bool File_Browser_Functions_Editor::Open_File(const std::string& path) {
    auto read = program_files::read_program_file(path);
    if (auto* failure = std::get_if<program_text::LoadFailure>(&read)) {
        show_failure(path, *failure);
        return false;
    }
    std::string& text = std::get<std::string>(read);
    if (auto failure = program_text::check_program(text, read_context())) {
        show_failure(path, *failure);
        return false;
    }
    Clear_Blocks(0.1);
    if (Functions::Instance) Functions::Instance->Reset_IR_Thresholds();
    Set_Filename_Opened(path);
    Functions::Opened_File_Path = path;
    Rest_Open(text);
    return true;
}

bool File_Browser_Functions_Editor::Save_File(const std::string& path) {
    if (Program::instance) Program::instance->Generate_Program();
    std::string text(program_text::kByteOrderMark);
    text += GetProgramText();
    text += std::string(program_text::kTrailer) + "\n";
    if (Tusko_Code::instance) text += Tusko_Code::instance->Tusko_code;
    if (auto why = program_files::replace_file(path, text)) {
        engine::Log::error("Saving the program failed: " + *why);
        program_messages::show(program_messages::save_failed(path));
        return false;
    }
    Set_Filename_Opened(path);
    Functions::Opened_File_Path = path;
    invoke("Check_Save_State", 0.3, [this] { Check_Save_State(); });
    return true;
}
