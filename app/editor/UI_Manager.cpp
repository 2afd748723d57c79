// The toolbar controller's operations (the switches it shares are declared in EditorSwitches).
#include "app/editor/UI_Manager.h"

#include <filesystem>
#include <memory>

#include "foundation/state/BoardFlags.h"
#include "foundation/widgets/DynamicPopupWindow.h"
#include "foundation/state/EventManager.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/OpenWithSystem.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/state/UI_Functions.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Start_Flow_Arduino.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/UiScreenshot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LineView.h"
#include "files/FBSettingsSO.h"
#include "files/TOLVARFileBrowser.h"
#include "files/FileCommands.h"
#include "files/backend/UserInfo.h"

namespace {

// An empty entry is ignored, so callers can pass registry entries without checking them.
void show(const Inventory::Object& object, bool visible) {
    if (object) object->set_active(visible);
}

// Blocks of the program under root: every block but the Start block, which is always there.
// include_inactive counts blocks switched off too.
bool blocks_under(const engine::SceneObject* root, bool include_inactive) {
    if (!root) return false;
    // Without an Inventory or a Start block this is null, and then every block found counts.
    const engine::SceneObject* start =
        Inventory::Instance && Inventory::Instance->Start_Block ? &Inventory::Instance->Start_Block->object() : nullptr;
    for (const Arduino_DragHandeler* block : root->get_components_in_children<Arduino_DragHandeler>(include_inactive))
        if (&block->object() != start) return true;
    return false;
}

// The canvas the Start block stands on; nullptr outside the editor.
engine::SceneObject* program_canvas() {
    // The program is searched from Start's parent, so that blocks standing loose beside Start are
    // found too.
    if (!Inventory::Instance || !Inventory::Instance->Start_Block) return nullptr;
    return Inventory::Instance->Start_Block->object().parent();
}

// Blocks switched off are left out here, whereas WantsToQuit counts them.
bool blocks_on_canvas() { return blocks_under(program_canvas(), false); }

// Whether leaving the program now loses work: blocks on the canvas not saved as they are.
bool would_lose_work() {
    // Without the file functions nothing is known to be saved, so blocks on the canvas count as
    // unsaved. The last condition also assures the callers that Inventory::Instance can be
    // dereferenced when this returns true.
    const bool saved = File_Browser_Functions::Instance && File_Browser_Functions::Instance->Unchanged_Since_Save();
    return blocks_on_canvas() && !saved && Inventory::Instance;
}

// A command that leaves the program: asks first with its own prompt when work would be lost.
void ask_or_run(Inventory::Object Inventory::* prompt, void (*run)()) {
    // The prompt is named by a pointer to member, so the registry is touched only after the check
    // has shown that it exists. When the prompt is shown, run is not called here. Since run is a
    // plain function pointer, the lambdas passed in cannot capture anything.
    if (would_lose_work()) return show(Inventory::Instance->*prompt, true);
    run();
}

// The Open prompt, then the browser chosen: from the cloud or the file dialog.
void open_after_asking(bool from_cloud) {
    // Kept in the shared state before asking, because the function below cannot capture it and
    // opening may have to wait for the user's answer.
    if (Functions::Instance) Functions::Instance->Open_From_Cloud = from_cloud;
    ask_or_run(&Inventory::Save_From_Open, [] {
        if (Functions::Instance) FileCommands::Open_Chosen_Browser(*Functions::Instance);
    });
}

// One link of the three kinds is enough.
bool any_link_connected() {
    const Functions* state = Functions::Instance;
    return state && (state->isConnected_USB() || state->isConnected_WIFI() || state->isConnected_BT());
}

// The path is copied into the routine, while the fonts are only referred to: their owner must keep
// them until the picture is written.
engine::Routine write_screenshot(std::string path, engine::render::FontLibrary& fonts) {
    // Waits until the frame is complete before saving the picture.
    co_await engine::end_of_frame();
    if (!engine::render::UiScreenshot::save(path, fonts)) {
        DynamicPopupWindow::Raise_Error(PhraseStore::instance().text("The picture cannot be saved.", "The picture cannot be saved.") +
                                        "\n" + path);
        co_return;
    }
    // Reached only when the picture was written; a failure has already raised its message and
    // left.
    open_with_system(path);
}

}  // namespace

UI_Manager* UI_Manager::Instance = nullptr;

UI_Manager::UI_Manager() = default;
UI_Manager::~UI_Manager() = default;

void UI_Manager::on_startup() {
    // The static Instance is how the help buttons reach this object; they skip the call while it
    // is null.
    Instance = this;
    allowGenerateCode = true;
}

