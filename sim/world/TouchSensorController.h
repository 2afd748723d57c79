#pragma once
// The touch sensor: its trigger volume is touched while any other collider enters or stays in it,
// and free as soon as one leaves (the next stay report sets it again).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"

class TouchSensorController : public engine::Component, public engine::world::TriggerHandler {
public:
    std::string Port;
    engine::Ref<engine::world::Animator> TouchVisualAnimator;
    int isTouched = 0;
    bool isAnimPlaying = false;

    void on_startup() override;
    void on_frame() override;
    void on_trigger_enter(engine::world::Collider&) override { isTouched = 1; }
    void on_trigger_stay(engine::world::Collider&) override { isTouched = 1; }
    void on_trigger_exit(engine::world::Collider&) override { isTouched = 0; }

private:
    engine::RoutineHandle pulse_{};
};
