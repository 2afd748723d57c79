// The editor's file commands and the answers of its save prompts.
#include "files/FileCommands.h"

#include <utility>

#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/UI_Functions.h"
#include "foundation/services/EditorSwitches.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "files/FBSettingsSO.h"
#include "files/TOLVARFileBrowser.h"

namespace {

// Values of Functions::Save_State. The enum is unscoped so they convert to plain integers, and
// None matches the 0 written after a failed save.
enum SaveAction { None = 0, Quit = 1, Open = 2, New = 3, Home = 4, Change = 5 };

void hide(const engine::Ref<engine::SceneObject>& prompt) {
    if (prompt) prompt->set_active(false);
}

// Takes a pointer to member, so one helper serves every prompt. Without an Inventory the result is
// null, which hide accepts.
Inventory::Object prompt_of(Inventory::Object Inventory::* prompt) {
    return Inventory::Instance ? Inventory::Instance->*prompt : nullptr;
}

void open_dialog(const std::shared_ptr<TOLVARFileBrowser::FBSettingsSO>& settings) {
    if (!settings || !Inventory::Instance) return;
    if (TOLVARFileBrowser::FileBrowser* dialog = Inventory::Instance->TVLFileBrowser.get()) dialog->LoadFileBrowser(settings);
}

// The yes of every prompt: the action waits for the whole program to be saved.
void save_then(Functions& state, SaveAction action, Inventory::Object Inventory::* prompt) {
    // Must come before the save: Save_File_Browser may write at once, and it resets this to 0 on
    // failure. Set afterwards, it would bring the cancelled action back.
    Functions::Save_State = action;
    // A Save_Choice left at 1 would open the dialog for a "*.tkf" function instead of saving the
    // program.
    if (File_Browser_Functions::Instance) File_Browser_Functions::Instance->Save_Choice = 0;
    hide(prompt_of(prompt));
    FileCommands::Save_File_Browser(state);
}

}  // namespace

namespace FileCommands {

void Open_File_Browser(Functions& state) {
    // 1 loads a function, 0 a program. Any other value keeps the filter of the last call but still
    // opens the dialog.
    const int choice = File_Browser_Functions::Instance ? File_Browser_Functions::Instance->Load_Choice : 0;
    if (state.PCLoadSettings) {
        if (choice == 1) state.PCLoadSettings->fileExtensions = {"*.tkf"};
        else if (choice == 0) state.PCLoadSettings->fileExtensions = {"*" + state.File_extension()};
        state.PCLoadSettings->noFilesPhrase = choice == 1 ? "No saved function in this folder." : "No program for this board in this folder.";
    }
    open_dialog(state.PCLoadSettings);
}

void Open_Chosen_Browser(Functions& state) {
    if (!state.Open_From_Cloud) return Open_File_Browser(state);
    if (File_Browser_Functions::Instance) File_Browser_Functions::Instance->OnUserFileBrowserLoadClicked();
}

// Save_Choice 1 goes to the dialog for a function. With 0, a program that has a file name is
// written straight to it unless Is_Save_As is set; otherwise the dialog asks for a place. Other
// values do nothing.
void Save_File_Browser(Functions& state) {
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    const int choice = files ? files->Save_Choice : 0;
    if (choice == 1) {
        if (state.PCSaveSettings) {
            state.PCSaveSettings->fileExtensions = {"*.tkf"};
            // The program branch below uses the same settings record and may have left this on.
            state.PCSaveSettings->startInDefaultFolder = false;
        }
        open_dialog(state.PCSaveSettings);
        return;
    }
    if (choice != 0) return;
    if (state.PCSaveSettings) {
        state.PCSaveSettings->fileExtensions = {"*" + state.File_extension()};
        // True for a program with no file name yet, and also when there is no
        // File_Browser_Functions to ask.
        state.PCSaveSettings->startInDefaultFolder = !files || files->filename_opened.empty();
    }
    if (files && !files->Is_Save_As && !files->filename_opened.empty()) {
        // A save that failed (its message is shown) leaves nothing to do afterwards.
        if (!files->Save_File(files->filename_opened)) Functions::Save_State = 0;
        return;
    }
    open_dialog(state.PCSaveSettings);
}

void New_File(Functions&) { engine::Scenes::load(engine::Scenes::active_index()); }

void Yes_From_Quit(Functions& state) { save_then(state, Quit, &Inventory::Save_From_Quit); }
void Yes_From_Open(Functions& state) { save_then(state, Open, &Inventory::Save_From_Open); }
void Yes_From_New(Functions& state) { save_then(state, New, &Inventory::Save_From_New); }
void Yes_From_Home(Functions& state) { save_then(state, Home, &Inventory::Save_From_Home); }
void Yes_From_Change(Functions& state) { save_then(state, Change, &Inventory::Save_From_Change); }

void No_From_Quit(Functions&) {
    // Set ahead of quit() so that anything reading it during the quit finds it on.
    EditorSwitches::force_quit = true;
    engine::Application::quit();
}

void No_From_Open(Functions& state) {
    hide(prompt_of(&Inventory::Save_From_Open));
    Open_Chosen_Browser(state);
}

void No_From_New(Functions& state) {
    // Bluetooth is closed just when it is the sole link; with USB or WIFI also connected it is
    // left open.
    if (state.isConnected_BT() && !state.isConnected_USB() && !state.isConnected_WIFI() && Bluetooth_Manager::Instance)
        Bluetooth_Manager::Instance->CloseConnection();
    hide(prompt_of(&Inventory::Save_From_New));
    New_File(state);
}

// The prompt stays: the scene changes.
void No_From_Home(Functions&) {
    if (UI_Functions::instance) UI_Functions::instance->Go_To_Home_Screen();
}

void No_From_Change(Functions& state) {
    hide(prompt_of(&Inventory::Save_From_Change));
    // exchange empties the stored change before running it, so it runs once, and a new change
    // stored during the call is not wiped afterwards.
    if (auto change = std::exchange(state.Change_After_Save, {})) change();
}

void Cancel_From_Quit(Functions&) { hide(prompt_of(&Inventory::Save_From_Quit)); }
void Cancel_From_Open(Functions&) { hide(prompt_of(&Inventory::Save_From_Open)); }
void Cancel_From_New(Functions&) { hide(prompt_of(&Inventory::Save_From_New)); }
void Cancel_From_Home(Functions&) { hide(prompt_of(&Inventory::Save_From_Home)); }
void Cancel_From_Change(Functions& state) {
    hide(prompt_of(&Inventory::Save_From_Change));
    // Dropped so that a later answer cannot run a change the user cancelled.
    state.Change_After_Save = {};
}

void Check_Save_State() {
    switch (Functions::Save_State) {
        case Quit:
            EditorSwitches::force_quit = true;
            engine::Application::quit();
            break;
        case Open:
            // Cleared before the browser opens, since the editor lives on and the next save must
            // not open it again.
            Functions::Save_State = None;
            if (Functions::Instance) Open_Chosen_Browser(*Functions::Instance);
            break;
        case New:
            if (Functions::Instance) New_File(*Functions::Instance);
            break;
        case Home:
            if (UI_Functions::instance) UI_Functions::instance->Go_To_Home_Screen();
            break;
        case Change:
            // Cleared first for the same reason; a change that sets a new state then keeps it.
            Functions::Save_State = None;
            if (Functions::Instance)
                if (auto change = std::exchange(Functions::Instance->Change_After_Save, {})) change();
            break;
        // None lands here: an ordinary save has no follow-up.
        default: break;
    }
}

}  // namespace FileCommands
