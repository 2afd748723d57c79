#pragma once
// Has the layout group on its object recomputed every frame, for content whose sizes change
// without telling the layout.
#include "engine/core/Component.h"

class RebuildLayout : public engine::Copyable<RebuildLayout> {
public:
    void on_frame() override;
};
