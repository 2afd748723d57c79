// The editor scene's frame, and the Quillan robot scene built from it: the link hub, the shared
// state and the registries first (the hub's start-up must run before the port panel picks its
// slot set), then the screen with the toolbar, the palette, the canvas
// "Drop_Panel/Viewport/Drop_Content" with its Start block and the generators, the port panel of
// each board and the shared panels. The blocks, the palette's cells and the panels' contents
// come from their own subsystems.
#include <string>

#include "app/editor/BoardView.h"
#include "app/editor/CalibrationPanels.h"
#include "app/cloud/CloudPanelsBuilder.h"
#include "app/editor/CodeView.h"
#include "app/editor/ControllerPanels.h"
#include "app/editor/DataLogPanel.h"
#include "app/editor/ESP32LinkPanels.h"
#include "app/firmware/FirmwarePanels.h"
#include "app/editor/EditorToolbar.h"
#include "app/editor/HelpPanels.h"
#ifdef ZZ_DEVELOPER_BUILD
#include "app/developer/DeveloperTools.h"
#endif
#include "codegen/Arduino_Mode_Code.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/ColorPicker.h"
#include "editor/Commands_Inventory.h"
#include "foundation/widgets/Keyboard.h"
#include "editor/Duplicate_Blocks.h"
#include "editor/PaletteBuilder.h"
#include "editor/ProgramCanvasBuilder.h"
#include "editor/Scroll_Content.h"
#include "files/File_Browser_Functions_Editor.h"
#include "app/EscapeCloses.h"
#include "app/mainmenu/MainMenu_Functions.h"
#include "app/PlainToolTips.h"
#include "app/PopUpShade.h"
#include "app/editor/ProgramRepeatChoice.h"
#include "app/robot/RobotLinkPanels.h"
#include "app/SceneFlow.h"
#include "app/ShellUi.h"
#include "app/editor/BluetoothLinkPanels.h"
#include "app/editor/UsbLinkPanels.h"
#include "app/editor/WifiLinkPanels.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Disable_Animation.h"
#include "foundation/state/Inventory.h"
#include "foundation/widgets/KeyboardManager.h"
#include "foundation/widgets/MessageStrips.h"
#include "foundation/localization/Localization.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/widgets/RotateAnimation.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/widgets/TipTextManager.h"
#include "foundation/widgets/Tip_Text.h"
#include "app/editor/UI_Manager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "link/Manager.h"
#include "link/WifiPrototypeLink.h"
#include "sim/Simulator_Ports.h"
#include "app/simulator/SimulatorWindow.h"

using namespace shell_ui;

