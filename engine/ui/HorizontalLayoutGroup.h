#pragma once
// Children side by side, left to right.
#include "LinearLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public Copyable<HorizontalLayoutGroup, LinearLayoutGroup> {
public:
    HorizontalLayoutGroup() : Copyable(0) {}
};

}  // namespace engine::ui
