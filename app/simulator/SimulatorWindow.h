#pragma once
// The simulator of the editor scene: the 3D world (every map, every robot, the orbit camera, the
// sun) and its window hanging from the top edge, with the home, player and configuration pages
// and the message console.
namespace engine {
class SceneObject;
}

void build_simulator_window();
