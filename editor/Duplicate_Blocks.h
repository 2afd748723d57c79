#pragma once
// The context panel of a right-clicked block (duplicate and delete). What the drag needs of it:
// the selected block and the request to open the panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class Duplicate_Blocks : public engine::Component {
public:
    static inline engine::Ref<engine::SceneObject> Selected_Block;
    static inline bool panel_shown = false;
    static inline bool duplicate_hidden = false;

    // Opens the panel for Selected_Block; Setup and line-follow blocks offer no duplicate.
    static void Show_Panel(bool hide_duplicate) {
        panel_shown = true;
        duplicate_hidden = hide_duplicate;
    }
};
