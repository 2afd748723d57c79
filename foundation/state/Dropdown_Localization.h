#pragma once
// Puts the current language on a dropdown, on the opened list of a dropdown, or on a label, at
// the first frame. Texts that name a phrase become its translation in the stored "lang"; texts
// that name none stay as they are.
//
// - isDropdown2: on the dropdown itself; each option whose text names a phrase is translated.
// - isDropdown: on the list template of a dropdown (so on the opened list, whose parent is the
//   dropdown); words are the option phrase names, and both the list's item labels (child 2 of each
//   item) and the dropdown's options take their translations.
// - neither: on a label.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Dropdown_Localization : public engine::Copyable<Dropdown_Localization> {
public:
    bool isDropdown = false;
    bool isDropdown2 = false;
    std::vector<std::string> words;

    void on_first_frame() override;

    void Set_Dropdown_options();
    void Set_Label_Localization();

private:
    void localize_opened_list();
};
