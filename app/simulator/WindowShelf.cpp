/*
 * Carries the window through four modes: closed shelf, open shelf, free window and full screen. A
 * move checks the mode it may start from, sets the camera, changes mode, places the rectangle and
 * ends in show_buttons, which reads the new mode. windowPosition and windowSize hold the free
 * window's rectangle while another mode uses the transform. Drag and resize act on the free window
 * alone, and OnInteractableButtons(false) brings the window back to the open shelf when a tutorial
 * opens.
 */
#include "app/simulator/WindowShelf.h"

#include <algorithm>
#include <utility>

#include "app/simulator/DragWindow.h"
#include "app/simulator/TutorialManager.h"
#include "app/simulator/UIPageManager.h"
#include "engine/core/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/CursorService.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"

using engine::Vec2;

WindowShelf* WindowShelf::Instance = nullptr;

namespace {
engine::ui::Sprite cursor_picture(const std::string& file) {
    engine::ui::Sprite picture;
    picture.svg = (engine::Paths::streaming_assets() / "cursors" / file).string();
    picture.name = file;
    return picture;
}
}  // namespace

WindowShelf::WindowShelf()
    : horizontalResize_Icon(cursor_picture("horizontal-resize.svg")),
      verticalResize_Icon(cursor_picture("vertical-resize.svg")) {}

void WindowShelf::on_startup() {
    if (!Instance) Instance = this;
}

void WindowShelf::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

// The start values come from the window as the scene laid it out.
void WindowShelf::on_first_frame() {
    defaultSize = rect().size_delta();
    shelfClosedPosition = rect().anchored_position();
    // Until a rectangle is saved, a pull-out uses the laid-out size at zero offset from
    // anchorsWindow.
    windowSize = defaultSize;
    windowPosition = {};
    mode = ShelfMode::SHELF_CLOSED;
    camera_on(false);
    show_buttons();
}

engine::ui::RectTransform& WindowShelf::rect() const { return engine::ui::rect_of(object()); }

void WindowShelf::place(Vec2 anchor_min, Vec2 anchor_max, Vec2 position, Vec2 size) {
    auto& r = rect();
    r.set_anchors(anchor_min, anchor_max);
    r.set_anchored_position(position);
    r.set_size_delta(size);
}

// Must run while the free window's rectangle is still in place, before place() is called, or the
// next mode's rectangle would be kept as the window's.
void WindowShelf::save_window() {
    windowPosition = rect().anchored_position();
    windowSize = rect().size_delta();
}

void WindowShelf::show_buttons() {
    const bool shelf = mode == ShelfMode::SHELF_CLOSED || mode == ShelfMode::SHELF_OPEN;
    auto show = [](const engine::Ref<engine::SceneObject>& o, bool on) {
        if (o) o->set_active(on);
    };
    show(SlideUpIcon, mode == ShelfMode::SHELF_CLOSED);
    show(SlideDownIcon, mode == ShelfMode::SHELF_OPEN);
    show(PullOutIcon, shelf);
    show(MinimiseIcon, !shelf);
    show(ToggleFullIcon, !shelf);
    show(PushInIcon, !shelf);
    show(WindowBorder, mode != ShelfMode::SHELF_CLOSED);
}

// The home page keeps the camera as it is; elsewhere it draws only while its picture shows.
void WindowShelf::camera_on(bool on) {
    // The first switch-on builds the contents, even while the home page shows. std::exchange
    // empties build_contents before the call runs, so a nested or later camera_on(true) does not
    // build twice. It comes before the virtualCamera test, so a camera set during the build is
    // used at once.
    if (on && build_contents) std::exchange(build_contents, nullptr)();
    // The home page blocks switching on; switching off still goes through.
    if (!virtualCamera || (on && home_page_showing)) return;
    virtualCamera->object().set_active(on);
}

void WindowShelf::use_picture(Vec2 size) {
    if (!virtualCamera) return;
    virtualCamera->pixel_width = static_cast<int>(size.x);
    virtualCamera->pixel_height = static_cast<int>(size.y);
}

void WindowShelf::SlideBorderClick_Window() {
    // One click makes one move: with two separate tests, closing an open shelf would open it again
    // straight away.
    if (mode == ShelfMode::SHELF_OPEN) SlideDown_Window();
    else if (mode == ShelfMode::SHELF_CLOSED) SlideUp_Window();
}

void WindowShelf::SlideUp_Window() {
    if (mode != ShelfMode::SHELF_CLOSED) return;
    camera_on(true);
    mode = ShelfMode::SHELF_OPEN;
    rect().set_anchored_position(shelfOpenPosition);
    show_buttons();
}

void WindowShelf::SlideDown_Window() {
    if (mode != ShelfMode::SHELF_OPEN) return;
    camera_on(false);
    mode = ShelfMode::SHELF_CLOSED;
    rect().set_anchored_position(shelfClosedPosition);
    show_buttons();
}

// Nothing is saved first: pulled out again, the window comes back as it was last left.
void WindowShelf::PullOut_Window() {
    if (mode == ShelfMode::FULL_SCREEN) return;
    camera_on(true);
    mode = ShelfMode::WINDOW_SCREEN;
    place(anchorsWindow, anchorsWindow, windowPosition, windowSize);
    show_buttons();
}

