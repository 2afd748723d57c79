#pragma once
// The window that shows the simulator's camera: a shelf hanging from the top edge of the screen
// that slides down, pulls out into a free window the user drags by its title strip and resizes by
// its borders, and fills the screen. The camera draws only while its picture can be seen.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class RawImage;
class RectTransform;
}  // namespace engine::ui
namespace engine::world {
class Camera;
}

enum class ShelfMode { SHELF_CLOSED = 0, SHELF_OPEN = 1, FULL_SCREEN = 2, WINDOW_SCREEN = 3 };

class WindowShelf : public engine::Component {
public:
    static WindowShelf* Instance;
    static constexpr float smallest_height = 250, screen_margin = 50;

    ShelfMode mode = ShelfMode::SHELF_CLOSED;
    engine::Ref<engine::ui::RawImage> renderView_Player, renderView_Config;
    // The camera's picture sizes: square-ish in the shelf and the window, wide over the full screen.
    engine::Vec2 renderTextureSquare{640, 400}, renderTextureWide{1280, 720};
    engine::Ref<engine::SceneObject> UpperBorder;
    // The frame with the view: hidden while the shelf is closed, when only its tab shows.
    engine::Ref<engine::SceneObject> WindowBorder;
    // Builds what the window shows, the first time it is about to show it.
    std::function<void()> build_contents;
    engine::Ref<engine::SceneObject> SlideUpIcon, SlideDownIcon, PullOutIcon, PushInIcon, MinimiseIcon, ToggleFullIcon;
    // The pointer's pictures while a side border, or the lower one, resizes the window; the
    // window's own double arrows unless the scene gives others.
    engine::ui::Sprite horizontalResize_Icon, verticalResize_Icon;
    engine::Ref<engine::world::Camera> virtualCamera;
    // Whether the simulator's home page shows (then the camera stays as it is).
    bool home_page_showing = true;

    engine::Vec2 shelfClosedPosition, shelfOpenPosition, fullScreenSize{-10, -30}, fullScreenPosition, windowSize,
        windowPosition, defaultSize;
    // Where the title strip would be after the current drag step.
    engine::Vec3 predictedPosition;
    engine::Vec2 anchorsShelf{0.5f, 0}, anchorsWindow{0.5f, 0.5f}, anchorFullScreenMin{0, 0}, anchorFullScreenMax{1, 1};

    WindowShelf();

    void SlideBorderClick_Window();
    void SlideUp_Window();
    void SlideDown_Window();
    void PullOut_Window();
    void PushIn_Window();
    void Minimise_Window();
    void ToggleFull_Window();
    // One step of a drag of the title strip or of a border, by the mouse pointer's movement.
    void Drag_Window(engine::Vec2 delta);
    void Resize_Window(const std::string& border, engine::Vec2 delta);
    void EndDrag_Window();
    // A tutorial opening (false) brings the window back to its open shelf; its buttons and the
    // page icons react only while no tutorial shows.
    void OnInteractableButtons(bool enter);
    // The help button: the tutorial of the page on show, seen before or not.
    void ForceOpenTutorial_Btn();

    void on_startup() override;
    void on_first_frame() override;
    void on_destroy() override;

private:
    engine::ui::RectTransform& rect() const;
    void place(engine::Vec2 anchor_min, engine::Vec2 anchor_max, engine::Vec2 position, engine::Vec2 size);
    void save_window();
    void show_buttons();
    void camera_on(bool on);
    void use_picture(engine::Vec2 size);
    void back_to_shelf(ShelfMode shelf);
};
