/*
 * Takes the user from the menu into an editor or robot scene and carries the start-up choices
 * along. The first object to start becomes the instance, opens the agreement or the language panel
 * if one is due, and survives scene loads; a later one destroys itself. On the first frame the
 * command line is read: a program file's extension leads through Set_Device to a scene load, while
 * a robot argument starts its own load and has the robot type set on completion. InitializeRobots
 * places blocks by that type, so it has to run after that completion.
 */
#include "foundation/state/MainMenuLoader.h"

#include <array>
#include <filesystem>

#include "foundation/services/File_Browser_Functions.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"

MainMenuLoader* MainMenuLoader::instance = nullptr;

namespace {

// Both offsets are added to the index of the active scene, so they depend on the order of the
// scenes: from a menu at index 0 the editor is scene 1 and the robot scene is scene 2. A load
// started from another scene would count from there.
constexpr int kEditorOffset = 1;
constexpr int kRobotOffset = 2;

void show(const engine::Ref<engine::SceneObject>& panel, bool visible) {
    if (panel) panel->set_active(visible);
}

std::shared_ptr<engine::SceneLoad> load_relative_async(int offset) {
    return engine::Scenes::load_async(engine::Scenes::active_index() + offset);
}

// The board option of an opened program file, by its extension; -1 when it names no board.
// The phrase in the current language with "{0}" replaced by value.
std::string phrase_with(const std::string& name, const std::string& value) {
    std::string text = PhraseStore::instance().text(name, name);
    // Just the first "{0}" is replaced, and 3 is its length: "The program {0} was not found." with
    // "a.qvtm" gives "The program a.qvtm was not found." A phrase without the mark comes back
    // unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The results are the cases of Set_Device, so the two must change together. Case 3 has no
// extension here. The match is exact and case-sensitive: ".QVTM" gives -1.
int board_option_for_extension(const std::string& extension) {
    if (extension == ".qvtm") return 0;
    if (extension == ".qvtr") return 1;
    if (extension == ".qvtd") return 2;
    if (extension == ".qlan") return 4;
    return -1;
}

}  // namespace

// The field is cleared as soon as the object goes, so a reloaded scene starts its own.
void MainMenuLoader::on_destroy() {
    // A duplicate destroyed in on_startup passes through here too; the comparison keeps it from
    // clearing the pointer to the surviving object.
    if (instance == this) instance = nullptr;
}

void MainMenuLoader::on_startup() {
    if (!instance) {
        instance = this;
        // At most one of the two panels opens here: the first needs the agreement to be
        // unanswered, the second needs it answered.
        Check_Agreement();
        Set_Language();
        engine::Scenes::keep_across_loads(object());
    } else if (instance != this) {
        engine::SceneObject::destroy_immediate(object());
    }
}

void MainMenuLoader::on_first_frame() {
    engine::Application::set_target_frame_rate(60);
    GetCommandLineArgs();
    if (openedFilePath.empty()) return;
    check_opened_file();
    // The second test is needed because check_opened_file empties the path when the file is
    // missing.
    if (openedFilePath.empty()) return;
    const std::string extension = std::filesystem::path(openedFilePath).extension().string();
    const int option = board_option_for_extension(extension);
    if (option < 0) return;  // the file opens in whichever editor the user enters next
    show(Loading_Panel, true);
    Set_Device(option);
}

void MainMenuLoader::check_opened_file() {
    const std::filesystem::path path(openedFilePath);
    // With an error code the test reports failure instead of throwing, so a path that cannot be
    // examined is handled like a missing file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        engine::Log::warning("The program named on the command line is not there: " + openedFilePath);
        openedFilePath.clear();
        show_message(phrase_with("The program {0} was not found.", path.filename().string()));
        return;
    }
    const std::string extension = path.extension().string();
    // The path is kept in this case, unlike for a missing file. An argument "a.qvtm.bak" gets this
    // far because it contains ".qvtm", but its extension is ".bak", so the message is shown. A
    // ".qvta" file names no board either, yet passes without a message.
    if (board_option_for_extension(extension) < 0 && extension != ".qvta")
        show_message(phrase_with("The program {0} is not for any board. Choose a board to start.", path.filename().string()));
}

void MainMenuLoader::show_message(const std::string& text) {
    if (!Message_Panel) return;
    if (engine::SceneObject* holder = Message_Panel->find_child("Card/Text")) {
        // The localized component is switched off so that the label keeps this composed text
        // rather than a phrase of its own.
        if (auto* localized = holder->get_component<LocalizedText>()) localized->set_enabled(false);
        if (auto* label = holder->get_component<engine::ui::Text>()) label->set_text(text);
    }
    show(Message_Panel, true);
}

void MainMenuLoader::Check_Agreement() {
    if (engine::Settings::get_int("License_Agreement", 0) == 0) show(Agreement_Panel, true);
}

void MainMenuLoader::Agree() {
    // Set_Language tests this value as well, so the language panel cannot open before the
    // agreement is stored.
    engine::Settings::set_int("License_Agreement", 1);
    engine::Settings::save();
    show(Agreement_Panel, false);
}

