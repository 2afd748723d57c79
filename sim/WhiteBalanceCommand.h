#pragma once
// The colour sensor's white-balance button: asks the connected controller to take what the sensor
// sees now as white.
#include "engine/core/Component.h"

class WhiteBalanceCommand : public engine::Copyable<WhiteBalanceCommand> {
public:
    // The first connected link; Bluetooth has no form on this system. Without a link nothing goes.
    void Balance_Click();
};
