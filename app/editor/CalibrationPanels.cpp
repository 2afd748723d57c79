/*
 * Builds the editor's calibration tools: the motor direction tests, the compass panel, the buttons
 * in the settings that open them, and the colour picker on the colour-sensor block. The code here
 * lays out the controls and wires them; the work is done by the components it attaches,
 * MotorCalibrationPanel, Compass_Calibration and Color_Sensor_Functions, which receive pointers to
 * their controls. The compass panel's animator is shared through Panel_Animation, so that panel
 * has to exist before its opening button. The panels start out of sight, hidden or parked off
 * screen.
 */
#include "app/editor/CalibrationPanels.h"

#include <array>
#include <string>
#include <vector>

#include "app/EscapeCloses.h"
#include "app/PopUpShade.h"
#include "app/editor/Color_Sensor_Functions.h"
#include "app/editor/MotorCalibrationPanel.h"
#include "app/ShellUi.h"
#include "foundation/state/Dropdown_Localization.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/QVT_Version.h"
#include "editor/Block_ID.h"
#include "editor/Commands_Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "link/Compass_Calibration.h"

using namespace shell_ui;

namespace {

// Shared by the closed drop-down and its list items, so the list's height can be worked out from
// the number of phrases.
constexpr float row_height = 44;

// A drop-down of phrases, its list opening under it.
engine::ui::Dropdown& phrase_dropdown(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                                      float width, const std::vector<std::string>& phrases) {
    auto& object = box(name, parent, position, {width, row_height}, Palette::slot);
    auto& dropdown = object.add_component<engine::ui::Dropdown>();
    // The caption stops 50 short of the right edge, leaving room for the arrow, which starts 40
    // from it.
    dropdown.set_caption_text(&plain_label("Label", object, {10, 0}, {width - 50, row_height}, 20, Palette::text,
                                           engine::ui::TextAnchor::MiddleLeft));
    plain_label("Arrow", object, {width - 40, 0}, {36, row_height}, 18).set_text("\u25BC");
    // One row for each phrase plus a margin of 2 above and below: five phrases give 44 * 5 + 4 =
    // 224.
    const float list_height = row_height * static_cast<float>(phrases.size()) + 4;
    auto& list_template = box("Template", object, {0, row_height}, {width, list_height}, Palette::quiet_button);
    auto& viewport = fill("Viewport", list_template, engine::ui::Color::clear());
    auto& items = box("Content", viewport, {0, 0}, {width, list_height}, engine::ui::Color::clear());
    // A single pattern item: its toggle, check mark and label are what the drop-down is given to
    // show an option with.
    auto& item = box("Item", items, {2, 2}, {width - 4, row_height}, Palette::panel);
    auto& item_toggle = item.add_component<engine::ui::Toggle>();
    item_toggle.set_target_graphic(item.get_component<engine::ui::Image>());
    auto& check = plain_label("Item Checkmark", item, {width - 44, 0}, {36, row_height}, 20, Palette::button);
    check.set_text("\u2713");
    item_toggle.set_graphic(&check);
    dropdown.set_item_text(&plain_label("Item Label", item, {10, 0}, {width - 60, row_height}, 20, Palette::text,
                                        engine::ui::TextAnchor::MiddleLeft));
    dropdown.set_list_template(&list_template);
    // The template is only a pattern for the opened list, so it must not be visible itself.
    list_template.set_active(false);
    // The options go in after the caption, item label and template are set, and the refresh then
    // brings the caption in line with the selected option.
    dropdown.add_options(phrases);
    dropdown.refresh_shown_value();
    object.add_component<Dropdown_Localization>().isDropdown2 = true;
    return dropdown;
}

// What the user can say the robot did in a test run; the generator reads the forward run's answer
// by its index: 0 and 1 keep the usual directions, 2 turns both motors the other way, 3 and 4 one.
const std::vector<std::string> robot_did = {"It went forward", "It did not move", "It went backward", "It turned left",
                                            "It turned right"};

// Lays out a full-screen shade with a card on it and returns the shade, so that showing or hiding
// the one object covers the whole panel. The panel component sits on the shade too.
engine::SceneObject& motor_calibration_panel(engine::SceneObject& overlay) {
    auto& layer = fill("Motor_Calibration_Panel", overlay, Palette::shade);
    auto& card = box("Card", layer, {290, 80}, {700, 560}, Palette::panel);
    anchor_to(card, {0.5f, 0.5f});
    auto& panel = layer.add_component<MotorCalibrationPanel>();
    label("Title", card, "Motor directions", {0, 10}, {700, 50}, 32);
    label("Hint", card, "Run a test, watch the robot, then choose what it did.", {20, 60}, {660, 36}, 20);
    label("Motors", card, "Motors", {40, 110}, {200, row_height}, 22, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    panel.portsDropdown = &phrase_dropdown("Ports", card, {260, 110}, 200, {"A-B", "A-C", "B-C"});

    const std::array<const char*, 4> tests = {"Forward test", "Backward test", "Right test", "Left test"};
    // These four arrays run in step: index 0 is the forward test in each of them, as in tests.
    // They hold addresses of the panel's fields and methods, so one loop can fill and wire all
    // rows; a change of order in one must be made in the others.
    const std::array<engine::Ref<engine::ui::Button>*, 4> buttons = {&panel.calibration1stButton, &panel.calibration2ndButton,
                                                                     &panel.calibration3rdButton, &panel.calibration4thButton};
    const std::array<engine::Ref<engine::ui::Dropdown>*, 4> choices = {&panel.calibrationDrd1st, &panel.calibrationDrd2nd,
                                                                       &panel.calibrationDrd3rd, &panel.calibrationDrd4th};
    const std::array<void (MotorCalibrationPanel::*)(), 4> runs = {
        &MotorCalibrationPanel::On1stCalibartionClicked, &MotorCalibrationPanel::On2ndCalibartionClicked,
        &MotorCalibrationPanel::On3rdCalibartionClicked, &MotorCalibrationPanel::On4thCalibartionClicked};
    const std::array<void (MotorCalibrationPanel::*)(int), 4> picks = {
        &MotorCalibrationPanel::On1stCalibrationOptionChanged, &MotorCalibrationPanel::On2ndCalibrationOptionChanged,
        &MotorCalibrationPanel::On3rdCalibrationOptionChanged, &MotorCalibrationPanel::On4thCalibrationOptionChanged};
    // Lower rows first, so an opened list draws over the rows below it.
    for (std::size_t row = tests.size(); row-- > 0;) {
        // Rows are 60 apart from 170: row 0 is at 170 and row 3 at 350, so its button of 50 ends
        // at 400, above the notice at 412.
        const float y = 170 + 60 * static_cast<float>(row);
        *buttons[row] = &button(std::string("Test") + std::to_string(row + 1), card, tests[row], {40, y}, {200, 50},
                                [&panel, run = runs[row]] { (panel.*run)(); }, Palette::button, 22);
        // The offset of 3 centres the drop-down, 44 high, on the button, 50 high.
        auto& choice = phrase_dropdown(std::string("Choice") + std::to_string(row + 1), card, {260, y + 3}, 400, robot_did);
        // The chosen index is passed on as it is, so the order of robot_did is part of its
        // meaning. The method pointer is captured by value because the array is gone once this
        // function returns.
        choice.on_value_changed.add([&panel, pick = picks[row]](int value) { (panel.*pick)(value); });
        *choices[row] = &choice;
    }
    // The pair list opens over the test rows.
    panel.portsDropdown->object().set_sibling_index(card.child_count() - 1);

    // The notice lies between the last test row and the buttons at 480. It starts hidden, and the
    // panel keeps a pointer to it.
    auto& notice = box("Not_Connected", card, {40, 412}, {620, 50}, Palette::slot);
    label("Text", notice, "Connect the board to run the tests.", {0, 0}, {620, 50}, 20);
    notice.set_active(false);
    panel.notConnectedPanel = &notice;

    button("Save", card, "Save", {180, 480}, {160, 60}, [&panel] { panel.OnSaveClicked(); }, Palette::accent);
    closes_by_escape(layer, {&button("Close", card, "Close", {360, 480}, {160, 60}, [&layer] { layer.set_active(false); },
                                     Palette::quiet_button)});
    layer.set_active(false);
    return layer;
}

// Builds the compass panel and registers its animator in panels, where the build function picks it
// up for the opening button.
engine::SceneObject& compass_calibration_panel(engine::SceneObject& overlay, Panel_Animation& panels) {
    // Parked far below the screen until it is opened, as the editor's floating panels are.
    auto& panel = box("Compass_Calibration_Panel", overlay, {340, 2200}, {600, 300}, Palette::panel);
    anchor_to(panel, {0.5f, 1});
    auto& animator = panel.add_component<engine::ui::PanelAnimator>();
    // Both positions are relative to the bottom centre of the overlay. The x of -300 is half the
    // width of 600, which centres the panel; y goes from 1500, far below, to -320, where a panel
    // 300 high ends 20 above the bottom edge.
    animator.set_slide({-300, 1500}, {-300, -320}, 0.3);
    panels.Compass_Calibration_Panel = &animator;
    auto& compass = panel.add_component<Compass_Calibration>();
    label("Title", panel, "Compass calibration", {0, 10}, {600, 50}, 30);
    label("Hint", panel, "Put the robot on the floor: it turns on the spot while the compass measures.", {20, 60},
          {560, 60}, 20);
    compass.Motors_Configuration =
        &phrase_dropdown("Motors_Configuration", panel, {100, 130}, 400, {"The robot turns by itself", "I turn the robot by hand"});
    // The opening button finds this label by its name, so a change of "Not_Connected" has to be
    // made there as well.
    auto& notice = label("Not_Connected", panel, "Connect the board to calibrate the compass.", {20, 180}, {560, 36}, 20,
                         Palette::accent);
    notice.object().set_active(false);
    button("Start", panel, "Start", {130, 220}, {160, 60}, [&compass] { compass.Start_Calibration(); }, Palette::accent);
    // Close plays the animator's closing instead of switching the object off, so the panel stays
    // active and can slide in again.
    make_pop_up(panel, {&button("Close", panel, "Close", {310, 220}, {160, 60}, [&animator] { Functions::Play_Close_Panel(animator); },
                                Palette::quiet_button)});
    // The motor set-up list opens over the buttons.
    compass.Motors_Configuration->object().set_sibling_index(panel.child_count() - 1);
    return panel;
}

// The buttons that open the two panels, under the settings card; boards without motors and
// compass on the link do not show them.
void opening_buttons(engine::SceneObject& settings, engine::SceneObject& motors, engine::ui::PanelAnimator& compass) {
    auto& row = box("Robot_Setup", settings, {390, 520}, {500, 90}, Palette::panel);
    anchor_to(row, {0.5f, 0.5f});
    // The settings are hidden first, so the two layers do not lie over each other.
    auto& open_motors = button("Motor_Directions", row, "Motor directions", {20, 15}, {220, 60}, [&motors, &settings] {
        settings.set_active(false);
        motors.set_active(true);
    }, Palette::button, 22);
    auto& open_compass = button("Compass", row, "Compass", {260, 15}, {220, 60}, [&compass, &settings] {
        settings.set_active(false);
        // Without a board the start button has nothing to start: the panel says so.
        const bool linked = Functions::Instance && Functions::Instance->Any_Link_Connected();
        // The notice is set on each opening, in both directions, so one left from an earlier
        // opening goes away once a board is linked.
        if (engine::SceneObject* notice = compass.object().find_child("Not_Connected")) notice->set_active(!linked);
        Functions::Play_Open_Panel(compass);
    }, Palette::button, 22);
    // The two buttons differ in one board: the motor button is also marked for SARVENTO, the
    // compass button is not.
    auto& on_drive_boards = open_motors.object().add_component<QVT_Version>();
    on_drive_boards.For_Desktop = true;
    on_drive_boards.For_DORV = on_drive_boards.For_KALMO = on_drive_boards.For_VEKA = on_drive_boards.For_SARVENTO = true;
    auto& on_compass_boards = open_compass.object().add_component<QVT_Version>();
    on_compass_boards.For_Desktop = true;
    on_compass_boards.For_DORV = on_compass_boards.For_KALMO = on_compass_boards.For_VEKA = true;
}

// The colour row of the colour-sensor block, in the room its face keeps after its words: its
// swatch opens the picker of the simulator's colours, the arrow the panel that reads the colour
// from the board. Sized by the room's height.
void colour_picker(engine::SceneObject& block) {
    // The picker is optional: a block whose face has no Colour_Room is left as it is.
    engine::SceneObject* room = block.find_child("Colour_Room");
    if (!room) return;
    auto& picker = block.add_component<Color_Sensor_Functions>();
    // The row is designed 32 units high and u scales it to the room: a room 64 high gives u = 2,
    // so at(76, 32) becomes 152 by 64.
    const float u = engine::ui::rect_of(*room).size().y / 32.0f;
    const auto at = [u](float x, float y) { return engine::Vec2{x * u, y * u}; };
    // What opens from the row is drawn in the block's own unit, a little larger.
    const float v = engine::ui::rect_of(block).size().y / 32.0f;
    const auto pop = [v](float x, float y) { return engine::Vec2{x * v, y * v}; };
    auto& row = box("Colour_Row", *room, at(0, 0), at(76, 32), engine::ui::Color::clear());
    auto& frame = box("Swatch_Frame", row, at(0, 0), at(32, 32), Palette::quiet_button);
    // An inset of 3 on each side of the 32 frame leaves 26 for the swatch, so the frame shows as a
    // border.
    auto& swatch = box("Swatch", frame, at(3, 3), at(26, 26), engine::ui::Color::white());
    swatch.add_component<engine::ui::Button>();
    // The swatch and the options below carry the same tag, so the tag alone does not tell them
    // apart.
    swatch.set_tag(Color_Sensor_Functions::SET_FROM_TAG);
    picker.myImage = swatch.get_component<engine::ui::Image>();
    // Block_ID gets the same image as the picker, so both see the colour that the swatch shows.
    if (auto* id = block.get_component<Block_ID>()) id->Color_Image = picker.myImage;
    const auto arrow = [&](const std::string& name, const char* glyph) -> engine::SceneObject& {
        // Both arrows are made at the same spot beside the swatch, so only one may be active; the
        // down arrow is the one at the start.
        auto& object = box(name, row, at(38, 0), at(32, 32), Palette::slot);
        object.add_component<engine::ui::Button>();
        plain_label("Text", object, at(0, 0), at(32, 32), static_cast<int>(16 * u)).set_text(glyph);
        return object;
    };
    picker.arrow_down = &arrow("Arrow_Down", "\u25BC");
    picker.arrow_up = &arrow("Arrow_Up", "\u25B2");
    picker.arrow_up->set_active(false);

    // The position uses the row's unit and the size the block's: the panel starts at the row's
    // right end, 76, but is drawn at the larger scale.
    auto& panel = box("Color_Panel", row, at(76, 0), pop(200, 32), Palette::panel);
    // The button is built with an empty action; the picker receives a pointer to it instead.
    picker.read_button = &button("Read", panel, "Read from the board", pop(2, 2), pop(196, 28), {}, Palette::button,
                                 static_cast<int>(14 * v));
    panel.set_active(false);
    picker.Color_Panel = &panel;

    constexpr int options_count = 8;
    // Placed 4 units under the row of 32. Eight cells of 30 plus a margin of 2 at each end make it
    // 244 wide.
    auto& set_from = box("SetFrom_Panel", row, at(0, 36), pop(options_count * 30 + 4, 34), Palette::quiet_button);
    auto& options = box("OrBiSaOptions", set_from, pop(2, 2), pop(options_count * 30, 30), engine::ui::Color::clear());
    for (int i = 0; i < options_count; ++i) {
        // Each square of 26 sits in a cell of 30 with 2 around it: option 7 starts at 7 * 30 + 2 =
        // 212 and ends at 238, within 240.
        auto& option = box("Option" + std::to_string(i), options, pop(static_cast<float>(i) * 30 + 2, 2), pop(26, 26),
                           engine::ui::Color::white());
        option.add_component<engine::ui::Button>();
        option.set_tag(Color_Sensor_Functions::SET_FROM_TAG);
        // The options start hidden and white, as slots with no colour assigned here.
        option.set_active(false);
    }
    set_from.set_active(false);
    picker.SetFrom_Panel = &set_from;
    picker.OrBiSaOptions = &options;
}

}  // namespace

// The call order matters: compass_calibration_panel sets panels.Compass_Calibration_Panel, which
// opening_buttons then needs as a reference. If the inventory has no "ColorSensor-Block", the
// colour picker is skipped and the rest is still built.
void build_calibration_panels(engine::SceneObject& overlay, engine::SceneObject& settings, Panel_Animation& panels,
                              const Commands_Inventory& blocks) {
    auto& motors = motor_calibration_panel(overlay);
    compass_calibration_panel(overlay, panels);
    opening_buttons(settings, motors, *panels.Compass_Calibration_Panel);
    if (engine::SceneObject* block = blocks.Return_Inventory_Item("ColorSensor-Block")) colour_picker(*block);
}
