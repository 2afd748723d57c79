/*
 * Opens and saves editor programs, either the whole canvas or one Function block, as Load_Choice
 * and Save_Choice decide. Opening reads and checks the text, touches the canvas only once the text
 * has passed, then hands it to start_load, which builds the blocks later in a routine. Saving
 * regenerates the script, turns the blocks into text and replaces the file on disk. The
 * whole-program paths share filename_opened and saved_program_, the text that tells whether the
 * canvas differs from what is stored. on_startup has to come first, because it finds the canvas
 * content and the Start block.
 */
#include "files/File_Browser_Functions_Editor.h"
#include "files/FileCommands.h"

#include <filesystem>
#include <variant>

#include "foundation/state/BoardFlags.h"
#include "foundation/state/Functions.h"
#include "foundation/state/MainMenuLoader.h"
#include "foundation/state/Panel_Animation.h"
#include "codegen/Arduino_Mode_Code.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "editor/Commands_Inventory.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "files/ProgramFileIO.h"
#include "files/ProgramFolders.h"
#include "files/ProgramMessages.h"
#include "files/ProgramText.h"
#include "files/Save_Function_Block.h"

namespace {

// A name typed with the extension does not get it twice; an extension inside a folder's name is
// not one.
std::string without_extension(const std::string& path, const std::string& extension) {
    // The match is exact, case included: "walk.tkf" with ".tkf" is cut from 8 characters to 4,
    // "walk", while "walk.TKF" comes back whole.
    if (extension.empty() || !path.ends_with(extension)) return path;
    return path.substr(0, path.size() - extension.size());
}

std::string arduino_mode_sketch() {
    const Arduino_Mode_Code* code = Arduino_Mode_Code::instance;
    // Without a code generator the sketch is a single line break, so a save still writes its .ino
    // file instead of failing.
    if (!code) return "\n";
    return code->sketch_file_text();
}

// false, with the message shown, when the file cannot be written; the previous one then stays.
bool write_whole_file(const std::string& path, std::string_view bytes) {
    // replace_file returns a reason only when it fails, so a value here means failure.
    if (auto why = program_files::replace_file(path, bytes)) {
        engine::Log::error("Saving failed: " + *why);
        program_messages::show(program_messages::save_failed(path));
        return false;
    }
    return true;
}

void collect(engine::SceneObject& object, std::vector<engine::Ref<engine::SceneObject>>& out) {
    out.emplace_back(&object);
    for (std::size_t i = 0; i < object.child_count(); ++i) collect(object.child(i), out);
}

}  // namespace

void File_Browser_Functions_Editor::on_startup() {
    // A second component removes its own object and leaves before it touches Instance, the folders
    // or the ports.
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
    // Both stay null in a scene without the canvas content; GetProgramText then gives an empty
    // text and Read_Program_Text refuses to load.
    Start_Block = Scroll_Content ? Scroll_Content->find_child("Start-Block") : nullptr;
    add_function_menus();
    Set_Filename_Opened("");
}

// Every Function block carries its menu: those made from the template from now on, and the one
// the palette already holds ready to be dragged.
void File_Browser_Functions_Editor::add_function_menus() {
    engine::SceneObject* function =
        Commands_Inventory::Instance ? Commands_Inventory::Instance->Return_Inventory_Item("Function-Block") : nullptr;
    if (!function) return;
    add_function_menu(*function);
    for (engine::SceneObject* root : engine::SceneObject::roots())
        for (Inventory_Blocks* cell : root->get_components_in_children<Inventory_Blocks>(true))
            if (cell->object().name() == function->name() && cell->instantiated_Gameobject)
                add_function_menu(*cell->instantiated_Gameobject);
}

// The main menu's choices reach the new scene when its load completes, after the start-ups.
void File_Browser_Functions_Editor::on_first_frame() {
    MainMenuLoader* menu = MainMenuLoader::instance;
    if (!menu) return;
    if (!menu->openedFilePath.empty()) {
        // The path is copied and the menu's own cleared before opening, so a later first frame
        // does not open the same file again.
        const std::string path = menu->openedFilePath;
        menu->openedFilePath.clear();
        Open_File(path);
    }
    // Reached even when the file was refused. The blocks of an accepted one are not built yet,
    // since rest_open waits 0.5 seconds first.
    if (menu->_orbisaRobotType != OrbisaRobotType::Null) menu->InitializeRobots();
}

void File_Browser_Functions_Editor::on_destroy() { File_Browser_Functions::on_destroy(); }

program_text::ReadContext File_Browser_Functions_Editor::read_context() const {
    const BoardFlags* board = BoardFlags::Current;
    program_text::ReadContext context;
    // Arduino mode counts only on a Sarvento board with Functions present; with no current board
    // both flags are false.
    context.sarvento_arduino_mode = board && board->_isSarvento && Functions::Instance && Functions::Instance->Arduino_Mode();
    context.dorv = board && board->_isDorv;
    context.shared_state = Functions::Instance;
    return context;
}

std::string File_Browser_Functions_Editor::GetProgramText() {
    return Scroll_Content ? program_text::program_groups(*Scroll_Content) : std::string();
}

std::string File_Browser_Functions_Editor::Set_Properties(Flowcontrols kind, Arduino_Element& block) {
    // Words local to the call, here and in Get_Properties, leave words_ to the load that is using
    // it.
    program_text::EnglishWords words;
    std::string fields;
    program_text::write_block_properties(kind, block, words, fields);
    return fields;
}

