#pragma once
// The note picker beside a buzzer's frequency field: choosing a note writes its frequency, typing
// a frequency of the table selects its note.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class InputField;
}

class KeyFrequencyManager : public engine::Copyable<KeyFrequencyManager> {
public:
    engine::Ref<engine::ui::InputField> frequencyInputField;
    std::string selectedKey;
    // Note name and frequency text, C5 to C6.
    std::vector<std::pair<std::string, std::string>> pianoKeys;

    using NoteTable = std::vector<std::pair<std::string, std::string>>;
    // Equal-tempered pitches from A5 = 880 Hz, cut to whole hertz, C5 to C6.
    static const NoteTable& note_table();

    // Fills the table and shows the note of the frequency the field holds.
    void on_startup() override;
    void OnDropdownChange();
    void OnInputFieldChange();
    std::string FindFrequencyFromKey(const std::string& key) const;
    std::string FindKeyFromFrequency(const std::string& frequency) const;
    void remap_references(const engine::CloneMap& map) override;
};
