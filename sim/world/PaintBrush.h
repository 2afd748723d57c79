#pragma once
// The pen of a drawing robot: each frame a ray straight down from the pen finds the surface under
// it, and a stamp is drawn into that surface's own paint picture at the spot's second texture
// coordinate. The eraser (its button, or the key 1) clears every trail.
#include <map>
#include <memory>

#include "engine/core/EventSubscription.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/world/Material.h"
#include "engine/world/Picture.h"

namespace engine::world {
class Collider;
}

class PaintBrush : public engine::Component {
public:
    PaintBrush();

    // Edge length in pixels of each surface's paint picture.
    int resolution = 512;
    std::shared_ptr<engine::world::Picture> whiteMap;
    // The stamp: its alpha says where ink goes; drawn at 2 / brushSize of its pixel size.
    std::shared_ptr<engine::world::Picture> brushTexture;
    float brushSize = 2;
    // The ink is its colour.
    std::shared_ptr<engine::world::Material> mat;
    engine::Vec2 stored{-1, -1};
    std::map<const engine::world::Collider*, std::shared_ptr<engine::world::Picture>> paintTextures;

    // Drops every trail: the surfaces show no paint until the brush passes over them again.
    void CreateClearTexture();

protected:
    void on_startup() override { CreateClearTexture(); }
    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

private:
    void stamp(engine::world::Picture& target, engine::Vec2 uv) const;

    EventSubscriptions subscriptions_;
    // The materials that show a trail, so an erase takes it off them.
    std::map<const engine::world::Collider*, std::shared_ptr<engine::world::Material>> painted_;
};
