#pragma once
// Makes the property panel of a block template: a row of tabs under the block, each holding some
// of the panel's controls, and the buttons on the block that open and close the panel. Kinds
// without settings get none.
#include "BlockTemplate.h"

namespace engine {
class SceneObject;
}
class Arduino_Element;
class Block_ID;

void build_property_panel(engine::SceneObject& block, Block_ID& id, Arduino_Element& record,
                          const BlockTemplate& descriptor);
