#pragma once
// Shows the chosen board in the editor: its name in the toolbar and its port slots. It runs at
// the first frame, once the link hub has copied the main menu's choice and the port panel has
// picked its slot set.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class BoardView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> title;
    void on_first_frame() override;
};
