#pragma once
// A bar whose handle shows and sets a scroll position: value 0..1 along the direction, size the
// handle's share of the bar.
#include "ListenerList.h"
#include "Selectable.h"
#include "SlideDirection.h"

namespace engine::ui {

class Scrollbar : public Copyable<Scrollbar, Selectable>, public DragHandler {
public:
    float value() const { return value_; }
    void set_value(float v);
    void set_value_without_notify(float v);
    float size() const { return size_; }
    void set_size(float s);
    SlideDirection direction() const { return direction_; }
    void set_direction(SlideDirection d);
    SceneObject* handle_rect() const { return handle_rect_.get(); }
    void set_handle_rect(SceneObject* object);

    ListenerList<float> on_value_changed;

    void on_pointer_down(PointerEvent& event) override;
    void on_drag(PointerEvent& event) override;
    void remap_references(const CloneMap& map) override;

private:
    void set(float v, bool notify);
    void update_visuals();

    float value_ = 0;
    float size_ = 0.2f;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    Ref<SceneObject> handle_rect_;
    float drag_offset_ = 0;  // where on the handle it was grabbed, from its middle
};

}  // namespace engine::ui
