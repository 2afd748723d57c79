#pragma once
// The program canvas "Drop_Content": zoom, fitting its size to the blocks, scrolling and the
// blocks' pointer targets while a block is dragged. The zoom is the canvas's local scale.
// Positions here are the toolkit's: y grows downwards, so "up" is a smaller y.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class RectTransform;
}

class Scroll_Content : public engine::Component {
public:
    static constexpr float zoom_step = 0.01f;
    static constexpr float largest_zoom = 0.7f;
    static constexpr float smallest_zoom = 0.09f;
    static constexpr float original_zoom = 0.22f;
    static constexpr engine::Vec2 original_position{-560, -700};

    float REFERENCE_WIDTH = 30035;
    float REFERENCE_HEIGHT = 30000;
    // The controls standing over the program area (its rows of buttons along the top and the
    // bottom, the bin): an opened panel is scrolled into the band between them.
    std::vector<engine::Ref<engine::SceneObject>> controls_over_area;
    float startingWidth = 0;
    float startingHeight = 0;
    engine::ui::RectTransform* this_Rect = nullptr;

    void on_startup() override;

    // Blocks tagged "BlockF" or "BlockM" under the canvas stop / start taking the pointer.
    void Disable_Blocks_Raycast_Target();
    void Enable_Blocks_Raycast_Target();

    void Zoom_In();
    void Zoom_Out();
    void Zoom_Original();
    // Grows the canvas to hold its blocks, never below the recorded starting size.
    void Calculate_Content_Size(bool allow_reposition);
    void Change_Anchor_Points_To_Top_Left();
    void Disable_Scrolling();
    void Enable_Scrolling();
    // The canvas of the running editor scrolls so an opened panel (with the rows it holds) shows
    // whole in the program area, clear of the controls standing over it, as far as it fits; only
    // up or down unless sideways, so the program does not slide away sideways under the hand that
    // just dropped a block.
    static void Show_Whole(engine::SceneObject& panel, bool sideways = true);

private:
    void set_blocks_raycast_target(bool on);
    engine::Vec2 move_to_show_program() const;
    void zoom_by(float step, engine::Vec2 move);
    void record_starting_size();
};
