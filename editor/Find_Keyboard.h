#pragma once
// A number field that opens the on-screen keypad; the keypad caps the value at limit.
#include <cstdint>

#include "engine/core/Component.h"

class Find_Keyboard : public engine::Copyable<Find_Keyboard> {
public:
    std::int32_t limit = 9999999;
};
