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

}  // namespace testing_support
