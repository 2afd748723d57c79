#pragma once
// A quit confirmation that lives across scenes: a quit request shows its panel and waits for
// the answer, unless quitting was already allowed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class ExitScript : public engine::Component {
public:
    bool allowQuitting = false;
    engine::Ref<engine::SceneObject> exitPanel;

    // Shows the panel; the quit goes ahead only once allowed.
    bool DelayedQuit();
    void ExitYes();
    void ExitNo();

    void on_startup() override;
    void on_destroy() override;

private:
    int quit_filter_ = -1;
};
