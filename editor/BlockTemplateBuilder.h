#pragma once
// Makes a block template object from its descriptor: the block with its record, slot registry,
// drag behaviour, draw order and trigger box; the pictures and parts of its shape (the layout of
// the canvas resizes them by child index); its slot objects, each with its highlight picture as
// child 0 and its own trigger box; the WITH connector line and the block's settings where the kind
// has them (PropertyPanelBuilder.h: its panel comes when it opens). A plain block with inputs keeps the places its row
// was built with, so its inputs can give way to plugged blocks and take them back (InputRowLayout).
//
// Child order by shape (what the layout and the drop code rely on):
//   plain:      statements: 0 next-block slot, 1 label, then the open and close buttons, the
//               value fields and slots, the icon and, while it is open, the panel. Values: 0 label, then fields and
//               slots, the icon; Number and Float blocks: child 1 -> child 0 is the value field.
//   compare:    0 left picture (0 slot picture, 1 field, 2 operand slot), 1 operator picture,
//               2 right picture (the same as the left).
//   container:  0 body picture, 1 top-bar picture, 2 "Top" (0 body slot, 1 condition slot),
//               3 "Bottom" (its next-block slot).
//   if-else:    0 "then" body picture, 1 "else" body picture, 2 top-bar picture, 3 "Top" (0 body
//               slot, 1 condition slot), 4 "Middle" (0 else slot), 5 "Bottom" (next-block slot).
//   wait-until: 0 next-block slot, 1 top-bar picture, 2 "Top" (0 field, 1 condition slot).
#include "BlockTemplate.h"

namespace engine {
class SceneObject;
}

engine::SceneObject& build_block_template(const BlockTemplate& descriptor, engine::SceneObject* parent);
