/*
 * Lets the user give the active robot's parts other ports and refuses a layout in which two parts
 * share one. Enabling the page swaps the active map for the configuration map and stops the
 * simulation; disabling it hides that map and drops the selection. An edit goes into a part's
 * PreferredPort alone, and accepting copies it to Port and rebuilds RobotManager's Ports.
 * CheckConfigValidity runs on entry, after an edit and before accepting, and keeps the console in
 * step.
 */
#include "app/ConfigPageUI.h"

#include <algorithm>
#include <array>

#include "app/MessagingPageUI.h"
#include "app/PlayerPageUI.h"
#include "app/UIPageManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "engine/world/Camera.h"
#include "sim/world/CameraController.h"
#include "sim/world/MapManager.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"

ConfigPageUI* ConfigPageUI::Instance = nullptr;

namespace {
const engine::Color daylight_sky = engine::Color::rgba8(196, 222, 240);

// Null when the controller, its virtual camera or the Camera component is absent, so callers test
// the result.
engine::world::Camera* view_camera() {
    auto* c = CameraController::Instance;
    return c && c->VirtualCamera ? c->VirtualCamera->get_component<engine::world::Camera>() : nullptr;
}
}  // namespace

void ConfigPageUI::on_startup() {
    if (!Instance) Instance = this;
}

void ConfigPageUI::on_destroy() {
    // A second instance that goes away leaves the registered one in place.
    if (Instance == this) Instance = nullptr;
}

void ConfigPageUI::Start_Configuration() {
    auto* maps = MapManager::Instance;
    auto* robots = RobotManager::Instance;
    // All four are tested before the first change, so a failed start leaves the previous map
    // showing.
    if (!maps || !robots || !Configuration_Map || !robots->ActiveRobot) return;
    // The old map is hidden while ActiveMap still points to it; after the next assignment it could
    // no longer be reached from here.
    if (maps->ActiveMap) maps->ActiveMap->object().set_active(false);
    maps->ActiveMap = Configuration_Map.get();
    Configuration_Map->object().set_active(true);
    Robot& robot = *robots->ActiveRobot;
    robot.map_position = Configuration_Map->RobotPosition;
    robot.map_rotation = Configuration_Map->RobotRotation;
    // Stopping resets whatever ActiveMap and ActiveRobot point to, so the new map and the robot's
    // start pose must be set before this.
    if (PlayerPageUI::Instance) PlayerPageUI::Instance->OnClick_StopBtn();
    robot.ResetStates();
    if (auto* camera = view_camera()) camera->background = engine::Color::black();
    for (RobotComponent* part : robots->Ports)
        if (part) part->DisplayInfo(false);
    CheckConfigValidity();
}

void ConfigPageUI::Exit_Configuration() {
    // While the application quits, other scene objects may already be going away, so nothing is
    // restored.
    if (UIPageManager::Instance && UIPageManager::Instance->ApplicationQuitting) return;
    if (auto* camera = view_camera()) camera->background = daylight_sky;
    if (RobotManager::Instance)
        for (RobotComponent* part : RobotManager::Instance->Ports)
            if (part) {
                part->ClearPreferredSettings();
                part->HideInfo();
            }
    if (Configuration_Map) Configuration_Map->object().set_active(false);
    if (console) console->SetActive(false);
    // With no selection OnClick_EditPort returns at once, until another part is clicked.
    currentlySelectedPart = nullptr;
    if (partName) partName->set_text("");
    if (configEditor) configEditor->set_active(false);
}

void ConfigPageUI::OnClick_SelectPart(RobotComponent& part) {
    currentlySelectedPart = &part;
    if (partName) partName->set_text(part.object().name());
    if (configEditor) configEditor->set_active(true);
    if (!assignedPort || !RobotManager::Instance) return;
    const auto ports = RobotManager::Instance->GetAvailablePorts(part.Type);
    assignedPort->clear_options();
    assignedPort->add_options(ports);
    // A port chosen earlier but not yet accepted wins over the one in use: with Port "3" and
    // PreferredPort "5" the dropdown shows "5".
    const std::string& shown = part.PreferredPort.empty() ? part.Port : part.PreferredPort;
    // Set without notifying, so that merely selecting a part does not count as an edit. If no
    // option matches, the index is not set here.
    for (std::size_t i = 0; i < ports.size(); ++i)
        if (ports[i] == shown) assignedPort->set_value_without_notify(static_cast<int>(i));
    // The options are new even where the index stays the same, so the shown text is refreshed
    // explicitly.
    assignedPort->refresh_shown_value();
}

