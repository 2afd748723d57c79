/*
 * Keeps the shared list of maps, finds a map by its object's name, and reads from disk which maps
 * go with which robot.
 */
#include "MapManager.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

MapManager* MapManager::Instance = nullptr;

void MapManager::on_startup() {
    // A second manager removes its own object and leaves Instance with the first.
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
}

void MapManager::on_destroy() {
    // A duplicate on its way out must not clear the first manager's Instance.
    if (Instance == this) Instance = nullptr;
}

Map* MapManager::find(const std::string& name) const {
    for (Map* map : AllMaps)
        if (map->object().name() == name) return map;
    return nullptr;
}

std::map<std::string, std::vector<std::string>> MapManager::maps_of_robots() {
    const auto file = engine::Paths::streaming_assets() / "maps" / "robot_maps.json";
    std::ifstream in(file);
    // A file that cannot be opened fails here too: parsing its empty stream throws, so it is
    // logged and yields an empty map.
    try {
        return nlohmann::json::parse(in).get<std::map<std::string, std::vector<std::string>>>();
    } catch (const nlohmann::json::exception& e) {
        engine::Log::error(file.string() + ": " + e.what());
    }
    return {};
}
