/*
 * Lays out the configuration page and connects its controls to the ConfigPageUI component it adds
 * there. That component receives the controls, the map, the lights and the console, and the
 * callbacks hold a reference to it, so it must live as long as they can fire. The part editor, its
 * range row and the console start hidden until ConfigPageUI needs them. The page and the console
 * are finally handed to the page manager.
 */
#include "app/simulator/ConfigPageBuilder.h"

#include "app/simulator/ConfigPageUI.h"
#include "app/simulator/MessagingPageUI.h"
#include "app/ShellUi.h"
#include "app/simulator/UIPageManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/world/Light.h"
#include "sim/world/Map.h"

using engine::SceneObject;
using namespace shell_ui;

namespace {

// High over the robot's place, shining straight down; its cone starts closed.
engine::world::Light& add_spotlight(Map& map) {
    // The lamp is a child of the map object, so it is hidden and shown with the map, and the
    // robot's position is used as a local one.
    SceneObject& lamp = SceneObject::create("Spotlight", &map.object());
    lamp.transform().set_local_position(map.RobotPosition + engine::Vec3{0, 9, 0});
    lamp.transform().set_local_rotation(engine::Quat::euler({90, 0, 0}));
    auto& light = lamp.add_component<engine::world::Light>(engine::world::LightKind::Spot);
    light.color = engine::Color{1, 0.97f, 0.88f, 1};
    light.intensity = 1.4f;
    light.spot_angle = 0;
    return light;
}

}  // namespace

void build_config_page(SceneObject& page, UIPageManager& pages, Map* configuration_map, engine::world::Light* sky,
                       engine::Vec2 view_size) {
    auto& config = page.add_component<ConfigPageUI>();
    config.Configuration_Map = configuration_map;
    if (configuration_map) config.spotlight = &add_spotlight(*configuration_map);
    config.ambientLight = sky;
    config.partName = &plain_label("PartName", page, {10, 6}, {400, 32}, 20, Palette::light_text, engine::ui::TextAnchor::MiddleLeft);
    // Placed from the right edge: in a view 800 wide the editor runs from 570 to 790.
    SceneObject& editor = box("ConfigEditor", page, {view_size.x - 230, 6}, {220, 214}, Palette::panel);
    label("PortTitle", editor, "Port", {10, 6}, {200, 28}, 18, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    // The list starts empty; selecting a part fills it with the ports available for that part's
    // type.
    auto& ports = dropdown("AssignedPort", editor, {10, 36}, {200, 40}, 20, {});
    ports.on_value_changed.add([&config](int) { config.OnClick_EditPort(); });
    SceneObject& range_row = box("IRRangeEdit", editor, {0, 84}, {220, 72}, engine::ui::Color::clear());
    label("IRRangeTitle", range_row, "IR range", {10, 0}, {200, 28}, 18, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    auto& range = input_field("PartIRRange", range_row, {10, 30}, {200, 40}, 20);
    // Handled at the end of the edit because the handler rewrites the field with a clamped number,
    // which would spoil half-typed text such as "0.".
    range.on_end_edit.add([&config](const std::string&) { config.OnClick_EditIRRange(); });
    range_row.set_active(false);
    button("Accept", editor, "Accept", {10, 162}, {95, 44}, [&config] { config.OnClick_AcceptChanges(); }, Palette::button, 18);
    button("Decline", editor, "Decline", {115, 162}, {95, 44}, [&config] { config.OnClick_DeclineChanges(); }, Palette::quiet_button, 18);
    editor.set_active(false);
    config.configEditor = &editor;
    config.assignedPort = &ports;
    config.IRRangeEdit = &range_row;
    config.partIRRange = &range;
    SceneObject& console = box("MessageConsole", page, {10, view_size.y - 110}, {view_size.x - 20, 100}, Palette::shade);
    auto& messages = console.add_component<MessagingPageUI>();
    config.console = &messages;
    console.add_component<engine::ui::CanvasGroup>();
    auto& text = plain_label("Messages", console, {8, 4}, {view_size.x - 36, 92}, 18, Palette::light_text, engine::ui::TextAnchor::UpperLeft);
    text.set_rich_text(true);
    messages.messageText = &text;
    messages.SetActive(false);
    pages.ConfigPage = &page;
    pages.MessagingPage = &console;
}
