#include "app/ConfigPageUI.h"

#include <map>

#include "app/MessagingPageUI.h"
#include "app/PlayerPageUI.h"
#include "app/shared/PhraseStore.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "sim/world/CameraController.h"
#include "sim/world/MapManager.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"

ConfigPageUI* ConfigPageUI::Instance = nullptr;

namespace {
const engine::Color daylight_sky = engine::Color::rgba8(196, 222, 240);

engine::world::Camera* view_camera() {
    auto* c = CameraController::Instance;
    return c && c->VirtualCamera ? c->VirtualCamera->get_component<engine::world::Camera>() : nullptr;
}
}  // namespace

void ConfigPageUI::on_startup() {
    if (!Instance) Instance = this;
}

void ConfigPageUI::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void ConfigPageUI::Start_Configuration() {
    auto* maps = MapManager::Instance;
    auto* robots = RobotManager::Instance;
    if (!maps || !robots || !Configuration_Map || !robots->ActiveRobot) return;
    if (maps->ActiveMap) maps->ActiveMap->object().set_active(false);
    maps->ActiveMap = Configuration_Map.get();
    Configuration_Map->object().set_active(true);
    Robot& robot = *robots->ActiveRobot;
    robot.map_position = Configuration_Map->RobotPosition;
    robot.map_rotation = Configuration_Map->RobotRotation;
    if (PlayerPageUI::Instance) PlayerPageUI::Instance->OnClick_StopBtn();
    robot.ResetStates();
    if (auto* camera = view_camera()) camera->background = engine::Color::black();
    for (RobotComponent* part : robots->Ports)
        if (part) part->DisplayInfo(false);
    CheckConfigValidity();
}

void ConfigPageUI::Exit_Configuration() {
    if (auto* camera = view_camera()) camera->background = daylight_sky;
    if (RobotManager::Instance)
        for (RobotComponent* part : RobotManager::Instance->Ports)
            if (part) part->HideInfo();
    if (Configuration_Map) Configuration_Map->object().set_active(false);
    currentlySelectedPart = nullptr;
    if (partName) partName->set_text("");
}

void ConfigPageUI::OnClick_SelectPart(RobotComponent& part) {
    currentlySelectedPart = &part;
    if (partName) partName->set_text(part.object().name() + (part.Port.empty() ? "" : "  (" + part.Port + ")"));
}

bool ConfigPageUI::CheckConfigValidity() {
    if (!RobotManager::Instance || !RobotManager::Instance->ActiveRobot) return true;
    std::map<std::string, std::vector<std::string>> on_port;
    for (RobotComponent* part : RobotManager::Instance->ActiveRobot->Parts) {
        const std::string& port = part->PreferredPort.empty() ? part->Port : part->PreferredPort;
        if (!port.empty()) on_port[port].push_back(part->object().name());
    }
    if (console) console->ClearText();
    bool valid = true;
    for (const auto& [port, parts] : on_port) {
        if (parts.size() < 2) continue;
        valid = false;
        if (!console) continue;
        std::string names;
        for (const auto& name : parts) names += (names.empty() ? "" : ", ") + name;
        console->AppendText(MessagingPageUI::ColouredText("red", PhraseStore::instance().text("Port shared", "Port shared") + " " + port) + ": " + names);
    }
    if (console) console->SetActive(!valid);
    return valid;
}
