/*
 * Draws a pen's trail by stamping ink into a picture kept for each collider the pen passes over.
 * Each frame casts a ray down, finds or creates the picture of the surface it meets, hangs it on
 * that surface's material as its paint map, and stamps it if the spot has moved. Start-up, the
 * eraser event and the key all go through CreateClearTexture, which must run before the first
 * frame because it also makes whiteMap.
 */
#include "PaintBrush.h"

#include <algorithm>
#include <cmath>

#include "foundation/state/EventManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/PhysicsWorld.h"

using engine::Color;
using engine::Vec2;
using engine::world::Picture;

namespace {

// A round stamp with a soft rim, drawn for this program.
std::shared_ptr<Picture> round_stamp(int size) {
    auto stamp = std::make_shared<Picture>(size, size, Color::clear());
    const float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance is taken from the pixel's centre, and alpha fades over the last pixel of
            // the radius. For size 12 the radius is 6: a centre 5.52 away gets alpha 0.48, a
            // corner 7.78 away gets 0.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            stamp->set_pixel(x, y, Color::white().with_alpha(std::clamp(r - d, 0.0f, 1.0f)));
        }
    return stamp;
}

constexpr float unlimited = 1e5f;

}  // namespace

PaintBrush::PaintBrush() : brushTexture(round_stamp(12)), mat(std::make_shared<engine::world::Material>()) {
    mat->color = Color::rgba8(30, 60, 170);
}

void PaintBrush::on_enable() {
    // The callback captures this, so on_disable has to drop the subscription.
    subscriptions_.add(EventManager::OnEraserPressed.add([this] { CreateClearTexture(); }));
}

void PaintBrush::on_disable() { subscriptions_.clear(); }

void PaintBrush::CreateClearTexture() {
    // Take the pictures off the materials before painted_ is emptied, since it is the only record
    // of which materials show one.
    for (auto& [collider, material] : painted_) material->paint_map = nullptr;
    painted_.clear();
    paintTextures.clear();
    // A single white pixel, read as the starting colour of each new paint picture.
    whiteMap = std::make_shared<Picture>(1, 1, Color::white());
    // Lies outside the usual 0 to 1 range, so the next hit counts as a move and a resting pen
    // marks at once.
    stored = {-1, -1};
}

void PaintBrush::on_frame() {
    if (auto* events = engine::ui::EventSystem::current_or_null(); events && events->input().key_went_down(engine::ui::Key::Digit1))
        CreateClearTexture();
    const auto hit = engine::world::PhysicsWorld::current().raycast(object().transform().world_position(), {0, -1, 0}, unlimited,
                                                                    engine::world::all_layers);
    if (!hit || !hit->collider) return;
    // Indexing adds an empty entry for a collider met for the first time, and the test below fills
    // it.
    auto& texture = paintTextures[hit->collider];
    if (!texture) {
        texture = std::make_shared<Picture>(resolution, resolution, whiteMap->pixel(0, 0));
        // A surface without a renderer or material still gets its picture, but nothing displays
        // it.
        if (auto* renderer = hit->object->get_component<engine::world::MeshRenderer>(); renderer && renderer->shared_material) {
            renderer->shared_material->paint_map = texture;
            painted_[hit->collider] = renderer->shared_material;
        }
    }
    const Vec2 u = hit->lightmap_coord;
    const Vec2 d = u - stored;
    // Skips moves under 0.00001 in texture coordinates, about 0.005 pixel at resolution 512.
    // Without this a resting pen would stamp every frame and its soft rim would build up to solid
    // ink.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    stored = u;
    stamp(*texture, u);
}

// The stamp's rectangle is centred on the spot, 2 / brushSize of the stamp's size; its alpha
// mixes the ink into the paint.
void PaintBrush::stamp(Picture& target, Vec2 uv) const {
    const float x = uv.x * static_cast<float>(resolution), y = uv.y * static_cast<float>(resolution);
    const float w = static_cast<float>(brushTexture->width()), h = static_cast<float>(brushTexture->height());
    // A 12 pixel stamp at brushSize 2 covers 12 pixels starting 6 left of the spot; at brushSize 4
    // it covers 6, starting 3 left.
    const float left = x - w / brushSize, bottom = y - h / brushSize;
    const float width = w / (brushSize * 0.5f), height = h / (brushSize * 0.5f);
    const Color ink = mat->color;
    // The loop bounds cut the stamp off at the picture's edges, so a spot near the border draws
    // only the part that fits.
    for (int row = std::max(0, static_cast<int>(bottom)); row < std::min(target.height(), static_cast<int>(std::ceil(bottom + height))); ++row)
        for (int column = std::max(0, static_cast<int>(left)); column < std::min(target.width(), static_cast<int>(std::ceil(left + width)));
             ++column) {
            // Maps the target pixel back into the stamp: with left 97, width 6 and a 12 pixel
            // stamp, column 100 reads stamp column 6.
            const int sx = static_cast<int>((static_cast<float>(column) - left) / width * w);
            const int sy = static_cast<int>((static_cast<float>(row) - bottom) / height * h);
            const float a = brushTexture->pixel(sx, sy).a * ink.a;
            if (a <= 0) continue;
            const Color under = target.pixel(column, row);
            // Moves each channel towards the ink by a: red 1 under ink red 0.12 at a = 0.5 becomes
            // 0.56. The result stays opaque.
            target.set_pixel(column, row,
                             {under.r + (ink.r - under.r) * a, under.g + (ink.g - under.g) * a, under.b + (ink.b - under.b) * a, 1});
        }
}
