/*
 * Screens user text for the generators: acceptable text is handed back unchanged, and anything
 * else throws a GenerationError carrying the block's name and the offending text.
 */
#include "NameRule.h"

#include "GenerationError.h"
#include "foundation/state/UserTextRule.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"

namespace codegen {

const std::string& checked_name(const Arduino_Element& block, const std::string& name, std::string_view what) {
    switch (user_text::name_problem(name)) {
        // This is the caller's own string by reference, so the result must not outlive the
        // argument.
        case user_text::NameProblem::None: return name;
        case user_text::NameProblem::GeneratorName:
            throw GenerationError(block.object().name(),
                                  std::string(what) + " \"" + name + "\" is a word the program uses itself");
        // Leaves the switch for the throw below, which covers malformed names.
        case user_text::NameProblem::Malformed: break;
    }
    throw GenerationError(block.object().name(), std::string(what) + " \"" + name +
                                                     "\" is not a usable name (letters, digits and _, not "
                                                     "starting with a digit, at most 32)");
}

const std::string& checked_field(const Arduino_Element& block, const std::string& text) {
    if (!user_text::is_plain_field(text))
        throw GenerationError(block.object().name(), "the value \"" + text + "\" holds a comma or a line break");
    return text;
}

}  // namespace codegen
