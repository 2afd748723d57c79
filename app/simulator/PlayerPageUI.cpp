/*
 * Puts the chosen robot on the chosen map when the page is enabled, passes button presses on to
 * SimulationManager, and resets the run when the page is disabled. The playback state, timer text,
 * message and compass rotation live in SimulationManager; on_frame compares the widgets with them
 * and rewrites those that differ. The choice itself is read from the home page by name, so the
 * object names of maps and robots have to match the names selected there.
 */
#include "app/simulator/PlayerPageUI.h"

#include "app/simulator/HomePageUI.h"
#include "app/simulator/HowToManager.h"
#include "app/simulator/LiveFeedbackManager.h"
#include "app/simulator/UIPageManager.h"
#include "app/simulator/WindowShelf.h"
#include "foundation/state/EventManager.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "files/ProgramFileIO.h"
#include "sim/world/CameraController.h"
#include "sim/world/IRSensorController.h"
#include "sim/world/OutlineMeshShader.h"
#include "sim/world/MapManager.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/SimulationManager.h"
#include "sim/world/TouchSensorController.h"

PlayerPageUI* PlayerPageUI::Instance = nullptr;

namespace {
// Does nothing for an unset reference or when the state already matches, so it can be called
// repeatedly without switching the object again.
void show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}
void show_waiting(bool on) {
    if (Inventory::Instance && Inventory::Instance->Waiting_Panel) Inventory::Instance->Waiting_Panel->set_active(on);
}
// Without a simulation manager the page counts as not playing, so show_playback offers the play
// icon.
PlaybackState playback() { return SimulationManager::Instance ? SimulationManager::Instance->playbackState : PlaybackState::INACTIVE; }
}  // namespace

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

// Runs on each enabling of the page. The old scene is hidden first, then the example program is
// loaded if asked for, then the map and the robot are shown. When either is not found the method
// leaves early with all maps and robots hidden.
void PlayerPageUI::Start_SimulatorPlayer() {
    auto* robots = RobotManager::Instance;
    auto* maps = MapManager::Instance;
    auto* simulation = SimulationManager::Instance;
    if (!robots || !maps || !simulation || !HomePageUI::Instance) return;
    simulation->playbackState = PlaybackState::INACTIVE;
    if (WindowShelf::Instance) WindowShelf::Instance->home_page_showing = false;
    if (CameraController::Instance && CameraController::Instance->VirtualCamera)
        CameraController::Instance->VirtualCamera->set_active(true);
    recordState = RecordState::IDLE;
    for (Map* map : maps->AllMaps) map->object().set_active(false);
    for (Robot* robot : robots->AllRobots) robot->object().set_active(false);
    // The home page is still shown here, so its example switch still holds the child's choice.
    if (HomePageUI::Instance->exampleProgram && HomePageUI::Instance->exampleProgram->is_on()) Open_Example_Program();
    maps->ActiveMap = maps->find(HomePageUI::Instance->selectedMap);
    // Cleared before the search, so a name that matches no robot leaves null for the check below
    // instead of the previous robot.
    robots->ActiveRobot = nullptr;
    for (Robot* robot : robots->AllRobots)
        if (robot->object().name() == HomePageUI::Instance->selectedRobot) {
            robots->ActiveRobot = robot;
            break;
        }
    if (!maps->ActiveMap || !robots->ActiveRobot) return;
    // Showing the map lays out its obstacles anew.
    maps->ActiveMap->object().set_active(true);
    Robot& robot = *robots->ActiveRobot;
    // The map's start pose is handed over before the robot is activated and before PlayerShown
    // resets the run.
    robot.map_position = maps->ActiveMap->RobotPosition;
    robot.map_rotation = maps->ActiveMap->RobotRotation;
    robot.object().set_active(true);
    // Places the robot's parts on the port panel, stops and resets the run.
    simulation->PlayerShown();
    show(EraserButton, maps->ActiveMap->object().name() == "BrushMap");
    show_playback();
    show_time_scale();
}

void PlayerPageUI::Open_Example_Program() {
    auto* files = File_Browser_Functions::Instance;
    if (!files || !HomePageUI::Instance) return;
    show_waiting(true);
    // The file is named after the pair: a robot named Rover on BrushMap gives Rover_BrushMap, read
    // from Rover_BrushMap.txt.
    const std::string name = HomePageUI::Instance->selectedRobot + "_" + HomePageUI::Instance->selectedMap;
    auto read = program_files::read_program_file(engine::Paths::streaming_assets() / "Orbisa_Programs" / (name + ".txt"));
    const auto* text = std::get_if<std::string>(&read);
    // A refused example says why itself; either way the child's program stays on the canvas and
    // the waiting panel does not stay up.
    if (text && files->Open_Orbisa_Programs(*text, name)) return;
    show_waiting(false);
    // With text present the file was read but not accepted, so the message for a missing example
    // would be wrong here.
    if (text) return;
    engine::Log::warning("No example program " + name);
    if (Panel_Animation::Instance)
        Panel_Animation::Instance->Set_Error_Message_Text(
            PhraseStore::instance().text("Sim_No_Example", "There is no example program for this robot on this map."));
}

