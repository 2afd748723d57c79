#pragma once
// One step of a depth: the blocks that start together. An "AFTER" block opens a new step.
#include <vector>

#include "Block.h"

class After_Group {
public:
    std::vector<Block> group_blocks;
    // The members that are loops, conditions or function calls, in step order.
    std::vector<Block> condition_blocks;
    // The number of the step within its depth (0 for the first).
    int position = 0;

    void Find_Condition_Blocks();
};
