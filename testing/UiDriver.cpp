/*
 * Turns a person's actions into calls on the current event system, each action followed by harness
 * frames so that handlers can respond. Calls that take a path first turn it into a point with
 * center_of, then go on as their point versions do.
 */
#include "UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace testing_support {
using engine::Vec2;
namespace ui = engine::ui;

namespace {
ui::EventSystem& events() { return ui::EventSystem::current(); }
}  // namespace

Vec2 UiDriver::center_of(const std::string& path) const {
    engine::SceneObject* object = harness_.find(path);
    if (!object) {
        // Marks the test as failed without stopping it, so the caller carries on with a default
        // point.
        ADD_FAILURE() << "no object at '" << path << "'";
        return {};
    }
    auto* rect = ui::rect_transform(*object);
    if (!rect) {
        ADD_FAILURE() << "'" << path << "' is not a UI object";
        return {};
    }
    // Brings the layout up to date, so changes made since the last frame count in the rectangle.
    ui::refresh_layout();
    return rect->screen_rect().center();
}

void UiDriver::move(Vec2 to) {
    events().pointer_moved(to);
    harness_.frames(1);
}

void UiDriver::press(ui::PointerButton button) {
    events().button_down(button);
    harness_.frames(1);
}

void UiDriver::release(ui::PointerButton button) {
    events().button_up(button);
    harness_.frames(1);
}

void UiDriver::click(Vec2 at, ui::PointerButton button) {
    // All three events fall before a single frame, unlike move, press and release called in turn.
    events().pointer_moved(at);
    events().button_down(button);
    events().button_up(button);
    harness_.frames(1);
}

void UiDriver::click(const std::string& path, ui::PointerButton button) { click(center_of(path), button); }

void UiDriver::drag(Vec2 from, Vec2 to, int steps) {
    move(from);
    press();
    // At least one step is taken, which also keeps the division below from being by zero.
    steps = std::max(1, steps);
    // Starts at 1 because the pointer is already at from: five steps over 100 pixels stop at 20,
    // 40, 60, 80 and 100.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        move(from + (to - from) * t);
    }
    release();
}

void UiDriver::drag(const std::string& from_path, const std::string& to_path, int steps) {
    // Both centres are fixed before the press, so a target that shifts during the drag is not
    // followed.
    drag(center_of(from_path), center_of(to_path), steps);
}

void UiDriver::drag(const std::string& from_path, Vec2 to, int steps) { drag(center_of(from_path), to, steps); }

void UiDriver::scroll(Vec2 at, Vec2 delta) {
    // The wheel call carries no position, so the pointer must be moved first.
    events().pointer_moved(at);
    events().wheel(delta);
    harness_.frames(1);
}

void UiDriver::scroll(const std::string& path, Vec2 delta) { scroll(center_of(path), delta); }

void UiDriver::type(const std::string& text) {
    events().text_typed(text);
    harness_.frames(1);
}

void UiDriver::key(ui::Key key, ui::KeyModifiers modifiers) {
    events().key_down(key, modifiers);
    events().key_up(key);
    harness_.frames(1);
}

}  // namespace testing_support
