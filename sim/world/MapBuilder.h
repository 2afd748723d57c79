#pragma once
// Builds a simulator map from its file (assets/maps/<name>.json): the floor with its painted
// picture, its walls, the container of movable obstacles, the maze's outside walls and exits, and
// the Map record with the camera view, the robot's start and the colours it offers.
#include <filesystem>
#include <vector>

#include "engine/core/SceneObject.h"

class Map;

class MapBuilder {
public:
    // Throws std::runtime_error naming the file and what is wrong with it.
    static Map& build(const std::filesystem::path& file, engine::SceneObject* parent = nullptr);
    // Every map file that ships with the program, in the order the home page offers them.
    static std::vector<std::filesystem::path> files();
};