void ConfigPageUI::OnClick_EditPort() {
    if (!currentlySelectedPart || !assignedPort) return;
    const auto& options = assignedPort->options();
    const int chosen = assignedPort->value();
    // Guards both ends: a negative value, and an index past the list, which also covers an empty
    // list.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= options.size()) return;
    RobotComponent& part = *currentlySelectedPart;
    // Port itself stays as it is until the changes are accepted; the label on the robot already
    // shows the preference.
    part.PreferredPort = options[static_cast<std::size_t>(chosen)].text;
    if (part.portTextMesh)
        if (auto* label = part.portTextMesh->get_component<engine::world::TextMesh>()) label->text = part.PreferredPort;
    CheckConfigValidity();
}

void ConfigPageUI::OnClick_AcceptChanges() {
    auto* robots = RobotManager::Instance;
    // A shared port ends the call here: the page stays open and the console names the clash.
    if (!robots || !CheckConfigValidity()) return;
    // Built apart from the array being read: two parts that swap slots 2 and 5 would overwrite
    // each other if moved in place.
    std::array<RobotComponent*, 16> ports{};
    for (RobotComponent* part : robots->Ports) {
        if (!part) continue;
        if (!part->PreferredPort.empty()) part->Port = part->PreferredPort;
        // Port is updated first, so the slot is asked for after the new port is in place. The
        // range test keeps the index inside the 16 entries.
        if (const int slot = part->port_slot(); slot >= 0 && slot < 16) ports[static_cast<std::size_t>(slot)] = part;
    }
    robots->Ports = ports;
    // The player page's start places the parts' blocks on the port panel again, which writes the script anew.
    if (UIPageManager::Instance) UIPageManager::Instance->ChangeSimulatorPage(UIPage::PLAYER);
}

void ConfigPageUI::OnClick_DeclineChanges() {
    if (UIPageManager::Instance) UIPageManager::Instance->ChangeSimulatorPage(UIPage::PLAYER);
}

// One console line per port that two parts would share, the parts in the order of their slots.
bool ConfigPageUI::CheckConfigValidity() {
    // With no robot manager there are no parts to clash, so the layout counts as valid.
    if (!RobotManager::Instance) return true;
    // A vector rather than a map keeps the ports in the order they are first met. With A on "3", B
    // on "5" and C on "3" it holds 3: A, C and 5: B, which gives one line, for A,C on 3, and the
    // result false.
    std::vector<std::pair<std::string, std::vector<std::string>>> on_port;
    for (RobotComponent* part : RobotManager::Instance->Ports) {
        if (!part) continue;
        const std::string& port = part->PreferredPort.empty() ? part->Port : part->PreferredPort;
        // Looks for a group already begun for this port. Within a group a name is entered once, so
        // a part met twice under the same name does not clash with itself.
        auto it = std::find_if(on_port.begin(), on_port.end(), [&](const auto& e) { return e.first == port; });
        if (it == on_port.end()) on_port.push_back({port, {part->object().name()}});
        else if (std::find(it->second.begin(), it->second.end(), part->object().name()) == it->second.end())
            it->second.push_back(part->object().name());
    }
    // Cleared on each check, so lines about clashes since resolved do not linger.
    if (console) console->ClearText();
    bool valid = true;
    for (const auto& [port, names] : on_port) {
        if (names.size() < 2) continue;
        valid = false;
        std::string joined;
        // The comma goes before each name but the first, when joined is still empty.
        for (const auto& name : names) joined += (joined.empty() ? "" : ",") + name;
        if (console)
            console->AppendText(MessagingPageUI::ColouredText("cyan", joined) + " use same port " + MessagingPageUI::ColouredText("red", port) + ".");
    }
    if (console) console->SetActive(!valid);
    return valid;
}
