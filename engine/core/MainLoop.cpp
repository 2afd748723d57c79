/*
 * Repeats polling, a frame and a sleep until the engine is quitting.
 */
#include "MainLoop.h"

#include <chrono>
#include <thread>

#include "Application.h"
#include "Engine.h"

namespace engine {

void run_main_loop(Engine& engine, const std::function<bool()>& poll_events) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!engine.quitting()) {
        auto frame_start = clock::now();
        if (poll_events && !poll_events()) engine.request_quit();
        if (engine.quitting()) break;
        // Measured from frame start to frame start, so the previous frame's sleep counts too.
        double delta = std::chrono::duration<double>(frame_start - last).count();
        last = frame_start;
        engine.run_frame(delta);
        int fps = Application::target_frame_rate();
        // At 50 frames a second, a frame begun at 0 ms sleeps until 20 ms; one that took longer
        // goes on at once.
        if (fps > 0) std::this_thread::sleep_until(frame_start + std::chrono::duration<double>(1.0 / fps));
    }
}

}  // namespace engine
