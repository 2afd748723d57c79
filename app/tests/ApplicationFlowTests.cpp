// The program as a child meets it: splash, first-run panels, a board, the editor and back home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "UiDriver.h"
#include "app/SceneFlow.h"
#include "foundation/state/Functions.h"
#include "foundation/state/MainMenuLoader.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"

namespace {

// Each test gets its own fixture, and so a new harness that has just loaded the splash scene. The
// tests then move the clock by hand with step and frames, and act through clicks on object paths.
// TearDown adds a check of the log to whatever the test itself expects.
class ApplicationFlow : public ::testing::Test {
protected:
    void SetUp() override {
        // The phrase store is reached through a static instance that the tests of this program
        // share. It is emptied before the scenes load and again at the end, as phrases loaded in
        // one language could otherwise show in the next test.
        PhraseStore::instance().clear();
        register_application_scenes(harness.engine());
        harness.load(Splash_Scene);
    }
    void TearDown() override {
        PhraseStore::instance().clear();
        // rfind with position 0 looks at the start of the line only: it gives 0 for "error: x" and
        // npos for "note: error: x". A logged error therefore fails a test even when its own
        // expectations held.
        for (const std::string& line : harness.logs()) EXPECT_NE(line.rfind("error:", 0), 0u) << line;
    }

    std::string text_at(const std::string& path) {
        // The component is used without a null check, so the path must name the object that
        // carries the Text itself. For a button that is its Label child, not the button.
        return harness.require(path).get_component<engine::ui::Text>()->text();
    }
    // The agreement, the privacy notice, then the language, which reloads the menu.
    void pass_first_run_panels(const std::string& language) {
        // The order of the three clicks is fixed, since each panel comes up after the one before
        // it is answered. The frames between them let the next panel appear before it is clicked.
        // The language is the name of an object under Languages, such as "Español".
        ui.click("Menu_Canvas/Agreement_Panel/Card/Accept");
        harness.frames(2);
        EXPECT_FALSE(harness.require("Menu_Canvas/Agreement_Panel").active_in_hierarchy());
        ui.click("Privacy_Canvas/Privacy_Notice/Card/Understood");
        harness.frames(2);
        ui.click("Menu_Canvas/Language_Panel/Card/Languages/" + language);
        harness.frames(3);
    }