void File_Browser_Functions_Editor::Get_Properties(Flowcontrols kind, Arduino_Element& block,
                                                   const std::vector<std::string>& fields) {
    program_text::EnglishWords words;
    if (auto why = program_text::read_properties(kind, fields, block, read_context(), words))
        engine::Log::warning("Block " + block.object().name() + ": " + *why);
}

void File_Browser_Functions_Editor::Set_Filename_Opened(const std::string& path) {
    filename_opened = path;
    // The name alone: the folders would not fit, and the child knows where the program is.
    if (filename_Text_component) filename_Text_component->set_text(std::filesystem::path(path).filename().string());
}

void File_Browser_Functions_Editor::show_failure(const std::string& path, const program_text::LoadFailure& failure) {
    engine::Log::warning("Program " + path + " refused at line " + std::to_string(failure.line) + ": " + failure.detail);
    program_messages::show(program_messages::open_failed(path, failure));
}

bool File_Browser_Functions_Editor::Open_File(const std::string& path) {
    const bool function = Load_Choice == 1;
    auto read = program_files::read_program_file(path);
    if (auto* failure = std::get_if<program_text::LoadFailure>(&read)) {
        show_failure(path, *failure);
        return false;
    }
    std::string& text = std::get<std::string>(read);
    // This context serves the early check only: Read_Program_Text checks the text again after the
    // wait, with the board and mode of that moment.
    const auto context = read_context();
    if (auto failure = function ? program_text::check_function(text, context) : program_text::check_program(text, context)) {
        show_failure(path, *failure);
        return false;
    }
    if (function) {
        // The rest of the program stays as it is, with its name and its IR thresholds.
        start_load(text, path);
        // True means the load was accepted and scheduled, not that its blocks exist already.
        return true;
    }
    // The old blocks leave the canvas at once and wait in the Destroyer, so it is empty when
    // rest_open starts to build.
    Clear_Blocks(0.1);
    if (Functions::Instance) Functions::Instance->Reset_IR_Thresholds();
    Set_Filename_Opened(path);
    Functions::Opened_File_Path = path;
    // The last argument marks the text as stored: once built without failure, the canvas text
    // becomes saved_program_. Until then saved_program_ is empty.
    start_load(text, path, true);
    return true;
}

bool File_Browser_Functions_Editor::Open_Orbisa_Programs(const std::string& program_text, const std::string& name) {
    // A choice of 1 left from loading a function would make the later build read this text into a
    // Function block.
    Load_Choice = 0;
    if (auto failure = program_text::check_program(program_text, read_context())) {
        show_failure(name, *failure);
        return false;
    }
    Clear_Blocks(0.1);
    Set_Filename_Opened("");
    Functions::Opened_File_Path.clear();
    if (Functions::Instance) Functions::Instance->Reset_IR_Thresholds();
    // The name serves only for failure messages. The text is not marked as stored, so the program
    // counts as unsaved after loading.
    start_load(program_text, name);
    return true;
}

// An empty saved_program_ answers false, even for an untouched canvas. Otherwise the text is made
// afresh, so an edit that was undone counts as unchanged.
bool File_Browser_Functions_Editor::Unchanged_Since_Save() { return !saved_program_.empty() && GetProgramText() == saved_program_; }

bool File_Browser_Functions_Editor::Save_File(const std::string& path) {
    const bool function = Save_Choice == 1;
    engine::SceneObject* function_root = Save_Function_Root.get();
    // Accepted are choice 0, the whole program, and choice 1 with its Function block still there;
    // a choice of 2, or 1 without the block, is refused.
    if ((function && !function_root) || (!function && Save_Choice != 0)) {
        engine::Log::error("Nothing to save: save choice " + std::to_string(Save_Choice) + " without its block");
        program_messages::show(program_messages::save_failed(path));
        return false;
    }
    // Has to come before Tusko_code is read below, so that the file carries the regenerated
    // script.
    if (Program::instance) Program::instance->Generate_Program();
    // On the Sarvento board in Arduino mode the sketch is kept beside the program, and the
    // program gets the mode's own extension.
    const bool with_sketch = !function && read_context().sarvento_arduino_mode;
    // A function gets .tkf and a program in Arduino mode the mode's extension; any other program
    // keeps the path exactly as given.
    const std::string extension = function ? ".tkf" : with_sketch && Functions::Instance ? Functions::Instance->File_extension() : "";
    // A failed sketch write ends the save before the program file is touched.
    if (with_sketch && !write_whole_file(path + ".ino", arduino_mode_sketch())) return false;
    const std::string target = without_extension(path, extension);
    std::string text(program_text::kByteOrderMark);
    // Kept apart from the byte order mark, trailer and script, because saved_program_ is later
    // compared with GetProgramText, which has none of them.
    const std::string program = function ? program_text::function_group(*function_root) : GetProgramText();
    text += program;
    text += std::string(program_text::kTrailer) + "\n";
    if (Tusko_Code::instance) text += Tusko_Code::instance->Tusko_code;
    if (!write_whole_file(target + extension, text)) return false;
    // A saved function is a file of its own: the program keeps its name.
    if (!function) {
        Set_Filename_Opened(path);
        // Set only after the write succeeded, so a failed save leaves the program counted as
        // changed.
        saved_program_ = program;
    }
    Functions::Opened_File_Path = target;
    // Runs 0.3 seconds later, so callers cannot count on its effect when this returns.
    invoke("Check_Save_State", 0.3, [] { FileCommands::Check_Save_State(); });
    return true;
}
