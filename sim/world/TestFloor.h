#pragma once
// The plain test floor: a large flat surface with a picture (white paper unless another is given),
// which rays read pixel by pixel, and nothing else on it.
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/world/Picture.h"

class TestFloor {
public:
    static constexpr float size = 400;

    static engine::SceneObject& build(engine::SceneObject* parent = nullptr,
                                      std::shared_ptr<engine::world::Picture> picture = nullptr);
};
