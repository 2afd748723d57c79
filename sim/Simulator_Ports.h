#pragma once
// Builds the editor's port panel into a column of the screen: one slot set per board (slots named
// "port" + label, each with its reading widget and IR threshold slider), the palette homes with a
// block of every component kind, their templates and the pool, and the components that turn the
// panel into the port configuration. While it is there, the port filter hangs on the Port list
// of each block panel made (PortListFilter). The robot edition's panel has the robot's two
// connectors and only the kinds the robot takes, and no live tools of the boards.
namespace engine {
class SceneObject;
}
class Panel_Animation;
class Inventory;
class Functions;

void build_simulator_ports(engine::SceneObject& column, Panel_Animation& panels, Inventory& registry, Functions& state,
                           bool quillan);
