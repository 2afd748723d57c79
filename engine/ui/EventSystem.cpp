/*
 * Queues raw mouse, touch, wheel and key input and turns it into handler calls on scene objects
 * when process() runs. Each mouse button and each finger has its own Pointer record, which carries
 * position, raycast, press, drag and hover state from one input to the next. A move finds the
 * topmost graphic, updates hover and drives any drag; a press records the objects that the later
 * release, click and drag events go to. Keys and text go to the focused input field, found through
 * the selected object. A press needs an up-to-date raycast in its record, so moves are handled
 * first.
 */
#include "EventSystem.h"

#include <algorithm>

#include "Dropdown.h"
#include "Graphic.h"
#include "InputField.h"
#include "PointerHandlers.h"
#include "UiRuntime.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine::ui {
namespace {
template <class Handler>
bool has_handler(const SceneObject& object) {
    for (Component* c : object.components())
        if (component_cast<Handler>(c) && c->is_active_and_enabled()) return true;
    return false;
}

// The first object from start up through its parents that has a Handler.
template <class Handler>
SceneObject* handler_object(SceneObject* start) {
    // An object without the handler passes the event on to its parent, so a press on a label can
    // reach the button around it.
    for (SceneObject* o = start; o; o = o->parent())
        if (o->active_in_hierarchy() && has_handler<Handler>(*o)) return o;
    return nullptr;
}

// Calls fn on every Handler of target. Handlers may destroy or disable one another.
template <class Handler, class Fn>
void send(SceneObject* target, Fn fn) {
    if (!target) return;
    // Collected first, since a handler may change the component list during the loop. Each Ref is
    // checked again right before its call, so a component destroyed or disabled by an earlier
    // handler is skipped.
    std::vector<Ref<Component>> receivers;
    for (Component* c : target->components())
        if (component_cast<Handler>(c)) receivers.emplace_back(c);
    for (auto& ref : receivers)
        if (Component* c = ref.get(); c && c->is_active_and_enabled()) fn(*component_cast<Handler>(c));
}

// Sends to the nearest object with a Handler and returns it, or nullptr if there is none. Objects
// further up do not get the event.
template <class Handler, class Fn>
SceneObject* send_up(SceneObject* start, Fn fn) {
    SceneObject* target = handler_object<Handler>(start);
    send<Handler>(target, fn);
    return target;
}

// Any one of the three drag handlers is enough, so an object that only wants the start or end of a
// drag is found too.
SceneObject* drag_target(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->parent())
        if (o->active_in_hierarchy() &&
            (has_handler<DragHandler>(*o) || has_handler<BeginDragHandler>(*o) || has_handler<EndDragHandler>(*o)))
            return o;
    return nullptr;
}

// The sign tells on which side of the line from a to b the point lies: for a (0,0), b (10,0) and p
// (5,5) it is 50, for p (5,-5) it is -50.
float cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool inside_quad(const std::array<Vec2, 4>& q, Vec2 p) {
    bool negative = false, positive = false;
    for (int i = 0; i < 4; ++i) {
        float c = cross(q[i], q[(i + 1) % 4], p);
        negative = negative || c < 0;
        positive = positive || c > 0;
    }
    // Inside means the point is on the same side of all four edges, whichever way round the
    // corners run. A point on an edge gives 0, which counts for neither side, so it is not ruled
    // out.
    return !(negative && positive);
}

// Goes from the cheap tests to the exact ones. For a rotated graphic, rect can contain points
// outside its corners, hence the extra quad test; the graphic itself has the last word.
bool entry_hit(const UiRuntime::RaycastEntry& e, Vec2 p) {
    if (e.clipped && !e.clip.contains(p)) return false;
    if (!e.rect.contains(p)) return false;
    if (e.rotated && !inside_quad(e.corners, p)) return false;
    return e.graphic->hit_at(p);
}
}  // namespace

EventSystem& EventSystem::current() { return UiRuntime::current().event_system(); }

