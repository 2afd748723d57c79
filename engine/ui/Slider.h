#pragma once
// A value between min_value and max_value chosen by dragging a handle. The fill and handle
// rectangles follow the value through their anchors.
#include "ListenerList.h"
#include "Selectable.h"
#include "SlideDirection.h"

namespace engine::ui {

class Slider : public Copyable<Slider, Selectable>, public DragHandler {
public:
    float min_value() const { return min_value_; }
    float max_value() const { return max_value_; }
    void set_min_value(float v);
    void set_max_value(float v);
    bool whole_numbers() const { return whole_numbers_; }
    void set_whole_numbers(bool on);
    SlideDirection direction() const { return direction_; }
    void set_direction(SlideDirection d);

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); notifies only when the value changes.
    void set_value(float v);
    void set_value_without_notify(float v);
    float normalized_value() const;
    void set_normalized_value(float v);

    SceneObject* fill_rect() const { return fill_rect_.get(); }
    void set_fill_rect(SceneObject* object);
    SceneObject* handle_rect() const { return handle_rect_.get(); }
    void set_handle_rect(SceneObject* object);

    ListenerList<float> on_value_changed;

    void on_pointer_down(PointerEvent& event) override;
    void on_drag(PointerEvent& event) override;
    void remap_references(const CloneMap& map) override;

private:
    void set(float v, bool notify);
    void update_visuals();
    void set_from_pointer(Vec2 screen);

    float min_value_ = 0;
    float max_value_ = 1;
    bool whole_numbers_ = false;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    float value_ = 0;
    Ref<SceneObject> fill_rect_;
    Ref<SceneObject> handle_rect_;
};

}  // namespace engine::ui