void PlayerPageUI::Exit_SimulatorPlayer() {
    // While the application quits, the run, the overlay and the time scale are left as they are.
    if (UIPageManager::Instance && UIPageManager::Instance->ApplicationQuitting) return;
    OnProgramFinished_ResetUI();
    // The overlay's button makes the same call to switch it on and off, hence the check that it is
    // on.
    if (auto* feedback = LiveFeedbackManager::Instance; feedback && feedback->isTextFeedback) feedback->ShowTextFeedback();
    if (SimulationManager::Instance) SimulationManager::Instance->PlayerLeft();
    // The chosen speed belongs to this page: the editor runs at its own pace.
    engine::Time::set_time_scale(1);
}

void PlayerPageUI::OnClick_PlayPauseBtn() {
    if (!SimulationManager::Instance || !RobotManager::Instance || !RobotManager::Instance->ActiveRobot) return;
    SimulationManager::Instance->PlayPressed();
    // Read back after PlayPressed instead of assumed, since a run may fail to start and the icons
    // must follow the state that results.
    show_playback();
}

void PlayerPageUI::OnProgramFinished_ResetUI() {
    if (SimulationManager::Instance) SimulationManager::Instance->playbackState = PlaybackState::STOPPED;
    show_playback();
}

void PlayerPageUI::OnClick_StopBtn() {
    // The state is already STOPPED and the icons are updated by the time StopPressed runs.
    OnProgramFinished_ResetUI();
    if (SimulationManager::Instance) SimulationManager::Instance->StopPressed();
}

// The configuration page is reached only while no program plays.
void PlayerPageUI::show_playback() {
    // The configuration icon is touched only on the player page. Once another page is pending it
    // can still be hidden by a playing program but not shown again: with CONFIG pending and
    // nothing playing, the condition fails and the icon keeps its state.
    const bool playing = playback() == PlaybackState::PLAYING;
    if (auto* pages = UIPageManager::Instance;
        pages && pages->lastPage == UIPage::PLAYER && (pages->pendingPage == UIPage::PLAYER || playing))
        pages->ShowIcon(UIPage::CONFIG, !playing);
    show(Play_Icon, !playing);
    show(Pause_Icon, playing);
}

// A program that ends by itself leaves the page as stop does; texts change only when they differ.
void PlayerPageUI::on_frame() {
    auto* simulation = SimulationManager::Instance;
    if (!simulation) return;
    // The pause icon's own visibility records what was last shown, so no separate copy of the
    // previous playback state is needed.
    if (Pause_Icon && Pause_Icon->active_self() != (simulation->playbackState == PlaybackState::PLAYING)) show_playback();
    if (TimerView && TimerView->text() != simulation->timerText) TimerView->set_text(simulation->timerText);
    if (MessageView && MessageView->text() != simulation->message) {
        MessageView->set_text(simulation->message);
        // The box is the label's direct parent; an empty message hides it along with its text.
        if (engine::SceneObject* box = MessageView->object().parent()) box->set_active(!simulation->message.empty());
    }
    if (GlobalCompass) {
        const engine::Quat now = GlobalCompass->transform().local_rotation(), wanted = simulation->globalCompassRotation;
        if (now.x != wanted.x || now.y != wanted.y || now.z != wanted.z || now.w != wanted.w)
            GlobalCompass->transform().set_local_rotation(wanted);
    }
}

// A click on an IR or touch sensor senses it by hand until clicked again.
void PlayerPageUI::OnClick_TriggerPart(RobotComponent& part) {
    auto* ir = part.object().get_component<IRSensorController>();
    auto* touch = part.object().get_component<TouchSensorController>();
    // Parts with neither controller are ignored before the flag is touched.
    if (!ir && !touch) return;
    // The flag flips first and the rest follows it: the first click gives the clicked outline and
    // isTouched 1, the second removes the outline and sets isTouched to 0.
    part.isManuallyTriggered = !part.isManuallyTriggered;
    outline_of(part, part.isManuallyTriggered ? &OutlineMeshShader::Enable_ClickedOutline : &OutlineMeshShader::Disable_Outline);
    if (ir) ir->Set_IsSensed(part.isManuallyTriggered);
    if (touch) touch->isTouched = part.isManuallyTriggered ? 1 : 0;
}

void PlayerPageUI::OnClick_EraserButton() { EventManager::Raise_OnEraserPressed(); }

void PlayerPageUI::OnClick_ChangeTimeScale(float time) {
    engine::Time::set_time_scale(time);
    show_time_scale();
}

void PlayerPageUI::show_time_scale() {
    // The cast brings the engine's scale back to the type of the stored factors, so 0.5, 1 and 2
    // compare exactly. A scale that matches no button leaves them all in the other colour.
    for (auto& [factor, graphic] : TimeScaleButtons)
        if (graphic) graphic->set_color(factor == static_cast<float>(engine::Time::time_scale()) ? TimeScale_Chosen : TimeScale_Other);
}

void PlayerPageUI::OnClick_ShowLegendBtn() {
    if (HowToManager::Instance) HowToManager::Instance->ShowLegend();
}