EventSystem* EventSystem::current_or_null() {
    UiRuntime* runtime = UiRuntime::current_or_null();
    return runtime ? &runtime->event_system() : nullptr;
}

// ---- input -------------------------------------------------------------------------------------

EventSystem::QueuedInput EventSystem::queued(QueuedInput::Kind kind, Vec2 position) {
    QueuedInput in;
    in.kind = kind;
    in.position = position;
    return in;
}

void EventSystem::pointer_moved(Vec2 screen) { queue_.push_back(queued(QueuedInput::Move, screen)); }

void EventSystem::button_down(PointerButton button) {
    QueuedInput in = queued(QueuedInput::Down);
    in.button = button;
    queue_.push_back(in);
}

void EventSystem::button_up(PointerButton button) {
    QueuedInput in = queued(QueuedInput::Up);
    in.button = button;
    queue_.push_back(in);
}

// The delta travels in the position field, which process() hands to handle_scroll().
void EventSystem::wheel(Vec2 delta) { queue_.push_back(queued(QueuedInput::Wheel, delta)); }

void EventSystem::text_typed(std::string text) {
    QueuedInput in = queued(QueuedInput::TextTyped);
    in.text = std::move(text);
    queue_.push_back(std::move(in));
}

void EventSystem::key_down(Key key, KeyModifiers modifiers) {
    QueuedInput in = queued(QueuedInput::KeyDown);
    in.key = key;
    in.modifiers = modifiers;
    queue_.push_back(in);
}

void EventSystem::key_up(Key key) {
    QueuedInput in = queued(QueuedInput::KeyUp);
    in.key = key;
    queue_.push_back(in);
}

void EventSystem::touch(int finger_id, TouchPhase phase, Vec2 screen) {
    QueuedInput in = queued(QueuedInput::TouchInput, screen);
    in.finger_id = finger_id;
    in.phase = phase;
    queue_.push_back(in);
}

// ---- dispatch ----------------------------------------------------------------------------------

EventSystem::Pointer* EventSystem::find_pointer(int pointer_id) {
    for (Pointer& p : pointers_)
        if (p.id == pointer_id) return &p;
    return nullptr;
}

// Makes the record on first use. Mouse records have negative ids, so they do not collide with
// fingers numbered from 0.
EventSystem::Pointer& EventSystem::pointer_for(int pointer_id) {
    if (Pointer* p = find_pointer(pointer_id)) return *p;
    Pointer& p = pointers_.emplace_back();
    p.id = pointer_id;
    p.event.pointer_id = pointer_id;
    return p;
}

