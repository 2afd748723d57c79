#pragma once
// A check of trigger contacts: logs each collider that comes into its trigger and gives that
// object the material mat.
#include <memory>

#include "engine/core/Component.h"
#include "engine/world/Collider.h"
#include "engine/world/Material.h"

class trigger : public engine::Component, public engine::world::TriggerHandler {
public:
    std::shared_ptr<engine::world::Material> mat;

    void on_trigger_enter(engine::world::Collider& other) override;
};
