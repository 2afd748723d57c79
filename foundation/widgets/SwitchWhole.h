#pragma once
// A whole row that switches the toggle of its first child, so a click anywhere on the row counts.
#include "engine/core/Component.h"

class SwitchWhole : public engine::Copyable<SwitchWhole> {
public:
    void Invoke_Switch();
};
