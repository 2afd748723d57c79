/*
 * Lets sketches that define no scripted_input link and read their pins.
 */
#include "ScriptedInputs.h"

__attribute__((weak)) int scripted_input(uint8_t, unsigned long) { return -1; }
