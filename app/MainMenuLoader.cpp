/*
 * Keeps the first loader alive across scene loads; later ones destroy their own object.
 */
#include "MainMenuLoader.h"

#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"

MainMenuLoader* MainMenuLoader::instance = nullptr;

void MainMenuLoader::on_startup() {
    if (instance && instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    instance = this;
    engine::Scenes::keep_across_loads(object());
}

void MainMenuLoader::on_destroy() {
    // A destroyed copy is not the registered one, so the pointer survives it.
    if (instance == this) instance = nullptr;
}
