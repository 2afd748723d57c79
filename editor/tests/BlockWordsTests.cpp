// The words on blocks and palette categories come from the phrase tables in every language: a
// block added without its phrase would show English to a Portuguese or Spanish class.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineHarness.h"
#include "foundation/localization/PhraseStore.h"
#include "editor/BlockLook.h"
#include "editor/BlockTemplate.h"
#include "engine/core/Paths.h"

namespace {

// Words that are the same in every language.
const std::set<std::string> kSameEverywhere{"LED", "Servo 180", "Servo 360", "Motor", "+", ">=", "==",
                                             "Control", "Variable", "Variables"};

void expect_translated(const std::string& words) {
    const Phrase* phrase = PhraseStore::instance().find(words);
    ASSERT_NE(phrase, nullptr) << "no phrase for \"" << words << "\"";
    ASSERT_EQ(phrase->Translations.size(), 3u) << words;
    for (std::size_t language = 1; language < 3; ++language) {
        EXPECT_FALSE(phrase->Translations[language].empty()) << words << " in language " << language;
        if (!kSameEverywhere.contains(words))
            EXPECT_NE(phrase->Translations[language], words) << "\"" << words << "\" is not translated into language " << language;
    }
}

TEST(BlockWords, EveryBlockAndCategoryHasItsWordsInEveryLanguage) {
    testing_support::EngineHarness harness;
    PhraseStore::instance().clear();
    PhraseStore::instance().load_folder(engine::Paths::streaming_assets() / "Phrases");
    for (const auto& descriptor : block_templates()) expect_translated(block_words(descriptor));
    for (int c = 0; c < block_category_count; ++c)
        expect_translated(std::string(category_title(static_cast<BlockCategory>(c))));
    expect_translated("else");
    PhraseStore::instance().clear();
}

}  // namespace
