/*
 * Checks the language table, the phrase store and the updater's strings. OwnTable builds a small
 * scene with a Localization component and a language row, while Phrases works on the shared store
 * and empties it after each test. Both use an EngineHarness for scenes, frames and captured logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineHarness.h"
#include "foundation/localization/Language.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

class OwnTable : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs again on a scene reload and reassigns table and row, so tests that
        // switch language go on with the new objects.
        harness.register_scene(0, "Menu", [this] {
            table = &engine::SceneObject::create("Localization").add_component<Localization>();
            row = &engine::SceneObject::create("Language_Row");
            // Title takes position 0, which puts English, Portuguese and Spanish at 1 to 3, one
            // above their language numbers.
            for (const char* name : {"Title", "English", "Portuguese", "Spanish"}) engine::SceneObject::create(name, row);
        });
        harness.load(0);
    }
    testing_support::EngineHarness harness;
    Localization* table = nullptr;
    engine::SceneObject* row = nullptr;
};

TEST_F(OwnTable, KeysAreFoundInTheColumnOfTheLanguage) {
    // Of the four lines after the split header, two are stored: "short;only" has two fields, and
    // the piece after the last line end is empty.
    table->Read_Table("key;en;po;es\r\nPlay;Play;Jogar;Jugar\r\nPlay;Second;Segundo;Segundo\r\nshort;only\r\n");
    ASSERT_EQ(table->words.size(), 2u) << "a line with fewer than four fields is skipped";
    EXPECT_EQ(table->Find_Language_Value("Play"), "Play");
    table->lang_shortcut = 2;
    EXPECT_EQ(table->Find_Language_Value("Play"), "Jugar") << "first line wins, without a trailing \\r";
    EXPECT_EQ(table->Find_Language_Value("Missing"), "");
    // Language 3 has no column, so even a known key gives an empty text.
    table->lang_shortcut = 3;
    EXPECT_EQ(table->Find_Language_Value("Play"), "");
    EXPECT_TRUE(harness.logged("fewer than four fields"));
}

TEST_F(OwnTable, TheShippedTableHasThreeLanguages) {
    table->Load_Text_File();
    // Without this check an empty table would pass, since the loop would have nothing to test.
    ASSERT_FALSE(table->words.empty());
    for (const Word& word : table->words) {
        EXPECT_FALSE(word.value_en.empty()) << word.key;
        EXPECT_FALSE(word.value_po.empty()) << word.key;
        EXPECT_FALSE(word.value_es.empty()) << word.key;
    }
}

TEST_F(OwnTable, ChangingLanguageStoresItAndReloadsTheScene) {
    EXPECT_EQ(PhraseStore::current_language(), 0) << "no stored \"lang\" means English";
    // Kept only to compare addresses; the old component is not used after the reload.
    Localization* before = table;
    table->Change_Language(row->child(2));  // third in its row: Portuguese
    EXPECT_EQ(engine::Settings::get_int("lang"), 1);
    // Reading the settings again shows that the value was saved and not just held in memory.
    engine::Settings::reload();
    EXPECT_EQ(engine::Settings::get_int("lang"), 1) << "saved at once";
    harness.frames(1);
    EXPECT_NE(table, before) << "the scene was built again";
    // Position 0 minus one is -1, which is raised to 0 before it is stored.
    table->Change_Language(row->child(0));
    EXPECT_EQ(engine::Settings::get_int("lang"), 0) << "the row's first child gives no negative language";
}

TEST_F(OwnTable, ApplyLanguageFillsTheListedTexts) {
    // The key equals the object's name, which is how Apply_Language finds the text. The English
    // word differs from the Portuguese one, so a wrong column 0 would show.
    table->Read_Table("key;en;po;es\nTitle;Board;Placa;Placa\n");
    auto& title = row->child(0);
    auto& label = title.add_component<engine::ui::Text>();
    table->allUIText.push_back(&title);
    table->lang_shortcut = 1;
    table->Apply_Language();
    EXPECT_EQ(label.text(), "Placa");
}

TEST_F(OwnTable, TestLogsTheTogglePositionInItsRow) {
    // The fourth child has index 3, and Test logs that index without the minus one used for
    // languages.
    auto& toggle = row->child(3).add_component<engine::ui::Toggle>();
    table->Test(toggle);
    ASSERT_FALSE(harness.logs().empty());
    EXPECT_EQ(harness.logs().back(), "info: 3");
}

TEST(UpdaterStrings, TextsByKeyAndNothingForAMissingKey) {
    const Language spanish("es", {{"update", "Actualizar"}, {"later", "Más tarde"}});
    EXPECT_EQ(spanish.LocalizationKey(), "es");
    EXPECT_EQ(spanish.GetString("update"), "Actualizar");
    EXPECT_EQ(spanish.GetString("missing"), "");
}

class Phrases : public ::testing::Test {
protected:
    // The store is a single object that outlives each test, so phrases left in it would reach the
    // next one.
    void TearDown() override { PhraseStore::instance().clear(); }
    testing_support::EngineHarness harness;
};

TEST_F(Phrases, MissingOrBrokenTablesLeaveTheFallbacks) {
    PhraseStore& store = PhraseStore::instance();
    store.load_folder(harness.root_folder() / "no-such-folder");
    EXPECT_TRUE(harness.logged("No phrase tables"));
    // The outer brace is never closed, so parsing throws and add_table returns false without
    // adding a phrase.
    EXPECT_FALSE(store.add_table("{\"phrases\": [ {\"name\": 3} ]", "broken.json"));
    EXPECT_TRUE(harness.logged("broken.json cannot be read"));
    EXPECT_EQ(store.text("Play", "Play!"), "Play!");

    auto& object = engine::SceneObject::create("Label");
    // The Text is added before LocalizedText, whose apply writes only to a Text it finds on the
    // object.
    auto& text = object.add_component<engine::ui::Text>();
    object.add_component<LocalizedText>("Play", "Play!");
    harness.frames(1);
    EXPECT_EQ(text.text(), "Play!");
}

TEST_F(Phrases, TextsFollowTheStoredLanguage) {
    PhraseStore& store = PhraseStore::instance();
    ASSERT_TRUE(store.add_table(R"({"phrases": [{"name": "Play", "translations": ["Play", "Jogar", ""]}]})", "t"));
    // Only the setting changes between the lookups; the table is added once.
    engine::Settings::set_int("lang", 1);
    EXPECT_EQ(store.text("Play", "x"), "Jogar");
    engine::Settings::set_int("lang", 2);
    EXPECT_EQ(store.text("Play", "x"), "x") << "an empty translation shows the fallback";
    engine::Settings::set_int("lang", -4);
    EXPECT_EQ(PhraseStore::current_language(), 0);
}

TEST_F(Phrases, ShippedTablesCoverEveryLanguage) {
    PhraseStore& store = PhraseStore::instance();
    // Clearing resets the loaded flag, so ensure_loaded really reads the shipped folder.
    store.clear();
    store.ensure_loaded();
    ASSERT_FALSE(store.Phrases().empty());
    for (const Phrase& phrase : store.Phrases()) {
        // Three entries are required because a shorter list would silently show the fallback for
        // the languages beyond it.
        ASSERT_EQ(phrase.Translations.size(), 3u) << phrase.Name;
        for (const auto& text : phrase.Translations) EXPECT_FALSE(text.empty()) << phrase.Name;
    }
}

}  // namespace
