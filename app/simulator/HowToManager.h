#pragma once
// The legend of the simulator's 3D view: how the mouse (or, on a touch screen, the fingers) turn,
// zoom and pan the camera and pick parts. The player page's legend button shows and hides it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class Graphic;
}

class HowToManager : public engine::Component {
public:
    // The first one made; a later one leaves it in place.
    static HowToManager* Instance;

    engine::Ref<engine::SceneObject> Legend_View_Mouse, Legend_View_Touch;
    engine::Ref<engine::ui::Graphic> Legend_Icon;
    bool showLegend = false;
    // The legend of this machine: the mouse one on a computer.
    engine::Ref<engine::SceneObject> legendView;

    void ShowLegend();

    void on_startup() override;
    void on_destroy() override;
};
