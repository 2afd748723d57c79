#pragma once
// Switches its children on one at a time, each in its own frame, so a long list appears without
// one heavy frame.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class EnableOneByOne : public engine::Copyable<EnableOneByOne> {
public:
    void on_startup() override;

private:
    engine::Routine enable_children();
};
