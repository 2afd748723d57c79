#pragma once
// The kinds of parts a simulated robot is built from; o_ marks outputs, i_ inputs.
#include <optional>
#include <string_view>

enum class ComponentType {
    NONE = 0,
    o_MOTOR = 1,
    o_BUZZER = 2,
    o_LED = 3,
    i_TOUCH = 4,
    i_IR = 5,
    o_RGB = 6,
    o_SERVO180 = 7,
    i_ULTRASONIC = 8,
    i_COLOUR = 9,
    i_COMPASS = 10,
    o_quil_FRONT_LIGHTS = 11,
    o_quil_REAR_LIGHTS = 12,
    i_quil_ULTRASONIC = 13,
    i_quil_IR_REAR = 14,
    i_quil_IR_FRONT_RIGHT = 15,
    i_quil_IR_FRONT_LEFT = 16,
    i_quil_IR_BOTTOM_LEFT = 17,
    i_quil_IR_BOTTOM_RIGHT = 18,
    i_quil_COLOR_BOTTOM_LEFT = 19,
    i_quil_COLOR_BOTTOM_RIGHT = 20,
    o_LWX_MOTOR = 21,
};

// The kind spelled as above ("o_MOTOR"), as robot model files name it.
std::optional<ComponentType> component_type_named(std::string_view name);
// The Quillan robot's built-in sensors, kept in the registry's internal list.
constexpr bool is_internal_sensor(ComponentType t) {
    return t >= ComponentType::i_quil_ULTRASONIC && t <= ComponentType::i_quil_COLOR_BOTTOM_RIGHT;
}

// What a part does: sense the simulated scene, or only show values pushed into it (the live mirror
// of a connected real robot).
enum class Component_Mode { ORBISA_MODE = 0, SIMULATOR_3D_MODE = 1 };

// The product a robot model stands for.
enum class RobotDevice { KALMO = 0, DORV = 1, VEKA = 2, SARVENTO = 3, QUILLAN = 4, QVT_DORV = 5 };

std::optional<RobotDevice> robot_device_named(std::string_view name);
