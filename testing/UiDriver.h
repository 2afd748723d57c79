#pragma once
// Drives the UI as a person would: moves the pointer, presses, clicks, drags from one object to
// another (objects found by path) or to a point, scrolls and types. Every step is reported to the
// event system and followed by one frame of the harness, so handlers run as they would live.
// Points are screen pixels, origin top-left, y down.
#include <string>

#include "EngineHarness.h"
#include "engine/core/Math.h"
#include "engine/ui/Key.h"
#include "engine/ui/PointerEvent.h"

namespace testing_support {

class UiDriver {
public:
    explicit UiDriver(EngineHarness& harness) : harness_(harness) {}

    // The middle of an object's rectangle on screen; fails the test when the path finds nothing.
    engine::Vec2 center_of(const std::string& path) const;

    void move(engine::Vec2 to);
    void press(engine::ui::PointerButton button = engine::ui::PointerButton::Left);
    void release(engine::ui::PointerButton button = engine::ui::PointerButton::Left);
    void click(engine::Vec2 at, engine::ui::PointerButton button = engine::ui::PointerButton::Left);
    void click(const std::string& path, engine::ui::PointerButton button = engine::ui::PointerButton::Left);
    // Press at from, move there in steps (one frame each), release at to.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 5);
    void drag(const std::string& from_path, const std::string& to_path, int steps = 5);
    void drag(const std::string& from_path, engine::Vec2 to, int steps = 5);
    // Wheel over a point (y > 0: away from the user).
    void scroll(engine::Vec2 at, engine::Vec2 delta);
    void scroll(const std::string& path, engine::Vec2 delta);
    // Types into the focused input field.
    void type(const std::string& text);
    void key(engine::ui::Key key, engine::ui::KeyModifiers modifiers = engine::ui::NoModifier);

private:
    EngineHarness& harness_;
};

}  // namespace testing_support
