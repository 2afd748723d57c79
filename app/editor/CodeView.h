#pragma once
// The code view of the editor: a panel over the right of the program area with two pages, the
// sketch generated from the blocks (in Arduino mode also its Python-like rendering, chosen with a
// dropdown) and the program's listing in words. The "Code" button at the area's lower-left corner
// slides it in and out.
namespace engine {
class SceneObject;
}
class Functions;
class Inventory;
class Program;
class Tusko_Code;

void build_code_view(engine::SceneObject& program_area, Inventory& registry, Functions& state, Program& generator,
                     Tusko_Code& script_generator);
