#pragma once
// The editor's registry of block templates (Commands_Inventory) with a template of every kind, as
// the palette holds it, for tests that make blocks by template name without a palette.
namespace engine {
class SceneObject;
}

namespace testing_support {

// Makes the registry, hidden, with every template; returns the object that carries it.
engine::SceneObject& add_block_registry();

}  // namespace testing_support
