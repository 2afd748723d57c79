#pragma once
// The controller's ports in their two orders. Port configurations, the IR threshold list and the
// readings list them in configuration order; the port panel shows them in panel order (the DORV
// edition's panel has its four ports A, B, 1, 2, the robot's its two connectors).
#include <array>
#include <cstddef>
#include <string_view>

namespace port_order {

inline constexpr std::size_t count = 7;
inline constexpr std::array<std::string_view, count> configuration{"A", "B", "C", "1", "3", "2", "4"};
inline constexpr std::array<std::string_view, count> panel{"A", "B", "C", "1", "2", "3", "4"};
inline constexpr std::array<std::string_view, 4> dorv_panel{"A", "B", "1", "2"};
// The robot's two connectors by slot: slot 0 reaches the robot as port 10, the connector it calls
// B, and slot 1 as port 1, its A (the panel shows A first).
inline constexpr std::array<std::string_view, 2> robot_panel{"B", "A"};

// The position of a label in a list; -1 for anything else.
template <std::size_t N>
constexpr int index_of(const std::array<std::string_view, N>& labels, std::string_view label) {
    for (std::size_t i = 0; i < N; ++i)
        if (labels[i] == label) return static_cast<int>(i);
    return -1;
}

constexpr int configuration_index(std::string_view label) { return index_of(configuration, label); }

// The panel slot of each configuration position: ports 2 and 3 change places.
inline constexpr std::array<std::size_t, count> panel_slot = [] {
    std::array<std::size_t, count> slots{};
    for (std::size_t i = 0; i < count; ++i) slots[i] = static_cast<std::size_t>(index_of(panel, configuration[i]));
    return slots;
}();

}  // namespace port_order
