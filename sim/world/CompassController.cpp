/*
 * Copies the active robot's heading into isCompassValue each frame while the player page shows,
 * then turns the needle to match. With no active robot the last value stays.
 */
#include "CompassController.h"

#include <cmath>

#include "Heading.h"
#include "Robot.h"
#include "RobotManager.h"

void CompassController::Set_CompassValue() {
    const Robot* robot = RobotManager::Instance ? RobotManager::Instance->ActiveRobot.get() : nullptr;
    if (robot) isCompassValue = heading_of(robot->transform().local_rotation());
}

void CompassController::on_frame() {
    const RobotManager* manager = RobotManager::Instance;
    if (!manager || !RobotManager::player_page_showing()) return;
    Set_CompassValue();
    if (!compassVisual) return;
    compassVisual->set_active(manager->visual_feedback);
    // The needle turns against the heading, in whole degrees: a heading of 90.7 gives an angle of
    // -90.
    if (manager->visual_feedback)
        compassVisual->transform().set_local_rotation(engine::Quat::euler({-std::trunc(static_cast<float>(isCompassValue)), 0, 0}));
}
