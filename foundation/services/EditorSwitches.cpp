/*
 * Sets the starting values: quitting may ask, code generation runs.
 */
#include "foundation/services/EditorSwitches.h"

bool EditorSwitches::force_quit = false;
bool EditorSwitches::allowGenerateCode = true;