void EventSystem::process() {
    input_.begin_frame();
    // Kept for the end of the call, where each mouse record gets the whole frame's movement: moves
    // of 3 and then 4 pixels leave a delta of 7, not 4.
    const Vec2 frame_start = mouse_position_;
    // Done once, before the first hit test, and only when input is waiting.
    if (!queue_.empty()) UiRuntime::current().refresh();
    while (!queue_.empty()) {
        // Taken off the queue before it is handled, so a handler may queue more input; that is
        // then processed in this same call.
        QueuedInput in = std::move(queue_.front());
        queue_.pop_front();
        switch (in.kind) {
            case QueuedInput::Move:
                mouse_used_ = true;
                mouse_position_ = in.position;
                input_.set_mouse_position(in.position);
                // All three records follow the mouse, so each button can drag by itself. Only the
                // left one updates hover, which keeps enter and exit events to one set per move,
                // and it goes first so the others can copy its result.
                for (PointerButton b : {PointerButton::Left, PointerButton::Right, PointerButton::Middle})
                    handle_move(pointer_for(mouse_pointer_id(b)), in.position, b == PointerButton::Left);
                break;
            case QueuedInput::Down: {
                mouse_used_ = true;
                input_.set_button(in.button, true);
                Pointer& p = pointer_for(mouse_pointer_id(in.button));
                // A record made by this press, for instance, has not followed the mouse yet and
                // needs a position and raycast before handle_press(). Passing false keeps this
                // catch-up move from sending hover events.
                if (p.event.position != mouse_position_) handle_move(p, mouse_position_, false);
                handle_press(p, in.button);
                break;
            }
            case QueuedInput::Up:
                input_.set_button(in.button, false);
                handle_release(pointer_for(mouse_pointer_id(in.button)));
                break;
            case QueuedInput::Wheel: handle_scroll(in.position); break;
            case QueuedInput::TextTyped:
                if (InputField* field = focused_input_field()) field->type_text(in.text);
                break;
            case QueuedInput::KeyDown:
                // Escape closes an open dropdown list and goes no further.
                if (Dropdown* open = in.key == Key::Escape ? Dropdown::expanded() : nullptr) {
                    // The key is not recorded in input_ either, so code that polls keys does not
                    // see this Escape press.
                    open->hide();
                    break;
                }
                input_.set_key(in.key, true);
                handle_key(in.key, in.modifiers);
                break;
            case QueuedInput::KeyUp: input_.set_key(in.key, false); break;
            case QueuedInput::TouchInput: {
                Pointer& p = pointer_for(in.finger_id);
                // Worked out before handle_move() overwrites the old position. A touch that has
                // just begun has no earlier position to measure from.
                Vec2 delta = in.phase == TouchPhase::Began ? Vec2{} : in.position - p.event.position;
                input_.set_touch({in.finger_id, in.position, delta, in.phase});
                // Comes before the press, which uses the raycast stored here.
                handle_move(p, in.position, true);
                if (in.phase == TouchPhase::Began) handle_press(p, PointerButton::Left);
                if (in.phase == TouchPhase::Ended || in.phase == TouchPhase::Cancelled) {
                    // The order matters: release and exit events need the record, which is then
                    // erased, so p must not be used afterwards. The next touch with this id starts
                    // with a fresh record.
                    handle_release(p);
                    clear_hover(p);
                    std::erase_if(pointers_, [&](const Pointer& q) { return q.id == in.finger_id; });
                }
                break;
            }
        }
    }
    // The mouse records tell movement over the whole frame, for code that polls them once a frame.
    for (PointerButton b : {PointerButton::Left, PointerButton::Right, PointerButton::Middle})
        if (Pointer* p = find_pointer(mouse_pointer_id(b))) p->event.delta = mouse_position_ - frame_start;
}

void EventSystem::handle_move(Pointer& pointer, Vec2 position, bool update_hover_chain) {
    PointerEvent& e = pointer.event;
    // Must come before the position is overwritten.
    e.delta = position - e.position;
    e.position = position;
    e.current_raycast = top_hit(position);
    if (update_hover_chain) update_hover(pointer, e.current_raycast.object);
    else if (Pointer* left = find_pointer(-1); left && pointer.id < 0) e.pointer_enter = left->event.pointer_enter;
    if (pointer.pressed) process_drag(pointer);
}

// Hover covers the object and all its parents. Moving from child B to child C of the same parent
// sends exit to B and enter to C, and nothing to the parent, which is in both chains.
void EventSystem::update_hover(Pointer& pointer, SceneObject* hovered) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* o = hovered; o; o = o->parent()) chain.emplace_back(o);
    auto in = [](const std::vector<Ref<SceneObject>>& list, SceneObject* o) {
        return std::any_of(list.begin(), list.end(), [&](const Ref<SceneObject>& r) { return r.get() == o; });
    };
    std::vector<Ref<SceneObject>> previous = std::move(pointer.hovered);
    // The new state is stored before any event goes out, so handlers already see it. The old chain
    // is held in Refs, so objects destroyed meanwhile are skipped.
    pointer.hovered = chain;
    pointer.event.pointer_enter = hovered;
    for (auto& ref : previous)
        if (SceneObject* o = ref.get(); o && !in(chain, o))
            send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.on_pointer_exit(pointer.event); });
    for (auto& ref : chain)
        if (SceneObject* o = ref.get(); o && !in(previous, o))
            send<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.on_pointer_enter(pointer.event); });
}

