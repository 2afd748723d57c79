#pragma once
// Children one below the other, top to bottom.
#include "LinearLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public Copyable<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    VerticalLayoutGroup() : Copyable(1) {}
};

}  // namespace engine::ui
