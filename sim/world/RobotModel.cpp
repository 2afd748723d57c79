/*
 * Turns a JSON robot description into a RobotModel and lists the descriptions found on disk.
 * read() hands each entry of "parts" to part_of(), and a missing required key, a wrong value type
 * or an unknown kind throws, so a half-filled model is never returned. Optional keys fall back to
 * the defaults given here.
 */
#include "RobotModel.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Paths.h"

using nlohmann::json;

namespace {
engine::Vec3 vec3(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }

PartModel part_of(const json& j) {
    PartModel p;
    p.name = j.at("name").get<std::string>();
    const std::string type = j.at("type").get<std::string>();
    const auto kind = component_type_named(type);
    if (!kind) throw std::runtime_error("part " + p.name + " has the unknown kind " + type);
    p.type = *kind;
    p.port = j.value("port", "");
    p.position = vec3(j.at("position"));
    p.side = j.value("side", "");
    // The default ray depends on the kind, so p.type must be set before this: a colour part
    // without "ray" looks "down", another part "forward".
    const bool colour = p.type == ComponentType::i_COLOUR || p.type == ComponentType::i_quil_COLOR_BOTTOM_LEFT ||
                        p.type == ComponentType::i_quil_COLOR_BOTTOM_RIGHT;
    p.ray = j.value("ray", colour ? "down" : "forward");
    p.animated = j.value("animated", false);
    p.max_degrees = j.value("max_degrees", 180.0f);
    p.wheel_radius = j.value("wheel_radius", 1.0f);
    if (j.contains("size")) p.size = vec3(j.at("size"));
    p.pulse = j.value("pulse", false);
    for (const json& lamp : j.value("lamps", json::array())) p.lamps.push_back(vec3(lamp));
    return p;
}
}  // namespace

RobotModel RobotModel::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open the robot model " + file.string());
    try {
        const json j = json::parse(in);
        RobotModel m;
        m.name = j.at("name").get<std::string>();
        const std::string device = j.at("device").get<std::string>();
        const auto d = robot_device_named(device);
        if (!d) throw std::runtime_error("unknown device " + device);
        m.device = *d;
        m.init_pos_y = j.at("init_pos_y").get<float>();
        m.body_size = vec3(j.at("body").at("size"));
        m.body_mass = j.at("body").value("mass", 2.0f);
        for (const json& c : j.value("colours", json::array()))
            m.colours.push_back(engine::Color::rgba8(c.at(0).get<std::uint8_t>(), c.at(1).get<std::uint8_t>(), c.at(2).get<std::uint8_t>()));
        for (const json& p : j.at("parts")) m.parts.push_back(part_of(p));
        if (j.contains("brush")) m.brush = vec3(j["brush"].at("position"));
        return m;
    } catch (const std::exception& e) {
        // Adds the path to whatever failed inside, including the unknown kind and device errors
        // above. The failure to open is thrown before the try, so it is not wrapped a second time.
        throw std::runtime_error("the robot model " + file.string() + " is not valid: " + e.what());
    }
}

std::vector<std::filesystem::path> RobotModel::files() {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::streaming_assets() / "robots", error))
        if (entry.path().extension() == ".json") found.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the list the same from one start to the next.
    std::sort(found.begin(), found.end());
    return found;
}