// An empty chain makes every object hovered so far get its exit event.
void EventSystem::clear_hover(Pointer& pointer) { update_hover(pointer, nullptr); }

void EventSystem::handle_press(Pointer& pointer, PointerButton button) {
    PointerEvent& e = pointer.event;
    e.button = button;
    // The drag threshold is measured from here.
    e.press_position = e.position;
    e.delta = {};
    e.used = false;
    e.dragging = false;
    e.eligible_for_click = true;
    e.press_raycast = e.current_raycast;
    SceneObject* hit = e.current_raycast.object;
    e.raw_pointer_press = hit;
    pointer.pressed = true;

    // Pressing anywhere but the selected object (or its children) ends its selection.
    SceneObject* selectable = handler_object<SelectHandler>(hit);
    // This only clears the old selection; the pressed object is not selected here. With nothing
    // selectable under the pointer, any current selection ends.
    if (selectable != selected_.get()) set_selected_object(nullptr);

    SceneObject* pressed = send_up<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.on_pointer_down(e); });
    // An object with a click handler but no down handler is still remembered, or handle_release()
    // could not send it a click.
    if (!pressed) pressed = handler_object<PointerClickHandler>(hit);
    e.pointer_press = pressed;
    // Looked up separately from the pressed object, as the two may differ: a press on a button can
    // drag the scroll view around it.
    e.pointer_drag = drag_target(hit);
}

void EventSystem::process_drag(Pointer& pointer) {
    PointerEvent& e = pointer.event;
    SceneObject* dragged = e.pointer_drag.get();
    if (!dragged) return;
    if (!e.dragging) {
        // Measured from the press, not from the last move, so slow drags count too: with a
        // threshold of 10, two moves of 6 in one direction start the drag at 12.
        if ((e.position - e.press_position).length() < drag_threshold_) return;
        e.dragging = true;
        e.eligible_for_click = false;
        send<BeginDragHandler>(dragged, [&](BeginDragHandler& h) { h.on_begin_drag(e); });
        // A press on something other than the dragged object (a button inside a scroll view)
        // is released now, so it does not stay pressed or click.
        if (SceneObject* pressed = e.pointer_press.get(); pressed && pressed != dragged) {
            send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.on_pointer_up(e); });
            e.pointer_press = nullptr;
        }
        // A begin handler may have cleared the target or destroyed it. Otherwise the move that
        // starts the drag also sends the first on_drag.
        if (!e.pointer_drag) return;
    }
    send<DragHandler>(e.pointer_drag.get(), [&](DragHandler& h) { h.on_drag(e); });
}

void EventSystem::handle_release(Pointer& pointer) {
    // Ignores a release with no press before it, or a second one after the first.
    if (!pointer.pressed) return;
    PointerEvent& e = pointer.event;
    pointer.pressed = false;
    SceneObject* hit = e.current_raycast.object;
    if (SceneObject* pressed = e.pointer_press.get()) {
        send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.on_pointer_up(e); });
        // A click needs a press that did not become a drag, and a release over the same object or
        // a child that leads up to it. pointer_press is tested again because the up handlers may
        // have destroyed the object.
        if (e.eligible_for_click && e.pointer_press && handler_object<PointerClickHandler>(hit) == pressed) {
            double now = Time::unscaled_time();
            // Clicks less than 0.3 seconds apart add up: after a long pause, clicks at 1.0, 1.2
            // and 1.6 seconds count 1, 2 and 1.
            e.click_count = (now - e.click_time < 0.3) ? e.click_count + 1 : 1;
            e.click_time = now;
            send<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.on_pointer_click(e); });
        }
    }
    if (e.dragging) {
        // The drop comes before the end of the drag, and both before the fields are cleared, so a
        // drop handler can still read what was dragged from pointer_drag.
        send_up<DropHandler>(hit, [&](DropHandler& h) { h.on_drop(e); });
        send<EndDragHandler>(e.pointer_drag.get(), [&](EndDragHandler& h) { h.on_end_drag(e); });
    }
    e.dragging = false;
    e.eligible_for_click = false;
    e.pointer_press = nullptr;
    e.pointer_drag = nullptr;
}

