/*
 * Runs the configuration page, where the active robot's parts are given other ports and its IR
 * sensors other ranges. Start_Configuration switches to the configuration map, darkens the world
 * and opens the spotlight; selecting a part then fills the editor. Edits wait in PreferredPort and
 * PreferredIR_Threshold until OnClick_AcceptChanges copies them into the real values, and
 * Exit_Configuration clears what is still pending. Port clashes are checked at the start, after
 * each port edit and before accepting, which they block.
 */
#include "app/simulator/ConfigPageUI.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "app/simulator/MessagingPageUI.h"
#include "app/simulator/PlayerPageUI.h"
#include "app/simulator/UIPageManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/TextMesh.h"
#include "sim/Simulator_Buttons.h"
#include "sim/world/CameraController.h"
#include "sim/world/IRSensorController.h"
#include "sim/world/OutlineMeshShader.h"
#include "sim/world/MapManager.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/SimulationManager.h"

ConfigPageUI* ConfigPageUI::Instance = nullptr;

namespace {

engine::world::Camera* view_camera() {
    auto* c = CameraController::Instance;
    return c && c->VirtualCamera ? c->VirtualCamera->get_component<engine::world::Camera>() : nullptr;
}

engine::world::Light* sun() {
    auto* simulation = SimulationManager::Instance;
    return simulation && simulation->DirectionalLight ? simulation->DirectionalLight->get_component<engine::world::Light>() : nullptr;
}

void show_on(engine::SceneObject* label_object, const std::string& text) {
    if (auto* label = label_object ? label_object->get_component<engine::world::TextMesh>() : nullptr) label->text = text;
}

float smooth_step(float from, float to, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    return from + (to - from) * t * t * (3 - 2 * t);
}

// The number the whole text spells, "." as its decimal point; none for anything else.
std::optional<float> number_in(const std::string& typed) {
    // Blanks are trimmed by hand because from_chars does not skip them.
    const auto first = typed.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = typed.find_last_not_of(" \t");
    const char* begin = typed.data() + first;
    const char* end = typed.data() + last + 1;
    float value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text must be used up, so "0.5m" is refused rather than read as 0.5. from_chars
    // accepts "nan", hence the separate test; "inf" passes and is left to the caller's clamp.
    if (error != std::errc() || stop != end || std::isnan(value)) return std::nullopt;
    return value;
}

// The IR sensors of the active robot, those on no port (the robot's own) too.
std::vector<IRSensorController*> ir_sensors() {
    std::vector<IRSensorController*> sensors;
    if (auto* robots = RobotManager::Instance; robots && robots->ActiveRobot)
        for (RobotComponent* part : robots->ActiveRobot->Parts)
            if (auto* ir = part->get_component<IRSensorController>()) sensors.push_back(ir);
    return sensors;
}

}  // namespace

void ConfigPageUI::on_startup() {
    // The first component to start keeps the role; a later one does not replace it.
    if (!Instance) Instance = this;
}

void ConfigPageUI::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

// Text that is no number gives "0.5", and numbers are held between 0.1 and 1: "3" gives "1", "0"
// gives "0.1" and "0,4" gives "0.5".
std::string ConfigPageUI::ClampedIRRange(const std::string& typed) {
    const std::optional<float> number = number_in(typed);
    if (!number) return "0.5";
    const float range = std::clamp(*number, 0.1f, 1.0f);
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, range);
    return error == std::errc() ? std::string(text, end) : "0.5";
}

void ConfigPageUI::darken_world() {
    // The lighting is saved only when not yet darkened. A second start without an exit would
    // otherwise save the black values, and restore_world would bring those back.
    if (!darkened_) {
        if (ambientLight) {
            saved_.ambient_intensity = ambientLight->intensity;
            saved_.ambient_colour = ambientLight->color;
        }
        if (auto* light = sun()) saved_.sun_intensity = light->intensity;
        if (auto* camera = view_camera()) saved_.sky = camera->background;
        darkened_ = true;
    }
    if (ambientLight) {
        ambientLight->intensity = 0;
        ambientLight->color = engine::Color::black();
    }
    if (auto* light = sun()) light->intensity = 0;
    if (auto* camera = view_camera()) camera->background = engine::Color::black();
}

void ConfigPageUI::restore_world() {
    // Leaving without having darkened the world must change nothing, since saved_ then holds no
    // lighting taken from it.
    if (!darkened_) return;
    darkened_ = false;
    if (ambientLight) {
        ambientLight->intensity = saved_.ambient_intensity;
        ambientLight->color = saved_.ambient_colour;
    }
    if (auto* light = sun()) light->intensity = saved_.sun_intensity;
    if (auto* camera = view_camera()) camera->background = saved_.sky;
}

// Once a frame the cone widens, easing in and out, until it is fully open; it stays so while the
// page shows.
engine::Routine ConfigPageUI::open_spotlight() {
    while (spotlight) {
        // A duration of zero or less counts as finished, which avoids the division and opens the
        // cone in one step.
        const float fraction = turnOnDuration > 0 ? static_cast<float>((engine::Time::time() - spotlightStartTime) / turnOnDuration) : 1;
        spotlight->spot_angle = smooth_step(minIntensity, maxIntensity, fraction);
        if (fraction >= 1) co_return;
        co_await engine::next_frame();
    }
}

