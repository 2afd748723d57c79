#pragma once
// One collected statement block of a depth, with its parsed times and its container number.
#include "engine/core/Ref.h"

class Arduino_Element;
class Drop_Slot;

enum class BlockState : int { NOT_PROCESSED = 0, CHECKING = 1, PROCESSING = 2, RUNNING = 3, DONE = 4, RUNNING_ELSE = 5 };

class Block {
public:
    engine::Ref<Arduino_Element> ardElement;
    // Seconds; a time text that is not a number reads as 0 here (nothing generated depends on it).
    float Delay = 0;
    float Duration = 0;
    // For a loop or condition block: its number among all containers of the program.
    int Condition_Count = 0;
    // Kept with the record for the timed sketch; collection leaves them as they are.
    float TimeStarted = 0;
    bool isCondition = false;
    engine::Ref<Drop_Slot> conditionSlot;
    BlockState blockState = BlockState::NOT_PROCESSED;
};
