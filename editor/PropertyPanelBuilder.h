#pragma once
// Makes the property panel of a block template: a row of tabs under the block, each holding some
// of the panel's controls, and the buttons on the block that open and close the panel. Kinds
// without settings get none.
#include <vector>

#include "BlockTemplate.h"

namespace engine {
class SceneObject;
}
class Arduino_Element;
class Block_ID;

void build_property_panel(engine::SceneObject& block, Block_ID& id, Arduino_Element& record,
                          const BlockTemplate& descriptor);
// The room (canvas units across) a block of that kind leaves beside its words for each setting
// its face shows there (the port, the state or direction, the variable's or function's name, the
// value a sensor is tested for), in the panel's order. The panel's controls fill it.
std::vector<float> face_word_widths(Flowcontrols kind);
