#pragma once
// Interfaces a component implements to receive pointer and focus events. An event goes to every
// component on the first object, from the hit object up through its parents, that implements it.
#include "PointerEvent.h"

namespace engine::ui {

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void on_pointer_enter(PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void on_pointer_exit(PointerEvent& event) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void on_pointer_down(PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void on_pointer_up(PointerEvent& event) = 0;
};
// A press and release on the same object without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void on_pointer_click(PointerEvent& event) = 0;
};
// Once the pointer moved past the drag threshold with a button held.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void on_begin_drag(PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void on_drag(PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void on_end_drag(PointerEvent& event) = 0;
};
// On the object under the pointer when a drag ends (event.pointer_drag is the dragged object);
// delivered before the dragged object's end drag.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void on_drop(PointerEvent& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void on_scroll(PointerEvent& event) = 0;
};
// The object became, or stopped being, the event system's selected object.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void on_select() = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void on_deselect() = 0;
};

}  // namespace engine::ui
