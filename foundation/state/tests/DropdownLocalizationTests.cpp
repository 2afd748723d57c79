/*
 * Checks how Dropdown_Localization and LeanLocalizedDropdown replace phrase names with
 * translations in list items, dropdown options, captions and plain labels. Each test first calls
 * prepare, which sets the board, the mode, the language and the phrases and creates the canvas
 * that the other helpers build on. Components are then configured and given a frame to start
 * before the texts are read back. The phrase store is shared by all tests, so TearDown empties it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorStateFixture.h"
#include "foundation/state/Dropdown_Localization.h"
#include "foundation/localization/LeanLocalizedDropdown.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"

namespace {

// The "lang" setting is the index into each translations list: for "On", 0 gives "On", 1 "Ligado"
// and 2 "Encendido". The empty third entry of "Off" serves the fallback test, and "Brake", "Speed"
// and "Turbo" are absent so that they name no phrase.
constexpr const char* kPhrases = R"({"phrases": [
    {"name": "On for duration", "translations": ["On for duration", "Ligado por tempo", "Encendido por tiempo"]},
    {"name": "On", "translations": ["On", "Ligado", "Encendido"]},
    {"name": "On Forever", "translations": ["On Forever", "Sempre ligado", "Siempre encendido"]},
    {"name": "Off", "translations": ["Off", "Desligado", ""]}
]})";

engine::SceneObject& ui_child(const std::string& name, engine::SceneObject& parent) {
    return engine::ui::create_ui_object(name, &parent);
}

// A dropdown whose list items hold a background, a check mark and their label, in that order, so
// the label is child 2 of each item.
engine::ui::Dropdown& motor_state_dropdown(engine::SceneObject& canvas, const std::vector<std::string>& options) {
    // item_label finds the opened list by path, so this name and "Viewport" and "Content" below
    // must match the ones it uses.
    auto& object = ui_child("Motor_State", canvas);
    engine::ui::rect_of(object).set_size_delta({200, 30});
    auto& dropdown = object.add_component<engine::ui::Dropdown>();
    dropdown.set_caption_text(&ui_child("Label", object).add_component<engine::ui::Text>());
    auto& list_template = ui_child("Template", object);
    auto& content = ui_child("Content", ui_child("Viewport", list_template));
    auto& item = ui_child("Item", content);
    engine::ui::rect_of(item).set_size_delta({200, 30});
    item.add_component<engine::ui::Toggle>();
    ui_child("Item Background", item);
    ui_child("Item Checkmark", item);
    dropdown.set_item_text(&ui_child("Item Label", item).add_component<engine::ui::Text>());
    dropdown.set_list_template(&list_template);
    dropdown.add_options(options);
    return dropdown;
}

class DropdownLocalization : public EditorStateFixture {
protected:
    void TearDown() override {
        // The store outlives the fixture; phrases left in it would reach the next test.
        PhraseStore::instance().clear();
        EditorStateFixture::TearDown();
    }

    void prepare(Board board, bool arduino_mode, int language) {
        build(board);
        functions->Arduino_Mode(arduino_mode);
        engine::Settings::set_int("lang", language);
        // ASSERT_TRUE compiles only in a function returning void, which is why the canvas is
        // handed over through a member.
        ASSERT_TRUE(PhraseStore::instance().add_table(kPhrases, "motor.json"));
        canvas = &engine::ui::create_ui_object("Canvas");
        canvas->add_component<engine::ui::Canvas>();
    }

    // Opens the list of a dropdown whose template carries the list localisation, and lets it start.
    engine::ui::Dropdown& open_motor_state(const std::vector<std::string>& words) {
        auto& dropdown = motor_state_dropdown(*canvas, words);
        auto& localization = dropdown.list_template()->add_component<Dropdown_Localization>();
        // The flag and the words are set on the template before show, so that the list opened from
        // it carries them.
        localization.isDropdown = true;
        localization.words = words;
        harness.frames(1);
        dropdown.show();
        harness.frames(1);
        return dropdown;
    }

    // Works only while the list is open. The first child of Content is skipped as the template's
    // own item, so item_label(1) reads child 2 of Content and then that item's child 2, the label.
    std::string item_label(std::size_t index) const {
        auto* item = harness.find("Canvas/Motor_State/Dropdown List/Viewport/Content");
        return item->child(index + 1).child(2).get_component<engine::ui::Text>()->text();
    }

    engine::SceneObject* canvas = nullptr;
};

// One row of the table: first_word heads the word list and is what marks it as a motor-state list,
// and second_entry is the text expected where "On Forever" was given.
struct MotorStateCase {
    const char* name;
    Board board;
    bool arduino_mode;
    int language;
    const char* first_word;
    const char* second_entry;
};

class MotorStateEntry : public DropdownLocalization, public ::testing::WithParamInterface<MotorStateCase> {};

// On the Sarvento board in Arduino mode, a list that starts with "On for duration" in any letter
// case shows the phrase "On" in place of "On Forever". In Spanish the second entry is therefore
// "Encendido" and not "Siempre encendido".
TEST_P(MotorStateEntry, SecondEntryFollowsTheBoardAndArduinoMode) {
    const MotorStateCase& c = GetParam();
    prepare(c.board, c.arduino_mode, c.language);
    auto& dropdown = open_motor_state({c.first_word, "On Forever", "Off"});
    EXPECT_EQ(item_label(1), c.second_entry);
    // The item is what the open list shows and the option is what the caption is taken from, so
    // both must change.
    EXPECT_EQ(dropdown.options()[1].text, c.second_entry);
}

// The first three rows meet all the conditions. The others lack the Arduino mode, the board, both
// of these, or the first word, and keep the translation of "On Forever". The lambda turns the row
// names into test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Boards, MotorStateEntry, ::testing::Values(
    MotorStateCase{"SarventoArduino", Board::Sarvento, true, 0, "On for duration", "On"},
    MotorStateCase{"SarventoArduinoSpanish", Board::Sarvento, true, 2, "On for duration", "Encendido"},
    MotorStateCase{"SarventoArduinoUpperCase", Board::Sarvento, true, 1, "ON FOR DURATION", "Ligado"},
    MotorStateCase{"SarventoWithoutArduino", Board::Sarvento, false, 2, "On for duration", "Siempre encendido"},
    MotorStateCase{"OtherBoardInArduinoMode", Board::Dorv, true, 0, "on for duration", "On Forever"},
    MotorStateCase{"OtherBoard", Board::Veka, false, 1, "On for duration", "Sempre ligado"},
    MotorStateCase{"NotAMotorStateList", Board::Sarvento, true, 0, "Off", "On Forever"}),
    [](const ::testing::TestParamInfo<MotorStateCase>& info) { return std::string(info.param.name); });

TEST_F(DropdownLocalization, OpenedListTranslatesEveryItemAndOption) {
    prepare(Board::Dorv, false, 2);
    // The second entry is not checked here, since the MotorStateEntry rows cover it.
    auto& dropdown = open_motor_state({"On for duration", "On Forever", "Off", "Brake"});
    EXPECT_EQ(item_label(0), "Encendido por tiempo");
    EXPECT_EQ(dropdown.options()[0].text, "Encendido por tiempo");
    EXPECT_EQ(dropdown.caption_text()->text(), "Encendido por tiempo") << "the caption follows the option";
    EXPECT_EQ(item_label(2), "Off") << "an empty translation keeps the phrase name";
    EXPECT_EQ(item_label(3), "Brake") << "a word that names no phrase stays as it is";
}

TEST_F(DropdownLocalization, DropdownOptionsThatNamePhrasesAreTranslated) {
    prepare(Board::Dorv, false, 1);
    auto& dropdown = motor_state_dropdown(*canvas, {"Off", "Brake", "On"});
    // Selecting the last entry shows that the rebuilt caption follows the selected value: "On"
    // gives "Ligado", whereas the first entry would give "Desligado".
    dropdown.set_value_without_notify(2);
    // Here the component sits on the dropdown itself and the list is never opened. The flag is set
    // before the first frame, in time for the component's start.
    dropdown.object().add_component<Dropdown_Localization>().isDropdown2 = true;
    harness.frames(1);
    // Three options must remain, so the translations replace the old entries and are not appended;
    // the assertion also guards the indexing below.
    ASSERT_EQ(dropdown.options().size(), 3u);
    EXPECT_EQ(dropdown.options()[0].text, "Desligado");
    EXPECT_EQ(dropdown.options()[1].text, "Brake");
    EXPECT_EQ(dropdown.caption_text()->text(), "Ligado") << "the caption is rebuilt";
}

TEST_F(DropdownLocalization, LabelsThatNamePhrasesAreTranslated) {
    prepare(Board::Dorv, false, 2);
    auto& known = ui_child("Known", *canvas).add_component<engine::ui::Text>();
    known.set_text("On Forever");
    auto& unknown = ui_child("Unknown", *canvas).add_component<engine::ui::Text>();
    unknown.set_text("Speed");
    // With both dropdown flags left alone, the component works on the text of its own object.
    known.object().add_component<Dropdown_Localization>();
    unknown.object().add_component<Dropdown_Localization>();
    harness.frames(1);
    EXPECT_EQ(known.text(), "Siempre encendido");
    EXPECT_EQ(unknown.text(), "Speed");

    engine::Settings::set_int("lang", 7);
    // The label now holds "Siempre encendido", which names no phrase, so a phrase name is put back
    // before the direct call. Index 7 lies beyond the three translations.
    known.set_text("On");
    known.object().get_component<Dropdown_Localization>()->Set_Label_Localization();
    EXPECT_EQ(known.text(), "On") << "a language beyond the phrase's translations shows its name";
}

TEST_F(DropdownLocalization, CaptionHoldingAPhraseNameShowsThePhrase) {
    prepare(Board::Dorv, false, 1);
    auto& caption = ui_child("Caption", *canvas).add_component<engine::ui::Text>();
    caption.set_text("On Forever");
    auto& lean = caption.object().add_component<LeanLocalizedDropdown>();
    auto& other = ui_child("Other", *canvas).add_component<engine::ui::Text>();
    other.set_text("Turbo");
    other.object().add_component<LeanLocalizedDropdown>();
    harness.frames(1);
    // The component keeps the phrase name in t although the caption now shows the translation.
    EXPECT_EQ(lean.t, "On Forever");
    EXPECT_EQ(caption.text(), "Sempre ligado");
    // The test adds no LocalizedText itself, so finding one shows that LeanLocalizedDropdown
    // attached it; the next line needs it to exist.
    ASSERT_NE(caption.object().get_component<LocalizedText>(), nullptr);
    EXPECT_EQ(caption.object().get_component<LocalizedText>()->phrase(), "On Forever");
    EXPECT_EQ(other.text(), "Turbo") << "no such phrase: the name is the fallback";
}

}  // namespace
