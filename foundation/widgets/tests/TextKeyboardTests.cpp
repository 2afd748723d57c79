// The on-screen text keyboard: labels per language and case, the keys' actions, the hand-over to
// the field it was opened for, and the character limit of that field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "foundation/widgets/KeyInfo.h"
#include "foundation/widgets/KeyboardManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;
using engine::SceneObject;
using namespace TOLVAROnScreenKeyboard;

namespace {

// Every test gets its own panel with one input field, the keyboard built beside it, and a record
// of each text the field reports when an edit ends. Keys are pressed by object name, not through
// the pointer, so the tests don't depend on where a key lies.
class TextKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        screen.add_component<ui::Canvas>();
        target = &ui::create_ui_object("Name_Field", &screen).add_component<ui::InputField>();
        // Set without notifying and before the listener is added, so stored holds only what a test
        // itself causes.
        target->set_text_without_notify("var");
        target->on_end_edit.add([this](const std::string& text) { stored.push_back(text); });
        harness.frames(1);
        ASSERT_EQ(KeyboardManager::instance, &keyboard);
    }

    KeyInfo& key(const std::string& name) const {
        SceneObject* object = keyboard.keyboardPanel->find_child(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->get_component<KeyInfo>();
    }
    // Calls each key's KeyPressed in the order given, with no frame between presses, so typing has
    // to take effect at once.
    void press(std::initializer_list<const char*> names) const {
        for (const char* name : names) key(name).KeyPressed();
    }
    std::string typed() const { return keyboard.messageTypedInputField->text(); }
    std::string label(const std::string& name) const { return key(name).keyText->text(); }

    // Members are built in this order and destroyed in reverse: the harness has to come before the
    // scene objects and outlive them.
    testing_support::EngineHarness harness;
    SceneObject& screen = ui::create_ui_object("Screen", nullptr);
    KeyboardManager& keyboard = KeyboardManager::build();
    ui::InputField* target = nullptr;
    std::vector<std::string> stored;
};

TEST_F(TextKeyboard, TypesLettersSpaceAndBackspaceAndHandsTheTextOverOnReturn) {
    keyboard.LoadKeyboard(target);
    EXPECT_TRUE(keyboard.is_open());
    // Nine presses: the five letters, then "blink " and "blink 2"; the two backspaces take off the
    // 2 and the blank again.
    press({"B", "L", "I", "N", "K", "SPACE", "2", "BACKSPACE", "BACKSPACE"});
    EXPECT_EQ(typed(), "blink");
    EXPECT_EQ(target->text(), "var") << "the field changes only when the keyboard closes";
    press({"RETURN"});
    EXPECT_FALSE(keyboard.is_open());
    EXPECT_EQ(target->text(), "blink");
    // The field's owner hears that the edit ended, as it does for a typed name.
    EXPECT_EQ(stored, (std::vector<std::string>{"blink"}));
    // Backspace on an empty text does nothing.
    keyboard.messageTypedInputField->set_text("");
    // The case key changes labels but adds no character, so the text stays empty after it as well.
    press({"BACKSPACE", "UPPER"});
    EXPECT_EQ(typed(), "");
}

TEST_F(TextKeyboard, GreekUpperCaseLettersAndTheCaseToggleRelabelsEveryKey) {
    keyboard.LoadKeyboard(target);
    harness.frames(1);  // the keys start when the panel first shows
    EXPECT_EQ(label("A"), "a");
    keyboard.settings->set_languageCode(LanguageCode::GR);
    // No frame is stepped from here on: labels and toggle must follow the settings directly.
    keyboard.settings->set_keyCase(KeyCase::UPPER);
    EXPECT_EQ(label("A"), "Α");
    EXPECT_TRUE(key("UPPER").myToggle->is_on());
    press({"A", "L"});
    EXPECT_EQ(typed(), "ΑΛ");
    press({"BACKSPACE"});
    // In UTF-8 this letter takes two bytes, so removing a single byte would leave a broken
    // character behind.
    EXPECT_EQ(typed(), "Α") << "a Greek letter goes with one press";
    // The link works both ways: above, the setting switched the toggle on; here the toggle changes
    // the setting.
    key("UPPER").myToggle->set_is_on(false);
    EXPECT_EQ(keyboard.settings->keyCase(), KeyCase::LOWER);
    EXPECT_EQ(label("A"), "α");
    EXPECT_EQ(label("W"), "ς");
    // The case stays: no one-shot shift.
    press({"B", "B"});
    // Text already typed keeps its case: the capital from before the switch stays in front of the
    // two small letters.
    EXPECT_EQ(typed(), "Αββ");
    keyboard.settings->set_languageCode(LanguageCode::EN);
    EXPECT_EQ(label("W"), "w");
    keyboard.settings->set_keyCase(KeyCase::UPPER);
    // Reset brings back lower case, and the label is still the English one.
    keyboard.settings->Reset();
    EXPECT_EQ(label("W"), "w");
}

TEST_F(TextKeyboard, ReturnOnAPanelUsedOnItsOwnLeavesItOpenAndTheFieldAsItWas) {
    // With this flag the typed text stays in the keyboard: Return neither writes to the field nor
    // ends an edit.
    keyboard.settings->keyboardPanelOnly = true;
    keyboard.LoadKeyboard(target);
    press({"X", "RETURN"});
    EXPECT_TRUE(keyboard.is_open());
    EXPECT_EQ(target->text(), "var");
    EXPECT_TRUE(stored.empty());
}

TEST_F(TextKeyboard, TheFieldsCharacterLimitBoundsTheTypedTextButNeverBackspaceOrReturn) {
    target->set_character_limit(3);
    keyboard.LoadKeyboard(target);
    // The limit of 3 is reached at C, so D and the blank are dropped. One backspace then makes
    // room for exactly one more letter.
    press({"A", "B", "C", "D", "SPACE"});
    EXPECT_EQ(typed(), "abc");
    press({"BACKSPACE", "E"});
    EXPECT_EQ(typed(), "abe");
    // A field that is already full can still be closed.
    press({"RETURN"});
    EXPECT_FALSE(keyboard.is_open());
    EXPECT_EQ(target->text(), "abe");
    // No limit: anything goes.
    target->set_character_limit(0);
    // The second opening carries on from "abe", so two letters give five. The first opening did
    // not take over the field's "var".
    keyboard.LoadKeyboard(target);
    press({"F", "G"});
    EXPECT_EQ(typed(), "abefg");
}

TEST(TextKeyboardKey, AKeyWithoutALabelForTheLanguageKeepsItsFirstLabel) {
    testing_support::EngineHarness harness;
    SceneObject& object = ui::create_ui_object("Key", nullptr);
    // Kept inactive while key, settings and label are filled in, so that activation finds all of
    // them set.
    object.set_active(false);
    auto& info = object.add_component<KeyInfo>();
    info.key = std::make_shared<KeySO>();
    info.key->keyLanguageInfos = {{LanguageCode::EN, "a", "A"}};
    info.settings = std::make_shared<KeyboardSettingsSO>();
    info.keyText = &object.add_component<ui::Text>();
    // The key knows English only, so activating it under Greek has to fall back on its first
    // entry, in lower case.
    info.settings->set_languageCode(LanguageCode::GR);
    object.set_active(true);
    EXPECT_EQ(info.keyText->text(), "a");
    // A disabled key no longer listens.
    object.set_active(false);
    info.settings->set_keyCase(KeyCase::UPPER);
    EXPECT_EQ(info.keyText->text(), "a");
}

}  // namespace
