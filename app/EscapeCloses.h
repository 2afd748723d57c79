#pragma once
// Lets the Escape key close a dialog or pop-up: the one opened last that is still open presses
// the first of its close buttons that is shown (Cancel, the cross), so closing by key does what
// closing by hand does. A panel that slides counts as open while it is slid open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

class EscapeCloses : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Button>> closers;

    // Presses the first closer that is shown; false when none is.
    bool press_first_closer();

    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

private:
    bool is_open() const;
    void follow_open_state();

    // The open ones, the last opened last.
    static std::vector<EscapeCloses*> open_;
    // The frame whose Escape was taken: one press closes one pop-up.
    static std::uint64_t taken_in_frame_;
};

// Escape on the panel presses the first of the closers that is shown.
void closes_by_escape(engine::SceneObject& panel, std::vector<engine::ui::Button*> closers);
