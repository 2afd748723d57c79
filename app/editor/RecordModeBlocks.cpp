/*
 * Turns recorded key presses into blocks on the program canvas, and clears the canvas of blocks.
 * Each press becomes a name and a list of fields, as in a line of a program file, which
 * File_Browser_Functions turns into a block below the last one present. Both operations start from
 * the Start block and do nothing to the canvas when there is none.
 */
#include "app/editor/RecordModeBlocks.h"

#include <cstdlib>
#include <string>

#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "codegen/Generate_Arduino_Code.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Commands_Inventory.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "editor/ProgramTree.h"

namespace {

using record_mode::BlockKind;
using record_mode::KeyBlock;

// Start is taken to be the first child of the drop panel, so nothing else may be placed before it
// there.
engine::SceneObject* start_block() {
    const Functions* shared = Functions::Instance;
    engine::SceneObject* canvas = shared ? shared->Drop_Content_Panel.get() : nullptr;
    return canvas && canvas->child_count() > 0 ? &canvas->child(0) : nullptr;
}

// The last block below Start in depth-first order.
void last_block_below(engine::SceneObject& object, engine::SceneObject*& last) {
    // Each block found replaces the one before, and a block's own children are visited before its
    // next sibling. With A holding B, followed by C, the result goes A, B, C and ends at C.
    for (engine::SceneObject* child : object.children()) {
        if (child->get_component<Arduino_DragHandeler>()) last = child;
        last_block_below(*child, last);
    }
}

engine::SceneObject* Find_ParentBlock(engine::SceneObject& start) {
    // With no block below it, Start itself is the parent of the first recorded block.
    engine::SceneObject* last = &start;
    last_block_below(start, last);
    return last;
}

// The template's record: a press keeps what it records nothing of (speed, pitch) as the
// template has it.
const Arduino_Element* template_of(const KeyBlock& block) {
    const Commands_Inventory* inventory = Commands_Inventory::Instance;
    const engine::SceneObject* original = inventory ? inventory->Return_Inventory_Item(block.template_name) : nullptr;
    return original ? original->get_component<Arduino_Element>() : nullptr;
}

// The block as a program line's fields, state "On For Duration".
std::vector<std::string> fields_of(const KeyBlock& block) {
    std::vector<std::string> fields = {"#", "#", "TYPE_10"};
    const Arduino_Element* original = template_of(block);
    switch (block.kind) {
        case BlockKind::Motor:
            fields.insert(fields.end(), {block.port, "0", block.direction,
                                         original ? original->MotorSpeed() : "", block.delay,
                                         block.duration, block.previous});
            break;
        case BlockKind::Led: fields.insert(fields.end(), {block.port, "0", block.delay, block.duration, block.previous}); break;
        case BlockKind::Buzzer:
            fields.insert(fields.end(), {"0", original ? original->BuzzerFrequency() : "",
                                         block.delay, block.duration, block.previous});
            break;
        // A wait always follows what came before it.
        case BlockKind::Wait: fields.push_back(block.duration); break;
    }
    return fields;
}

}  // namespace

void RecordModeBlocks::Destroy_AllBlocks() {
    engine::SceneObject* start = start_block();
    if (!start) return;
    // Gathered first and removed afterwards, since taking a block out during the walk would change
    // the child list being looped over.
    std::vector<engine::SceneObject*> doomed;
    const auto collect = [&doomed](auto& self, engine::SceneObject& object) -> void {
        for (engine::SceneObject* child : object.children()) {
            // The walk stops at a block and does not go into it: the blocks nested inside leave
            // the tree along with it.
            if (child->get_component<Arduino_DragHandeler>())
                doomed.push_back(child);
            else
                self(self, *child);
        }
    };
    collect(collect, *start);
    // Out of the tree at once, so that relinking and the next recorded block no longer see them.
    for (engine::SceneObject* block : doomed) {
        block->set_parent(nullptr, false);
        engine::SceneObject::destroy(*block);
    }
    // Relinking goes before generating, so that the code is written from the emptied program.
    if (Functions::Instance) ProgramTree::Set_Relationship(*Functions::Instance);
    if (Generate_Arduino_Code::Instance) Generate_Arduino_Code::Instance->Generate_Code();
}

void RecordModeBlocks::Create_Blocks(const std::vector<KeyBlock>& blocks) {
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    engine::SceneObject* start = start_block();
    if (!files || !start) {
        engine::Log::error("Recorded key presses found no program canvas");
        return;
    }
    for (const KeyBlock& block : blocks) {
        // The number after "#" is the counter without its sign: a count of -7 gives "#7".
        const std::string name = block.template_name + "#" + std::to_string(std::abs(Inventory_Blocks::count));
        // The parent is looked up anew for each block, so that each goes below the one just made.
        // A block that finds no place is logged and the rest still follow.
        if (!files->Create_Block_In_Flow(Find_ParentBlock(*start), name, fields_of(block)))
            engine::Log::warning("The recorded " + name + " found no place");
    }
    // Runs once, after the whole list, as the closing step of a load.
    files->Open_File_Ending();
}
