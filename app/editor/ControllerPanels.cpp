/*
 * Builds the panels that deal with the connected board: the firmware update, receiving a program,
 * and the keypad with its recording warning and the cover shown while recording.
 * build_controller_panels is the entry; it builds the update panels first and stops there for a
 * _isQuillan board. The panels are made once and start hidden, and references to panels, buttons
 * and dropdowns are stored in Inventory, Manager, Panel_Animation and the link components for use
 * elsewhere. The board flags in Manager are read while building, so they must be set before the
 * call; changing them later does not alter the keys or handlers.
 */
#include "app/editor/ControllerPanels.h"

#include <functional>
#include <string>
#include <vector>

#include "app/PopUpShade.h"
#include "app/editor/RecordModeBlocks.h"
#include "app/firmware/FirmwarePanels.h"
#include "app/ShellUi.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "link/Manager.h"
#include "link/MembraneController.h"
#include "link/Membrane_Buttons.h"
#include "link/UsbSerialLink.h"
#include "link/WifiTcpLink.h"

using namespace shell_ui;

namespace {

// A key held with the pointer: one call as it goes down, one as it comes up.
class HeldKey : public engine::Component, public engine::ui::PointerDownHandler, public engine::ui::PointerUpHandler {
public:
    // Either one may be left empty; that half of the press then does nothing.
    std::function<void()> down, up;
    void on_pointer_down(engine::ui::PointerEvent&) override {
        if (down) down();
    }
    void on_pointer_up(engine::ui::PointerEvent&) override {
        if (up) up();
    }
};

// Puts the handlers on the object itself, so this works for a plain box as well as for a real
// button, whose own click action is separate.
void hold(engine::SceneObject& key, std::function<void()> down, std::function<void()> up) {
    auto& held = key.add_component<HeldKey>();
    held.down = std::move(down);
    held.up = std::move(up);
}

void held_key(engine::SceneObject& parent, const std::string& name, const std::string& caption, engine::Vec2 at,
              std::function<void()> down, std::function<void()> up) {
    auto& key = box(name, parent, at, {110, 56}, Palette::button);
    plain_label("Label", key, {0, 0}, {110, 56}, 20, Palette::light_text).set_text(caption);
    hold(key, std::move(down), std::move(up));
}

// A dropdown with fixed options, the chosen one shown in its caption.
engine::ui::Dropdown& choice(engine::SceneObject& parent, const std::string& name, engine::Vec2 at,
                             const std::vector<std::string>& options, int chosen) {
    // Assembles the dropdown by hand: the caption, then a list template holding one sample row,
    // then the options. chosen is an index into options, so the caller must keep it below their
    // number.
    auto& object = box(name, parent, at, {200, 44}, Palette::slot);
    auto& dropdown = object.add_component<engine::ui::Dropdown>();
    dropdown.set_caption_text(&plain_label("Label", object, {10, 0}, {180, 44}, 20, Palette::text,
                                           engine::ui::TextAnchor::MiddleLeft));
    // The list is as tall as its rows of 44: three options give 132. It hangs at y = 44, just
    // under the closed box.
    auto& list = box("Template", object, {0, 44}, {200, 44.0f * static_cast<float>(options.size())}, Palette::quiet_button);
    auto& viewport = fill("Viewport", list, engine::ui::Color::clear());
    auto& items = fill("Content", viewport, engine::ui::Color::clear());
    auto& item = box("Item", items, {0, 0}, {200, 44}, Palette::panel);
    item.add_component<engine::ui::Toggle>();
    dropdown.set_item_text(&plain_label("Item Label", item, {10, 0}, {180, 44}, 20, Palette::text,
                                        engine::ui::TextAnchor::MiddleLeft));
    dropdown.set_list_template(&list);
    list.set_active(false);
    dropdown.add_options(options);
    // Sets the first choice without running change listeners, so building the panel does not look
    // like a choice by the user. The refresh after it brings the caption in line with the value.
    dropdown.set_value_without_notify(chosen);
    dropdown.refresh_shown_value();
    return dropdown;
}

// Title, then the waiting view (what is on ports A, B and C, and the receive control), then the
// views for the board's two one-byte answers.
void receive_panel(engine::SceneObject& board_controls, engine::SceneObject& overlay, Inventory& registry, Manager& hub) {
    auto& panel = box("Receive_panel", overlay, {390, 170}, {500, 380}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    label("Title", panel, "Receive the board's program", {0, 10}, {500, 50}, 28);
    // The title is child 0 of the panel and this view child 1, followed by the two answer views as
    // children 2 and 3. Inserting another child before them would shift those positions.
    auto& waiting = box("Waiting", panel, {0, 60}, {500, 320}, engine::ui::Color::clear());
    label("Caption", waiting, "What is on each motor port?", {20, 0}, {460, 40}, 22);
    button("Receive", waiting, "Receive", {40, 240}, {200, 60}, [] {
        if (Functions::Instance) Functions::Instance->Receive_Program();
    }, Palette::accent);
    // The caption, Receive and Close take child places 0, 1 and 2 of the waiting view, which is
    // what puts the port rows at 3, 4 and 5. A new control here belongs after the rows.
    std::vector<engine::ui::Button*> closers = {
        &button("Close", waiting, "Close", {260, 240}, {200, 60}, [&panel] { panel.set_active(false); }, Palette::quiet_button)};
    // Entries 3, 4 and 5 of the waiting view are the rows of ports A, B and C.
    const std::vector<std::string> options = {"Nothing", "Motor", "LED"};
    engine::ui::Dropdown* ports[3] = {};
    const char* letters[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        // Rows start at y = 50, 110 and 170, so the last ends at 220, clear of the buttons at 240.
        auto& row = box(std::string("Port_") + letters[i], waiting, {20, 50.0f + 60.0f * static_cast<float>(i)}, {460, 50},
                        engine::ui::Color::clear());
        plain_label("Port", row, {0, 0}, {200, 50}, 22, Palette::text, engine::ui::TextAnchor::MiddleLeft)
            .set_text(std::string("Port ") + letters[i]);
        // Index 1 preselects "Motor" on each port.
        ports[i] = &choice(row, "Choice", {220, 3}, options, 1);
    }
    hub.port_a_receive = ports[0];
    hub.port_b_receive = ports[1];
    hub.port_c_receive = ports[2];
    for (const char* answer : {"Answer_A", "Answer_E"}) {
        auto& view = box(answer, panel, {0, 60}, {500, 320}, engine::ui::Color::clear());
        // The comparison goes through std::string because comparing two char pointers would
        // compare addresses, not text.
        label("Text", view, answer == std::string("Answer_A") ? "The board answered A: nothing was received."
                                                              : "The board has no recorded program.",
              {20, 20}, {460, 120}, 22);
        // Closing an answer also brings the waiting view back, so that the next opening starts
        // with the port choices instead of the old answer.
        closers.push_back(&button("Close", view, "Close", {150, 240}, {200, 60}, [&panel, &view, &waiting] {
            view.set_active(false);
            waiting.set_active(true);
            panel.set_active(false);
        }, Palette::quiet_button));
        view.set_active(false);
    }
    make_pop_up(panel, closers);
    panel.set_active(false);
    registry.Receive_panel = &panel;
    // Opening goes through Functions instead of showing the panel directly; without a Functions
    // instance the click does nothing.
    auto& open = button("Receive", board_controls, "Receive", {106, 0}, {100, 48}, [] {
        if (Functions::Instance) Functions::Instance->OpenReceiveProgramPanel();
    }, Palette::button, 18);
    open.object().set_active(false);
    registry.USB_receive_Button = &open.object();
    // The links are found by object name and given the same button the registry holds. If an
    // object or its link component is not found, that step is skipped.
    if (engine::SceneObject* link = engine::SceneObject::find("USBsend", true))
        if (auto* usb = link->get_component<UsbSerialLink>()) usb->receive_Button = &open.object();
    // The same control while the board is connected over Wi-Fi.
    if (engine::SceneObject* link = engine::SceneObject::find("WIFISend", true))
        if (auto* wifi = link->get_component<WifiTcpLink>()) wifi->receive_Button = &open.object();
}

// Child 1 holds the views: offer, downloading, downloaded, failed.
void update_panel(engine::SceneObject& overlay, Panel_Animation& panels, Manager& hub) {
    // The title is created before the views box so that the box becomes child 1 of the panel. Keep
    // that order when adding to the panel.
    auto& panel = box("Update_FW_Panel", overlay, {390, 200}, {500, 300}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    label("Title", panel, "Firmware update", {0, 10}, {500, 50}, 28);
    auto& views = box("Views", panel, {0, 60}, {500, 240}, engine::ui::Color::clear());
    auto& animator = panel.add_component<engine::ui::PanelAnimator>();
    // The lambda is copied into several buttons and outlives this function. Its captures refer to
    // the scene object and its component, not to local variables, so they hold for as long as the
    // panel exists.
    auto close = [&panel, &animator] {
        Functions::Play_Close_Panel(animator);
        panel.set_active(false);
    };
    // An empty box that only fills child place 0 of the views. With it, Offer is 1, Downloading 2,
    // Downloaded 3, Download_Failed 4 and Needs_Cable 5; removing it would move each of them down
    // by one.
    box("Caption", views, {0, 0}, {0, 0}, engine::ui::Color::clear());
    auto& offer = box("Offer", views, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", offer, "A new firmware for your board is available.", {20, 0}, {460, 100}, 22);
    button("Download", offer, "Download", {40, 150}, {200, 60}, [&hub] { hub.Download_FW(); }, Palette::accent);
    std::vector<engine::ui::Button*> closers = {&button("Later", offer, "Later", {260, 150}, {200, 60}, close, Palette::quiet_button)};
    auto& downloading = box("Downloading", views, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", downloading, "Downloading the firmware...", {20, 0}, {460, 100}, 22);
    auto& downloaded = box("Downloaded", views, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", downloaded, "Firmware downloaded. Installing it on the board is not available yet.", {20, 0}, {460, 120}, 22);
    closers.push_back(&button("Close", downloaded, "Close", {150, 150}, {200, 60}, close, Palette::quiet_button));
    auto& failed = box("Download_Failed", views, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", failed, "The firmware did not download whole. Your board is unchanged; try again later.", {20, 0}, {460, 120}, 22);
    closers.push_back(&button("Close", failed, "Close", {150, 150}, {200, 60}, close, Palette::quiet_button));
    // Offered where it cannot be installed (over Bluetooth or Wi-Fi): what it takes.
    auto& needs_cable = box("Needs_Cable", views, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", needs_cable,
          "A new firmware for your board is available. It is installed over the USB cable: connect the board with its cable, then connect it here.",
          {20, 0}, {460, 140}, 21);
    closers.push_back(&button("Close", needs_cable, "Close", {150, 160}, {200, 60}, close, Palette::quiet_button));
    // Offer is left active, so it is the view of this group that shows first.
    for (auto* view : {&downloading, &downloaded, &failed, &needs_cable}) view->set_active(false);
    // Called after the views above are made, so that what it adds to the box does not disturb
    // their places. It gets the same close action as their buttons.
    build_firmware_install_views(views, close);
    make_pop_up(panel, closers);
    panel.set_active(false);
    panels.Update_FW_Panel = &animator;
}

// One key of the keypad: position is the number handed to Membrane_Buttons, while the place on
// screen comes from the entry's order in its list.
struct KeyCap {
    int position;
    const char* caption;
};

// Covers the editor while the keypad records, so that the program only grows from key presses.
void disable_while_recording_panel(engine::SceneObject& overlay, Inventory& registry) {
    // Starts hidden; the registry's reference is how code elsewhere can switch it on and off.
    auto& cover = fill("Disable_While_Recording_Panel", overlay, engine::ui::Color{0, 0, 0, 0.35f});
    label("Text", cover, "Recording: the keys you press become blocks.", {0, 90}, {1280, 50}, 26, Palette::light_text);
    cover.set_active(false);
    registry.Disable_While_Recording_Panel = &cover;
}

// Asks before recording replaces the blocks under Start; its PROGRAM key starts recording.
void record_warning_panel(engine::SceneObject& overlay, Membrane_Buttons& keypad, const Manager& hub) {
    auto& panel = box("Record_Warning_Panel", overlay, {340, 200}, {600, 320}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    label("Title", panel, "Record on the keypad", {0, 10}, {600, 50}, 28);
    label("Text", panel, "Recording replaces every block under Start. Save your program first to keep it.", {30, 70},
          {540, 110}, 22);
    // The click action is empty on purpose: recording follows the press and the release
    // separately, through the handlers added by hold.
    auto& record = button("Record", panel, "Record", {60, 220}, {220, 70}, {}, Palette::accent);
    // The pair of handlers is fixed here from the board flag. A board that is not _isDorv gets the
    // VEKA pair, matching the choice of key list in keypad_panel.
    if (hub._isDorv)
        hold(record.object(), [&keypad] { keypad.Choose_Record_On_Down_DORV(); }, [&keypad] { keypad.Choose_Record_On_Up_DORV(); });
    else
        hold(record.object(), [&keypad] { keypad.Choose_Record_On_Down_VEKA(); }, [&keypad] { keypad.Choose_Record_On_Up_VEKA(); });
    auto& cancel = button("Cancel", panel, "Cancel", {320, 220}, {220, 70}, [&keypad] { keypad.Cancel_Recording(); },
                          Palette::quiet_button);
    // The keypad gets the panel's animator, not the panel itself, and so has a handle on this
    // warning. Cancel goes through the keypad too, instead of just hiding the panel.
    keypad.Record_Warning_Panel = &panel.add_component<engine::ui::PanelAnimator>();
    make_pop_up(panel, {&cancel});
    panel.set_active(false);
}

// Builds the keypad around one Membrane_Buttons component on the panel: the keys, the arrows,
// Record and the warning panel all call into it. That is why the component is added before any of
// them is made.
void keypad_panel(engine::SceneObject& board_controls, engine::SceneObject& overlay, Inventory& registry, Manager& hub) {
    disable_while_recording_panel(overlay, registry);
    auto& panel = box("Keypad_Panel", overlay, {290, 150}, {700, 440}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    label("Title", panel, "Keypad", {0, 10}, {700, 50}, 28);
    auto& keypad = panel.add_component<Membrane_Buttons>();
    panel.add_component<MembraneController>();
    keypad.canvas = &panel.add_component<RecordModeBlocks>();
    // The same caption has different positions on the two boards: PROGRAM is 4 in the first list
    // and 8 in the second. The numbers are not in running order because the entries are sorted by
    // how they are laid out.
    const std::vector<KeyCap> dorv = {{0, "A \u21BB"}, {2, "A \u21BA"}, {1, "B \u21BB"}, {3, "B \u21BA"}, {4, "PROGRAM"}, {5, "PLAY"}};
    const std::vector<KeyCap> veka = {{0, "A \u21BB"}, {3, "A \u21BA"}, {1, "B \u21BB"}, {4, "B \u21BA"},
                                      {2, "C \u21BB"}, {5, "C \u21BA"}, {6, "LED 1"},    {7, "LED 2"},
                                      {10, "IDLE"},    {11, "BUZZER"},  {8, "PROGRAM"},  {9, "PLAY"}};
    const auto& keys = hub._isDorv ? dorv : veka;
    auto& grid = box("Keys", panel, {20, 70}, {360, 300}, engine::ui::Color::clear());
    // Three keys to a row, in steps of 120 by 66: entry 4 falls in column 1, row 1, at {120, 66}.
    // Twelve keys make four rows, the last ending at 254 inside the box of 300.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Copied so that the press and release handlers keep this key's number after the loop has
        // moved on. The object is named by position, not by index, so the names match the numbers
        // sent.
        const int p = keys[i].position;
        held_key(grid, "Key_" + std::to_string(p), keys[i].caption,
                 {static_cast<float>(i % 3) * 120.0f, static_cast<float>(i / 3) * 66.0f},
                 [&keypad, p] { keypad.Set_Membrane_Button_On(p); }, [&keypad, p] { keypad.Set_Membrane_Button_Off(p); });
    }
    auto& pad = box("GamePad", panel, {400, 70}, {280, 300}, engine::ui::Color::clear());
    const struct {
        const char* direction;
        const char* caption;
        engine::Vec2 at;
    } arrows[] = {{"FORWARD", "\u25B2", {85, 0}}, {"LEFT", "\u25C0", {0, 66}}, {"RIGHT", "\u25B6", {170, 66}}, {"BACKWARD", "\u25BC", {85, 132}}};
    for (const auto& arrow : arrows) {
        // An owned string, captured by value in both handlers, so press and release name the same
        // direction.
        const std::string direction = arrow.direction;
        held_key(pad, direction, arrow.caption, arrow.at, [&keypad, direction] { keypad.Set_GamePad_Button_On(direction); },
                 [&keypad, direction] { keypad.Set_GamePad_Button_Off(direction); });
    }
    // The pair of ports the arrows drive is offered here with "A-B" preselected; the hub keeps the
    // dropdown itself, so the current choice can be read from it.
    hub.GamePad_Ports_Combination = &choice(pad, "GamePad_Ports_Combination", {40, 210}, {"A-B", "A-C", "B-C"}, 0);
    if (hub._isDorv || hub._isVeka)
        button("Record", panel, "Record", {130, 376}, {200, 54}, [&keypad] { keypad.Check_Start_Recording(); }, Palette::accent, 22);
    auto& close = button("Close", panel, "Close", {370, 376}, {200, 54}, [&panel] { panel.set_active(false); }, Palette::quiet_button, 22);
    make_pop_up(panel, {&close});
    // Built for each board that gets a keypad, even where the Record button above is left out.
    record_warning_panel(overlay, keypad, hub);
    panel.set_active(false);
    auto& open = button("GamePad_Button", board_controls, "Keypad", {0, 0}, {100, 48}, [&panel] { panel.set_active(true); },
                        Palette::button, 18);
    // Hidden at first, like the receive button; the hub holds the reference through which it can
    // be shown.
    open.object().set_active(false);
    hub.GamePad_Button = &open.object();
}

// The toolbar has no room left: the buttons that open the keypad and the receive panel stand in
// the program area's second row of buttons, at its left, under the simulator's tab: what they make
// are blocks.
engine::SceneObject& board_controls(engine::SceneObject& program_area) {
    // The width of 206 fits the two buttons placed in it: Keypad from 0 to 100, a gap of 6, then
    // Receive from 106 to 206. A wider or third button needs a wider row.
    auto& row = box("Board_Controls", program_area, {0, 0}, {206, 48}, engine::ui::Color::clear());
    pin_top_right(row, {-454, 68});
    return row;
}

}  // namespace

// For a _isQuillan board the early return leaves the receive and keypad references in the registry
// and the hub as they were, so code using them must allow for their being unset.
void build_controller_panels(engine::SceneObject& program_area, engine::SceneObject& overlay, Inventory& registry,
                             Panel_Animation& panels, Manager& hub) {
    update_panel(overlay, panels, hub);
    build_screen_update_panel(overlay);
    // The robot has no keypad, and its own receive (the robot link's panels).
    if (hub._isQuillan) return;
    // One row is made and shared, since both builders place their opening button in it at fixed
    // offsets.
    engine::SceneObject& controls = board_controls(program_area);
    receive_panel(controls, overlay, registry, hub);
    keypad_panel(controls, overlay, registry, hub);
}
