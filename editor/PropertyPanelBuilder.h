#pragma once
// A block's settings: what its template shows of them without its panel, and the panel itself.
//
// The template gets its settings on its face (read from its record, so they show without the
// panel), the buttons beside it that open and close the panel, and the rows whose typed fields
// give way to plugged blocks. The panel, a row of tabs beside the block holding its controls, is
// made when the block's Block_ID opens it and released when it closes; blocks whose lists follow
// the program's variables and functions keep theirs (keeps_property_panel). Kinds without
// settings get none of this.
#include <vector>

#include "BlockTemplate.h"

namespace engine {
class SceneObject;
}
class Arduino_Element;
class Block_ID;

// Whether blocks of the kind have a settings panel, and one with an AFTER / WITH choice.
bool has_property_panel(const BlockTemplate& descriptor);
bool has_previous_tab(const BlockTemplate& descriptor);
// Whether a block of the kind keeps its panel from the start: its variable or function choice
// keeps its place in the program's list as names come and go, which only the panel's list holds.
bool keeps_property_panel(const BlockTemplate& descriptor);
void build_block_settings(engine::SceneObject& block, Block_ID& id, const BlockTemplate& descriptor);
// Makes the block's panel, switched off, with its controls showing the template's values; the
// caller binds, fills and shows it. A panel never shown (one that only fills its record) gets no
// lists to open.
engine::SceneObject& build_property_panel(engine::SceneObject& block, Block_ID& id, Arduino_Element& record,
                                          const BlockTemplate& descriptor, bool shown);
// The room (canvas units across) a block of that kind leaves beside its words for each setting
// its face shows there (the port, the state or direction, the variable's or function's name, the
// value a sensor is tested for), in the panel's order.
std::vector<float> face_word_widths(Flowcontrols kind);
