#pragma once
// The user's words and the script's: block states and directions are stored in the display
// language, the script compares and writes their English forms, the listing shows translations.
#include <string>

namespace codegen {

// The English form of a word shown in any language, upper-cased.
std::string english_upper(const std::string& word);
// The user's language form of an English word (the word itself without a translation).
std::string translated(const std::string& word);

}  // namespace codegen
