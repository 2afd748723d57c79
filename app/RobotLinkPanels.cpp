#include "app/RobotLinkPanels.h"

#include "app/RobotLiveReadingsPanel.h"
#include "app/RobotSettingsPanel.h"
#include "app/RobotWifiPanel.h"
#include "app/ShellUi.h"
#include "app/shared/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "robot/LWXManager.h"
#include "robot/LWX_BluetoothManager.h"
#include "robot/RobotProgramSender.h"
#include "robot/SerialPortManager.h"
#include "robot/UDPClient.h"
#include "robot/UI_ManagerLWX.h"
#include "tools/LWXUpdateFW.h"

using namespace shell_ui;

void build_robot_link_panels(Inventory& registry) {
    auto& link = engine::SceneObject::create("LWXManager");
    auto& hub = link.add_component<LWXManager>();
    auto& usb = link.add_component<SerialPortManager>();
    auto& wifi = link.add_component<UDPClient>();
    link.add_component<LWX_BluetoothManager>();
    auto& robot_ui = link.add_component<UI_ManagerLWX>();
    usb.nickname = wifi.nickname = [&robot_ui] { return robot_ui.NicknameTyped(); };
    auto& sender = link.add_component<RobotProgramSender>();
    // The robot's firmware update, begun by the robot mode's update offer.
    link.add_component<LWXUpdateFW>();

    // The robot takes the generated script itself: no sketch is built for it.
    if (engine::SceneObject* send = registry.USB_send_Button.get())
        if (auto* control = send->get_component<engine::ui::Button>()) {
            control->on_click.clear();
            control->on_click.add([&sender] { sender.Send(); });
        }

    // Over the program area, beside its zoom buttons, as the toolbar has no room left.
    engine::SceneObject& layer = canvas("Robot_Controls", 3);
    engine::SceneObject& controls = box("Controls", layer, {674, 102}, {102, 102}, engine::ui::Color::clear());
    anchor_to(controls, {1, 0});
    auto& play = button("Play_Button_Robot", controls, "\u25B6", {0, 0}, {48, 48}, [&hub] { hub.OnPlayVYNProgramPressed(); },
           Palette::accent, 26);
    auto& stop = button("Stop_Button_Robot", controls, "", {54, 0}, {48, 48}, [&hub] { hub.OnStopVYNProgramPressed(); },
                        Palette::accent, 26);
    // A plain square says stop; no font draws it as crisply.
    box("Square", stop.object(), {14, 14}, {20, 20}, Palette::light_text).get_component<engine::ui::Image>()->set_raycast_target(false);
    robot_ui.PlayVynProgramButton = &play.object();
    robot_ui.StopVynProgramButton = &stop.object();
    build_robot_wifi_panel(controls, wifi);
    build_robot_settings_panel(controls, robot_ui);
    build_robot_live_readings_panel(link, registry);
}
