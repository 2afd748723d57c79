#pragma once
// Shows its object only in Arduino mode on the Sarvento board (enable_for_arduino) or only
// outside it. Switching the mode reloads the scene, so deciding once at start holds.
#include "engine/core/Component.h"

class Arduino_Mode : public engine::Copyable<Arduino_Mode> {
public:
    bool enable_for_arduino = false;
    void on_startup() override;
};
