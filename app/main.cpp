// The program: makes the runtime, registers the scenes, opens the window and runs frames until the
// user quits. Without a display it stops at once with a message, unless ZUZADOZO_HEADLESS=1 asks
// for a run without a window (tests, CI).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/SceneFlow.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/render/Display.h"

namespace {
volatile std::sig_atomic_t stop_requested = 0;
void on_signal(int) { stop_requested = 1; }

bool headless_requested() {
    const char* value = std::getenv("ZUZADOZO_HEADLESS");
    return value && std::string_view(value) == "1";
}

// What no guard caught (a throw from a thread or from code that must not throw) ends the program,
// but never silently.
[[noreturn]] void last_resort() {
    if (std::current_exception()) engine::log_fault("zuzadozo");
    else engine::Log::error("zuzadozo stopped on an unrecoverable error");
    std::_Exit(EXIT_FAILURE);
}

int run(int argc, char** argv) {
    engine::Application::set_arguments(std::vector<std::string>(argv + 1, argv + argc));
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);

    engine::Engine engine;
    // The splash first; the main menu reads the command line at its first frame.
    register_application_scenes(engine);
    engine.scenes().load_now(Splash_Scene);
    // Made after the engine so it is gone before the engine ends; nullptr without a display.
    auto display = engine::render::Display::open(engine);
    if (!display) {
        if (!headless_requested()) {
            std::fputs("zuzadozo needs a display to show its window, and none was found.\n"
                       "Start it from a desktop session (or set ZUZADOZO_HEADLESS=1 to run without a window).\n",
                       stderr);
            return EXIT_FAILURE;
        }
        engine::Log::info("Running without a window");
    }
    engine::run_main_loop(engine, [&display, &engine] {
        // SIGTERM or SIGINT: the system ends the session. The program's quit steps run, without
        // the prompts meant for the user's own quit.
        if (stop_requested != 0) {
            engine.request_quit(engine::Engine::QuitSource::System);
            return false;
        }
        return !display || display->poll_events();
    });
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    std::set_terminate(last_resort);
    try {
        return run(argc, argv);
    } catch (...) {
        last_resort();
    }
}
