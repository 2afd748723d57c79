#pragma once
// The block editor's operations on the block tree the shared state holds: the relinking pass, slot
// lookup by type, the test for a program under Start, the IR obstacle threshold of a port's blocks
// and the block multi-selection.
#include <string>

#include "editor/SlotType.h"

class Block_ID;
class Functions;
namespace engine {
class SceneObject;
namespace ui {
class Dropdown;
}
}  // namespace engine

namespace ProgramTree {

// Recomputes every block's tree links (parent, next block, container, else branch, depth,
// function), locks or frees each Previous dropdown and shows or hides each WITH linker. Forcing
// a dropdown re-enters it through the dropdown's handler; the nested pass is harmless.
void Set_Relationship(Functions& state);
// A Previous dropdown the relinking holds at AFTER or WITH takes no choice, and shows no arrow.
void show_previous_locked(engine::ui::Dropdown& dropdown, bool locked);
// Whether nothing in the hierarchy changed since the last relink, so its links and WITH line
// sizes still hold.
bool Relationship_Current(const Functions& state);
// The first slot of that type in the block's slot list (nullptr: none). A block attached to it
// is the slot's child 1.
engine::SceneObject* Return_Slot(const Block_ID& block_id, SlotType type);
// Whether a block hangs under the Start block.
bool Any_Blocks_Connected();
// The obstacle threshold of the last IR obstacle block on the canvas that reads that port;
// "100" when none does.
std::string Find_IR_Threshold(const Functions& state, const std::string& port);
// The multi-selection (Functions::selected_blocks). Loops, conditions and value blocks are never
// selected.
void Add_Selected_Block(Functions& state, engine::SceneObject& block, bool ctrl_pressed);
void Deselect_Selected_Block(Functions& state, engine::SceneObject& block, bool ctrl_pressed);

}  // namespace ProgramTree
