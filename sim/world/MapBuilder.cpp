/*
 * Builds a map's scene objects from its JSON file. MapBuilder::build parses the file and build_map
 * assembles the result under one hidden object: painted floor, border, walls, obstacles, an
 * optional maze, then the camera, robot and colour settings. Boxes and cylinders of every sort go
 * through solid, and the floor's picture is painted through FloorArt. Required entries are read
 * with at, which throws when they are missing, and build rethrows such errors with the file's
 * name. files gives the map files in their listed order.
 */
#include "MapBuilder.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "FloorArt.h"
#include "Map.h"
#include "TreasureMazeManager.h"
#include "engine/core/Paths.h"
#include "engine/world/Collider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/RigidBody.h"

using engine::Color;
using engine::Quat;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;
using namespace engine::world;

namespace {

Vec3 vec3(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }
Vec2 vec2(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }
Color colour(const json& j) {
    // Channels are written as 0 to 255 in the file; a fourth number would be ignored.
    return Color::rgba8(j.at(0).get<std::uint8_t>(), j.at(1).get<std::uint8_t>(), j.at(2).get<std::uint8_t>());
}

std::shared_ptr<Material> material_of(Color c) {
    auto m = std::make_shared<Material>();
    m->color = c;
    return m;
}

// A box or a cylinder standing where its entry says, solid, and movable when it has a mass.
SceneObject& solid(const json& j, const std::string& name, SceneObject& parent) {
    SceneObject& o = SceneObject::create(j.value("name", name), &parent);
    o.transform().set_local_position(vec3(j.at("centre")));
    // turn is an angle in degrees about the up axis, the one rotation an entry can give.
    o.transform().set_local_rotation(Quat::euler({0, j.value("turn", 0.0f), 0}));
    const Vec3 size = vec3(j.at("size"));
    const Color c = j.contains("colour") ? colour(j["colour"]) : Color::grey();
    if (j.value("shape", "box") == "cylinder") {
        // A cylinder's size holds its diameter and height: {4, 3, 4} gives a collider of radius 2
        // and height 3.
        o.add_component<Collider>(ColliderShape::cylinder(size.x / 2, size.y));
        o.add_component<MeshRenderer>(material_of(c), MeshShape::Cylinder, size);
    } else {
        o.add_component<Collider>(ColliderShape::box(size));
        o.add_component<MeshRenderer>(material_of(c), MeshShape::Box, size);
    }
    // Without a mass there is no RigidBody, so the object stays a fixed obstacle.
    if (j.contains("mass")) o.add_component<RigidBody>(j["mass"].get<float>());
    return o;
}

// Entries are painted in file order, so a line must come after the area it crosses.
void paint(FloorArt& art, const json& drawing) {
    for (const json& d : drawing) {
        const Color c = colour(d.at("colour"));
        if (d.contains("rect")) {
            const json& r = d["rect"];
            // The four numbers are x and z of one corner, then x and z of the opposite one.
            art.rect({r.at(0).get<float>(), r.at(1).get<float>()}, {r.at(2).get<float>(), r.at(3).get<float>()}, c);
        } else if (d.contains("disc")) {
            const json& r = d["disc"];
            art.disc({r.at(0).get<float>(), r.at(1).get<float>()}, r.at(2).get<float>(), c);
        } else if (d.contains("path")) {
            std::vector<Vec2> points;
            for (const json& p : d["path"]) points.push_back(vec2(p));
            art.path(points, d.value("closed", false), d.at("width").get<float>(), c);
        } else {
            // One unknown entry rejects the whole map rather than leaving a gap in its floor.
            throw std::runtime_error("a drawing entry is neither rect, disc nor path");
        }
    }
}

SceneObject& floor_of(const json& j, SceneObject& map) {
    const Vec2 size = vec2(j.at("size"));
    // At the default of 8 pixels per unit, a 100 by 60 floor gets an 800 by 480 picture.
    FloorArt art(size, j.value("pixels_per_unit", 8.0f), j.contains("colour") ? colour(j["colour"]) : Color::white());
    paint(art, j.value("drawing", json::array()));
    SceneObject& floor = SceneObject::create("Floor", &map);
    // The renderer and the collider share this mesh, so the surface seen is also the surface that
    // rays hit.
    auto mesh = std::make_shared<Mesh>(Mesh::quad(size.x, size.y));
    auto material = std::make_shared<Material>();
    material->main_texture = art.picture();
    floor.add_component<MeshRenderer>(std::move(material), MeshShape::Triangles).mesh = mesh;
    floor.add_component<Collider>(ColliderShape::triangles(mesh));
    return floor;
}

// Four walls around the floor's edge, standing on it.
void border(const json& j, Vec2 floor, SceneObject& map) {
    const float h = j.value("height", 2.0f), t = j.value("thickness", 1.0f);
    const Color c = j.contains("colour") ? colour(j["colour"]) : Color::grey();
    // The walls stand outside the floor, their inner faces on its edge. For a 100 by 60 floor and
    // thickness 1, the far wall is centred at z = 30.5 and is 102 long, which fills the corners
    // beside the side walls. Centring at h / 2 puts their feet at height 0. Each inner list of
    // name and value pairs becomes a JSON object that solid can read.
    const json walls = json::array({
        {{"centre", {0, h / 2, floor.y / 2 + t / 2}}, {"size", {floor.x + 2 * t, h, t}}},
        {{"centre", {0, h / 2, -floor.y / 2 - t / 2}}, {"size", {floor.x + 2 * t, h, t}}},
        {{"centre", {floor.x / 2 + t / 2, h / 2, 0}}, {"size", {t, h, floor.y}}},
        {{"centre", {-floor.x / 2 - t / 2, h / 2, 0}}, {"size", {t, h, floor.y}}},
    });
    for (json wall : walls) {
        // Back to the 0 to 255 scale, because solid reads the colour through colour().
        wall["colour"] = {c.r * 255, c.g * 255, c.b * 255};
        solid(wall, "Border", map);
    }
}

Map& build_map(const json& j, SceneObject* parent) {
    SceneObject& object = SceneObject::create(j.at("name").get<std::string>(), parent);
    // Built hidden: the pages show one map at a time, and showing it lays out its obstacles.
    object.set_active(false);
    const json& floor = j.at("floor");
    floor_of(floor, object);
    if (j.contains("border")) border(j["border"], vec2(floor.at("size")), object);
    for (const json& wall : j.value("walls", json::array())) solid(wall, "Wall", object);

    // The object is still hidden here, so the map's first shuffle waits until ObstaclesContainer
    // is set below.
    Map& map = object.add_component<Map>();
    if (j.contains("obstacles")) {
        // Obstacles get a container of their own because Map shuffles every child of it; walls
        // placed there would move too.
        SceneObject& container = SceneObject::create("Obstacles", &object);
        for (const json& o : j["obstacles"]) solid(o, "Obstacle", container);
        map.ObstaclesContainer = &container;
    }
    if (j.contains("maze")) {
        const json& maze = j["maze"];
        auto& manager = SceneObject::create("Maze", &object).add_component<TreasureMazeManager>();
        // A maze must list both outside_walls and exit_planes, though either list may be empty.
        // The walls are solid and are also handed to the manager.
        for (const json& w : maze.at("outside_walls")) manager.Outside_Walls.emplace_back(&solid(w, "OutsideWall", manager.object()));
        for (const json& e : maze.at("exit_planes")) {
            SceneObject& exit = SceneObject::create(e.value("name", "Exit"), &manager.object());
            exit.transform().set_local_position(vec3(e.at("centre")));
            const Vec3 size = vec3(e.at("size"));
            // An exit is drawn but gets no collider, so it blocks nothing, and it starts hidden.
            exit.add_component<MeshRenderer>(material_of(colour(e.at("colour"))), MeshShape::Box, size);
            exit.set_active(false);
            manager.Exit_Planes.emplace_back(&exit);
        }
    }
    // A missing camera or robot section becomes an empty object, so the map keeps its default for
    // each setting not given. The const reference keeps the temporary returned by value alive.
    // Each key is checked with contains first, as [] on a const object must not be used with a
    // missing key.
    const json& camera = j.value("camera", json::object());
    if (camera.contains("rotation")) map.CameraRotation = vec3(camera["rotation"]);
    if (camera.contains("pan")) map.CameraPan = vec3(camera["pan"]);
    if (camera.contains("zoom")) map.CameraZoom = vec3(camera["zoom"]);
    const json& robot = j.value("robot", json::object());
    if (robot.contains("position")) map.RobotPosition = vec3(robot["position"]);
    if (robot.contains("rotation")) map.RobotRotation = vec3(robot["rotation"]);
    for (const json& c : j.value("colours", json::array())) map.MapColours.push_back(colour(c));
    return map;
}

}  // namespace

Map& MapBuilder::build(const std::filesystem::path& file, SceneObject* parent) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the map file " + file.string());
    try {
        // Parse errors, missing entries and wrong types all arrive below as exceptions, so the
        // caller has one kind of error to handle.
        return build_map(json::parse(in), parent);
    } catch (const std::exception& e) {
        throw std::runtime_error("the map file " + file.string() + " is not valid: " + e.what());
    }
}

std::vector<std::filesystem::path> MapBuilder::files() {
    const auto folder = engine::Paths::streaming_assets() / "maps";
    std::vector<std::filesystem::path> found;
    std::ifstream order(folder / "order.json");
    // No order file means an empty list, not an error. A malformed one does throw, and here the
    // message does not name the file.
    if (!order) return found;
    // Names are listed without their extension, and whether each map file exists is not checked
    // until build opens it.
    for (const json& name : json::parse(order)) found.push_back(folder / (name.get<std::string>() + ".json"));
    return found;
}
