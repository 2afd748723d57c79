// The shared editor state's file commands: the load and save dialogs of programs and functions,
// a new program, and the answers of the four save prompts. A Yes leaves its action in
// Functions::Save_State for the program files to carry out once the save is written
// (File_Browser_Functions::Check_Save_State, here with the other answers).
#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/UI_Functions.h"
#include "app/editor/UI_Manager.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "files/FBSettingsSO.h"
#include "files/TOLVARFileBrowser.h"

namespace {

enum SaveAction { None = 0, Quit = 1, Open = 2, New = 3, Home = 4 };

void hide(const engine::Ref<engine::SceneObject>& prompt) {
    if (prompt) prompt->set_active(false);
}

Inventory::Object prompt_of(Inventory::Object Inventory::* prompt) {
    return Inventory::Instance ? Inventory::Instance->*prompt : nullptr;
}

void open_dialog(const std::shared_ptr<TOLVARFileBrowser::FBSettingsSO>& settings) {
    if (!settings || !Inventory::Instance) return;
    if (TOLVARFileBrowser::FileBrowser* dialog = Inventory::Instance->TVLFileBrowser.get()) dialog->LoadFileBrowser(settings);
}

// The yes of every prompt: the action waits for the whole program to be saved.
void save_then(Functions& state, SaveAction action, Inventory::Object Inventory::* prompt) {
    Functions::Save_State = action;
    if (File_Browser_Functions::Instance) File_Browser_Functions::Instance->Save_Choice = 0;
    hide(prompt_of(prompt));
    state.Save_File_Browser();
}

}  // namespace

void Functions::Open_File_Browser() {
    const int choice = File_Browser_Functions::Instance ? File_Browser_Functions::Instance->Load_Choice : 0;
    if (PCLoadSettings) {
        if (choice == 1) PCLoadSettings->fileExtensions = {"*.tkf"};
        else if (choice == 0) PCLoadSettings->fileExtensions = {"*" + File_extension()};
    }
    open_dialog(PCLoadSettings);
}

void Functions::Save_File_Browser() {
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    const int choice = files ? files->Save_Choice : 0;
    if (choice == 1) {
        if (PCSaveSettings) PCSaveSettings->fileExtensions = {"*.tkf"};
        open_dialog(PCSaveSettings);
        return;
    }
    if (choice != 0) return;
    if (PCSaveSettings) PCSaveSettings->fileExtensions = {"*" + File_extension()};
    if (files && !files->Is_Save_As && !files->filename_opened.empty()) {
        // A save that failed (its message is shown) leaves nothing to do afterwards.
        if (!files->Save_File(files->filename_opened)) Save_State = 0;
        return;
    }
    open_dialog(PCSaveSettings);
}

void Functions::New_File() { engine::Scenes::load(engine::Scenes::active_index()); }

void Functions::Yes_From_Quit() { save_then(*this, Quit, &Inventory::Save_From_Quit); }
void Functions::Yes_From_Open() { save_then(*this, Open, &Inventory::Save_From_Open); }
void Functions::Yes_From_New() { save_then(*this, New, &Inventory::Save_From_New); }
void Functions::Yes_From_Home() { save_then(*this, Home, &Inventory::Save_From_Home); }

void Functions::No_From_Quit() {
    UI_Manager::force_quit = true;
    engine::Application::quit();
}

void Functions::No_From_Open() {
    hide(prompt_of(&Inventory::Save_From_Open));
    Open_File_Browser();
}

void Functions::No_From_New() {
    if (isConnected_BT() && !isConnected_USB() && !isConnected_WIFI() && Bluetooth_Manager::Instance)
        Bluetooth_Manager::Instance->CloseConnection();
    hide(prompt_of(&Inventory::Save_From_New));
    New_File();
}

// The prompt stays: the scene changes.
void Functions::No_From_Home() {
    if (UI_Functions::instance) UI_Functions::instance->Go_To_Home_Screen();
}

void Functions::Cancel_From_Quit() { hide(prompt_of(&Inventory::Save_From_Quit)); }
void Functions::Cancel_From_Open() { hide(prompt_of(&Inventory::Save_From_Open)); }
void Functions::Cancel_From_New() { hide(prompt_of(&Inventory::Save_From_New)); }
void Functions::Cancel_From_Home() { hide(prompt_of(&Inventory::Save_From_Home)); }

void File_Browser_Functions::Check_Save_State() {
    switch (Functions::Save_State) {
        case Quit:
            UI_Manager::force_quit = true;
            engine::Application::quit();
            break;
        case Open:
            Functions::Save_State = None;
            if (Functions::Instance) Functions::Instance->Open_File_Browser();
            break;
        case New:
            if (Functions::Instance) Functions::Instance->New_File();
            break;
        case Home:
            if (UI_Functions::instance) UI_Functions::instance->Go_To_Home_Screen();
            break;
        default: break;
    }
}
