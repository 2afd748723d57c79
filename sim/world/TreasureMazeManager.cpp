/*
 * Swaps one wall for an exit on enable and undoes it on disable; short lists and empty references
 * are skipped.
 */
#include "TreasureMazeManager.h"

namespace {
// Counted from zero, so both lists need three entries.
constexpr std::size_t open_exit = 2;

void show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->set_active(on);
}
}  // namespace

void TreasureMazeManager::on_enable() {
    if (Outside_Walls.size() > open_exit) show(Outside_Walls[open_exit], false);
    if (Exit_Planes.size() > open_exit) show(Exit_Planes[open_exit], true);
}

void TreasureMazeManager::on_disable() {
    for (auto& wall : Outside_Walls) show(wall, true);
    for (auto& exit : Exit_Planes) show(exit, false);
}
