#pragma once
// Builds the simulator's configuration page over the 3D view: the part editor (port, IR range,
// accept and decline), the message console, and the spotlight over the robot on the configuration map.
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
namespace engine::world {
class Light;
}
class Map;
class UIPageManager;

// sky is the world's ambient light, dimmed while the page shows.
void build_config_page(engine::SceneObject& page, UIPageManager& pages, Map* configuration_map, engine::world::Light* sky,
                       engine::Vec2 view_size);
