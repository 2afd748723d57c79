#pragma once
// Lets the Escape key close a dialog or pop-up: the one opened last that is still open presses
// the first of its close buttons that is shown (Cancel, the cross), so closing by key does what
// closing by hand does.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

class EscapeCloses : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Button>> closers;

    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

private:
    // The open ones, the last opened last.
    static std::vector<EscapeCloses*> open_;
};
