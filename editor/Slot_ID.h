#pragma once
// An older slot marker that some templates still carry: the one slot kind it stands for.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Slot_ID : public engine::Copyable<Slot_ID> {
public:
    bool BlockF = false;
    bool BlockNum = false;
    bool BlockM = false;
    std::vector<std::string> allowed_slots;

    // Exactly one text, the first that applies: "SlotF", "SlotNum" or "SlotM"; none without a flag.
    void on_startup() override;
    bool Check_For_Allowed_Slots(const std::string& slotString) const;
};