namespace {

// A hidden pop-up of the registry, with a caption, that holds the presses beside it while the
// work it tells of goes on.
engine::Ref<engine::SceneObject> hidden_panel(engine::SceneObject& screen, const std::string& name, const std::string& phrase) {
    auto& panel = box(name, screen, {440, 300}, {400, 120}, Palette::panel);
    label("Text", panel, phrase, {0, 0}, {400, 120}, 28);
    anchor_to(panel, {0.5f, 0.5f});
    make_pop_up(panel, {});
    panel.set_active(false);
    return &panel;
}

// The dropdown of the settings panel: one option per language, showing the one in use until the
// editor starts again in the chosen one (a question answered Cancel leaves it as it was).
void language_dropdown(engine::SceneObject& parent) {
    auto& languages = dropdown("Languages_Drd", parent, {40, 110}, {420, 60}, 26, {"English", "Português", "Español"});
    const auto show_language_in_use = [&languages] {
        languages.set_value_without_notify(std::min(PhraseStore::current_language(), 2));
        languages.refresh_shown_value();
    };
    show_language_in_use();
    languages.on_value_changed.add([show_language_in_use](int value) {
        show_language_in_use();
        UI_Manager::Ask_Save_First([value] {
            if (Localization::Instance) Localization::Instance->Change_Language(value);
        });
    });
}

// The buttons the builders hung on the program area and the bin stand over its edges; a block's
// panel opens clear of them. Views drawn in a layer of their own (the code) are not among them.
void keep_panels_clear_of_area_controls(const ProgramCanvas& program, engine::SceneObject& area) {
    auto* scroll = program.canvas->get_component<Scroll_Content>();
    if (!scroll) return;
    for (engine::SceneObject* control : area.children())
        if (control != program.canvas && !control->get_component<engine::ui::Canvas>()) scroll->controls_over_area.emplace_back(control);
    if (program.bin) scroll->controls_over_area.emplace_back(program.bin);
}

void build_work_scene(bool quillan, int home_offset) {
    auto& hub_object = engine::SceneObject::create("Manager");
    auto& hub = hub_object.add_component<Manager>();
    hub._isQuillan = quillan;
    auto& language = engine::SceneObject::create("Localization").add_component<Localization>();
    language.Load_Text_File();
    auto& registry = engine::SceneObject::create("Inventory").add_component<Inventory>();
    auto& panels = engine::SceneObject::create("Panel_Animation").add_component<Panel_Animation>();
    auto& state = engine::SceneObject::create("Functions").add_component<Functions>();

    auto& screen = canvas("Editor_Canvas");
    fill("Background", screen, Palette::background);

    // Toolbar. Home goes back to the main menu, which stands home_offset scenes before this one.
    auto& bar = box("Toolbar", screen, {0, 0}, {1280, 80}, Palette::bar);
    stretch_across(bar, 0);
    button("Home", bar, "Home", {10, 10}, {150, 60},
           [home_offset] { MainMenu_Functions::LoadScene(engine::Scenes::active_index() - home_offset); }, Palette::accent);
    // The board's name fills the room between the file buttons and the link's buttons, which
    // follow the right edge; a long name wraps onto a second line.
    auto& title = label("Board", bar, "Program", {554, 0}, {158, 80}, 26, Palette::light_text);
    stretch_across(title.object(), 1280 - 712);
    auto& open_settings = button("Settings", bar, "Settings", {1110, 10}, {160, 60}, [&registry] {
        if (registry.Settings_Panel) registry.Settings_Panel->set_active(true);
    });
    anchor_to(open_settings.object(), {1, 0});
    build_editor_toolbar(bar);

    auto& palette = box("Palette", screen, {0, 80}, {260, 640}, Palette::panel);
    stretch_to_bottom(palette, 0);
    label("Title", palette, "Blocks", {0, 10}, {260, 50}, 28);
    auto& blocks = build_palette(palette);

    // The program canvas, its own root so its path is "Drop_Panel/Viewport/Drop_Content".
    auto& canvas_root = canvas("Drop_Panel");
    auto& area = box("Viewport", canvas_root, {270, 90}, {690, 620}, Palette::panel);
    stretch_across(area, 320);
    stretch_to_bottom(area, 10);
    const auto* start_template = blocks.get_component<Commands_Inventory>()->Return_Inventory_Item("Start-Block");
    const ProgramCanvas program = build_program_canvas(canvas_root, area, *start_template);
    registry.Start_Block = program.start->get_component<Block_ID>();
    // Every change of the program regenerates the script from the Start block's chain.
    auto& generator = program.canvas->add_component<Program>();
    generator.Start_Block = program.start->get_component<Arduino_Element>();
    auto& script_generator = engine::SceneObject::create("Tusko_Code").add_component<Tusko_Code>();
    // The plain link to the board's access point, for trying the board by hand.
    engine::SceneObject::create("Wifi_Connection").add_component<Wifi_Connection>();
    // Writes the sketch instead of the timed generator in Arduino mode on the Sarvento board.
    engine::SceneObject::create("Arduino_Mode_Code").add_component<Arduino_Mode_Code>();
    auto& trigger = program.start->add_component<Generate_Arduino_Code>();
    add_program_repeat_choice(*program.start, trigger);

    // The port panel: one slot set per board; the panel animation keeps the chosen board's.
    auto& ports = box("Ports", screen, {970, 90}, {300, 620}, Palette::panel);
    anchor_to(ports, {1, 0});
    stretch_to_bottom(ports, 10);
    // Between the board's picture and the Wi-Fi button of the header row.
    label("Title", ports, "Ports", {116, 10}, {78, 50}, 18);
    build_simulator_ports(ports, panels, registry, state, quillan);
    build_data_log_panel(area, panels);
    build_code_view(area, registry, state, generator, script_generator);
    build_help_panels(area, registry);
#ifdef ZZ_DEVELOPER_BUILD
    build_developer_tools(state);
#endif

    // Shared panels, hidden until the code opens them, on a canvas above the canvas area.
    auto& overlay = canvas("Editor_Panels", Layer::panels);
    registry.Sending_Panel = hidden_panel(overlay, "Sending_Panel", "Loading...");
    registry.Waiting_Panel = hidden_panel(overlay, "Waiting_Panel", "Loading...");
    registry.M_to_A_Panel = hidden_panel(overlay, "M_to_A_Panel", "Arduino mode");
    registry.A_to_M_Panel = hidden_panel(overlay, "A_to_M_Panel", "Program");
    auto& connecting = box("Connecting_Panel", overlay, {440, 300}, {400, 120}, Palette::panel);
    label("Text", connecting, "Loading...", {0, 0}, {400, 60}, 28);
    // Its two views: connecting, and the connection failed.
    auto& trying = box("Connecting", connecting, {0, 60}, {400, 60}, engine::ui::Color::clear());
    // Turns under the words while the connection is being made, beside the way out.
    plain_label("Spinner", trying, {300, 66}, {40, 40}, 30, Palette::button).set_text("\u21BB");
    trying.find_child("Spinner")->add_component<RotateAnimation>();
    box("Failed", connecting, {0, 60}, {400, 60}, engine::ui::Color::clear()).set_active(false);
    anchor_to(connecting, {0.5f, 0.5f});
    make_pop_up(connecting, {});
    connecting.set_active(false);
    registry.Connecting_Panel = &connecting;

    // Rests below the bottom edge until a message slides it up, above every control and clear of
    // the row of buttons along the program area's bottom. Three lines of a message tall, and
    // taller for a longer one.
    auto& error_panel = box("Error_Message_Panel", overlay, {340, 740}, {600, 96}, Palette::accent);
    anchor_to(error_panel, {0.5f, 1});
    draw_in_layer(error_panel, Layer::messages);
    stretch_to_bottom(box("Icon", error_panel, {0, 0}, {70, 96}, Palette::bar), 0);
    auto& error_text = label("Message", error_panel, "", {80, 0}, {510, 96}, 22, Palette::light_text, engine::ui::TextAnchor::MiddleLeft);
    stretch_to_bottom(error_text.object(), 0);
    panels.error_message_Panel = &error_panel.add_component<engine::ui::PanelAnimator>();
    error_panel.add_component<Disable_Animation>();
    auto& strips = engine::SceneObject::create("Message_Strips").add_component<MessageStrips>();
    strips.add(error_panel, message_strip_bottom, {&error_text, message_strip_tallest, smallest_message_font});

    // A dimmed layer over the editor with the settings card in the middle.
    auto& settings = fill("Settings_Panel", overlay, Palette::shade);
    auto& card = box("Card", settings, {390, 150}, {500, 360}, Palette::panel);
    anchor_to(card, {0.5f, 0.5f});
    label("Title", card, "Settings", {0, 10}, {500, 50}, 32);
    label("Language", card, "Language", {40, 70}, {420, 36}, 24, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    language_dropdown(card);
    auto& close = button("Close", card, "Close", {160, 280}, {180, 60}, [&settings] { settings.set_active(false); },
                         Palette::quiet_button);
    closes_by_escape(settings, {&close});
    settings.set_active(false);
    registry.Settings_Panel = &settings;
    build_usb_link_panels(bar, registry, quillan, strips);
    if (!quillan) build_esp32_link_panels(overlay, registry);
    build_wifi_link_panels(bar, ports, registry);
    build_bluetooth_link_panels(bar, ports, area, registry);
    build_calibration_panels(overlay, settings, panels, *blocks.get_component<Commands_Inventory>());
    build_controller_panels(area, overlay, registry, panels, hub);
    if (quillan) build_robot_link_panels(area, ports, overlay, registry);
    build_recovery_panel(overlay, registry);
    Duplicate_Blocks::build(overlay, *program.canvas);
    registry.HUE_RGBColorBlock = &ColorPicker::build(overlay);
    Keyboard::build(overlay);
    TOLVAROnScreenKeyboard::KeyboardManager::build();
    Tip_Text::build(canvas("Editor_Tips", Layer::tips));
    build_plain_tip_panel();
    // Toolbar buttons that have a tip phrase show it.
    for (engine::SceneObject* control : bar.children())
        if (control->get_component<engine::ui::Button>() && PhraseStore::instance().find("Tip_" + control->name()))
            control->add_component<TipTextManager>().the_name = "Tip_" + control->name() + "-txt";

    // Keeps other fingers off the editor while a block is dragged.
    auto& shield = fill("Multitouch_Panel", canvas("Editor_Multitouch", Layer::dragged), engine::ui::Color::clear());
    auto& shield_group = shield.add_component<engine::ui::CanvasGroup>();
    shield_group.set_alpha(0);
    shield_group.set_interactable(false);
    shield_group.set_blocks_raycasts(false);
    registry.Multitouch_Panel = &shield_group;
    // A block dragged out of the palette is carried above everything else.
    canvas("Selected_Item_Parent", Layer::dragged);
    state.Drop_Content_Panel = program.canvas;

    auto& view = title.object().add_component<BoardView>();
    view.title = &title;
    // Last: it takes the canvas, the Start block and the board's port slots when it starts.
    auto& files = engine::SceneObject::create("File_Browser_Functions").add_component<File_Browser_Functions_Editor>();
    // The open program's name, under the board's.
    auto& program_name = label("Program_Name", bar, "", {554, 56}, {158, 22}, 14, Palette::light_text);
    stretch_across(program_name.object(), 1280 - 712);
    files.filename_Text_component = &program_name;
    build_cloud_panels(files, area, strips);
    build_simulator_window();
    keep_panels_clear_of_area_controls(program, area);
}

}  // namespace

void build_editor_scene() { build_work_scene(false, Editor_Scene - MainMenu_Scene); }

void build_robot_scene() { build_work_scene(true, Robot_Scene - MainMenu_Scene); }
