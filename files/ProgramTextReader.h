#pragma once
// Reads the property fields of one program-text line into a block record, the way the block's
// property panel would have set them: ports also become the block's general port, states and
// directions become the option texts of the panel's lists. Older field layouts are still read.
// The same reading checks a line before anything is built: it answers why a line cannot be read
// (too few fields, an index that names no option, a value that breaks a script line), and nothing
// when it can. Names are not judged here: a name the generators cannot write still opens, and the
// generator names the block to change.
#include <optional>
#include <string>
#include <vector>

#include "foundation/services/Flowcontrols.h"
#include "files/ProgramText.h"

class Arduino_Element;
class Functions;

namespace program_text {

// What read_properties answers for a line that lacks fields its kind reads.
inline constexpr std::string_view kTooFewFields = "it has too few fields";

struct ReadContext {
    bool sarvento_arduino_mode = false;  // its state lists hold only "On" and "Off"
    bool dorv = false;                   // older move lines get the DORV's port pair
    // The shared state whose IR thresholds a loaded IR obstacle line sets; none while checking.
    Functions* shared_state = nullptr;
};

// fields: the whole split line (block name, parent, slot, properties...), or for a root the
// head's fields.
std::optional<std::string> read_properties(Flowcontrols kind, const std::vector<std::string>& fields,
                                           Arduino_Element& block, const ReadContext& context, EnglishWords& words);

// The port field of the kind's port (Ledport, Motorport, ...) and the general port, as the
// panel's Port choice sets them.
void set_port(Flowcontrols kind, Arduino_Element& block, const std::string& port);

}  // namespace program_text
