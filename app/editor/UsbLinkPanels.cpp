#include "app/editor/UsbLinkPanels.h"

#include <memory>

#include "app/EscapeCloses.h"
#include "app/PopUpShade.h"
#include "app/ProgressBarBox.h"
#include "app/ShellUi.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/services/ProgramOutputs.h"
#include "foundation/widgets/MessageStrips.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "link/Battery.h"
#include "link/ControllerLink.h"
#include "link/LinkRequests.h"
#include "link/Manager.h"
#include "link/ConnectionManager.h"
#include "link/UIManager.h"
#include "link/USBConnection.h"
#include "link/UsbSerialLink.h"
#include "robot/ESP32SerialPortCommunication.h"
#include "robot/SerialPortManager.h"
#include "tools/DesktopBuild.h"

using namespace shell_ui;

namespace {

// A battery outline filled to quarters of its width.
std::shared_ptr<const engine::ui::Sprite> battery_picture(int quarters, const std::string& name) {
    constexpr int w = 44, h = 22;
    auto texture = std::make_shared<engine::ui::Texture>();
    texture->width = w;
    texture->height = h;
    texture->name = name;
    texture->pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    auto put = [&](int x, int y) {
        std::uint8_t* p = &texture->pixels[(static_cast<std::size_t>(y) * w + x) * 4];
        p[0] = p[1] = p[2] = p[3] = 255;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w - 4; ++x) {
            const bool edge = x < 2 || y < 2 || x >= w - 6 || y >= h - 2;
            const bool filled = x >= 4 && y >= 4 && y < h - 4 && x < 4 + (w - 14) * quarters / 4;
            if (edge || filled) put(x, y);
        }
    for (int y = 7; y < h - 7; ++y)
        for (int x = w - 4; x < w; ++x) put(x, y);
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->texture = texture;
    sprite->name = name;
    return sprite;
}

void battery_icon(engine::SceneObject& toolbar) {
    auto& icon = box("Battery", toolbar, {1042, 24}, {60, 30}, engine::ui::Color::white());
    anchor_to(icon, {1, 0});
    auto& battery = icon.add_component<Battery>();
    Battery::quillan_battery_status = [] { return static_cast<int>(Dataset::per_internal.Rechargeable_Battery_Status); };
    battery.image = icon.get_component<engine::ui::Image>();
    battery.Battery_Empty_Img = battery_picture(0, "Battery_Empty");
    battery.Battery_Low_Img = battery_picture(1, "Battery_Low");
    battery.Battery_Half_Img = battery_picture(2, "Battery_Half");
    battery.Battery_Full_Img = battery_picture(4, "Battery_Full");
    battery.image->set_sprite(battery.Battery_Empty_Img);
    battery.image->set_color(engine::ui::Color::white().with_alpha(0.2f));
    auto& animator = icon.add_component<engine::ui::PanelAnimator>();
    // The warning flashes the icon; the other states leave it as the level set it.
    animator.add_state("BatteryWarning", 1.0, [](engine::SceneObject& object, float progress) {
        if (auto* image = object.get_component<engine::ui::Image>())
            image->set_color(image->color().with_alpha(progress < 0.5f ? 0.3f + progress : 1.0f));
    });
    animator.add_state("BatteryIdleHigh", 0.1, [](engine::SceneObject&, float) {});
    animator.add_state("Disconnected", 0.1, [](engine::SceneObject&, float) {});
    battery.animator = &animator;
}

// The desktop build, the panel that shows its progress and the one that shows why it failed,
// where the generator looks for it.
void build_panels(Inventory& registry, MessageStrips& strips) {
    engine::SceneObject::create("Desktop_Build").add_component<DesktopBuild>();
    // An upload that finds no image built for its program builds it first.
    Manager::Start_Build() = [](std::uint8_t address) {
        if (!DesktopBuild::Instance) return;
        if (address == LinkRequests::ADDRESS_WIFI) DesktopBuild::Instance->Compile_Code_WIFI();
        else DesktopBuild::Instance->Compile_Code("usbTest");
    };
    engine::SceneObject* overlay = registry.Sending_Panel ? registry.Sending_Panel->parent() : nullptr;
    if (overlay) {
        auto& compiling = box("Compiling_Panel", *overlay, {440, 290}, {400, 140}, Palette::panel);
        label("Text", compiling, "Compiling...", {0, 10}, {400, 60}, 28);
        progress_bar("Progress", compiling, {40, 84}, {320, 26}, false);
        anchor_to(compiling, {0.5f, 0.5f});
        make_pop_up(compiling, {});
        compiling.set_active(false);
        registry.Compiling_Panel = &compiling;
    }

    // Hidden below the bottom edge until a failed build slides it up; the message is its second child.
    auto& messages = canvas("Canvas_Panel_Messages", Layer::messages);
    auto& panel = box("Error_Messages_Handling", messages, {240, 740}, {800, 330}, Palette::panel);
    anchor_to(panel, {0.5f, 1});
    label("Title", panel, "Compile error", {0, 5}, {800, 50}, 28);
    plain_label("Message", panel, {20, 60}, {760, 200}, 18, Palette::text, engine::ui::TextAnchor::UpperLeft);
    auto& animator = panel.add_component<engine::ui::PanelAnimator>();
    closes_by_escape(panel, {&button("Close", panel, "Close", {330, 268}, {140, 50}, [&animator] {
        Functions::Play_Close_Panel(animator);
        animator.object().set_active(false);
    }, Palette::quiet_button, 22)});
    panel.set_active(false);
    strips.add(panel, 10);
}

}  // namespace

