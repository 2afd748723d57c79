#pragma once
// The layout of the program canvas. Every Check_For_Loops starts a pass 0.01 s later (after the
// hierarchy changes of the frame are in place) that resizes containers around their bodies and
// conditions and compare blocks around their operands; blocks are visited after everything
// inside them, so a container reads the final sizes of its contents. Sizes and positions are
// canvas units measured from the parent's top-left corner, y down.
#include <cstddef>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}
struct TreeBlock;

class Start_Flow_Arduino : public engine::Component {
public:
    static Start_Flow_Arduino* instance;

    static constexpr float CONNECTOR_HEIGHT = 48;
    static constexpr float control_TOP_DOWN_INIT_HEIGHT = 412;
    static constexpr float HEIGHT_OFFSET = -132;
    static constexpr float COMPARE_LEFT_POS_X = 0;
    static constexpr float COMPARE_LEFT_RIGHT_WIDTH = 220;
    static constexpr float COMPARE_MIDDLE_WIDTH = 191;
    static constexpr float COMPARE_IMAGE_HEIGHT = 120;
    static constexpr float COMPARE_MIDDLE_POS_X = 219;
    static constexpr float COMPARE_RIGHT_POS_X = 410;
    static constexpr float COMPARE_IMAGE_POS_Y = 61;  // below the block's top edge
    static constexpr float COMPARE_SLOT_WIDTH = 192;
    static constexpr float COMPARE_SLOT_HEIGHT = 80;
    static constexpr float COMPARE_LEFT_SLOT_POS_X = 21;
    static constexpr float COMPARE_RIGHT_SLOT_POS_X = 5;

    // Working fields, set for each block before use.
    float control_TOP_RIGHT_INIT_HEIGHT = 215;
    float control_TOP_RIGHT_INIT_WIDTH = 1100;
    float control_TOP_DOWN_INIT_WIDTH = 1100;
    float control_DOWN_DOWN_SLOT_POSITION_Y = 164;  // below the top edge

    // Requests a layout pass; each call starts its own.
    void Check_For_Loops();
    // The pass itself, at once.
    void lay_out();

    void on_startup() override;
    void on_destroy() override;

private:
    engine::Routine pass_later();
    void compare_rule(engine::SceneObject& block);
    void container_rule(std::span<const TreeBlock> blocks, std::size_t at);
    void if_else_rule(std::span<const TreeBlock> blocks, std::size_t at);
    void wait_until_rule(engine::SceneObject& block);
};
