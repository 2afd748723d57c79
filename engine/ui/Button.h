#pragma once
// A control that reports clicks of the left button (and submit keys while selected).
#include "ListenerList.h"
#include "Selectable.h"

namespace engine::ui {

class Button : public Copyable<Button, Selectable>, public PointerClickHandler {
public:
    ListenerList<> on_click;

    void on_pointer_click(PointerEvent& event) override;
    // Acts as if clicked (when interactable).
    void press();
};

}  // namespace engine::ui
