// A name field on a touch screen (the window found a touch device) opens the on-screen text
// keyboard with its own text, and the name typed there reaches the field's owner when the
// keyboard closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "UiDriver.h"
#include "foundation/widgets/KeyInfo.h"
#include "foundation/widgets/KeyboardManager.h"
#include "editor/Find_TextKeyboard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "link/Manager.h"

namespace ui = engine::ui;
using engine::SceneObject;
using TOLVAROnScreenKeyboard::KeyboardManager;

namespace {

// The window's touch devices, as the window layer reports them while the editor starts.
struct WindowTouch {
    explicit WindowTouch(bool touch) { engine::ui::Screen::set_touch_screen(touch); }
    ~WindowTouch() { engine::ui::Screen::set_touch_screen(false); }
};

struct NameField {
    explicit NameField(bool touch_screen) : touch(touch_screen) { make_field(); }

    WindowTouch touch;
    // Before the harness: the field ends its edit, and stores once more, when the harness tears down.
    std::vector<std::string> stored;
    testing_support::EngineHarness harness;
    testing_support::UiDriver pointer{harness};
    Manager& hub = SceneObject::create("Manager").add_component<Manager>();
    KeyboardManager& keyboard = KeyboardManager::build();
    SceneObject& screen = ui::create_ui_object("Screen", nullptr);
    ui::InputField* field = nullptr;

    void make_field() {
        harness.frames(1);
        screen.add_component<ui::Canvas>();
        SceneObject& object = ui::create_ui_object("VarName_Inputfield", &screen);
        ui::rect_of(object).place_at({100, 100}, {200, 60});
        object.add_component<ui::Image>();
        field = &object.add_component<ui::InputField>();
        field->set_text_without_notify("var");
        field->on_end_edit.add([this](const std::string& text) { stored.push_back(text); });
        object.add_component<Find_TextKeyboard>();
        harness.frames(1);
    }
    void press(const char* key) const {
        keyboard.keyboardPanel->find_child(key)->get_component<TOLVAROnScreenKeyboard::KeyInfo>()->KeyPressed();
    }
};

TEST(TextKeyboardField, OnATouchScreenATapOpensTheKeyboardWithTheNameToChange) {
    NameField t(true);
    EXPECT_TRUE(t.hub.isTouchScreen);
    EXPECT_FALSE(t.field->interactable()) << "the system keyboard never opens";
    t.pointer.click(engine::Vec2{150, 130});
    ASSERT_TRUE(t.keyboard.is_open());
    EXPECT_EQ(t.keyboard.messageTypedInputField->text(), "var");
    for (const char* key : {"BACKSPACE", "BACKSPACE", "BACKSPACE", "L", "E", "D", "RETURN"}) t.press(key);
    EXPECT_FALSE(t.keyboard.is_open());
    EXPECT_EQ(t.field->text(), "led");
    EXPECT_EQ(t.stored, (std::vector<std::string>{"led"}));
}

TEST(TextKeyboardField, OnADesktopTheFieldIsTypedIntoAsUsual) {
    NameField t(false);
    EXPECT_FALSE(t.hub.isTouchScreen);
    EXPECT_TRUE(t.field->interactable());
    t.pointer.click(engine::Vec2{150, 130});
    EXPECT_FALSE(t.keyboard.is_open());
}

}  // namespace
