#pragma once
// The code view of the editor: a panel over the right of the program area that shows the sketch
// generated from the blocks, and in Arduino mode also its Python-like rendering, chosen with a
// dropdown. The "Code" button at the area's lower-left corner slides it in and out.
namespace engine {
class SceneObject;
}
class Functions;
class Inventory;
class Program;

void build_code_view(engine::SceneObject& program_area, Inventory& registry, Functions& state, Program& generator);