    // The driver is built from the harness, so the harness has to be declared first; members are
    // made in this order and destroyed in the reverse one.
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
};

TEST_F(ApplicationFlow, FromTheSplashIntoTheDorvEditorAndHome) {
    // The splash is still up after 1.5 seconds and gone after 1.5 + 0.7 = 2.2, which brackets how
    // long it lasts. The other tests step 2.2 seconds at once to reach the menu.
    harness.step(1.5);
    EXPECT_EQ(engine::Scenes::active_name(), "Splash");
    harness.step(0.7);
    ASSERT_EQ(engine::Scenes::active_name(), "MainMenu");
    EXPECT_TRUE(harness.require("Menu_Canvas/Agreement_Panel").active_in_hierarchy());

    pass_first_run_panels("English");
    ASSERT_EQ(engine::Scenes::active_name(), "MainMenu") << "a language choice reloads the menu";
    EXPECT_FALSE(harness.require("Menu_Canvas/Language_Panel").active_in_hierarchy()) << "shown on the first run only";
    EXPECT_EQ(engine::Settings::get_int("License_Agreement"), 1);

    ui.click("Menu_Canvas/Boards/DORV");
    harness.frames(3);
    ASSERT_EQ(engine::Scenes::active_name(), "Editor");
    // A fatal assertion, because the next lines read through the pointer and a null would end the
    // whole test run.
    ASSERT_NE(Manager::Instance, nullptr);
    EXPECT_TRUE(Manager::Instance->_isDorv);
    // One board flag at a time: with the DORV flag set the other three must be clear.
    EXPECT_FALSE(Manager::Instance->_isVeka || Manager::Instance->_isSarvento || Manager::Instance->_isKalmo);
    ASSERT_NE(Functions::Instance, nullptr);
    EXPECT_EQ(Functions::Instance->File_extension(), ".qvtm");
    EXPECT_NE(Functions::Instance->Drop_Content_Panel.get(), nullptr);
    EXPECT_EQ(text_at("Editor_Canvas/Toolbar/Board"), "DORV");
    EXPECT_TRUE(harness.require("Editor_Canvas/Ports/Slots_DORV").active_in_hierarchy());
    // require finds the VEKA slots although they are hidden, so the scene holds the sets of
    // several boards and the chosen board decides which one is active.
    EXPECT_FALSE(harness.require("Editor_Canvas/Ports/Slots_VEKA").active_in_hierarchy());

    ui.click("Editor_Canvas/Toolbar/Home");
    harness.frames(2);
    EXPECT_EQ(engine::Scenes::active_name(), "MainMenu");
    EXPECT_FALSE(harness.require("Menu_Canvas/Agreement_Panel").active_in_hierarchy()) << "accepted once, asked no more";

    ui.click("Menu_Canvas/Boards/Quillan robot");
    harness.frames(3);
    EXPECT_EQ(engine::Scenes::active_name(), "LWX_Robot");
    // The robot has a scene of its own, so this also covers a way into and out of a scene other
    // than Editor. The extension has to change with it, from ".qvtm" to ".qlan".
    EXPECT_EQ(Functions::Instance->File_extension(), ".qlan");
    ui.click("Editor_Canvas/Toolbar/Home");
    harness.frames(2);
    EXPECT_EQ(engine::Scenes::active_name(), "MainMenu");
}

// The first-run panel that is up: none, or exactly one of the three.
std::string first_run_panel_shown(const testing_support::EngineHarness& harness) {
    std::string shown;
    const auto up = [&](bool is_up, const char* name) {
        // Two panels up at once give a text such as "agreement and language", which equals none of
        // the expected names, so an overlap fails the test and the message says which panels were
        // involved.
        if (is_up) shown += shown.empty() ? name : std::string(" and ") + name;
    };
    up(harness.require("Menu_Canvas/Agreement_Panel").active_in_hierarchy(), "agreement");
    // The notice is judged by its opacity, not by whether its object is active, so a notice faded
    // to 0 counts as gone.
    up(harness.require("Privacy_Canvas/Privacy_Notice").get_component<engine::ui::CanvasGroup>()->alpha() > 0, "privacy");
    up(harness.require("Menu_Canvas/Language_Panel").active_in_hierarchy(), "language");
    return shown.empty() ? "none" : shown;
}

// The first run asks one thing at a time: the agreement, the privacy notice, then the language.
// Each answer is stored when it is given, so a program closed half way asks the rest at its next
// start, and Decline stores nothing.
TEST_F(ApplicationFlow, TheFirstRunAsksTheAgreementThePrivacyNoticeThenTheLanguageEachStoredWhenAnswered) {
    // One digit for each answer, in the order asked: "110" means the agreement and the privacy
    // notice are stored and the language is not. The reload comes first so that the digits come
    // from the stored settings and not from values merely held in memory; a missing key reads as
    // 0.
    const auto stored = [] {
        engine::Settings::reload();  // what the next start reads
        return std::to_string(engine::Settings::get_int("License_Agreement", 0)) +
               std::to_string(engine::Settings::get_int("privacy_policy", 0)) +
               std::to_string(engine::Settings::get_int("Language_Set", 0));
    };
    const auto new_start = [this] {
        // The loader object is removed before the menu loads, so that nothing it holds carries
        // over into the new start. It must exist at this point, as the result of find is
        // dereferenced.
        engine::SceneObject::destroy_immediate(*engine::SceneObject::find("MainMenuLoader", true));
        harness.load(MainMenu_Scene);
        harness.frames(2);
    };
    harness.step(2.2);
    ASSERT_EQ(engine::Scenes::active_name(), "MainMenu");
    EXPECT_EQ(first_run_panel_shown(harness), "agreement");
    ui.click("Menu_Canvas/Agreement_Panel/Card/Decline");
    harness.frames(1);
    EXPECT_EQ(stored(), "000");
    new_start();
    EXPECT_EQ(first_run_panel_shown(harness), "agreement") << "asked again after Decline";

    // Each answer stored at once; a new start asks what is left.
    const struct {
        // A row is the button to click, the panel expected afterwards and the digits then stored.
        // The rows build on each other and must stay in the order of the questions: Accept leads
        // from "000" to "100", Understood to "110", and the language to "111" with no panel left.
        const char* button;
        const char* shown_next;
        const char* stored;
    } answers[] = {
        {"Menu_Canvas/Agreement_Panel/Card/Accept", "privacy", "100"},
        {"Privacy_Canvas/Privacy_Notice/Card/Understood", "language", "110"},
        {"Menu_Canvas/Language_Panel/Card/Languages/Español", "none", "111"},
    };
    for (const auto& answer : answers) {
        ui.click(answer.button);
        harness.frames(3);
        // The next panel is checked twice, here in the running menu and again after a new start.
        // The first shows that the answer moves the questions on, the second that the stored
        // values alone lead to the same place.
        EXPECT_EQ(first_run_panel_shown(harness), answer.shown_next) << answer.button;
        EXPECT_EQ(stored(), answer.stored) << answer.button;
        new_start();
        EXPECT_EQ(first_run_panel_shown(harness), answer.shown_next) << "at the next start, after " << answer.button;
    }
    // The language itself is kept under "lang", apart from "Language_Set", which tells that the
    // question was answered.
    EXPECT_EQ(engine::Settings::get_int("lang"), 2);
    EXPECT_EQ(text_at("Menu_Canvas/Choose"), "Elige tu placa");
}

TEST_F(ApplicationFlow, SpanishChosenOnTheFirstRunShowsInTheMenuAndEditorAndAfterARestart) {
    harness.step(2.2);
    pass_first_run_panels("Español");
    EXPECT_EQ(engine::Settings::get_int("lang"), 2);
    EXPECT_EQ(text_at("Menu_Canvas/Choose"), "Elige tu placa");
    // The tile is found by its object name, which stays the same in each language; only the label
    // on it is translated. Paths in these tests therefore do not change with the language.
    EXPECT_EQ(text_at("Menu_Canvas/Boards/Quillan robot/Label"), "Robot Quillan");
    ui.click("Menu_Canvas/Boards/VEKA");
    harness.frames(3);
    ASSERT_EQ(engine::Scenes::active_name(), "Editor");
    EXPECT_EQ(text_at("Editor_Canvas/Toolbar/Home/Label"), "Inicio");
    EXPECT_EQ(text_at("Editor_Canvas/Palette/Title"), "Bloques");
    EXPECT_EQ(Functions::Instance->File_extension(), ".qvtr");

    // A restart reads the stored choice.
    engine::Settings::reload();
    EXPECT_EQ(engine::Settings::get_int("lang"), 2);
}

// A teacher picks the board by its look: every tile of the main menu has a picture of its own.
TEST_F(ApplicationFlow, EachBoardTileShowsAPictureOfItsOwn) {
    // The three answers are stored while the splash still shows, before the menu loads, so that no
    // first-run panel comes up over the boards.
    engine::Settings::set_int("License_Agreement", 1);
    engine::Settings::set_int("Language_Set", 1);
    engine::Settings::set_int("privacy_policy", 1);
    harness.step(2.2);
    ASSERT_EQ(engine::Scenes::active_name(), "MainMenu");
    std::set<std::string> pictures;
    for (engine::SceneObject* tile : harness.require("Menu_Canvas/Boards").children()) {
        const auto& sprite = tile->find_descendant("Picture")->get_component<engine::ui::Image>()->sprite();
        // The sprite is tested before its path is read, and the path must lead to an existing
        // file. The assertion is fatal because the next line reads the sprite's name.
        ASSERT_TRUE(sprite && std::filesystem::is_regular_file(sprite->svg)) << tile->name() << " shows no picture";
        // insert reports false in second when the name is already in the set, which is how two
        // tiles with one picture are found.
        EXPECT_TRUE(pictures.insert(sprite->name).second) << tile->name() << " shares its picture";
    }
    // The count also guards the loop itself: with no tiles under Boards the loop would check
    // nothing and pass.
    EXPECT_EQ(pictures.size(), 6u);
}

// Before the language is asked, the first run speaks the desktop's language when the program
// knows it; the language chosen then holds, whatever the desktop speaks.
TEST_F(ApplicationFlow, UntilALanguageIsChosenTheFirstRunSpeaksTheDesktopsLanguage) {
    // Set after the splash has loaded but before the menu does, so the menu's first panels already
    // meet a Spanish desktop.
    setenv("LANG", "es_ES.UTF-8", 1);
    harness.step(2.2);
    ASSERT_EQ(engine::Scenes::active_name(), "MainMenu");
    EXPECT_EQ(text_at("Menu_Canvas/Agreement_Panel/Card/Title"), "Acuerdo de uso");
    EXPECT_EQ(text_at("Menu_Canvas/Agreement_Panel/Card/Accept/Label"), "Aceptar");
    ui.click("Menu_Canvas/Agreement_Panel/Card/Accept");
    harness.frames(2);
    EXPECT_EQ(text_at("Privacy_Canvas/Privacy_Notice/Card/Title"), "Privacidad");
    ui.click("Privacy_Canvas/Privacy_Notice/Card/Understood");
    harness.frames(2);
    EXPECT_EQ(text_at("Menu_Canvas/Language_Panel/Card/Title"), "Elige tu idioma");
    ui.click("Menu_Canvas/Language_Panel/Card/Languages/English");
    harness.frames(3);
    // LANG still asks for Spanish here, so an English menu shows that the choice outranks the
    // desktop.
    EXPECT_EQ(text_at("Menu_Canvas/Choose"), "Choose your board");

    // Portuguese is one of the languages the settings dropdown offers, so an English menu after
    // this start comes from the stored choice and not from falling back on an unknown language.
    setenv("LANG", "pt_BR.UTF-8", 1);
    engine::SceneObject::destroy_immediate(*engine::SceneObject::find("MainMenuLoader", true));
    harness.load(MainMenu_Scene);
    harness.frames(2);
    EXPECT_EQ(text_at("Menu_Canvas/Choose"), "Choose your board") << "the choice holds";
}

TEST_F(ApplicationFlow, TheSettingsDropdownSwitchesTheLanguageToo) {
    engine::Settings::set_int("License_Agreement", 1);
    engine::Settings::set_int("Language_Set", 1);
    engine::Settings::set_int("privacy_policy", 1);
    harness.step(2.2);
    ui.click("Menu_Canvas/Boards/Sarvento");
    harness.frames(3);
    ASSERT_EQ(engine::Scenes::active_name(), "Editor");
    ui.click("Editor_Canvas/Toolbar/Settings");
    harness.frames(2);
    ui.click("Editor_Panels/Settings_Panel/Card/Languages_Drd");
    harness.frames(2);
    // find gives null when the list did not open, where the assertion can then print the scene
    // tree. The option is picked by the text it shows, not by its object name.
    auto* list = harness.find("Editor_Panels/Settings_Panel/Card/Languages_Drd/Dropdown List");
    ASSERT_NE(list, nullptr) << harness.tree();
    engine::SceneObject* portuguese = nullptr;
    for (auto* text : list->get_components_in_children<engine::ui::Text>())
        if (text->text() == "Português") portuguese = &text->object();
    ASSERT_NE(portuguese, nullptr) << harness.tree();
    ui.click(portuguese->path());
    harness.frames(3);
    EXPECT_EQ(engine::Settings::get_int("lang"), 1);
    EXPECT_EQ(text_at("Editor_Canvas/Toolbar/Home/Label"), "Início");
    // Read through Instance after the language change has reloaded the editor, so this looks at
    // the state the reload left behind.
    EXPECT_TRUE(Manager::Instance->_isSarvento) << "the reload keeps the board";
}

TEST_F(ApplicationFlow, ThePortPanelShowsThePortsInPanelOrderAndTheConfigurationReadsThemInItsOwn) {
    engine::Settings::set_int("License_Agreement", 1);
    engine::Settings::set_int("Language_Set", 1);
    engine::Settings::set_int("privacy_policy", 1);
    harness.step(2.2);
    ui.click("Menu_Canvas/Boards/VEKA");
    harness.frames(3);
    ASSERT_EQ(engine::Scenes::active_name(), "Editor");

    using Names = std::vector<std::string>;
    auto slot_names = [&](const std::string& set) {
        Names names;
        // Names are taken in child order, so the comparisons below check the order of the ports as
        // well as which ports there are.
        for (engine::SceneObject* slot : harness.require("Editor_Canvas/Ports/" + set).children()) names.push_back(slot->name());
        return names;
    };
    const Names seven{"portA", "portB", "portC", "port1", "port2", "port3", "port4"};
    EXPECT_EQ(slot_names("Slots_VEKA"), seven);
    EXPECT_EQ(slot_names("Slots_SARVENTO"), seven);
    // The robot's two connectors: slot 0 reaches it as connector B, slot 1 as A.
    EXPECT_EQ(slot_names("Slots_Quillan"), (Names{"portB", "portA"}));
    EXPECT_EQ(slot_names("Slots_DORV"), (Names{"portA", "portB", "port1", "port2"}));

    // A LED on port 3 is the fifth entry of the configuration (A, B, C, 1, 3, 2, 4).
    auto& slot = harness.require("Editor_Canvas/Ports/Slots_VEKA/port3");
    // The block is built directly under the slot instead of being dragged there; its blockID is
    // what marks it as a LED.
    auto& led = engine::SceneObject::create("Led", &slot);
    led.add_component<SimulatorBlock_DragHandler>().blockID = SimulatorBlock_ID::Led;
    // A component placed on a port is child 0 of its slot.
    led.set_as_first_sibling();
    const std::string separator = ",\n\t\t\t\t\t\t\t   ";
    std::string expected;
    // Port 3 has index 5 in the panel (A, B, C, 1, 2, 3, 4) but index 4 in the configuration, so
    // the LED would land one entry too late if the panel's order were used. Entries 0 to 5 are
    // followed by the separator and entry 6 by the closing brace.
    for (int i = 0; i < 7; ++i) expected += std::string(i == 4 ? "LED,  0" : "EMPTY,  0") + (i < 6 ? separator : "};\n");
    EXPECT_EQ(Functions::Instance->Return_Slots_Array(), expected);
}

}  // namespace
