// The developer's console, keys and network helpers are in the editor only in a developer build:
// the program a child runs has none of them, and the console's key does nothing there.
#include <gtest/gtest.h>

#include "BoardEditor.h"

namespace {

#ifdef ZZ_DEVELOPER_BUILD
constexpr bool developer_build = true;
#else
constexpr bool developer_build = false;
#endif

TEST(DeveloperBuild, TheEditorCarriesTheDeveloperToolsOnlyInADeveloperBuild) {
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    open_board_editor(harness, ui, "DORV");
    EXPECT_EQ(harness.find("Developer") != nullptr, developer_build);
    EXPECT_EQ(harness.find("Developer_Console") != nullptr, developer_build);
    EXPECT_EQ(harness.find("InternetReachability") != nullptr, developer_build);
    for (int i = 0; i < 10; ++i) ui.key(engine::ui::Key::BackQuote);
    const engine::SceneObject* console = harness.find("Developer_Console/Console");
    EXPECT_EQ(console && console->active_self(), developer_build);
    PhraseStore::instance().clear();
}

}  // namespace
