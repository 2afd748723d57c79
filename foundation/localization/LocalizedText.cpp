/*
 * Looks the phrase up in PhraseStore and writes the result to the object's Text component; without
 * one, nothing is shown.
 */
#include "foundation/localization/LocalizedText.h"

#include "foundation/localization/PhraseStore.h"
#include "engine/ui/Text.h"

void LocalizedText::Set_Phrase(std::string phrase, std::string fallback) {
    phrase_ = std::move(phrase);
    fallback_ = std::move(fallback);
    apply();
}

void LocalizedText::apply() {
    if (auto* text = get_component<engine::ui::Text>()) text->set_text(PhraseStore::instance().text(phrase_, fallback_));
}
