/*
 * Feeds hand-built SDL events to InputTranslator::translate and checks what reaches the current
 * ui::EventSystem and the controls behind it: clicks, touches, scrolling, held keys and typed
 * text. The fixture lays a 200 by 100 pixel canvas with one button, whose clicks it counts. Its
 * tests send their events first, run a frame on the harness and only then look at the outcome. The
 * last test needs no scene and calls the key and modifier mappings directly.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "EngineHarness.h"
#include "RenderTestScene.h"
#include "engine/render/InputTranslator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::render {
namespace {

using ui::Key;

// The position is in window points, not drawing pixels. The event starts zeroed, so a field not
// set here reads as 0. The last argument says which mouse sent it: SDL uses SDL_TOUCH_MOUSEID for
// mouse events it makes up from touches.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

class InputTranslatorTest : public ::testing::Test {
protected:
    InputTranslatorTest() : canvas(testing_support::make_render_canvas(200, 100)) {
        // The button covers pixels 20 to 40 both ways, which is 10 to 20 in window points at the
        // scale of 2 that send() uses.
        auto& image = testing_support::make_coloured_image("Button", canvas, {20, 20}, {20, 20}, ui::Color::white());
        button = &image.object().add_component<ui::Button>();
        // The counter is ready before this body runs, since default member values are set first,
        // even for members declared further down.
        button->on_click.add([this] { ++clicks; });
    }

    // Window points are half the drawing pixels, as on a high-DPI screen.
    void send(const SDL_Event& event) { InputTranslator::translate(event, {2, 2}, {200, 100}, events()); }
    ui::EventSystem& events() { return ui::EventSystem::current(); }

    // Stands before the canvas so that it is constructed first; members are built in the order of
    // their declaration.
    testing_support::EngineHarness harness;
    SceneObject& canvas;
    ui::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(InputTranslatorTest, MouseClicksReachTheControlUnderThemInDrawingPixels) {
    // 15 points times 2 is pixel 30, inside the button's 20 to 40.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, 15, 15));
    send(mouse_button(SDL_MOUSEBUTTONUP, 15, 15));
    harness.frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events().input().mouse_position(), (Vec2{30, 30}));

    // At (5, 5) points the pointer is at (10, 10) pixels: outside the button.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, 5, 5));
    send(mouse_button(SDL_MOUSEBUTTONUP, 5, 5));
    harness.frames(1);
    // Still the 1 from the first click: the second press and release added nothing.
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTranslatorTest, MouseCopiesOfTouchesAreIgnored) {
    // The place is one where an ordinary click hits the button, so only the mouse id can keep the
    // count at 0.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, 15, 15, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    send(mouse_button(SDL_MOUSEBUTTONUP, 15, 15, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    harness.frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTranslatorTest, TouchesArePlacedOnTheScreenFromTheirFractions) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 3;
    down.tfinger.x = 0.125f;  // 25 of 200 pixels
    down.tfinger.y = 0.25f;   // 25 of 100 pixels
    // The copy keeps finger id and position, so the release ends the same touch at the same place.
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    send(down);
    harness.frames(1);
    // An ASSERT, because the next lines read the first touch and must not run on an empty list.
    ASSERT_EQ(events().input().touch_count(), 1);
    EXPECT_EQ(events().input().touches()[0].finger_id, 3);
    // Fractions are multiplied by the drawing size of 200 by 100, not by the point scale. (25, 25)
    // lies on the button, which is why lifting the finger there counts as a click below.
    EXPECT_EQ(events().input().touches()[0].position, (Vec2{25, 25}));
    send(up);
    harness.frames(1);
    EXPECT_EQ(clicks, 1);
}

class ScrollRecorder : public Component, public ui::ScrollHandler {
public:
    // Adds up instead of storing, so a turn delivered twice would show as a doubled total.
    void on_scroll(ui::PointerEvent& event) override { total += event.scroll_delta; }
    Vec2 total;
};

TEST_F(InputTranslatorTest, WheelTurnsReachTheObjectUnderThePointer) {
    auto& recorder = button->object().add_component<ScrollRecorder>();
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 15;
    motion.motion.y = 15;
    // The wheel event below is given no position, so the pointer has to be brought over the button
    // first.
    send(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise fields are filled and the whole-number ones stay 0, so the expected
    // fractions can come from nowhere else.
    wheel.wheel.preciseY = 1.5f;  // away from the user
    wheel.wheel.preciseX = -0.5f;
    send(wheel);
    harness.frames(1);
    EXPECT_EQ(recorder.total, (Vec2{-0.5f, 1.5f}));
}

TEST_F(InputTranslatorTest, KeysAndModifiersReachTheInputState) {
    send(key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
    harness.frames(1);
    EXPECT_TRUE(events().input().key_held(Key::A));
    EXPECT_TRUE(events().input().key_went_down(Key::A));
    send(key(SDL_KEYUP, SDLK_a));
    harness.frames(1);
    EXPECT_FALSE(events().input().key_held(Key::A));
}

TEST_F(InputTranslatorTest, TypedTextAndEditingKeysReachTheFocusedField) {
    auto& field_object = testing_support::make_placed_rect("Field", canvas, {100, 20}, {80, 20});
    field_object.add_component<ui::Image>();
    auto& field = field_object.add_component<ui::InputField>();
    // The field is activated and a frame run before any text is sent, so that the typing finds it
    // focused.
    field.activate_input_field();
    harness.frames(1);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "Motör");
    send(typed);
    // Sent before the same frame as the text, so the order counts: a backspace handled first would
    // find nothing to remove and leave the whole word.
    send(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    harness.frames(1);
    // Only the "r" goes. The two-byte "ö" before it stays whole.
    EXPECT_EQ(field.text(), "Motö");
}

TEST(InputTranslator, KeysMapToTheToolkitsKeys) {
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},   {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},       {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::KeypadEnter}, {SDLK_ESCAPE, Key::Escape},
        {SDLK_TAB, Key::Tab},             {SDLK_a, Key::A},             {SDLK_z, Key::Z},
        {SDLK_0, Key::Digit0},            {SDLK_9, Key::Digit9},        {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},             {SDLK_LCTRL, Key::LeftControl}, {SDLK_RSHIFT, Key::RightShift},
        {SDLK_CAPSLOCK, Key::Unknown},
    };
    // The SDL key name is printed on failure, since all the pairs share this one line.
    for (auto [sdl, expected] : cases) EXPECT_EQ(InputTranslator::key_of(sdl), expected) << SDL_GetKeyName(sdl);

    // Left and right keys fold into one modifier, and Num Lock, which has no counterpart here, is
    // dropped.
    EXPECT_EQ(InputTranslator::modifiers_of(KMOD_RCTRL | KMOD_LSHIFT), ui::ControlModifier | ui::ShiftModifier);
    EXPECT_EQ(InputTranslator::modifiers_of(KMOD_NUM), ui::NoModifier);
}

}  // namespace
}  // namespace engine::render
