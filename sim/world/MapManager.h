#pragma once
// The maps of the simulator and the one in use (none while the home page shows).
#include <map>
#include <string>
#include <vector>

#include "Map.h"

class MapManager : public engine::Component {
public:
    static MapManager* Instance;

    std::vector<Map*> AllMaps;
    engine::Ref<Map> ActiveMap;

    Map* find(const std::string& name) const;
    // For each robot the file names, the names of the maps offered with it, in the order they are
    // offered (assets/maps/robot_maps.json); empty when the file cannot be read.
    static std::map<std::string, std::vector<std::string>> maps_of_robots();

    void on_startup() override;
    void on_destroy() override;
};
