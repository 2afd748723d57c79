/*
 * Offers the robots of the current board edition and holds the names of the chosen robot and map.
 * Opening the page stops a running simulation and clears the active robot and map. Starting only
 * switches to the player page, which looks both names up again.
 */
#include "app/HomePageUI.h"

#include "app/PlayerPageUI.h"
#include "app/UIPageManager.h"
#include "app/WindowShelf.h"
#include "app/shared/BoardFlags.h"
#include "engine/ui/Text.h"
#include "sim/world/CameraController.h"
#include "sim/world/MapManager.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotManager.h"

HomePageUI* HomePageUI::Instance = nullptr;

void HomePageUI::on_startup() {
    if (Instance && Instance != this) {
        // A later copy destroys its own object and leaves the registered page alone.
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
}

void HomePageUI::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

bool HomePageUI::offered(const Robot& robot) {
    const BoardFlags* f = BoardFlags::Current;
    // Without edition flags no robot is held back.
    if (!f) return true;
    switch (robot.robotDevice) {
        // The flags overlap, so the cases test combinations: _isDorv with _blue_DORV offers
        // QVT_DORV but not DORV, and _isDorv with _isKalmo offers KALMO but not DORV.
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
    // Entries are matched by object name, so a list entry must be named like its robot; a robot
    // without an entry is skipped.
    for (Robot* robot : RobotManager::Instance->AllRobots)
        if (engine::SceneObject* entry = robotList->find_child(robot->object().name())) entry->set_active(offered(*robot));
}

void HomePageUI::on_enable() {
    if (WindowShelf::Instance) WindowShelf::Instance->home_page_showing = true;
    if (CameraController::Instance && CameraController::Instance->VirtualCamera)
        CameraController::Instance->VirtualCamera->set_active(false);
    if (RobotManager::Instance) {
        // The stop resets the robot and map through the Active pointers, so it must come before
        // both are cleared.
        if (RobotManager::Instance->ActiveRobot && PlayerPageUI::Instance) PlayerPageUI::Instance->OnClick_StopBtn();
        RobotManager::Instance->ActiveRobot = nullptr;
    }
    if (MapManager::Instance) MapManager::Instance->ActiveMap = nullptr;
    if (mapList) mapList->set_active(false);
}

void HomePageUI::Select_Robot(const std::string& name) {
    selectedRobot = name;
    if (selectedRobotLabel) selectedRobotLabel->set_text(name);
    // A robot offers its maps; the first is chosen until the user picks another.
    if (mapList) mapList->set_active(true);
    // Goes through Select_Map so that the name and its label change together. With an empty list
    // the earlier map name stays.
    if (mapList && mapList->child_count() > 0) Select_Map(mapList->child(0).name());
}

void HomePageUI::Select_Map(const std::string& name) {
    selectedMap = name;
    if (selectedMapLabel) selectedMapLabel->set_text(name);
}

void HomePageUI::OnClick_StartSimulation() {
    // Both names are needed, since the player page finds the robot and map by them.
    if (selectedRobot.empty() || selectedMap.empty() || !UIPageManager::Instance) return;
    UIPageManager::Instance->ChangeSimulatorPage(UIPage::PLAYER);
}
