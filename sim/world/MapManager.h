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

    void on_startup() override;
    void on_destroy() override;
};
