/*
 * Builds the splash screen: a title, a loading line that AnimatedText types out, and an object
 * whose SplashScreenIntro component moves on to the next scene. Nothing here waits or loads; the
 * timing lies in that component, which starts its own routine at startup.
 */
#include "app/SceneFlow.h"
#include "app/ShellUi.h"
#include "app/mainmenu/SplashScreenIntro.h"
#include "foundation/widgets/AnimatedText.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"

using namespace shell_ui;

void build_splash_scene() {
    auto& screen = canvas("Splash_Canvas");
    fill("Background", screen, Palette::bar);
    anchor_to(label("Title", screen, "zuzadozo", {240, 260}, {800, 120}, 96, Palette::light_text).object(), {0.5f, 0.5f});
    // Typed letter by letter while the next scene is on its way.
    auto& loading = plain_label("Loading", screen, {440, 400}, {400, 50}, 28, Palette::light_text);
    anchor_to(loading.object(), {0.5f, 0.5f});
    auto& typing = loading.object().add_component<AnimatedText>();
    typing.message = PhraseStore::instance().text("Loading...", "Loading...");
    typing.letterPaused = 0.08;
    engine::SceneObject::create("SplashScreenIntro").add_component<SplashScreenIntro>();
}
