// The update scene's phrase table: the shipped "lang" resource, lookups by position of the
// attributes, and what a broken table leaves.
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/core/SceneObject.h"
#include "tools/Localization_Custom.h"

namespace {

// Runs the phrase table as a component inside a scene, as the program would meet it. Loading the
// scene calls the registered builder, which creates the component and hands its address to the
// fixture, so registration has to come before the load. One test reads what the table holds once
// the scene is up; the other replaces that content through Load with small inline texts.
class UpdatePhrases : public ::testing::Test {
protected:
    void SetUp() override {
        harness.register_scene(0, "Update", [this] { table = &engine::SceneObject::create("L").add_component<Localization_Custom>(); });
        harness.load(0);
    }
    testing_support::EngineHarness harness;
    Localization_Custom* table = nullptr;
};

TEST_F(UpdatePhrases, TheShippedTableHoldsEveryPhraseOfTheCheckInEachLanguage) {
    ASSERT_EQ(Localization_Custom::instance, table);
    ASSERT_EQ(table->languages.size(), 3u);
    EXPECT_EQ(table->languageList.at("pt"), "Português");
    for (const auto& [key, language] : table->languages)
        for (const char* identifier : {"check_internet", "cant_update", "loading", "no_update", "update_available"})
            EXPECT_FALSE(language.GetString(identifier).empty()) << key << " " << identifier;
    EXPECT_EQ(table->Translation("loading"), "Loading...") << "the first language answers before any choice";
    table->SelectLanguage("es");
    EXPECT_EQ(table->Translation("loading"), "Cargando...");
    table->SelectLanguage("xx");
    // Still Spanish: a key that is not in the table leaves the last choice standing instead of
    // falling back to the first language.
    EXPECT_EQ(table->Translation("loading"), "Cargando...") << "an unknown key changes nothing";
    EXPECT_EQ(table->Translation("nothing_like_it"), "nothing_like_it");
    EXPECT_TRUE(harness.logged("lack nothing_like_it"));
}

TEST_F(UpdatePhrases, AttributesAreTakenByPositionAndADuplicateEndsTheLoading) {
    // The attribute names k, n, x and y are arbitrary; the first value serves as key and the
    // second as text. The second "hi" under "de" makes Load return false, and "de" is dropped
    // whole while "en" stays, hence the size of 1.
    ASSERT_FALSE(table->Load(R"(<a><b k="en" n="English"><p x="hi" y="Hello"/></b><b k="de" n="Deutsch"><p x="hi" y="Hallo"/><p x="hi" y="Tag"/></b></a>)"));
    EXPECT_EQ(table->languages.size(), 1u) << "the language read before the duplicate stays";
    EXPECT_EQ(table->Translation("hi"), "Hello");
    // Text that cannot be parsed empties the table, so "hi" then comes back as its own identifier.
    EXPECT_FALSE(table->Load("<a><b"));
    EXPECT_TRUE(table->languages.empty());
    EXPECT_EQ(table->Translation("hi"), "hi");
}

}  // namespace
