#pragma once
// The maps of the simulator and the one in use (none while the home page shows).
#include <string>
#include <vector>

#include "Map.h"

class MapManager : public engine::Component {
public:
    static MapManager* Instance;

    std::vector<Map*> AllMaps;
    engine::Ref<Map> ActiveMap;

    Map* find(const std::string& name) const;
    // The names of the maps offered with that robot, in the order they are offered
    // (assets/maps/robot_maps.json); empty when the file names no maps for it.
    static std::vector<std::string> maps_of_robot(const std::string& robot);

    void on_startup() override;
    void on_destroy() override;
};
