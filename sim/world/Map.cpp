/*
 * Lays out a map's movable obstacles and puts them back on request. Enabling the map shuffles the
 * obstacles' positions and saves the result; ResetObstacles later restores it. Saved entries are
 * matched to the container's children by index, so the children must keep their order between save
 * and reset.
 */
#include "Map.h"

#include "engine/world/RigidBody.h"

void Map::on_enable() {
    if (!ObstaclesContainer) return;
    // The shuffle must come before the save, or a reset would return to the layout from before it.
    ShuffleObstacles();
    SaveObstaclesPosition();
}

// Each child swaps places with one drawn at random; rotations stay with their objects.
void Map::ShuffleObstacles() {
    if (!ObstaclesContainer) return;
    const auto obstacles = ObstaclesContainer->children();
    const int n = static_cast<int>(obstacles.size());
    // An empty container has to leave here, since a range of 0 to -1 is not valid for the
    // distribution.
    if (n == 0) return;
    std::uniform_int_distribution<int> pick(0, n - 1);
    for (int i = 0; i < n; ++i) {
        // j may equal i, in which case the obstacle stays where it is for this turn.
        const int j = pick(random);
        engine::Transform& a = obstacles[static_cast<std::size_t>(i)]->transform();
        engine::Transform& b = obstacles[static_cast<std::size_t>(j)]->transform();
        const engine::Vec3 pa = a.local_position();
        a.set_local_position(b.local_position());
        b.set_local_position(pa);
    }
}

void Map::SaveObstaclesPosition() {
    ObstaclesPosition.clear();
    ObstaclesRotation.clear();
    if (!ObstaclesContainer) return;
    for (engine::SceneObject* o : ObstaclesContainer->children()) {
        ObstaclesPosition.push_back(o->transform().local_position());
        ObstaclesRotation.push_back(o->transform().local_rotation());
    }
}

void Map::ResetObstacles() {
    if (!ObstaclesContainer) return;
    const auto obstacles = ObstaclesContainer->children();
    // The second bound leaves alone any children added since the save, which have no stored place.
    for (std::size_t i = 0; i < obstacles.size() && i < ObstaclesPosition.size(); ++i) {
        engine::Transform& t = obstacles[i]->transform();
        t.set_local_position(ObstaclesPosition[i]);
        t.set_local_rotation(ObstaclesRotation[i]);
        // A pushed obstacle stops where it is put back.
        if (auto* body = obstacles[i]->get_component<engine::world::RigidBody>()) {
            body->set_velocity({});
            body->set_angular_velocity({});
        }
    }
}
