#include "DeveloperTools.h"

#include <memory>

#include "Console.h"
#include "GetPorts.h"
#include "InternetReachability.h"
#include "LanManager.h"
#include "TestScript.h"
#include "Test_Keys.h"
#include "app/EntryField.h"
#include "app/ShellUi.h"
#include "foundation/state/Functions.h"
#include "tools/DeveloperShell.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace shell_ui;
using engine::SceneObject;

namespace {

// Starts the sweep of its LanManager and shows how far it went.
class LanSweep : public engine::Component {
public:
    // The base is read when the sweep starts, so a changed setting holds at once.
    void Start() {
        if (lan._isSearching) return;
        lan.addressToBroadcast = engine::Settings::get_string(LanManager::BASE_SETTING, LanManager::DEFAULT_BASE);
        start_routine(lan.SendRangePing(true));
    }
    void on_frame() override {
        if (progress) progress->set_text(lan._isSearching ? std::to_string(static_cast<int>(lan._percentSearching * 100)) + "%" : "");
    }
    LanManager lan;
    engine::ui::Text* progress = nullptr;
};

}  // namespace

void build_developer_tools(Functions& state) {
    SceneObject& tools = SceneObject::create("Developer");
    auto& console = tools.add_component<Console>();
    tools.add_component<Test_Keys>();
    tools.add_component<GetPorts>();
    tools.add_component<TestScript>();
    SceneObject::create("InternetReachability").add_component<InternetReachability>();

    SceneObject& layer = canvas("Developer_Console", Layer::console);
    SceneObject& window = box("Console", layer, {20, 20}, {1240, 680}, Palette::text);
    stretch_across(window, 20);
    stretch_to_bottom(window, 20);
    label("Title", window, "Console", {0, 0}, {1240, 40}, 24, Palette::light_text);
    console.list = &plain_label("Logs", window, {10, 40}, {1220, 480}, 14, Palette::light_text, engine::ui::TextAnchor::LowerLeft);
    console.window = &window;

    SceneObject& rows = box("Rows", window, {10, 530}, {1220, 140}, engine::ui::Color::clear());
    button("Clear", rows, "Clear", {0, 0}, {140, 40}, [&console] { console.Clear(); }, Palette::quiet_button, 18);
    SceneObject& collapse = box("Collapse", rows, {150, 0}, {140, 40}, Palette::quiet_button);
    auto& collapse_caption = label("Text", collapse, "Collapse", {0, 0}, {140, 40}, 18, Palette::light_text);
    auto& collapse_toggle = collapse.add_component<engine::ui::Toggle>();
    collapse_toggle.set_is_on_without_notify(false);
    collapse_toggle.on_value_changed.add([&console, &collapse_caption](bool on) {
        console.SetCollapse(on);
        collapse_caption.set_color(on ? Palette::slot : Palette::light_text);
    });

    auto& shell = tools.add_component<DeveloperShell>();
    shell.ipf = &entry_field("Command", rows, {0, 50}, {900, 40}, 18);
    button("Run", rows, "Run", {910, 50}, {140, 40}, [&shell] { shell.RunCommand(); }, Palette::accent, 18);

    // The panel that asks for the password of the elevated script.
    SceneObject& password_row = box("Sudo_Pass", rows, {0, 100}, {900, 40}, engine::ui::Color::clear());
    auto& password = entry_field("Password", password_row, {0, 0}, {600, 40}, 18);
    password.set_content_type(engine::ui::ContentType::Password);
    button("Run_Elevated", password_row, "Run as administrator", {610, 0}, {280, 40}, [&shell, &password] {
        shell.Create_bash_file(password);
        shell.RunCommand1();
    }, Palette::accent, 18);
    shell.sudo_pass = &password_row;
    password_row.set_active(false);
    button("Elevated", rows, "Elevated script", {910, 100}, {300, 40}, [&password_row] { password_row.set_active(true); },
           Palette::quiet_button, 18);

    auto& sweep = tools.add_component<LanSweep>();
    button("Sweep", rows, "Sweep", {1060, 0}, {150, 40}, [&sweep] { sweep.Start(); }, Palette::button, 18);
    sweep.progress = &plain_label("Sweep_Progress", rows, {1060, 50}, {150, 40}, 18, Palette::light_text);
    window.set_active(false);
}
