#pragma once
// A robot model as its data file describes it (assets/robots/<name>.json): the product it stands
// for, its body, the height it is placed at, the colours it offers, and its parts in order, each with
// its kind, port, place and the few settings its kind has.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Color.h"

struct PartModel {
    std::string name;
    ComponentType type = ComponentType::NONE;
    std::string port;
    // In the robot's space: x to its right, y up, z forward.
    engine::Vec3 position;
    // "left" or "right" for the drive motors: a right-hand motor turns the other way for the same
    // command (MotorController).
    std::string side;
    // Where a ray sensor looks: "forward", "back", "left", "right" or "down" (colour sensors
    // look down unless told otherwise).
    std::string ray = "forward";
    bool animated = false;
    float max_degrees = 180;
    float wheel_radius = 1;
    engine::Vec3 size{1, 1, 1};
    // A pulse animation shown while the part senses something.
    bool pulse = false;
    // The lamps of a light bar, in the part's space.
    std::vector<engine::Vec3> lamps;
};

struct RobotModel {
    std::string name;
    RobotDevice device = RobotDevice::KALMO;
    float init_pos_y = 0;
    engine::Vec3 body_size{4, 1, 5};
    float body_mass = 2;
    std::vector<engine::Color> colours;
    std::vector<PartModel> parts;
    // Where the pen of a drawing robot sits, in the robot's space; none on the others.
    std::optional<engine::Vec3> brush;

    // Throws std::runtime_error naming the file and what is wrong with it.
    static RobotModel read(const std::filesystem::path& file);
    // Every model file that ships with the program, by name.
    static std::vector<std::filesystem::path> files();
};
