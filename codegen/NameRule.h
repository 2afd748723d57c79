#pragma once
// The generators' side of the rule for user text (foundation/state/UserTextRule.h): a name or a field
// that breaks it ends the regeneration with a GenerationError naming the block, so the previous
// outputs stay and are marked stale.
#include <string>
#include <string_view>

class Arduino_Element;

namespace codegen {

// The name itself when it is usable; what says which name it is ("the variable name").
const std::string& checked_name(const Arduino_Element& block, const std::string& name, std::string_view what);
// The text itself when it holds no ",", "\r" or "\n".
const std::string& checked_field(const Arduino_Element& block, const std::string& text);

}  // namespace codegen
