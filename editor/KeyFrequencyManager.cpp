/*
 * Keeps a dropdown of note names and a frequency field in step through one table of text pairs.
 * Picking a note writes its frequency and runs the field's end-edit listeners; an edited frequency
 * selects its note without notifying the dropdown. Lookups compare exact text and find nothing
 * until on_startup has filled pianoKeys.
 */
#include "editor/KeyFrequencyManager.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace ui = engine::ui;

const KeyFrequencyManager::NoteTable& KeyFrequencyManager::note_table() {
    static const NoteTable table = {{"C5", "523"},  {"C#5", "554"}, {"D5", "587"},  {"D#5", "622"}, {"E5", "659"},
                                    {"F5", "698"},  {"F#5", "739"}, {"G5", "783"},  {"G#5", "830"}, {"A5", "880"},
                                    {"A#5", "932"}, {"B5", "987"},  {"C6", "1046"}};
    return table;
}

void KeyFrequencyManager::on_startup() {
    pianoKeys = note_table();
    OnInputFieldChange();
}

std::string KeyFrequencyManager::FindFrequencyFromKey(const std::string& key) const {
    for (const auto& [note, frequency] : pianoKeys)
        if (note == key) return frequency;
    // An unknown note yields the field's present text, so choosing it leaves the frequency as it
    // was.
    return frequencyInputField ? frequencyInputField->text() : std::string();
}

std::string KeyFrequencyManager::FindKeyFromFrequency(const std::string& frequency) const {
    for (const auto& [note, hertz] : pianoKeys)
        if (hertz == frequency) return note;
    // "523" gives "C5", but "523.0" gives "N/A", because the texts are compared and not the
    // numbers.
    return "N/A";
}

void KeyFrequencyManager::OnDropdownChange() {
    auto* dropdown = get_component<ui::Dropdown>();
    if (!dropdown || !dropdown->caption_text() || !frequencyInputField) return;
    selectedKey = dropdown->caption_text()->plain_text();
    frequencyInputField->set_text(FindFrequencyFromKey(selectedKey));
    // The text is set before the listeners run, so one that reads the field sees the new
    // frequency.
    frequencyInputField->on_end_edit.invoke("0");
    frequencyInputField->on_end_edit.invoke("1");
}

void KeyFrequencyManager::OnInputFieldChange() {
    auto* dropdown = get_component<ui::Dropdown>();
    if (!dropdown || !frequencyInputField) return;
    const std::string note = FindKeyFromFrequency(frequencyInputField->text());
    int chosen = 0;
    const auto& options = dropdown->options();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].text == note) chosen = static_cast<int>(i);
    // Quietly: a notification would write the first note's frequency over the one typed.
    dropdown->set_value_without_notify(chosen);
    // Index 0 also stands for "no match", so the caption is written separately: for "600" it reads
    // "N/A" while the first option is selected.
    if (dropdown->caption_text()) dropdown->caption_text()->set_text(note);
}

void KeyFrequencyManager::remap_references(const engine::CloneMap& map) {
    frequencyInputField = map.map(frequencyInputField);
}
