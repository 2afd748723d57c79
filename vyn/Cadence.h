#pragma once
// How time passes on the board that runs the program's timed sketch; the interpreter keeps the
// same time. README.md ("Time") says where each number comes from in the sketch.
#include <cstdint>

namespace vyn::cadence {

// loop() ends every pass with delay(100).
constexpr std::int64_t kPassPauseMs = 100;
// A container calls its body after delay(30), on every pass its body runs; a forever loop calls
// its body without one.
constexpr std::int64_t kBodyCallMs = 30;
// A switched-on output with the duration "0" holds its step this long: for good.
constexpr std::int64_t kHeldStepMs = 2147483LL * 1000;

}  // namespace vyn::cadence
