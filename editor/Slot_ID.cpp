/*
 * Turns the first flag set into the one slot name a block accepts; the check is an exact text
 * match.
 */
#include "editor/Slot_ID.h"

#include <algorithm>

void Slot_ID::on_startup() {
    if (BlockF) allowed_slots.push_back("SlotF");
    else if (BlockNum) allowed_slots.push_back("SlotNum");
    else if (BlockM) allowed_slots.push_back("SlotM");
}

bool Slot_ID::Check_For_Allowed_Slots(const std::string& slotString) const {
    return std::find(allowed_slots.begin(), allowed_slots.end(), slotString) != allowed_slots.end();
}
