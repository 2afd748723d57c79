/*
 * Defines the shared flags pointer, null until a hub publishes its flags.
 */
#include "foundation/state/BoardFlags.h"

const BoardFlags* BoardFlags::Current = nullptr;
