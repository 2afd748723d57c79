/*
 * Builds the scan panel and ties it to the UDP link, which receives pointers to the entries, the
 * status labels, the scan and stop buttons and the panel itself. Presses are simply forwarded to
 * the link. The panel starts hidden, and the button returned to the caller asks the link to open
 * the connection.
 */
#include "app/robot/RobotWifiPanel.h"

#include "app/robot/RobotControlsRow.h"
#include "app/ShellUi.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "robot/UDPClient.h"

using namespace shell_ui;

namespace {

constexpr int ENTRIES = 5;
constexpr float ENTRY_HEIGHT = 56;

}  // namespace

engine::ui::Button& build_robot_wifi_panel(engine::SceneObject& controls, UDPClient& link) {
    auto& open = button("Wifi_Button_Robot", controls, "Wi-Fi", RobotControlsRow::at(RobotControlsRow::Wifi), RobotControlsRow::BUTTON,
                        [&link] { link.Wifi_Open_Connection(); }, Palette::accent, 12);

    engine::SceneObject& layer = canvas("Robot_Wifi", Layer::panels);
    engine::SceneObject& panel = box("Robot_Wifi_Panel", layer, {390, 120}, {500, 430}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    label("Title", panel, "Robots on Wi-Fi", {20, 14}, {460, 40}, 28);
    engine::SceneObject& list = box("List", panel, {20, 64}, {460, ENTRY_HEIGHT * ENTRIES}, Palette::slot);
    for (int k = 0; k < ENTRIES; ++k) {
        // Entries are 56 apart and 48 high: the first starts at 6, the fifth at 230 and ends at
        // 278, just inside the 280 of the list.
        engine::SceneObject& row = box("Robot_" + std::to_string(k), list, {6, 6 + k * ENTRY_HEIGHT}, {448, ENTRY_HEIGHT - 8}, Palette::button);
        row.add_component<engine::ui::Button>();
        // The link fills child 0 with the robot's name and child 1 with its address.
        plain_label("Name", row, {12, 4}, {260, 40}, 22, Palette::light_text, engine::ui::TextAnchor::MiddleLeft);
        plain_label("Address", row, {272, 4}, {168, 40}, 16, Palette::light_text, engine::ui::TextAnchor::MiddleRight);
        row.set_active(false);
        // Entries are appended from top to bottom, so their order in the link's list is their
        // order on screen.
        link.device.push_back(&row);
    }
    // The list starts at 64, so the bar lies at 64 + 280 + 14 = 358 and its buttons end at 406 of
    // the panel's 430.
    const float bar = 64 + ENTRY_HEIGHT * ENTRIES + 14;
    link.scanLoading = &label("Scanning", panel, "Looking for robots...", {20, bar}, {200, 48}, 20).object();
    link.scanFinished = &label("Finished", panel, "Pick your robot", {20, bar}, {200, 48}, 20).object();
    link.scanEmpty = &label("Empty", panel, "No robot answered", {20, bar}, {200, 48}, 18).object();
    link.scanEmpty->set_active(false);
    link.scanBtn = &button("Scan", panel, "Scan", {226, bar}, {80, 48}, [&link] { link.Scan_Btn(); });
    link.stopScanBtn = &button("Stop", panel, "Stop", {312, bar}, {80, 48}, [&link] { link.Stop_Scan(); });
    button("Close", panel, "Close", {398, bar}, {82, 48}, [&link] { link.Close(); }, Palette::quiet_button);
    link.wifiScanResults = &panel;
    panel.set_active(false);
    return open;
}
