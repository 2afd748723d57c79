#pragma once
// The row of a block that holds a value slot and the typed fields a plugged block replaces.
#include "engine/core/Component.h"

class MultiField : public engine::Copyable<MultiField> {
public:
    bool ignore_layout = false;
    void SetIgnoreLayout(bool ignore) { ignore_layout = ignore; }
};
