#include "MapManager.h"

MapManager* MapManager::Instance = nullptr;

void MapManager::on_startup() {
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
}

void MapManager::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

Map* MapManager::find(const std::string& name) const {
    for (Map* map : AllMaps)
        if (map->object().name() == name) return map;
    return nullptr;
}
