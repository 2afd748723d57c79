#pragma once
// One code body of the program: the chain under the Start block, a function or setup root, the
// body of a loop or condition, or the else body of an if-else block.
#include <vector>

#include "After_Group.h"
#include "engine/core/Ref.h"

class Arduino_Element;

class Depth {
public:
    std::vector<engine::Ref<Arduino_Element>> depth_all_blocks;
    std::vector<After_Group> after_groups;
    engine::Ref<Arduino_Element> Depth_Parent;
    bool Else_Depth = false;
    bool Is_Function = false;
    // The body number; an if-else block's two bodies share one.
    int Depth_Position = 0;
    bool isDone = false;
};
