#pragma once
// Makes a block template object from its descriptor: the block with its record, slot registry
// and drag behaviour, its slot objects (each with its picture as child 0), the "Middle" and
// "Bottom" parts of containers, the WITH connector line and a property panel with the Previous
// and Port choices where the kind has them.
#include "BlockTemplate.h"

namespace engine {
class SceneObject;
}

engine::SceneObject& build_block_template(const BlockTemplate& descriptor, engine::SceneObject* parent);
