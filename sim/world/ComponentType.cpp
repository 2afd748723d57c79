/*
 * Translates the names used in robot model files into enum values. Two constant tables pair each
 * name with its value, and both public functions search their table through one shared template. A
 * name must match exactly, including upper and lower case.
 */
#include "ComponentType.h"

#include <array>
#include <utility>

namespace {
// A new kind needs a row here and a higher count. Too many rows for the count do not compile, but
// too few leave blank rows at the end.
constexpr std::array<std::pair<std::string_view, ComponentType>, 22> type_names{{
    {"NONE", ComponentType::NONE},
    {"o_MOTOR", ComponentType::o_MOTOR},
    {"o_BUZZER", ComponentType::o_BUZZER},
    {"o_LED", ComponentType::o_LED},
    {"i_TOUCH", ComponentType::i_TOUCH},
    {"i_IR", ComponentType::i_IR},
    {"o_RGB", ComponentType::o_RGB},
    {"o_SERVO180", ComponentType::o_SERVO180},
    {"i_ULTRASONIC", ComponentType::i_ULTRASONIC},
    {"i_COLOUR", ComponentType::i_COLOUR},
    {"i_COMPASS", ComponentType::i_COMPASS},
    {"o_quil_FRONT_LIGHTS", ComponentType::o_quil_FRONT_LIGHTS},
    {"o_quil_REAR_LIGHTS", ComponentType::o_quil_REAR_LIGHTS},
    {"i_quil_ULTRASONIC", ComponentType::i_quil_ULTRASONIC},
    {"i_quil_IR_REAR", ComponentType::i_quil_IR_REAR},
    {"i_quil_IR_FRONT_RIGHT", ComponentType::i_quil_IR_FRONT_RIGHT},
    {"i_quil_IR_FRONT_LEFT", ComponentType::i_quil_IR_FRONT_LEFT},
    {"i_quil_IR_BOTTOM_LEFT", ComponentType::i_quil_IR_BOTTOM_LEFT},
    {"i_quil_IR_BOTTOM_RIGHT", ComponentType::i_quil_IR_BOTTOM_RIGHT},
    {"i_quil_COLOR_BOTTOM_LEFT", ComponentType::i_quil_COLOR_BOTTOM_LEFT},
    {"i_quil_COLOR_BOTTOM_RIGHT", ComponentType::i_quil_COLOR_BOTTOM_RIGHT},
    {"o_LWX_MOTOR", ComponentType::o_LWX_MOTOR},
}};

constexpr std::array<std::pair<std::string_view, RobotDevice>, 6> device_names{{
    {"KALMO", RobotDevice::KALMO},
    {"DORV", RobotDevice::DORV},
    {"VEKA", RobotDevice::VEKA},
    {"SARVENTO", RobotDevice::SARVENTO},
    {"QUILLAN", RobotDevice::QUILLAN},
    {"QVT_DORV", RobotDevice::QVT_DORV},
}};

// T and N come from the table passed in, so one linear search serves both enums.
template <class T, std::size_t N>
std::optional<T> find_named(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view name) {
    for (auto& [n, value] : table)
        if (n == name) return value;
    // An unknown name gives no value, which differs from the name "NONE": that one is found and
    // returns ComponentType::NONE.
    return std::nullopt;
}
}  // namespace

std::optional<ComponentType> component_type_named(std::string_view name) { return find_named(type_names, name); }

std::optional<RobotDevice> robot_device_named(std::string_view name) { return find_named(device_names, name); }
