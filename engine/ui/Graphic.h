#pragma once
// Something drawn in a UI object's rectangle: the base of Image, RawImage, Text and LineChart.
// Raycast targets are what the pointer hits.
#include <cstddef>
#include <cstdint>

#include "Color.h"
#include "Rect.h"
#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void set_color(Color c);
    // The colour a selectable control lays over its target graphic (hover, press, disabled).
    Color tint() const { return tint_; }
    void set_tint(Color c);
    Color draw_color() const { return color_ * tint_; }
    // Changes whenever it looks different; no two graphics ever share one, so a look drawn
    // earlier is never taken for another graphic's.
    std::uint64_t look() const { return look_.value; }

    bool raycast_target() const { return raycast_target_; }
    void set_raycast_target(bool on);

    RectTransform& rect_transform() const;

    // Whether a screen point inside the rectangle counts as a hit (pictures may refuse
    // transparent pixels). Called only with points inside the rectangle.
    virtual bool hit_at(Vec2 screen) const { return true; }

    // Preferred size for layout and content fitting, in the object's own units; -1: no opinion.
    virtual float preferred_size(int axis) const { return -1; }

    void on_enable() override;
    void on_disable() override;

protected:
    // It looks different in the same place.
    void appearance_changed();
    // Its preferred sizes may have changed too.
    void content_changed();

private:
    friend class UiRuntime;
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycast_target_ = true;
    // A copy of a graphic (an instantiated template) starts with a look of its own.
    struct Look {
        std::uint64_t value = next();
        Look() = default;
        Look(const Look&) : value(next()) {}
        Look& operator=(const Look&) {
            value = next();
            return *this;
        }
        static std::uint64_t next();
    };
    Look look_;
    // Where the last full layout pass put it in the draw list.
    std::uint64_t lists_stamp_ = 0;
    std::size_t item_index_ = 0;
};

}  // namespace engine::ui