// Nothing is stored, so the agreement is asked for again at the next start.
void MainMenuLoader::Decline() { engine::Application::quit(); }

void MainMenuLoader::Set_Language() {
    const bool asked_before = engine::Settings::get_int("License_Agreement", 0) != 0 &&
                              engine::Settings::get_int("privacy_policy", 0) != 0;
    if (asked_before && engine::Settings::get_int("Language_Set", 0) == 0) show(Language_Panel, true);
}

void MainMenuLoader::Language_Chosen() {
    engine::Settings::set_int("Language_Set", 1);
    engine::Settings::save();
    show(Language_Panel, false);
}

void MainMenuLoader::Set_Device(int option) {
    switch (option) {
        case 0: _is_DORV = true; break;
        case 1: _is_VEKA = true; break;
        case 2: _is_SARVENTO = true; break;
        // This choice sets two flags, because code that tests for a Dorv board must also accept a
        // Kalmo one.
        case 3: _is_KALMO = _is_DORV = true; break;
        case 4:
            // The robot scene belongs to none of the four boards, so flags left from an earlier
            // choice are cleared. The return keeps the editor load below from starting as well.
            _is_KALMO = _is_DORV = _is_VEKA = _is_SARVENTO = false;
            Load_LWX_Scene();
            return;
        default: break;
    }
    Load_Scene();
}

void MainMenuLoader::Load_Scene() { load_relative_async(kEditorOffset); }

void MainMenuLoader::Load_LWX_Scene() { load_relative_async(kRobotOffset); }

void MainMenuLoader::GetCommandLineArgs() {
    static const std::array<const char*, 5> program_extensions{".qvtr", ".qvtm", ".qvtd", ".qvta", ".qlan"};
    for (const std::string& argument : engine::Application::arguments()) {
        engine::Log::info("Command line argument: " + argument);
        for (const char* extension : program_extensions)
            if (argument.find(extension) != std::string::npos) {
                // A later matching argument replaces an earlier one, so the last program named
                // wins. The break leaves just the extension loop; the same argument is still
                // checked for a robot below.
                openedFilePath = argument;
                break;
            }
        GetOrbisaArgs(argument);
    }
}

void MainMenuLoader::GetOrbisaArgs(const std::string& argument) {
    OrbisaRobotType selection = OrbisaRobotType::Null;
    // The longer name is tested first because "-QuilLanWriter" also contains "-QuilLan" and would
    // otherwise be taken for the plain robot.
    if (argument.find("-QuilLanWriter") != std::string::npos) selection = OrbisaRobotType::QuilLanWriter;
    else if (argument.find("-QuilLan") != std::string::npos) selection = OrbisaRobotType::QuilLan;
    else if (argument.find("-Lifton") != std::string::npos) selection = OrbisaRobotType::Lifton;
    // The first robot argument wins: once a load has been requested, further ones are ignored, so
    // two robot loads cannot start from one command line.
    if (selection == OrbisaRobotType::Null || robot_scene_requested_) return;

    robot_scene_requested_ = true;
    show(Loading_Panel, true);
    int offset = kRobotOffset;
    // Lifton is programmed in the editor scene as a Veka board; the other two robots go to the
    // robot scene.
    if (selection == OrbisaRobotType::Lifton) {
        _is_VEKA = true;
        offset = kEditorOffset;
    }
    // The robot type must be in place before the new scene's file component starts; completion
    // runs after the scene's start-ups and before its first frame.
    load_relative_async(offset)->on_completed([selection] {
        // The object is looked up again through instance when the load completes, because it may
        // have been destroyed by then; the selection is captured by value and outlives this call.
        if (instance) instance->_orbisaRobotType = selection;
    });
}

void MainMenuLoader::InitializeRobots() {
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    if (!files) {
        engine::Log::warning("No program-file component in this scene: the simulator robot's blocks are not placed");
        return;
    }
    auto place = [files](Flowcontrols kind, const char* template_name, const char* port) {
        // The port is the fourth of the five fields; the others stay empty.
        files->Create_Block_In_Simulator(kind, {"", "", "", port, ""}, template_name);
    };
    switch (_orbisaRobotType) {
        case OrbisaRobotType::Lifton:
            // Lifton gets six blocks in all: motors on A, B and C, infrared sensors on 1 and 2,
            // and the touch sensor on 3.
            for (const char* port : {"A", "B", "C"}) place(Flowcontrols::Motor, "Motor-Block", port);
            for (const char* port : {"1", "2"}) place(Flowcontrols::IRObject, "IRObject-Block", port);
            place(Flowcontrols::SimpleTouchSensor, "SimpleTouch-Block", "3");
            break;
        case OrbisaRobotType::QuilLanWriter: place(Flowcontrols::Motor, "Motor-Block", "A"); break;
        case OrbisaRobotType::QuilLan:
        case OrbisaRobotType::Null: break;
    }
}
