/*
 * Creates the Bluetooth link and the controls around it, then hands the link pointers to the parts
 * it works with: lights, buttons, status text and result rows. Clicks travel the other way, mostly
 * through with_link, which looks up the current link at that moment. The scan panel is also
 * entered in the Inventory. What depends on a connection or a running scan starts hidden or
 * disabled here.
 */
#include "app/editor/BluetoothLinkPanels.h"

#include "app/EscapeCloses.h"
#include "app/ShellUi.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "bluetooth/BluetoothLeLink.h"
#include "codegen/Generate_Arduino_Code.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tools/DesktopBuild.h"

using namespace shell_ui;

namespace {

// Sets both the number of rows built and the height of the results box: 6 rows of 64 make 384, so
// the box runs from 120 to 504, clear of the buttons at 526.
constexpr int kResultRows = 6;

// The link is looked up on each click instead of being captured, so a click without a current link
// does nothing.
void with_link(void (BluetoothLeLink::*operation)()) {
    if (BluetoothLeLink* link = BluetoothLeLink::Current()) (link->*operation)();
}

// The code is generated first so that the compile works from the blocks as they are now, not from
// an earlier run.
void send_program() {
    if (Generate_Arduino_Code::Instance) Generate_Arduino_Code::Instance->Generate_Code();
    if (BluetoothLeLink* link = BluetoothLeLink::Current()) link->Compile_BT("tmp.cpp");
}

// A bare button without a caption, for the places that put their own labels inside: the result
// rows and the scan button with its two captions.
engine::ui::Button& tappable(const std::string& name, engine::SceneObject& parent, engine::Vec2 position, engine::Vec2 size,
                             engine::ui::Color color) {
    auto& object = box(name, parent, position, size, color);
    return object.add_component<engine::ui::Button>();
}

// One result row: child 0 the name, child 1 the address, child 2 five signal bars, weakest first.
void result_row(engine::SceneObject& results, int index) {
    auto& row = tappable("Result" + std::to_string(index), results, {0, 64.0f * static_cast<float>(index)}, {520, 58},
                         Palette::slot);
    engine::SceneObject& object = row.object();
    // The row's own object is passed on, so the link can tell from it which result was tapped.
    row.on_click.add([&object] {
        if (BluetoothLeLink* link = BluetoothLeLink::Current()) link->ConnectToIt(object);
    });
    plain_label("Name", object, {12, 2}, {380, 32}, 24, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    plain_label("Address", object, {12, 32}, {380, 24}, 16, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    auto& signal = box("Signal", object, {430, 8}, {80, 42}, engine::ui::Color::clear());
    for (int bar = 0; bar < 5; ++bar) {
        // The bars grow by 8 from 10 to 42 and share a bottom edge, because each starts at 42
        // minus its height: bar 0 at 32, bar 4 at 0.
        const float height = 10.0f + 8.0f * static_cast<float>(bar);
        box("Bar" + std::to_string(bar), signal, {16.0f * static_cast<float>(bar), 42 - height}, {12, height}, Palette::button);
    }
    // The row is only a blank slot until a result fills it, so it starts hidden.
    object.set_active(false);
}

}  // namespace

void build_bluetooth_link_panels(engine::SceneObject& toolbar, engine::SceneObject& port_panel, engine::SceneObject& program_area,
                                 Inventory& registry) {
    // The link is created first because everything built below stores its pointers in it.
    auto& link = engine::SceneObject::create("Bluetooth_Manager").add_component<BluetoothLeLink>();
    // The desktop build compiles what the board takes and hands it to the link.
    link.desktopBuild = [](const std::string&) {
        // The string from the link is ignored; the desktop build is told only that the target is
        // Bluetooth.
        if (DesktopBuild::Instance) DesktopBuild::Instance->Compile_Code("Bluetooth");
    };

    // The light in the port panel's header beside the Wi-Fi light; the header has no room for the
    // control, which stands over the program area's top edge, between Graphs and the zoom buttons.
    auto& light = box("BT_Light", port_panel, {42, 24}, {22, 22}, engine::ui::Color::clear());
    // Both lights fill the same square and green is switched off, so the light starts as red.
    auto& red = box("RedOn", light, {0, 0}, {22, 22}, engine::ui::Color::rgba8(220, 60, 50));
    auto& green = box("GreenOn", light, {0, 0}, {22, 22}, engine::ui::Color::rgba8(60, 190, 90));
    green.set_active(false);
    link.RedOn = red.get_component<engine::ui::Image>();
    link.GreenOn = green.get_component<engine::ui::Image>();
    auto& connect = button("BT_Connect", program_area, "Bluetooth", {0, 0}, {140, 48}, [] { with_link(&BluetoothLeLink::CallScan); },
                           Palette::button, 20);
    pin_top_right(connect.object(), {-200, 12});
    link.connect_Button = &connect.object();
    // In the connect control's place while connected, when a cloud compiler is set up: it sends
    // the program built by the cloud compiler.
    auto& cloud = button("BT_Send_Cloud", program_area, "Send via cloud", {0, 0}, {140, 48},
                         [] { with_link(&BluetoothLeLink::Compile_Cloud_BT); }, Palette::accent, 18);
    // The same offset as the connect button's, so the two must not be shown together; this one
    // starts hidden.
    pin_top_right(cloud.object(), {-200, 12});
    cloud.object().set_active(false);
    link.send_Button_Cloud = &cloud.object();
    // Anchored to the toolbar's right edge, so it stays there when the toolbar's width changes.
    auto& send = button("BT_Send", toolbar, "Send", {878, 10}, {124, 60}, send_program, Palette::accent);
    anchor_to(send.object(), {1, 0});
    send.object().set_active(false);
    link.send_Button = &send.object();

    // The scan panel: the radio's message, the rows, and the scan, stop and close controls.
    auto& layer = canvas("Editor_Bluetooth", Layer::panels);
    auto& panel = fill("BT_Scan_Panel", layer, Palette::shade);
    auto& card = box("Card", panel, {360, 70}, {560, 600}, Palette::panel);
    anchor_to(card, {0.5f, 0.5f});
    label("Title", card, "Bluetooth", {0, 10}, {560, 44}, 30);
    // The label is created with the unavailable phrase but hidden, so the text shows only once the
    // object is made active.
    link.scan_status = &label("Status", card, BluetoothLeLink::unavailable_phrase, {20, 60}, {520, 60}, 22);
    link.scan_status->object().set_active(false);
    auto& results = box("BT_Scan_Results_Panel", card, {20, 120}, {520, 64 * kResultRows}, engine::ui::Color::clear());
    for (int i = 0; i < kResultRows; ++i) result_row(results, i);
    link.results_content = &results;

    auto& scan = tappable("Scan", card, {20, 526}, {160, 60}, Palette::button);
    // Both captions cover the whole button, so only one may be active at a time; Idle is the one
    // at the start.
    label("Busy", scan.object(), "Searching...", {0, 0}, {160, 60}, 22, Palette::light_text).object().set_active(false);
    label("Idle", scan.object(), "Scan", {0, 0}, {160, 60}, 24, Palette::light_text);
    scan.on_click.add([] { with_link(&BluetoothLeLink::CallScan); });
    link.Scan_Btn = &scan;
    auto& stop = button("Stop", card, "Stop", {200, 526}, {160, 60}, [] { with_link(&BluetoothLeLink::Stop_Scan); },
                        Palette::quiet_button, 24);
    // There is no scan to stop yet, so the button starts disabled.
    stop.set_interactable(false);
    link.Stop_Scan_Btn = &stop;
    // Close stops the scan before hiding the panel, so that the search does not go on behind it.
    closes_by_escape(panel, {&button("Close", card, "Close", {380, 526}, {160, 60}, [&panel] {
        with_link(&BluetoothLeLink::Stop_Scan);
        panel.set_active(false);
    }, Palette::quiet_button, 24)});
    panel.set_active(false);
    // The Inventory gets the same results object as the link, so both refer to one set of rows.
    registry.BT_Scan_Panel = &panel;
    registry.BT_Scan_Results_Panel = &results;
}
