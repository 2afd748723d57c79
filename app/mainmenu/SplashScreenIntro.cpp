/*
 * Waits two seconds, then loads the scene whose index follows the active one.
 */
#include "app/mainmenu/SplashScreenIntro.h"

#include "engine/core/Scenes.h"

void SplashScreenIntro::on_startup() {
    // The lambda captures nothing: it is a temporary, and captures would be gone when the
    // coroutine resumes after the wait.
    start_routine([]() -> engine::Routine {
        co_await engine::wait_seconds(2.0);
        engine::Scenes::load_async(engine::Scenes::active_index() + 1);
    }());
}
