/*
 * Repaints only objects that have a MeshRenderer, and only when mat is set; the name is logged
 * regardless.
 */
#include "app/developer/trigger.h"

#include "engine/core/Log.h"
#include "engine/world/MeshRenderer.h"

void trigger::on_trigger_enter(engine::world::Collider& other) {
    engine::Log::info(other.object().name());
    if (auto* renderer = other.get_component<engine::world::MeshRenderer>(); renderer && mat) renderer->shared_material = mat;
}
