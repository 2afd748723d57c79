#pragma once
// The blocks under an object (itself included, inactive ones too) in hierarchy order, found
// through the slots they hang in: below a block only its slot objects are searched, not its
// pictures, labels and panels, which are most of the objects of a program.
#include <vector>

namespace engine {
class SceneObject;
}
class Arduino_Element;

std::vector<Arduino_Element*> blocks_under(engine::SceneObject& root);
