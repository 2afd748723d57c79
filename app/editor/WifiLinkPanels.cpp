#include "app/editor/WifiLinkPanels.h"

#include "app/EscapeCloses.h"
#include "app/ShellUi.h"
#include "app/editor/UsbLinkPanels.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "link/LinkPanels.h"
#include "link/LinkRequests.h"
#include "link/WifiTcpLink.h"

using namespace shell_ui;

void build_wifi_link_panels(engine::SceneObject& toolbar, engine::SceneObject& port_panel, Inventory& registry) {
    auto& wifi = engine::SceneObject::create("WIFISend").add_component<WifiTcpLink>();

    // The toolbar is full: the Wi-Fi controls sit beside the port panel's title.
    auto& light = box("WIFI_Light", port_panel, {14, 24}, {22, 22}, engine::ui::Color::clear());
    auto& red = box("RedOn", light, {0, 0}, {22, 22}, engine::ui::Color::rgba8(220, 60, 50));
    auto& green = box("GreenOn", light, {0, 0}, {22, 22}, engine::ui::Color::rgba8(60, 190, 90));
    green.set_active(false);
    wifi.RedOn = red.get_component<engine::ui::Image>();
    wifi.GreenOn = green.get_component<engine::ui::Image>();

    auto& connect = button("Wifi_Connect", port_panel, "Wi-Fi", {196, 14}, {96, 44}, [] {
        link_panels::show_connecting();
        if (WIFISend::Instance) WIFISend::Instance->setupSocket();
    }, Palette::button, 20);
    auto& disconnect = button("Wifi_Disconnect", port_panel, "Disconnect", {196, 14}, {96, 44}, [] {
        if (Functions::Instance) Functions::Instance->Disconnect();
    }, Palette::quiet_button, 17);
    // In the place of the USB link's send control: with both links up, either sends on USB.
    auto& send = button("Wifi_Send", toolbar, "Send", {878, 10}, {124, 60}, send_program, Palette::accent);
    anchor_to(send.object(), {1, 0});
    disconnect.object().set_active(false);
    send.object().set_active(false);
    wifi.connect_Button = &connect.object();
    wifi.disconnect_Button = &disconnect.object();
    wifi.send_Button = &send.object();

    // The busy indicator of both links' requests (reading the ports, a calibration), over the top
    // of the port panel; the links set its text.
    auto& busy = box("Loading_Live_Readings", port_panel, {20, 56}, {260, 42}, Palette::shade);
    plain_label("Text", busy, {0, 0}, {260, 42}, 20, Palette::light_text);
    busy.set_active(false);
    registry.Loading_Live_Readings = &busy;

    // An attempt over Wi-Fi can take seconds: the connecting view offers a way out, under its
    // text, and the panel grows to hold it.
    if (engine::SceneObject* panel = registry.Connecting_Panel.get(); panel && panel->child_count() > 2) {
        auto& cancel = button("Cancel", panel->child(1), "Cancel", {130, 64}, {140, 44}, [] {
            if (Functions::Instance) Functions::Instance->Stop_Connecting();
        }, Palette::quiet_button, 22);
        if (auto* escape = panel->get_component<EscapeCloses>()) escape->closers.emplace_back(&cancel);
        auto& rect = engine::ui::rect_of(*panel);
        rect.set_size_delta({rect.size_delta().x, rect.size_delta().y + 56});
    }
}
