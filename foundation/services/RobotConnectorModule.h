#pragma once
// One module on a connector of the robot (or placed on the robot scene's port panel), as the robot's
// write data and live data carry it: the port panel keeps one per slot, the robot link fills them.
#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/services/SimulatorBlock_ID.h"

struct RJs_periph_data {
    static constexpr std::size_t RJ_DATA_SIZE = 12;
    SimulatorBlock_ID ID = SimulatorBlock_ID::Empty;
    std::uint8_t type = 0;
    std::uint8_t port = 0;
    std::uint8_t state = 0;
    std::array<std::uint8_t, RJ_DATA_SIZE> RJ_data{};
    std::array<int, RJ_DATA_SIZE> RJ_int_data{};
};
