#pragma once
// What a developer build adds to the editor scene, and only a developer build: the log console
// (ten presses of the back-quote key), the link's test keys, the reachability monitor, the serial
// port probe, the cloud compile's upload test, and in the console's window the typed shell command, the elevated script and the
// local-network sweep, each started by the developer's own hand.
namespace engine {
class SceneObject;
}
class Functions;

void build_developer_tools(Functions& state);
