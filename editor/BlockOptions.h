#pragma once
// The choices a block's State and Direction lists offer, in the user's language, as its panel
// shows them: the program reader takes a stored option number from the same lists, so a block
// whose panel was never opened holds what the panel would have written.
#include <string>
#include <vector>

#include "foundation/services/Flowcontrols.h"

std::vector<std::string> state_options(Flowcontrols kind);
std::vector<std::string> direction_options(Flowcontrols kind);
