// The program: makes the runtime, registers the scenes, opens the window (or runs headless when
// there is no display) and runs frames until the user quits.
#include <csignal>
#include <string>
#include <vector>

#include "app/SceneFlow.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/MainLoop.h"
#include "engine/render/Display.h"

namespace {
volatile std::sig_atomic_t stop_requested = 0;
void on_signal(int) { stop_requested = 1; }
}  // namespace

int main(int argc, char** argv) {
    engine::Application::set_arguments(std::vector<std::string>(argv + 1, argv + argc));
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);

    engine::Engine engine;
    // The splash first; the main menu reads the command line at its first frame.
    register_application_scenes(engine);
    engine.scenes().load_now(Splash_Scene);
    // Made after the engine so it is gone before the engine ends; nullptr without a display.
    auto display = engine::render::Display::open(engine);
    engine::run_main_loop(engine, [&display] {
        bool window_open = !display || display->poll_events();
        return window_open && stop_requested == 0;
    });
    return 0;
}
