#pragma once
// For work that runs on a thread of its own (a transfer, a child process): frames of 1/60 s are
// stepped until the condition holds, at most `limit` of real time.
#include <chrono>
#include <functional>

#include "EngineHarness.h"

namespace testing_support {

inline bool frames_until(EngineHarness& harness, const std::function<bool()>& condition,
                         std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        harness.frame(1.0 / 60.0);
    }
    return true;
}

// For a child process with a silence time-out: each frame is as long as the real time that passed
// since the last, so the virtual clock never runs ahead of the process; at most `limit` of real time.
inline bool frames_at_real_pace(EngineHarness& harness, const std::function<bool()>& condition,
                                std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto last = std::chrono::steady_clock::now();
    while (!condition()) {
        const auto now = std::chrono::steady_clock::now();
        if (now > deadline) return false;
        harness.frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return true;
}

}  // namespace testing_support