// The board is known once every start-up has run.
void UI_Manager::on_first_frame() {
    const bool sarvento = BoardFlags::Current && BoardFlags::Current->_isSarvento;
    for (const auto& control : Sarvento_Controls) show(control, sarvento);
    // Only Arduino mode writes the Python view, and its sketch always runs again and again.
    const bool arduino_mode = sarvento && Functions::Instance && Functions::Instance->Arduino_Mode();
    const Inventory* registry = Inventory::Instance;
    if (!registry) return;
    // The code choice and Start's repeat choice are opposites: Arduino mode shows the first and
    // hides the second, and otherwise it is the other way round.
    if (registry->Code_Choice) registry->Code_Choice->object().set_active(arduino_mode);
    if (registry->Start_Block)
        if (auto* start = registry->Start_Block->get_component<Arduino_Element>(); start && start->Repeat_Program_Drd)
            start->Repeat_Program_Drd->object().set_active(!arduino_mode);
}

void UI_Manager::on_destroy() {
    // Cleared only if it still points here, so that destroying an old manager does not unregister
    // a newer one.
    if (Instance == this) Instance = nullptr;
}

void UI_Manager::New_OnClick() {
    // The state is checked again inside the function, as would_lose_work can be false just because
    // parts of the editor are missing.
    ask_or_run(&Inventory::Save_From_New, [] {
        if (Functions::Instance) FileCommands::New_File(*Functions::Instance);
    });
}

void UI_Manager::Open_OnClick() {
    // The toolbar opens whole programs; a function is opened from its block.
    if (File_Browser_Functions::Instance) File_Browser_Functions::Instance->Load_Choice = 0;
    open_after_asking(false);
}

void UI_Manager::Cloud_Open_OnClick() {
    // A user who is not signed in gets the user file browser call in place of the cloud list, and
    // the prompt about unsaved work is not shown on this path.
    if (!UserInfo::logged_in()) {
        if (File_Browser_Functions::Instance) File_Browser_Functions::Instance->OnUserFileBrowserLoadClicked();
        return;
    }
    open_after_asking(true);
}

void UI_Manager::Home_OnClick() {
    // Going home passes the same test as New and Open, with a prompt of its own.
    ask_or_run(&Inventory::Save_From_Home, [] {
        if (UI_Functions::instance) UI_Functions::instance->Go_To_Home_Screen();
    });
}

void UI_Manager::Ask_Save_First(std::function<void()> change) {
    if (!change) return;
    // The order of the conditions matters: when would_lose_work() is true the Inventory exists,
    // which the last condition relies on. With nothing to lose, or no way to ask, the change runs
    // at once.
    if (!would_lose_work() || !Functions::Instance || !Inventory::Instance->Save_From_Change) return change();
    // Stored before the prompt appears, so that the change is in place when the user answers. A
    // later request replaces one still waiting.
    Functions::Instance->Change_After_Save = std::move(change);
    show(Inventory::Instance->Save_From_Change, true);
}

void UI_Manager::Save_OnClick() {
    // Saving from the toolbar resets the choice first, so that a value left from another kind of
    // save does not carry over.
    if (File_Browser_Functions::Instance) File_Browser_Functions::Instance->Save_Choice = 0;
    if (Functions::Instance) FileCommands::Save_File_Browser(*Functions::Instance);
}

void UI_Manager::Settings_OnClick() {
    // Listeners are told before the panel becomes visible, so they can act on it ahead of its
    // showing.
    EventManager::Raise_On_Settings_Panel_Open();
    if (Inventory::Instance) show(Inventory::Instance->Settings_Panel, true);
}

void UI_Manager::Report_OnClick() {
    if (Inventory::Instance) show(Inventory::Instance->Report_Panel, true);
}

void UI_Manager::About_OnClick() {
    if (Inventory::Instance) show(Inventory::Instance->About_Panel, true);
}

void UI_Manager::Play_Sarvento_Program() {
    if (Functions::Instance) Functions::Instance->Play_Sarvento_Program();
}

void UI_Manager::Stop_Sarvento_Program() {
    if (Functions::Instance) Functions::Instance->Stop_Sarvento_Program();
}

void UI_Manager::Change_Code_Textbox() {
    Inventory* registry = Inventory::Instance;
    if (!registry || !registry->Code_Choice) return;
    const int value = registry->Code_Choice->value();
    // 0 shows the Arduino text and 1 the Python text, each hiding the other. Any other value
    // leaves both as they are.
    if (value != 0 && value != 1) return;
    if (registry->Arduino_Code_Text) registry->Arduino_Code_Text->object().set_active(value == 0);
    if (registry->Python_Code_Text) registry->Python_Code_Text->object().set_active(value == 1);
}

