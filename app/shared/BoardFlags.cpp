/*
 * Defines the shared pointer to the current flags, initially null.
 */
#include "app/shared/BoardFlags.h"

const BoardFlags* BoardFlags::Current = nullptr;