void EventSystem::handle_scroll(Vec2 delta) {
    // The left button's record stands for the mouse, so the wheel goes to whatever its last
    // raycast found.
    Pointer& pointer = pointer_for(-1);
    pointer.event.scroll_delta = delta;
    send_up<ScrollHandler>(pointer.event.current_raycast.object,
                           [&](ScrollHandler& h) { h.on_scroll(pointer.event); });
    // Cleared so that later events from this record do not carry an old scroll.
    pointer.event.scroll_delta = {};
}

void EventSystem::handle_key(Key key, KeyModifiers modifiers) {
    if (InputField* field = focused_input_field()) field->press_key(key, modifiers);
}

// ---- queries -----------------------------------------------------------------------------------

RaycastHit EventSystem::top_hit(Vec2 screen) const {
    const auto& targets = UiRuntime::current().raycast_targets();
    // Walked from the back, so the last matching target wins as the topmost.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (entry_hit(*it, screen)) return {it->object, it->graphic, it->order};
    return {};
}

std::vector<RaycastHit> EventSystem::raycast_all(Vec2 screen) const {
    std::vector<RaycastHit> hits;
    const auto& targets = UiRuntime::current().raycast_targets();
    // The same walk as in top_hit(), but without stopping, so the hits come topmost first.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (entry_hit(*it, screen)) hits.push_back({it->object, it->graphic, it->order});
    return hits;
}

SceneObject* EventSystem::raycast(Vec2 screen) const { return top_hit(screen).object; }

bool EventSystem::is_pointer_over_ui(int pointer_id) const {
    // Tests the position anew instead of using a stored raycast. Before the first mouse input
    // there is no real position, so the answer is false.
    if (pointer_id < 0) return mouse_used_ && raycast(mouse_position_) != nullptr;
    for (const Pointer& p : pointers_)
        if (p.id == pointer_id) return raycast(p.event.position) != nullptr;
    // Also the answer for a finger that has lifted, as its record is gone.
    return false;
}

const PointerEvent* EventSystem::mouse_pointer(PointerButton button) const {
    if (!mouse_used_) return nullptr;
    for (const Pointer& p : pointers_)
        if (p.id == mouse_pointer_id(button)) return &p.event;
    return nullptr;
}

void EventSystem::set_selected_object(SceneObject* object) {
    // While handlers below run, selecting_ makes nested calls do nothing, so a handler cannot
    // change the selection from on_deselect() or on_select().
    if (selecting_ || object == selected_.get()) return;
    selecting_ = true;
    SceneObject* previous = selected_.get();
    // Changed before the handlers run, so on_deselect() already finds the new object selected.
    selected_ = object;
    send<DeselectHandler>(previous, [](DeselectHandler& h) { h.on_deselect(); });
    send<SelectHandler>(object, [](SelectHandler& h) { h.on_select(); });
    selecting_ = false;
}

InputField* EventSystem::focused_input_field() const {
    SceneObject* selected = selected_.get();
    if (!selected) return nullptr;
    auto* field = selected->get_component<InputField>();
    // Being selected is not enough: a field that has lost focus gets no keys or text.
    return field && field->is_focused() ? field : nullptr;
}

// Without a get function installed, text comes from a copy kept in this object, so copy and paste
// still work within the program.
std::string EventSystem::clipboard_text() const { return clipboard_.get ? clipboard_.get() : local_clipboard_; }

void EventSystem::set_clipboard_text(const std::string& text) {
    if (clipboard_.set) clipboard_.set(text);
    else local_clipboard_ = text;
}

}  // namespace engine::ui