void send_program() {
    ControllerLink* link = ControllerLink::Active();
    if (!link) return;
    const std::uint8_t address = link->Requests().address();
    if (Generate_Arduino_Code::Instance) Generate_Arduino_Code::Instance->Generate_Code();
    const auto build = [address] {
        if (Manager::Start_Build()) Manager::Start_Build()(address);
    };
    // An ESP32 controller takes the script itself: it has no revision to ask.
    if (Dataset::ESP32ControllerConnected) return build();
    // Which build a board of the controller link takes depends on its revision.
    if (Manager* hub = Manager::Instance) hub->With_Revision(address, build);
}

void build_usb_link_panels(engine::SceneObject& toolbar, Inventory& registry, bool quillan, MessageStrips& strips) {
    auto& link_object = engine::SceneObject::create("USBsend");
    auto& usb = link_object.add_component<UsbSerialLink>();
    link_object.add_component<UIManager>();
    // The event-driven link and its decoder wait for the hub's connection request; the robot's
    // bytes are no board's frames.
    if (!quillan) {
        link_object.add_component<USBConnection>();
        link_object.add_component<ConnectionManager>();
    }

    // The robot and ESP32 serial links look first and hand over when they find nothing; where
    // neither runs the hand-over is at once.
    static EventSubscription hand_over;
    hand_over = EventManager::OnSerialPortConnectButtonClicked.add([] {
        if (!SerialPortManager::instance && !ESP32SerialPortCommunication::instance) EventManager::Raise_OnSerialPortCantConnect();
    });
    ProgramOutputs::set_stale_query([]() -> std::optional<std::string> {
        const Program* program = Program::instance;
        if (!program || !program->outputs_stale()) return std::nullopt;
        return program->stale_reason();
    });

    // Toolbar: the light, the connection buttons and the battery.
    auto& light = box("USB_Light", toolbar, {1010, 28}, {24, 24}, engine::ui::Color::clear());
    anchor_to(light, {1, 0});
    auto& red = box("RedOn", light, {0, 0}, {24, 24}, engine::ui::Color::rgba8(220, 60, 50));
    auto& green = box("GreenOn", light, {0, 0}, {24, 24}, engine::ui::Color::rgba8(60, 190, 90));
    green.set_active(false);
    usb.RedOn = registry.USB_RedOn = red.get_component<engine::ui::Image>();
    usb.GreenOn = registry.USB_GreenOn = green.get_component<engine::ui::Image>();

    auto& connect = button("Connect", toolbar, "Connect", {720, 10}, {150, 60}, [] {
        if (Functions::Instance) Functions::Instance->USBConnect();
    });
    auto& disconnect = button("Disconnect", toolbar, "Disconnect", {720, 10}, {150, 60}, [] {
        if (Functions::Instance) Functions::Instance->Disconnect();
    }, Palette::quiet_button, 22);
    auto& send = button("Send", toolbar, "Send", {878, 10}, {124, 60}, send_program, Palette::accent);
    for (engine::ui::Button* b : {&connect, &disconnect, &send}) anchor_to(b->object(), {1, 0});
    disconnect.object().set_active(false);
    send.object().set_active(false);
    usb.connect_Button = registry.USB_connect_Button = &connect.object();
    usb.send_Button = registry.USB_send_Button = &send.object();
    registry.Disconnect_Button = &disconnect.object();
    battery_icon(toolbar);

    // The connecting panel's two views: searching, and nothing found.
    if (engine::SceneObject* panel = registry.Connecting_Panel.get(); panel && panel->child_count() > 2) {
        label("Searching", panel->child(1), "Looking for the board...", {0, 0}, {400, 60}, 24);
        // In the title's place, which the failure view hides.
        label("Not_Found", panel->child(2), "No board found. Check the cable.", {0, -60}, {400, 60}, 22);
        auto& close = button("Close", panel->child(2), "Close", {130, 5}, {140, 50}, [] {
            if (Functions::Instance) Functions::Instance->Stop_Connecting();
        }, Palette::quiet_button, 22);
        if (auto* escape = panel->get_component<EscapeCloses>()) escape->closers.emplace_back(&close);
    }

    build_panels(registry, strips);

    // The sending panel's progress bar, in percent.
    if (engine::SceneObject* panel = registry.Sending_Panel.get()) {
        // The percentage stands on the bar.
        progress_bar("Progress", *panel, {40, 84}, {320, 26}, true);
        auto& cancel = button("Cancel", *panel, "Cancel", {265, 8}, {125, 36}, [] {
            if (Functions::Instance) Functions::Instance->Stop_Sending();
        }, Palette::quiet_button, 20);
        if (auto* escape = panel->get_component<EscapeCloses>()) escape->closers.emplace_back(&cancel);
    }
}
