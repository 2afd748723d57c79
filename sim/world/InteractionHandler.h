#pragma once
// Decides when pointer input belongs to the simulator view (the UI image that shows the camera's
// picture) and turns a press on the view into a click on the robot part drawn under it: a ray from
// the camera through that pixel into the world.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/world/Camera.h"

class RobotComponent;

namespace engine::ui {
class RawImage;
}

class InteractionHandler : public engine::Component,
                           public engine::ui::PointerEnterHandler,
                           public engine::ui::PointerExitHandler,
                           public engine::ui::DragHandler,
                           public engine::ui::EndDragHandler,
                           public engine::ui::ScrollHandler {
public:
    static InteractionHandler* Instance;

    engine::Ref<engine::world::Camera> portalCamera;
    // The view pressed on; its rectangle and picture size map the press to a pixel.
    engine::Ref<engine::ui::RawImage> renderView;
    bool focused = false, withinView = false;
    // Where a picked part goes (the player page triggers it, the configuration page selects it).
    std::function<void(RobotComponent&)> on_part_picked;

    void OnFocus();
    void OnDeFocus();
    // The part drawn at a screen point, if any; a point outside the view picks along its edge.
    RobotComponent* PartAt(engine::Vec2 screen) const;

    void on_startup() override;
    void on_destroy() override;
    void on_frame() override;
    void on_pointer_enter(engine::ui::PointerEvent&) override { OnFocus(); }
    void on_pointer_exit(engine::ui::PointerEvent&) override { OnDeFocus(); }
    void on_drag(engine::ui::PointerEvent& event) override;
    void on_end_drag(engine::ui::PointerEvent& event) override;
    void on_scroll(engine::ui::PointerEvent& event) override;
};
