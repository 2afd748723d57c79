/*
 * Fills three look-up tables on first use and hands out references into them. Calling forget()
 * empties all three, so a reference obtained before it must not be used afterwards.
 */
#include "Words.h"

#include "ScriptText.h"
#include "foundation/state/Functions.h"

namespace codegen {

const std::string& Words::english_upper(const std::string& word) {
    auto it = english_.find(word);
    if (it == english_.end()) it = english_.emplace(word, upper(Functions::Get_English_Word(word))).first;
    return it->second;
}

const std::string& Words::translated(const std::string& word) {
    auto it = translated_.find(word);
    if (it == translated_.end()) it = translated_.emplace(word, Functions::Translate_Word(word)).first;
    return it->second;
}

const std::string& Words::translated(const char* label) {
    // Compares addresses, not characters: equal text at another address gets an entry of its own.
    for (const auto& [text, translation] : labels_)
        if (text == label) return translation;
    return labels_.emplace_back(label, translated(std::string(label))).second;
}

void Words::forget() {
    english_.clear();
    translated_.clear();
    labels_.clear();
}

}  // namespace codegen
