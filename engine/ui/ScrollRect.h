#pragma once
// A scroll view: content larger than its viewport, moved by dragging, the wheel and scrollbars.
// Normalised positions run 0..1: horizontally 0 shows the left edge of the content, vertically
// 1 shows the top edge (0 the bottom).
#include "ListenerList.h"
#include "PointerHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Scrollbar;

enum class MovementType {
    Unrestricted,  // content may move anywhere
    Clamped        // content stays within the viewport's reach
};

class ScrollRect : public Copyable<ScrollRect>, public BeginDragHandler, public DragHandler, public EndDragHandler, public ScrollHandler {
public:
    SceneObject* content() const { return content_.get(); }
    void set_content(SceneObject* object);
    // The viewport; the scroll view's own object when none is set.
    SceneObject* viewport() const;
    void set_viewport(SceneObject* object);
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool on) { vertical_ = on; }
    MovementType movement_type() const { return movement_type_; }
    void set_movement_type(MovementType type) { movement_type_ = type; }
    bool inertia() const { return inertia_; }
    void set_inertia(bool on) { inertia_ = on; }
    // Share of the velocity kept after one second (0: stops at once).
    float deceleration_rate() const { return deceleration_rate_; }
    void set_deceleration_rate(float rate) { deceleration_rate_ = rate; }
    // Pixels moved per wheel step.
    float scroll_sensitivity() const { return scroll_sensitivity_; }
    void set_scroll_sensitivity(float s) { scroll_sensitivity_ = s; }
    Scrollbar* horizontal_scrollbar() const { return horizontal_scrollbar_.get(); }
    void set_horizontal_scrollbar(Scrollbar* bar);
    Scrollbar* vertical_scrollbar() const { return vertical_scrollbar_.get(); }
    void set_vertical_scrollbar(Scrollbar* bar);

    Vec2 normalized_position() const;
    void set_normalized_position(Vec2 p);
    float horizontal_normalized_position() const { return normalized_position().x; }
    void set_horizontal_normalized_position(float v);
    float vertical_normalized_position() const { return normalized_position().y; }
    void set_vertical_normalized_position(float v);
    Vec2 velocity() const { return velocity_; }
    void set_velocity(Vec2 v) { velocity_ = v; }
    void stop_movement() { velocity_ = {}; }

    ListenerList<Vec2> on_value_changed;

    void on_begin_drag(PointerEvent& event) override;
    void on_drag(PointerEvent& event) override;
    void on_end_drag(PointerEvent& event) override;
    void on_scroll(PointerEvent& event) override;

    void on_late_frame() override;
    void on_enable() override;
    void on_disable() override;
    void remap_references(const CloneMap& map) override;

private:
    // Moves the content by a screen delta, clamped as the movement type says.
    void move_content(Vec2 delta);
    void clamp_content();
    void update_scrollbars();
    void connect_scrollbars();
    void disconnect_scrollbars();

    Ref<SceneObject> content_;
    Ref<SceneObject> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_type_ = MovementType::Clamped;
    bool inertia_ = true;
    float deceleration_rate_ = 0.135f;
    float scroll_sensitivity_ = 1;
    Ref<Scrollbar> horizontal_scrollbar_;
    Ref<Scrollbar> vertical_scrollbar_;
    ListenerId horizontal_listener_ = 0;
    ListenerId vertical_listener_ = 0;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 drag_origin_;     // pointer position where the drag was pressed
    Vec2 content_origin_;  // content position when the drag began
    bool updating_scrollbars_ = false;
};

}  // namespace engine::ui