void WindowShelf::ToggleFull_Window() {
    if (mode == ShelfMode::WINDOW_SCREEN) {
        camera_on(true);
        save_window();
        mode = ShelfMode::FULL_SCREEN;
        place(anchorFullScreenMin, anchorFullScreenMax, fullScreenPosition, fullScreenSize);
        use_picture(renderTextureWide);
    } else if (mode == ShelfMode::FULL_SCREEN) {
        camera_on(true);
        mode = ShelfMode::WINDOW_SCREEN;
        place(anchorsWindow, anchorsWindow, windowPosition, windowSize);
        use_picture(renderTextureSquare);
    }
    show_buttons();
}

void WindowShelf::PushIn_Window() { back_to_shelf(ShelfMode::SHELF_OPEN); }

void WindowShelf::Minimise_Window() { back_to_shelf(ShelfMode::SHELF_CLOSED); }

// Leaving the free window keeps its rectangle for the next pull-out; the full screen keeps nothing.
void WindowShelf::back_to_shelf(ShelfMode shelf) {
    if (mode != ShelfMode::WINDOW_SCREEN && mode != ShelfMode::FULL_SCREEN) return;
    const bool open = shelf == ShelfMode::SHELF_OPEN;
    camera_on(open);
    // Tests the old mode, so it has to come before mode = shelf; from full screen, the rectangle
    // saved by ToggleFull_Window is kept.
    if (mode == ShelfMode::WINDOW_SCREEN) save_window();
    use_picture(renderTextureSquare);
    mode = shelf;
    place(anchorsShelf, anchorsShelf, open ? shelfOpenPosition : shelfClosedPosition, defaultSize);
    show_buttons();
}

// A step that would carry the title strip off the screen is not taken.
void WindowShelf::Drag_Window(Vec2 delta) {
    if (mode != ShelfMode::WINDOW_SCREEN || !UpperBorder) return;
    predictedPosition = DragWindow::MoveByHandle(engine::ui::rect_of(*UpperBorder), rect(), delta);
}

// Width and height grow together, whichever border is dragged; the opposite side stays put. The
// pointer stays in the program's window and shows which way the border moves.
void WindowShelf::Resize_Window(const std::string& border, Vec2 delta) {
    if (mode != ShelfMode::WINDOW_SCREEN) return;
    auto& cursor = engine::ui::CursorService::current();
    cursor.confine(true);
    std::string name = border;
    // Border names match in any case, such as "Left"; unsigned char keeps std::tolower away from
    // negative values, for which it is undefined.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    float d = 0;
    Vec2 pivot{0, 0};
    const engine::ui::Sprite* picture = nullptr;
    // The pivot sits on the side that stays (screen y grows downward: the top is 0).
    if (name == "left") {
        // Moving left is negative x, so the sign turns: a delta of (-10, 3) on the left border
        // gives d = 10, and a size delta of 400 by 300 becomes 410 by 310.
        d = -delta.x;
        pivot = {1, 0};
        picture = &horizontalResize_Icon;
    } else if (name == "right") {
        d = delta.x;
        pivot = {0, 0};
        picture = &horizontalResize_Icon;
    } else if (name == "lower") {
        d = delta.y;
        pivot = {0.5f, 0};
        picture = &verticalResize_Icon;
    }
    if (picture) cursor.show_picture(*picture, {0, 0});
    // The pivot moves before the size changes, because the rectangle grows away from its pivot.
    DragWindow::SetPivotInPlace(rect(), pivot);
    auto& r = rect();
    const Vec2 predicted = r.size_delta() + Vec2{d, d};
    // Only the height is tested, and both limits are exclusive. A step past either is dropped
    // whole, not cut down to the limit, so width and height keep changing by the same amount.
    if (predicted.y > smallest_height && predicted.y < static_cast<float>(engine::ui::Screen::height()) - screen_margin)
        r.set_size_delta(predicted);
}

void WindowShelf::EndDrag_Window() {
    if (mode == ShelfMode::WINDOW_SCREEN) DragWindow::EndDrag(rect());
}

void WindowShelf::OnInteractableButtons(bool enter) {
    if (!enter) {
        // PullOut_Window does nothing in full screen, so that mode is left first. PullOut_Window
        // then gives WINDOW_SCREEN, from which PushIn_Window may start; a closed shelf thus ends
        // as SHELF_OPEN too, through the same two steps.
        if (mode == ShelfMode::FULL_SCREEN) ToggleFull_Window();
        PullOut_Window();
        PushIn_Window();
    }
    auto set = [enter](const engine::Ref<engine::SceneObject>& o) {
        if (!o) return;
        if (auto* b = o->get_component<engine::ui::Button>()) b->set_interactable(enter);
    };
    for (const auto* o : {&SlideUpIcon, &SlideDownIcon, &PullOutIcon, &MinimiseIcon, &ToggleFullIcon, &PushInIcon}) set(*o);
    if (UIPageManager::Instance) {
        set(UIPageManager::Instance->Home_Icon);
        set(UIPageManager::Instance->Configuration_Icon);
    }
}

void WindowShelf::ForceOpenTutorial_Btn() {
    // lastPage is the page now showing, and true opens its tutorial whatever its stored setting
    // says.
    if (TutorialManager::Instance && UIPageManager::Instance)
        TutorialManager::Instance->ShowTutorial(UIPageManager::Instance->lastPage, true);
}