void UI_Manager::Enable_UI_Loading_Readings() {
    Inventory* registry = Inventory::Instance;
    if (!registry) return;
    // This panel is shown for every board; the dots and the Play button below are touched on a
    // Sarvento only.
    show(registry->PlayingFromDevice_Panel, true);
    if (!(BoardFlags::Current && BoardFlags::Current->_isSarvento)) return;
    show(registry->Playing_Dots_Sarvento, true);
    // Without a link the Play button keeps its state, so it is not hidden for a program that
    // cannot be playing over one.
    if (any_link_connected()) show(registry->Play_Button_Sarvento, false);
}

void UI_Manager::Disable_UI_Loading_Readings() {
    Inventory* registry = Inventory::Instance;
    if (!registry) return;
    // Also hides the live-readings sign, which Enable_UI_Loading_Readings does not show, so this
    // call ends either display.
    show(registry->Loading_Live_Readings, false);
    show(registry->PlayingFromDevice_Panel, false);
    if (!(BoardFlags::Current && BoardFlags::Current->_isSarvento)) return;
    show(registry->Playing_Dots_Sarvento, false);
    // Works through the control's CanvasGroup; a control that is missing or has no group is left
    // alone.
    auto pressable = [](const Inventory::Object& control, bool on) {
        if (!control) return;
        if (auto* group = control->get_component<engine::ui::CanvasGroup>()) group->set_interactable(on);
    };
    const bool connected = any_link_connected();
    // Play comes back only with a link, and without one it is made unpressable too. Stop can be
    // pressed in both cases.
    if (connected) show(registry->Play_Button_Sarvento, true);
    pressable(registry->Play_Button_Sarvento, connected);
    pressable(registry->Stop_Button_Sarvento, true);
}

// Visibility and input are separate: alpha is set to 1 here, while the caller decides whether the
// group reacts and whether it catches the pointer.
void UI_Manager::Enable_Canvas_Group(engine::ui::CanvasGroup& group, bool interactable, bool blocksRaycasts) {
    group.set_alpha(1);
    group.set_interactable(interactable);
    group.set_blocks_raycasts(blocksRaycasts);
}

// The group becomes invisible but its object stays active. With blocksRaycasts true it still
// catches clicks meant for what lies behind it.
void UI_Manager::Disable_Canvas_Group(engine::ui::CanvasGroup& group, bool interactable, bool blocksRaycasts) {
    group.set_alpha(0);
    group.set_interactable(interactable);
    group.set_blocks_raycasts(blocksRaycasts);
}

void UI_Manager::Enable_Panel(engine::SceneObject& panel) { panel.set_active(true); }

void UI_Manager::Disable_Panel(engine::SceneObject& panel) { panel.set_active(false); }

// Switches on direct children only; deeper objects keep their own state.
void UI_Manager::Enable_Children(engine::SceneObject& parent) {
    for (engine::SceneObject* child : parent.children()) child->set_active(true);
}

void UI_Manager::OpenSaveScreenshotFileBrowser() {
    // Needs both the registry and the screenshot settings, and does nothing when either is
    // missing.
    if (!Inventory::Instance || !PCSaveScreenshotSettings) return;
    if (auto* dialog = Inventory::Instance->TVLFileBrowser.get()) dialog->LoadFileBrowser(PCSaveScreenshotSettings);
}

void UI_Manager::SaveScreenshot(const std::string& path) {
    // Made at the first screenshot and kept for later ones. It must be a member, because the
    // routine goes on using it after this function has returned.
    if (!screenshot_fonts_) screenshot_fonts_ = std::make_unique<engine::render::FontLibrary>();
    start_routine(write_screenshot(path, *screenshot_fonts_));
}

bool UI_Manager::WantsToQuit() {
    // With force_quit set the program closes without a question.
    if (force_quit) return true;
    // The layout root holds the program; outside the editor there is none, and nothing to lose.
    const engine::SceneObject* root = Start_Flow_Arduino::instance ? &Start_Flow_Arduino::instance->object() : nullptr;
    // Searches from the layout root and includes blocks switched off, so a program that is not on
    // display also holds up the quit.
    if (!blocks_under(root, true) || !Inventory::Instance) return true;
    show(Inventory::Instance->Save_From_Quit, true);
    // Returning false stops this quit, and the prompt just shown takes over.
    return false;
}

// Registers the check with the application, which then asks it before quitting.
void UI_Manager::RunOnStart() { engine::Application::add_quit_filter(WantsToQuit); }
