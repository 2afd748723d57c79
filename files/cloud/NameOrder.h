#pragma once
// The order of names in a language, as its readers expect a list sorted by name: letters are
// compared first without their accents and case (a, Á, b), then by accent, then lower case before
// upper case; marks and blanks come before digits, digits before letters. In Spanish, ñ is a
// letter of its own after n.
#include <string_view>

namespace name_order {

// Whether a sorts before b in the language (0 English, 1 Portuguese, 2 Spanish). UTF-8 texts;
// names that compare equal in every respect are ordered by their bytes.
bool before(std::string_view a, std::string_view b, int language);

}  // namespace name_order
