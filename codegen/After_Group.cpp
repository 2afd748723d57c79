/*
 * Filters a step's blocks into condition_blocks in their order; the list is rebuilt on each call,
 * and blocks without an element are skipped.
 */
#include "After_Group.h"

#include "editor/Arduino_Element.h"

void After_Group::Find_Condition_Blocks() {
    condition_blocks.clear();
    for (const Block& block : group_blocks) {
        const Arduino_Element* element = block.ardElement.get();
        if (element && (element->is_Control_Parent || element->Flowcontrol == Flowcontrols::FunctionsUse))
            condition_blocks.push_back(block);
    }
}