// Needs both managers, a configuration map and an active robot; if one is missing it returns
// before changing anything.
void ConfigPageUI::Start_Configuration() {
    auto* maps = MapManager::Instance;
    auto* robots = RobotManager::Instance;
    if (!maps || !robots || !Configuration_Map || !robots->ActiveRobot) return;
    // The former map is hidden before ActiveMap is overwritten, while it can still be reached
    // through it.
    if (maps->ActiveMap) maps->ActiveMap->object().set_active(false);
    maps->ActiveMap = Configuration_Map.get();
    Configuration_Map->object().set_active(true);
    Robot& robot = *robots->ActiveRobot;
    // The robot's place on the new map is set before the stop and the reset, so both already find
    // it there.
    robot.map_position = Configuration_Map->RobotPosition;
    robot.map_rotation = Configuration_Map->RobotRotation;
    if (PlayerPageUI::Instance) PlayerPageUI::Instance->OnClick_StopBtn();
    robot.ResetStates();
    darken_world();
    for (RobotComponent* part : robots->Ports)
        if (part) {
            outline_of(*part, &OutlineMeshShader::Enable_DefaultOutline);
            part->DisplayInfo(false);
        }
    // Reports clashes the robot already has and clears console lines left from an earlier visit.
    CheckConfigValidity();
    spotlightStartTime = engine::Time::time();
    if (spotlight) {
        spotlight->spot_angle = minIntensity;
        start_routine(open_spotlight());
    }
}

void ConfigPageUI::Exit_Configuration() {
    // During shutdown the other objects may already be gone, so none of them is touched.
    if (UIPageManager::Instance && UIPageManager::Instance->ApplicationQuitting) return;
    restore_world();
    if (RobotManager::Instance)
        for (RobotComponent* part : RobotManager::Instance->Ports)
            if (part) {
                outline_of(*part, &OutlineMeshShader::Disable_Outline);
                // Pending ports are dropped here, not in the decline handler. After an accept the
                // real ports already hold the new values, so nothing is lost.
                part->ClearPreferredSettings();
                part->HideInfo();
            }
    // A range typed for a sensor on no port is dropped as well.
    for (IRSensorController* ir : ir_sensors()) ir->PreferredIR_Threshold.clear();
    if (Configuration_Map) Configuration_Map->object().set_active(false);
    if (console) console->SetActive(false);
    // Forgetting the selection keeps the next visit from resetting the outline of a part chosen in
    // this one.
    currentlySelectedPart = nullptr;
    if (partName) partName->set_text("");
    if (configEditor) configEditor->set_active(false);
}

void ConfigPageUI::OnClick_SelectPart(RobotComponent& part) {
    // The old outline is reset before the new one is set, so selecting the same part twice still
    // leaves it with the clicked outline.
    if (currentlySelectedPart) outline_of(*currentlySelectedPart, &OutlineMeshShader::Enable_DefaultOutline);
    outline_of(part, &OutlineMeshShader::Enable_ClickedOutline);
    currentlySelectedPart = &part;
    if (partName) partName->set_text(part.object().name());
    if (configEditor) configEditor->set_active(true);
    auto* ir = part.get_component<IRSensorController>();
    if (IRRangeEdit) IRRangeEdit->set_active(ir != nullptr);
    if (ir && partIRRange) {
        char accepted[32];
        const auto [end, error] = std::to_chars(accepted, accepted + sizeof accepted, ir->IR_Threshold);
        // A pending range is shown in preference to the accepted one, so coming back to a sensor
        // shows what was last entered for it.
        partIRRange->set_text_without_notify(!ir->PreferredIR_Threshold.empty() ? ir->PreferredIR_Threshold
                                             : error == std::errc()             ? std::string(accepted, end)
                                                                                : std::string());
    }
    if (!assignedPort || !RobotManager::Instance) return;
    const auto ports = RobotManager::Instance->GetAvailablePorts(part.Type);
    assignedPort->clear_options();
    assignedPort->add_options(ports);
    // The pending port comes before the real one. It is selected without notification, because
    // OnClick_EditPort would otherwise run and turn a mere selection into an edit.
    const std::string& shown = part.PreferredPort.empty() ? part.Port : part.PreferredPort;
    for (std::size_t i = 0; i < ports.size(); ++i)
        if (ports[i] == shown) assignedPort->set_value_without_notify(static_cast<int>(i));
    assignedPort->refresh_shown_value();
}

void ConfigPageUI::OnClick_EditPort() {
    if (!currentlySelectedPart || !assignedPort) return;
    const auto& options = assignedPort->options();
    const int chosen = assignedPort->value();
    // An empty list or a value outside it leaves the part's port as it was.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= options.size()) return;
    RobotComponent& part = *currentlySelectedPart;
    // Only the pending port and the text shown on the part change. A clash is allowed for now, so
    // that two parts can be swapped one after the other.
    part.PreferredPort = options[static_cast<std::size_t>(chosen)].text;
    show_on(part.portTextMesh.get(), part.PreferredPort);
    CheckConfigValidity();
}

