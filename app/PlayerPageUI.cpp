/*
 * Runs the simulation page: it brings up the robot and map chosen on the home page and moves the
 * playback state between playing, paused and stopped. RobotManager holds that state, and the icons
 * here are set to follow it. OnClick_StopBtn is the common way back to the start position; the
 * home and configuration pages call it too, so it must cope with this page not being the one
 * shown.
 */
#include "app/PlayerPageUI.h"

#include "app/HomePageUI.h"
#include "app/UIPageManager.h"
#include "app/WindowShelf.h"
#include "app/shared/EventManager.h"
#include "engine/ui/Text.h"
#include "sim/world/CameraController.h"
#include "sim/world/IRSensorController.h"
#include "sim/world/MapManager.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/TouchSensorController.h"

PlayerPageUI* PlayerPageUI::Instance = nullptr;

namespace {
void show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->set_active(on);
}
}  // namespace

// Each part is reset on its own if present, so this also works with no map or robot active.
void reset_simulation() {
    if (CameraController::Instance) CameraController::Instance->Reset_Camera();
    if (MapManager::Instance && MapManager::Instance->ActiveMap) MapManager::Instance->ActiveMap->ResetObstacles();
    if (RobotManager::Instance && RobotManager::Instance->ActiveRobot) RobotManager::Instance->ActiveRobot->ResetRobot();
}

void PlayerPageUI::on_startup() {
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
}

void PlayerPageUI::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void PlayerPageUI::Start_SimulatorPlayer() {
    auto* robots = RobotManager::Instance;
    auto* maps = MapManager::Instance;
    if (!robots || !maps || !HomePageUI::Instance) return;
    // A return further down leaves playback INACTIVE, while a full start ends as STOPPED through
    // OnClick_StopBtn. Play treats the two alike.
    robots->playback = PlaybackState::INACTIVE;
    if (WindowShelf::Instance) WindowShelf::Instance->home_page_showing = false;
    if (CameraController::Instance && CameraController::Instance->VirtualCamera)
        CameraController::Instance->VirtualCamera->set_active(true);
    // Everything is hidden first, so that no map or robot of an earlier run stays beside the new
    // pair.
    for (Map* map : maps->AllMaps) map->object().set_active(false);
    for (Robot* robot : robots->AllRobots) robot->object().set_active(false);
    maps->ActiveMap = maps->find(HomePageUI::Instance->selectedMap);
    robots->ActiveRobot = nullptr;
    for (Robot* robot : robots->AllRobots)
        if (robot->object().name() == HomePageUI::Instance->selectedRobot) {
            robots->ActiveRobot = robot;
            break;
        }
    // A name that matches nothing ends the start here, with all maps and robots hidden.
    if (!maps->ActiveMap || !robots->ActiveRobot) return;
    // Showing the map lays out its obstacles anew.
    maps->ActiveMap->object().set_active(true);
    Robot& robot = *robots->ActiveRobot;
    // The start pose is handed over before the robot is shown and reset below.
    robot.map_position = maps->ActiveMap->RobotPosition;
    robot.map_rotation = maps->ActiveMap->RobotRotation;
    robot.object().set_active(true);
    robots->player_page_showing = true;
    robots->AutoConfig();
    OnClick_StopBtn();
    robot.ResetStates();
    // The eraser is offered on this one map, recognised by its object name.
    show(EraserButton, maps->ActiveMap->object().name() == "BrushMap");
}

void PlayerPageUI::Exit_SimulatorPlayer() {
    if (UIPageManager::Instance && UIPageManager::Instance->ApplicationQuitting) return;
    // Sets playback to STOPPED, so the change to INACTIVE has to follow it.
    OnProgramFinished_ResetUI();
    if (RobotManager::Instance) {
        RobotManager::Instance->playback = PlaybackState::INACTIVE;
        RobotManager::Instance->player_page_showing = false;
    }
}

void PlayerPageUI::OnClick_PlayPauseBtn() {
    auto* robots = RobotManager::Instance;
    if (!robots || !robots->ActiveRobot) return;
    // Read before the switch changes the state. From PLAYING it is true: the play and
    // configuration icons appear and the pause icon goes. From the other states it is false, and
    // the icons turn the other way round.
    const bool config_icon = robots->playback == PlaybackState::PLAYING;
    switch (robots->playback) {
        case PlaybackState::PLAYING:
            robots->playback = PlaybackState::PAUSED;
            // Pausing resets the robot's components but not its pose or the map, unlike a stop.
            robots->ActiveRobot->ResetComponents();
            break;
        case PlaybackState::PAUSED: robots->playback = PlaybackState::PLAYING; break;
        case PlaybackState::INACTIVE:
        case PlaybackState::STOPPED:
            // Clicks are reset only on a fresh start; resuming from PAUSED keeps them.
            robots->ActiveRobot->ResetClicks();
            robots->playback = PlaybackState::PLAYING;
            break;
    }
    if (UIPageManager::Instance) UIPageManager::Instance->ShowIcon(UIPage::CONFIG, config_icon);
    show(Play_Icon, config_icon);
    show(Pause_Icon, !config_icon);
}

void PlayerPageUI::OnProgramFinished_ResetUI() {
    if (RobotManager::Instance) RobotManager::Instance->playback = PlaybackState::STOPPED;
    // The configuration icon returns only if the player page is showing and no other page is
    // pending, because a stop also happens while other pages open.
    if (auto* pages = UIPageManager::Instance; pages && pages->lastPage == UIPage::PLAYER && pages->pendingPage == UIPage::PLAYER)
        pages->ShowIcon(UIPage::CONFIG, true);
    show(Play_Icon, true);
    show(Pause_Icon, false);
}

void PlayerPageUI::OnClick_StopBtn() {
    // Playback is marked as stopped before the scene is put back.
    OnProgramFinished_ResetUI();
    reset_simulation();
}

// A click on an IR or touch sensor senses it by hand until clicked again.
void PlayerPageUI::OnClick_TriggerPart(RobotComponent& part) {
    auto* ir = part.object().get_component<IRSensorController>();
    auto* touch = part.object().get_component<TouchSensorController>();
    if (!ir && !touch) return;
    // The flag lives on the part and is flipped once, then copied to whichever sensor it has.
    // Parts with neither sensor returned above and keep their flag.
    part.isManuallyTriggered = !part.isManuallyTriggered;
    if (ir) ir->Set_IsSensed(part.isManuallyTriggered);
    if (touch) touch->isTouched = part.isManuallyTriggered ? 1 : 0;
}

void PlayerPageUI::OnClick_EraserButton() { EventManager::Raise_OnEraserPressed(); }
