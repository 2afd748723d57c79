/*
 * Fills the splash canvas with a background and two texts anchored to its centre, then creates the
 * object whose SplashScreenIntro component is added once the canvas is complete.
 */
#include "app/SceneFlow.h"
#include "app/ShellUi.h"
#include "app/SplashScreenIntro.h"
#include "engine/core/SceneObject.h"

using namespace shell_ui;

void build_splash_scene() {
    auto& screen = canvas("Splash_Canvas");
    fill("Background", screen, Palette::bar);
    anchor_to(label("Title", screen, "zuzadozo", {240, 260}, {800, 120}, 96, Palette::light_text).object(), {0.5f, 0.5f});
    anchor_to(label("Loading", screen, "Loading...", {440, 400}, {400, 50}, 28, Palette::light_text).object(), {0.5f, 0.5f});
    engine::SceneObject::create("SplashScreenIntro").add_component<SplashScreenIntro>();
}
