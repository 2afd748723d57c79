#include "foundation/state/Dropdown_Localization.h"

#include <algorithm>
#include <cctype>

#include "foundation/state/BoardFlags.h"
#include "foundation/state/Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The phrase's text in the current language; the name itself where the phrase has none.
std::string translated(const std::string& name) { return PhraseStore::instance().text(name, name); }

// On the Sarvento board in Arduino mode a motor runs "On" until told otherwise; the other boards
// name the same state "On Forever".
std::string motor_on_state() {
    const bool sarvento = BoardFlags::Current && BoardFlags::Current->_isSarvento;
    const bool arduino = Functions::Instance && Functions::Instance->Arduino_Mode();
    return sarvento && arduino ? "On" : "On Forever";
}

}  // namespace

void Dropdown_Localization::on_first_frame() {
    if (isDropdown2) Set_Dropdown_options();
    else if (isDropdown) localize_opened_list();
    else Set_Label_Localization();
}

void Dropdown_Localization::Set_Dropdown_options() {
    auto* dropdown = get_component<engine::ui::Dropdown>();
    if (!dropdown) return;
    auto options = dropdown->options();
    for (auto& option : options)
        if (PhraseStore::instance().find(option.text)) option.text = translated(option.text);
    // Setting the list again rebuilds the shown caption.
    dropdown->set_options(std::move(options));
}

void Dropdown_Localization::localize_opened_list() {
    if (words.size() > 1 && upper(words[0]) == "ON FOR DURATION") words[1] = motor_on_state();
    engine::SceneObject* parent = object().parent();
    auto* dropdown = parent ? parent->get_component<engine::ui::Dropdown>() : nullptr;
    // The list is Viewport/Content/items; item 0 of the content is the hidden item template.
    engine::SceneObject* content = nullptr;
    if (object().child_count() > 0 && object().child(0).child_count() > 0) content = &object().child(0).child(0);
    auto options = dropdown ? dropdown->options() : std::vector<engine::ui::DropdownOption>{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string text = translated(words[i]);
        if (content && i + 1 < content->child_count() && content->child(i + 1).child_count() > 2)
            if (auto* label = content->child(i + 1).child(2).get_component<engine::ui::Text>()) label->set_text(text);
        if (i < options.size()) options[i].text = text;
    }
    if (dropdown) dropdown->set_options(std::move(options));
}

void Dropdown_Localization::Set_Label_Localization() {
    auto* label = get_component<engine::ui::Text>();
    if (label && PhraseStore::instance().find(label->text())) label->set_text(translated(label->text()));
}
