#pragma once
// The user's words and the script's: block states and directions are stored in the display
// language, the script compares and writes their English forms, the listing shows translations.
// Each look-up searches the whole phrase table, so a pass keeps what it has looked up; it forgets
// them when the next pass begins, since the language may have changed in between.
#include <deque>
#include <string>
#include <utility>
#include <unordered_map>

namespace codegen {

class Words {
public:
    // The English form of a word shown in any language, upper-cased.
    const std::string& english_upper(const std::string& word);
    // The user's language form of an English word (the word itself without a translation).
    const std::string& translated(const std::string& word);
    // The same for a label written in the program's code: found by where its text lies, which
    // spares hashing the text for every block.
    const std::string& translated(const char* label);
    void forget();

private:
    std::unordered_map<std::string, std::string> english_, translated_;
    // A deque, so the texts handed out stay where they are as labels are added.
    std::deque<std::pair<const char*, std::string>> labels_;
};

}  // namespace codegen
