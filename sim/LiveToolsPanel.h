#pragma once
// The port panel's live tools, behind a "Piano" button in the palette: a piano keyboard that plays
// on the connected controller's buzzer, the colour sensor's white balance, and the recording of
// the virtual Buzzer and Idle buttons into blocks.
namespace engine {
class SceneObject;
}
class Simulator_Buttons;

// Builds the opening button at the place given and the panel over the palette homes.
void build_live_tools(engine::SceneObject& column, engine::SceneObject& homes, Simulator_Buttons& buttons);
