#pragma once
// The libnative.so of this build, opened by its path the way the simulator's bridge opens it by
// name: every entry point looked up with dlsym.
#include "NativeLibrary.h"

namespace vyn::testing {

using vyn::NativeLibrary;

// Opened once; throws when the library cannot be opened or lacks an entry point.
const NativeLibrary& built_library();

}  // namespace vyn::testing