void ConfigPageUI::OnClick_EditIRRange() {
    if (!currentlySelectedPart || !partIRRange) return;
    auto* ir = currentlySelectedPart->get_component<IRSensorController>();
    if (!ir) return;
    const std::string range = ClampedIRRange(partIRRange->text());
    // The field is rewritten with what is really stored: typing 3 leaves 1 in it.
    partIRRange->set_text_without_notify(range);
    // The sensor's ray shows the pending range at once; it senses with it once accepted.
    ir->PreferredIR_Threshold = range;
    show_on(ir->IRThresholdTextMesh.get(), range);
}

void ConfigPageUI::OnClick_AcceptChanges() {
    auto* robots = RobotManager::Instance;
    // With a clash nothing is changed and no page change is requested; the check has just listed
    // the clashing parts in the console.
    if (!robots || !CheckConfigValidity()) return;
    // The ranges as block thresholds (0 to 100) for the port panel, by port.
    std::vector<std::pair<std::string, int>> thresholds;
    // Ranges are gathered in a local list because Exit_Configuration clears the pending texts,
    // while the port panel is updated only after the page change.
    for (IRSensorController* ir : ir_sensors()) {
        if (ir->PreferredIR_Threshold.empty()) continue;
        if (const auto range = number_in(ir->PreferredIR_Threshold)) ir->IR_Threshold = *range;
        // Sensors outside Ports take their new range but are not reported to the panel. The others
        // are listed under the port they are about to have, with 0.35 becoming 35.
        auto* part = ir->get_component<RobotComponent>();
        if (part && std::find(robots->Ports.begin(), robots->Ports.end(), part) != robots->Ports.end())
            thresholds.emplace_back(part->PreferredPort.empty() ? part->Port : part->PreferredPort,
                                    static_cast<int>(std::lround(ir->IR_Threshold * 100)));
    }
    // The slots are refilled in a fresh array. Writing into Ports during the loop could overwrite
    // a part not yet visited, as when two parts swap ports. Parts whose slot is outside 0 to 15
    // are not entered.
    std::array<RobotComponent*, 16> ports{};
    for (RobotComponent* part : robots->Ports) {
        if (!part) continue;
        if (!part->PreferredPort.empty()) part->Port = part->PreferredPort;
        if (const int slot = part->port_slot(); slot >= 0 && slot < 16) ports[static_cast<std::size_t>(slot)] = part;
    }
    robots->Ports = ports;
    // The player page's start places the parts' blocks on the port panel again, which writes the script anew.
    if (UIPageManager::Instance) UIPageManager::Instance->ChangeSimulatorPage(UIPage::PLAYER);
    // A new range reaches the port's IR block as a move of its slider would, and so the script.
    if (auto* panel = Simulator_Buttons::Instance)
        for (const auto& [port, threshold] : thresholds) panel->Set_IR_Threshold(port, threshold);
}

// Changes no part itself; pending edits still stand here and are cleared by Exit_Configuration.
void ConfigPageUI::OnClick_DeclineChanges() {
    if (UIPageManager::Instance) UIPageManager::Instance->ChangeSimulatorPage(UIPage::PLAYER);
}

// One console line per port that two parts would share, the parts in the order of their slots.
bool ConfigPageUI::CheckConfigValidity() {
    if (!RobotManager::Instance) return true;
    // A list of pairs instead of a map keeps the ports in the order they are first met.
    std::vector<std::pair<std::string, std::vector<std::string>>> on_port;
    for (RobotComponent* part : RobotManager::Instance->Ports) {
        if (!part) continue;
        // Pending ports count as if accepted. With A on port 1 and B on port 2, moving A to 2
        // reports "A,B"; moving B to 1 then clears the clash.
        const std::string& port = part->PreferredPort.empty() ? part->Port : part->PreferredPort;
        auto it = std::find_if(on_port.begin(), on_port.end(), [&](const auto& e) { return e.first == port; });
        // A name is entered once per port, so a clash means at least two different names.
        if (it == on_port.end()) on_port.push_back({port, {part->object().name()}});
        else if (std::find(it->second.begin(), it->second.end(), part->object().name()) == it->second.end())
            it->second.push_back(part->object().name());
    }
    if (console) console->ClearText();
    bool valid = true;
    for (const auto& [port, names] : on_port) {
        if (names.size() < 2) continue;
        valid = false;
        std::string joined;
        for (const auto& name : names) joined += (joined.empty() ? "" : ",") + name;
        if (console)
            console->AppendText(MessagingPageUI::ColouredText("cyan", joined) + " use same port " + MessagingPageUI::ColouredText("red", port) + ".");
    }
    // The console shows only while there is a clash, so it disappears with the edit that resolves
    // the last one.
    if (console) console->SetActive(!valid);
    return valid;
}
