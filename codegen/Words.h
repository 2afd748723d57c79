#pragma once
// The user's words and the script's: block states and directions are stored in the display
// language, the script compares and writes their English forms, the listing shows translations.
// Each look-up searches the whole phrase table, so a pass keeps what it has looked up; it forgets
// them when the next pass begins, since the language may have changed in between.
#include <string>
#include <unordered_map>

namespace codegen {

class Words {
public:
    // The English form of a word shown in any language, upper-cased.
    const std::string& english_upper(const std::string& word);
    // The user's language form of an English word (the word itself without a translation).
    const std::string& translated(const std::string& word);
    void forget();

private:
    std::unordered_map<std::string, std::string> english_, translated_;
};

}  // namespace codegen
