/*
 * Keeps the chosen robot and map by name and opens the player page once both are set. Choosing a
 * robot makes its list entry show its maps, and starting either changes the page or first raises
 * the replace prompt. Enabling the page also ends the previous session: the running robot is
 * stopped, and the active robot and map are cleared. The managers it talks to are reached through
 * their static instances, which are tested for null before use.
 */
#include "app/simulator/HomePageUI.h"

#include "app/simulator/PlayerPageUI.h"
#include "app/simulator/RobotUI.h"
#include "app/simulator/UIPageManager.h"
#include "app/simulator/WindowShelf.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/MainMenuLoader.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sim/world/CameraController.h"
#include "sim/world/MapManager.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotManager.h"
#include "editor/ProgramTree.h"

HomePageUI* HomePageUI::Instance = nullptr;

namespace {

engine::SceneObject* replace_prompt() { return Inventory::Instance ? Inventory::Instance->Replace_Program_Panel.get() : nullptr; }

// The simulator robot each command-line switch launches.
const char* robot_named_on_command_line() {
    if (!MainMenuLoader::instance) return nullptr;
    switch (MainMenuLoader::instance->_orbisaRobotType) {
        case OrbisaRobotType::QuilLan: return "Quillan";
        case OrbisaRobotType::Lifton: return "Lifton";
        case OrbisaRobotType::QuilLanWriter: return "QuillanWriter";
        case OrbisaRobotType::Null: break;
    }
    return nullptr;
}

}  // namespace

// A second page destroys its own object and leaves the first as Instance.
void HomePageUI::on_startup() {
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
}

void HomePageUI::on_destroy() {
    // A duplicate being destroyed must not clear the pointer to the page that stays.
    if (Instance == this) Instance = nullptr;
}

// Without board flags every robot is offered. A KALMO board needs the _isDorv flag as well, so
// DORV has to rule out _isKalmo, and _blue_DORV decides between DORV and QVT_DORV: with _isDorv
// and _blue_DORV set and _isKalmo clear, only QVT_DORV of those three is offered.
bool HomePageUI::offered(const Robot& robot) {
    const BoardFlags* f = BoardFlags::Current;
    if (!f) return true;
    switch (robot.robotDevice) {
        case RobotDevice::KALMO: return f->_isKalmo && f->_isDorv;
        case RobotDevice::DORV: return f->_isDorv && !f->_isKalmo && !f->_blue_DORV;
        case RobotDevice::VEKA: return f->_isVeka;
        case RobotDevice::SARVENTO: return f->_isSarvento;
        case RobotDevice::QUILLAN: return f->_isQuillan;
        case RobotDevice::QVT_DORV: return f->_isDorv && f->_blue_DORV;
    }
    return false;
}

void HomePageUI::Populate_RobotList() {
    if (!robotList || !RobotManager::Instance) return;
    // Entries are matched by the robot object's name, and a robot without an entry is passed over.
    for (Robot* robot : RobotManager::Instance->AllRobots)
        if (engine::SceneObject* entry = robotList->find_child(robot->object().name())) entry->set_active(offered(*robot));
}

void HomePageUI::on_first_frame() {
    // This must run before the lookup below, since it sets the active state that decides whether
    // the named robot may be chosen.
    Populate_RobotList();
    const char* robot = robot_named_on_command_line();
    if (!robot || !robotList) return;
    if (engine::SceneObject* entry = robotList->find_child(robot); entry && entry->active_self()) Select_Robot(robot);
}

void HomePageUI::on_disable() {
    // Leaving the page drops an open question, so it is not still up on return, when it would
    // block the start.
    if (engine::SceneObject* prompt = replace_prompt()) prompt->set_active(false);
}

void HomePageUI::on_enable() {
    if (WindowShelf::Instance) WindowShelf::Instance->home_page_showing = true;
    if (CameraController::Instance && CameraController::Instance->VirtualCamera)
        CameraController::Instance->VirtualCamera->set_active(false);
    if (RobotManager::Instance) {
        // Stop is called while ActiveRobot is still set; the next line clears it.
        if (RobotManager::Instance->ActiveRobot && PlayerPageUI::Instance) PlayerPageUI::Instance->OnClick_StopBtn();
        RobotManager::Instance->ActiveRobot = nullptr;
    }
    if (MapManager::Instance) MapManager::Instance->ActiveMap = nullptr;
    if (mapList) mapList->set_active(false);
}

// The plain name is stored because entries are found by it; only the label gets the translated
// phrase.
void HomePageUI::Select_Robot(const std::string& name) {
    selectedRobot = name;
    if (selectedRobotLabel) selectedRobotLabel->set_text(PhraseStore::instance().text(Robot_Phrase(name), name));
    // A robot offers its maps; the first is chosen until the user picks another.
    engine::SceneObject* entry = robotList ? robotList->find_child(name) : nullptr;
    if (auto* robot = entry ? entry->get_component<RobotUI>() : nullptr) robot->Enable_MyMaps();
}

void HomePageUI::Disable_Maps() {
    if (!mapList) return;
    for (engine::SceneObject* entry : mapList->children()) entry->set_active(false);
    // The choice is cleared along with the entries, so the start button does nothing until a map
    // is selected again.
    selectedMap.clear();
    if (selectedMapLabel) selectedMapLabel->set_text("");
}

void HomePageUI::Select_Map(const std::string& name) {
    selectedMap = name;
    if (selectedMapLabel) selectedMapLabel->set_text(PhraseStore::instance().text(Map_Phrase(name), name));
}

void HomePageUI::OnClick_StartSimulation() {
    if (selectedRobot.empty() || selectedMap.empty() || !UIPageManager::Instance) return;
    engine::SceneObject* prompt = replace_prompt();
    // While the question is up only its answers lead on: start again must not replace the program.
    if (prompt && prompt->active_self()) return;
    // The prompt comes up only if the example would meet connected blocks; with the switch off, no
    // such blocks or no prompt panel, the page changes at once.
    if (exampleProgram && exampleProgram->is_on() && prompt && Functions::Instance && ProgramTree::Any_Blocks_Connected()) {
        prompt->set_active(true);
        return;
    }
    UIPageManager::Instance->ChangeSimulatorPage(UIPage::PLAYER);
}

void HomePageUI::OnClick_KeepProgram() {
    if (engine::SceneObject* prompt = replace_prompt()) prompt->set_active(false);
}
