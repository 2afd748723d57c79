/*
 * Shows or hides a part's outline band, which is added to the object the first time it is shown.
 */
#include "OutlineMeshShader.h"

#include "engine/core/SceneObject.h"
#include "engine/world/Outline.h"

void OutlineMeshShader::show(engine::Color colour) {
    engine::world::Outline& band = outline();
    band.color = colour;
    band.width = outlineWidth;
    band.set_enabled(true);
}

void OutlineMeshShader::Disable_Outline() {
    // Looks the band up directly, because outline() would add one just to switch it off.
    if (auto* band = object().get_component<engine::world::Outline>()) band->set_enabled(false);
}

engine::world::Outline& OutlineMeshShader::outline() {
    if (auto* band = object().get_component<engine::world::Outline>()) return *band;
    return object().add_component<engine::world::Outline>();
}
