#pragma once
// Makes a panel that is not modal by itself a pop-up: while the panel shows (active, and slid
// open when it slides) a shade just under it covers the window, so a press meant for what lies
// beneath does nothing, and Escape presses the first of its closers that is shown. A pop-up that
// a press beside it closes (a menu) has a clear shade that presses that closer too; the others
// dim what they cover.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

class PopUpShade : public engine::Component {
public:
    engine::Ref<engine::SceneObject> shade;

    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

private:
    void follow_panel();
};

enum class PressBeside { Holds, Closes };

void make_pop_up(engine::SceneObject& panel, std::vector<engine::ui::Button*> closers,
                 PressBeside beside = PressBeside::Holds);
