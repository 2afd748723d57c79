#include "app/editor/EditorToolbar.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/EscapeCloses.h"
#include "app/editor/FileDialogBuilder.h"
#include "app/PlainToolTips.h"
#include "app/ShellUi.h"
#include "foundation/widgets/DynamicPopupWindow.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/widgets/SwitchWhole.h"
#include "foundation/state/UI_Functions.h"
#include "app/editor/UI_Manager.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "files/FBEvent.h"
#include "files/FBSettingsSO.h"
#include "files/TOLVARFileBrowser.h"
#include "files/FileCommands.h"

using namespace shell_ui;
using engine::SceneObject;
using TOLVARFileBrowser::BookMark;
using TOLVARFileBrowser::FBSettingsSO;
using TOLVARFileBrowser::SpecialMark;

namespace {

template <class T>
T& component_of_root(const char* name) {
    SceneObject* object = SceneObject::find(name, true);
    return *object->get_component<T>();
}

// A prompt before leaving a program: save it, leave without saving, or stay.
using Answer = void (*)(Functions&);

Inventory::Object save_prompt(SceneObject& layer, const std::string& name, Functions& state, Answer yes, Answer no,
                              Answer cancel) {
    SceneObject& shade = fill(name, layer, Palette::shade);
    SceneObject& card = box("Card", shade, {340, 230}, {600, 260}, Palette::panel);
    anchor_to(card, {0.5f, 0.5f});
    label("Text", card, "Do you want to save your program first?", {20, 20}, {560, 120}, 28);
    button("Yes", card, "Yes", {20, 170}, {180, 64}, [&state, yes] { yes(state); });
    button("No", card, "No", {210, 170}, {180, 64}, [&state, no] { no(state); }, Palette::accent);
    closes_by_escape(shade, {&button("Cancel", card, "Cancel", {400, 170}, {180, 64}, [&state, cancel] { cancel(state); },
                                     Palette::quiet_button)});
    shade.set_active(false);
    return &shade;
}

constexpr const char* kProgramFolder = "MAZET Programs";

std::string program_folder() { return (engine::Paths::documents() / kProgramFolder).string(); }

// The switch between block mode and Arduino mode, in the program area's second row of buttons
// beside a connected board's Keypad and Receive. The editor starts again in the mode chosen; a
// click anywhere on the row switches it.
void arduino_mode_switch(SceneObject& layer, Functions& state) {
    SceneObject& row = box("Arduino_Mode", layer, {514, 160}, {216, 44}, Palette::panel);
    anchor_to(row, {1, 0});
    SceneObject& tick_box = box("Arduino_Mode_Toggle", row, {8, 8}, {28, 28}, Palette::slot);
    auto& tick = plain_label("Tick", tick_box, {0, 0}, {28, 28}, 22, Palette::bar);
    tick.set_text("\u2713");
    label("Label", row, "Arduino mode", {44, 0}, {166, 44}, 20, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    auto& toggle = tick_box.add_component<engine::ui::Toggle>();
    toggle.set_target_graphic(tick_box.get_component<engine::ui::Image>());
    toggle.set_graphic(&tick);
    // The stored mode is shown when the shared state starts, without a switch.
    toggle.set_is_on_without_notify(false);
    // The switch keeps showing the mode in use until the editor starts again in the other one, so
    // a question answered Cancel leaves it as it was.
    toggle.on_value_changed.add([&state, &toggle](bool on) {
        toggle.set_is_on_without_notify(!on);
        UI_Manager::Ask_Save_First([&state, &toggle, on] {
            toggle.set_is_on_without_notify(on);
            state.Toggle_Arduino_Mode();
            state.Switch_Mode();
        });
    });
    state.Arduino_Mode_Toggle = &toggle;
    auto& whole = row.add_component<SwitchWhole>();
    row.add_component<engine::ui::Button>().on_click.add([&whole] { whole.Invoke_Switch(); });
    add_plain_tip(row, "Tip_Arduino_Mode");
}

// The Sarvento board's own program: play and stop it on the board, and the board's web page. They
// stand over the program area under its zoom buttons, as neither the toolbar nor the row of the
// program area's buttons has room left, and are shown only on that board (UI_Manager, once the
// board is known).
void sarvento_controls(Inventory& registry, UI_Manager& toolbar, Functions& state) {
    SceneObject& layer = canvas("Sarvento_Controls", Layer::screen_controls);
    SceneObject& controls = box("Controls", layer, {792, 158}, {156, 48}, engine::ui::Color::clear());
    anchor_to(controls, {1, 0});
    auto& play = button("Play_Button_Sarvento", controls, "\u25B6", {0, 0}, {48, 48}, [&toolbar] { toolbar.Play_Sarvento_Program(); },
                        Palette::accent, 26);
    play.object().add_component<engine::ui::CanvasGroup>();
    auto& stop = button("Stop_Button_Sarvento", controls, "", {54, 0}, {48, 48}, [&toolbar] { toolbar.Stop_Sarvento_Program(); },
                        Palette::accent, 26);
    stop.object().add_component<engine::ui::CanvasGroup>();
    // A plain square says stop; no font draws it as crisply.
    box("Square", stop.object(), {14, 14}, {20, 20}, Palette::light_text).get_component<engine::ui::Image>()->set_raycast_target(false);
    auto& info = button("Arduino_Info", controls, "i", {108, 0}, {48, 48}, [&state] { state.Open_Arduino_Info(); },
                        Palette::quiet_button, 26);
    for (engine::ui::Button* control : {&play, &stop, &info}) add_plain_tip(control->object(), "Tip_" + control->object().name());
    registry.Play_Button_Sarvento = &play.object();
    registry.Stop_Button_Sarvento = &stop.object();
    arduino_mode_switch(layer, state);
    toolbar.Sarvento_Controls = {&layer};
    layer.set_active(false);
}

}  // namespace

// Every dialog starts in a folder under the documents, made when it is missing.
std::shared_ptr<FBSettingsSO> file_dialog_record(TOLVARFileBrowser::FileBrowserOpenOptions mode, std::string folder) {
    auto settings = std::make_shared<FBSettingsSO>();
    settings->platformSelected = TOLVARFileBrowser::FileBrowserPlatform::PC;
    settings->openOptions = mode;
    settings->folderForCustom = 1;
    settings->customFolder = std::move(folder);
    settings->myEvent = std::make_shared<TOLVARFileBrowser::FBEvent>();
    settings->bookMarkList.Add(std::make_shared<BookMark>("Documents", SpecialMark::Personal));
    settings->bookMarkList.Add(std::make_shared<BookMark>("MAZET Programs", SpecialMark::Custom, program_folder()));
    if (const char* home = std::getenv("HOME")) settings->bookMarkList.Add(std::make_shared<BookMark>("Home", SpecialMark::Custom, home));
    return settings;
}

// A receiver of one record's chosen path.
void listen_to_file_dialog(SceneObject& parent, const std::string& name, const std::shared_ptr<FBSettingsSO>& settings,
                           std::function<void(const std::string&)> response) {
    SceneObject& object = SceneObject::create(name, &parent);
    object.set_active(false);
    auto& listener = object.add_component<TOLVARFileBrowser::FBEventListener>();
    listener.fileBrowserEvent = settings->myEvent;
    listener.response = std::move(response);
    object.set_active(true);
}

void build_editor_toolbar(SceneObject& bar) {
    auto& registry = component_of_root<Inventory>("Inventory");
    auto& state = component_of_root<Functions>("Functions");
    auto& toolbar = SceneObject::create("UI_Manager").add_component<UI_Manager>();
    SceneObject::create("UI_Functions").add_component<UI_Functions>();

    if (SceneObject* home = bar.find_child("Home"))
        if (auto* control = home->get_component<engine::ui::Button>()) {
            control->on_click.clear();
            control->on_click.add([&toolbar] { toolbar.Home_OnClick(); });
        }
    // Between Home and the link's buttons; the board's name stands in the middle of the bar.
    button("New", bar, "New", {168, 10}, {90, 60}, [&toolbar] { toolbar.New_OnClick(); }, Palette::button, 22);
    button("Open", bar, "Open", {264, 10}, {90, 60}, [&toolbar] { toolbar.Open_OnClick(); }, Palette::button, 22);
    button("Save", bar, "Save", {360, 10}, {90, 60}, [&toolbar] { toolbar.Save_OnClick(); }, Palette::button, 22);
    // Coloured like its neighbours: grey reads as switched off.
    button("Picture", bar, "Picture", {456, 10}, {90, 60}, [&toolbar] { toolbar.OpenSaveScreenshotFileBrowser(); },
           Palette::button, 22);
    sarvento_controls(registry, toolbar, state);

    SceneObject& prompts = canvas("Editor_Prompts", Layer::prompts);
    registry.Save_From_Quit = save_prompt(prompts, "Save_From_Quit", state, FileCommands::Yes_From_Quit, FileCommands::No_From_Quit,
                                          FileCommands::Cancel_From_Quit);
    registry.Save_From_Open = save_prompt(prompts, "Save_From_Open", state, FileCommands::Yes_From_Open, FileCommands::No_From_Open,
                                          FileCommands::Cancel_From_Open);
    registry.Save_From_New = save_prompt(prompts, "Save_From_New", state, FileCommands::Yes_From_New, FileCommands::No_From_New,
                                         FileCommands::Cancel_From_New);
    registry.Save_From_Home = save_prompt(prompts, "Save_From_Home", state, FileCommands::Yes_From_Home, FileCommands::No_From_Home,
                                          FileCommands::Cancel_From_Home);
    registry.Save_From_Change = save_prompt(prompts, "Save_From_Change", state, FileCommands::Yes_From_Change,
                                            FileCommands::No_From_Change, FileCommands::Cancel_From_Change);

    auto& dialog = build_file_browser();
    registry.TVLFileBrowser = &dialog;
    build_popup_window();
    // A save that is not made leaves no action waiting for a later save.
    dialog.m_OnCancel.push_back([] { Functions::Save_State = 0; });

    using Mode = TOLVARFileBrowser::FileBrowserOpenOptions;
    state.PCLoadSettings = file_dialog_record(Mode::LOAD, kProgramFolder);
    state.PCSaveSettings = file_dialog_record(Mode::SAVE, kProgramFolder);
    toolbar.PCSaveScreenshotSettings = file_dialog_record(Mode::SAVE, "");
    toolbar.PCSaveScreenshotSettings->fileExtensions = {"*.png"};

    SceneObject& receivers = SceneObject::create("File_Dialog_Receivers");
    listen_to_file_dialog(receivers, "Open_Program", state.PCLoadSettings, [](const std::string& path) {
        if (File_Browser_Functions::Instance) File_Browser_Functions::Instance->Open_File(path);
    });
    listen_to_file_dialog(receivers, "Save_Program", state.PCSaveSettings, [](const std::string& path) {
        // A save that failed (its message is shown) leaves nothing to do afterwards.
        if (File_Browser_Functions::Instance && !File_Browser_Functions::Instance->Save_File(path)) Functions::Save_State = 0;
    });
    listen_to_file_dialog(receivers, "Save_Screenshot", toolbar.PCSaveScreenshotSettings, [](const std::string& path) {
        if (UI_Manager::Instance) UI_Manager::Instance->SaveScreenshot(path);
    });
}
