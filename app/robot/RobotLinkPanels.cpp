#include "app/robot/RobotLinkPanels.h"

#include <tuple>

#include "app/firmware/RobotFirmwarePanels.h"
#include "app/firmware/RobotFirmwareUpdate.h"
#include "app/robot/RobotControlsRow.h"
#include "app/robot/RobotLiveReadingsPanel.h"
#include "app/robot/RobotReceivePanel.h"
#include "app/robot/RobotSettingsPanel.h"
#include "app/robot/RobotWifiPanel.h"
#include "app/ShellUi.h"
#ifdef ZZ_DEVELOPER_BUILD
#include "app/developer/RobotDebugControls.h"
#endif
#include "foundation/state/Inventory.h"
#include "bluetooth/BluetoothLeLink.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "robot/LWXManager.h"
#include "robot/LWX_BluetoothManager.h"
#include "robot/RobotProgramSender.h"
#include "robot/SerialPortManager.h"
#include "robot/UDPClient.h"
#include "robot/UI_ManagerLWX.h"

using namespace shell_ui;

namespace {

// A red dot on the Wi-Fi control while the robot is not on Wi-Fi; once it is, a green tile in the
// control's place, which the disconnect control ends.
void wifi_controls(engine::SceneObject& controls, engine::ui::Button& open, UI_ManagerLWX& ui) {
    auto& red = box("WIFI_RedDot", open.object(), {RobotControlsRow::SIZE - 10, 2}, {8, 8}, engine::ui::Color::rgba8(220, 60, 50));
    red.get_component<engine::ui::Image>()->set_raycast_target(false);
    auto& green = box("WIFI_Connected", controls, RobotControlsRow::at(RobotControlsRow::Wifi), RobotControlsRow::BUTTON,
                      engine::ui::Color::rgba8(60, 190, 90));
    plain_label("Text", green, {0, 0}, RobotControlsRow::BUTTON, 12, Palette::text).set_text("Wi-Fi");
    green.set_active(false);
    ui.WIFI_Btn = &open.object();
    ui.WIFI_redDot_On = &red;
    ui.WIFI_greenDot_On = &green;
}

// The USB light beside the send control while connected, in its place while not.
void usb_indicator(Inventory& registry, UI_ManagerLWX& ui) {
    if (engine::ui::Image* green = registry.USB_GreenOn.get())
        if (engine::SceneObject* light = green->object().parent()) {
            ui.USB_Indicator = light;
            ui.USB_Indicator_Connected = engine::ui::rect_of(*light).anchored_position();
            const engine::SceneObject* send = registry.USB_send_Button.get();
            const float step = send ? engine::ui::rect_of(*light).anchored_position().x - engine::ui::rect_of(*send).anchored_position().x : 0;
            ui.USB_Indicator_Disconnected = ui.USB_Indicator_Connected - engine::Vec2{step, 0};
            engine::ui::rect_of(*light).set_anchored_position(ui.USB_Indicator_Disconnected);
        }
}

// The connecting panel speaks of the robot.
void robot_connecting_words(Inventory& registry) {
    engine::SceneObject* panel = registry.Connecting_Panel.get();
    if (!panel || panel->child_count() <= 2) return;
    for (const auto& [view, board_words, robot_name, robot_words] :
         {std::tuple{1, "Searching", "Robot_Searching", "Looking for the robot..."},
          std::tuple{2, "Not_Found", "Robot_Not_Found", "No robot found. Check the cable and that the robot is on."}})
        if (engine::SceneObject* words = panel->child(view).find_child(board_words)) {
            words->set_active(false);
            label(robot_name, panel->child(view), robot_words, {0, view == 1 ? 0.0f : -60.0f}, {400, 60}, 22);
        }
}

}  // namespace

void build_robot_link_panels(engine::SceneObject& program_area, engine::SceneObject& port_panel, engine::SceneObject& overlay,
                             Inventory& registry) {
    auto& link = engine::SceneObject::create("LWXManager");
    auto& hub = link.add_component<LWXManager>();
    auto& usb = link.add_component<SerialPortManager>();
    auto& wifi = link.add_component<UDPClient>();
    link.add_component<LWX_BluetoothManager>();
    auto& robot_ui = link.add_component<UI_ManagerLWX>();
    usb.nickname = wifi.nickname = [&robot_ui] { return robot_ui.NicknameTyped(); };
    auto& sender = link.add_component<RobotProgramSender>();
    // The robot's firmware update, begun by the robot mode's update offer.
    auto& flasher = link.add_component<RobotFirmwareUpdate>();

    // The robot takes the generated script itself: no sketch is built for it.
    if (engine::SceneObject* send = registry.USB_send_Button.get())
        if (auto* control = send->get_component<engine::ui::Button>()) {
            control->on_click.clear();
            control->on_click.add([&sender] { sender.Send(); });
        }

    // Over Bluetooth the robot's program comes back as over USB; Wi-Fi carries none.
    engine::SceneObject& receive = build_robot_receive_panel(program_area, overlay, registry, hub);
    if (engine::SceneObject* radio = engine::SceneObject::find("Bluetooth_Manager"))
        if (auto* bluetooth = radio->get_component<BluetoothLeLink>()) bluetooth->receive_Button = &receive;

    // Left of the 3D view's control and level with it, clear of the Start block and above the
    // live readings.
    engine::SceneObject& layer = canvas("Robot_Controls", Layer::screen_controls);
    engine::SceneObject& controls =
        box("Controls", layer, {1280 - 320 - 140 - 8 - RobotControlsRow::ROW.x, 186}, RobotControlsRow::ROW, engine::ui::Color::clear());
    anchor_to(controls, {1, 0});
    auto& play = button("Play_Button_Robot", controls, "\u25B6", RobotControlsRow::at(RobotControlsRow::Play), RobotControlsRow::BUTTON,
                        [&hub] { hub.OnPlayVYNProgramPressed(); }, Palette::accent, 20);
    auto& stop = button("Stop_Button_Robot", controls, "", RobotControlsRow::at(RobotControlsRow::Stop), RobotControlsRow::BUTTON,
                        [&hub] { hub.OnStopVYNProgramPressed(); }, Palette::accent, 20);
    // A plain square says stop; no font draws it as crisply.
    box("Square", stop.object(), {11, 11}, {14, 14}, Palette::light_text).get_component<engine::ui::Image>()->set_raycast_target(false);
    // Shown once a robot that plays its stored program from here has connected.
    play.object().set_active(false);
    stop.object().set_active(false);
    robot_ui.PlayVynProgramButton = &play.object();
    robot_ui.StopVynProgramButton = &stop.object();
    wifi_controls(controls, build_robot_wifi_panel(controls, wifi), robot_ui);
    build_robot_settings_panel(controls, robot_ui, hub);
    build_robot_live_readings_panel(link, port_panel, registry);
    build_robot_firmware_panels(registry, robot_ui, flasher);
    usb_indicator(registry, robot_ui);
    robot_connecting_words(registry);
#ifdef ZZ_DEVELOPER_BUILD
    build_robot_debug_controls(robot_ui);
#endif
}
