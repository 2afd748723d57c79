#pragma once
// The inputs of a plain block give way to the blocks plugged into them. A plugged block sits
// centred on its input. What stands after a filled input on the block's row moves right by as
// much more room as the plugged block takes than the empty input (the block with the button
// beside it that opens its panel); the block widens by that once the room its least width left is
// used up, and what stands beside the block (its panel and the buttons that open it) keeps its
// distance from the right edge, as the next-block slot keeps the block's width. A plugged block
// taller than the block's face makes the block as much taller: the row stays in the middle of the
// face and the next-block slot stays at the bottom. An emptied input gives the built places back.
//
// The template keeps where its parts were built and what its inputs held at the last pass; a
// pass moves parts only by the change, so a block whose inputs hold what they held costs a look
// at each input and nothing more. Copies of the template carry both.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class InputRowLayout : public engine::Copyable<InputRowLayout> {
public:
    // Records a built plain block, every part made: spare_room is how much larger than an empty
    // input a plugged block can be before the block grows (across: what the block's least width
    // left beside its contents; up and down: the face's height above the input's). A block without
    // inputs gets nothing.
    static void remember(engine::SceneObject& block, engine::Vec2 spare_room);
    // Lays the block's row out after what its inputs hold; nothing for a block without inputs.
    static void lay_out(engine::SceneObject& block);
    // Something made beside the block later, where the row's growth already placed it (the
    // block's panel, beside the button that opens it), moves with the row from now on.
    void place_beside(engine::SceneObject& object);

    void remap_references(const engine::CloneMap& map) override;

private:
    struct Input {
        engine::Ref<engine::SceneObject> slot;
        engine::Vec2 empty_size;
        engine::Vec2 excess;  // shown now: how much more room than the empty input the plugged block takes
    };
    struct Part {
        engine::Ref<engine::SceneObject> object;
        // How many inputs stand before it on the row; a part beside the block counts none.
        std::size_t after_inputs = 0;
        bool beside = false;
    };
    struct Growth {
        std::vector<float> widenings;  // per input
        engine::Vec2 block;            // how much larger than built the block is
    };

    // How much more room than the empty inputs the blocks they hold take: as shown, and as plugged now.
    std::vector<engine::Vec2> shown_excess() const;
    std::vector<engine::Vec2> plugged_excess() const;
    Growth growth_of(const std::vector<engine::Vec2>& excess) const;
    engine::Vec2 shift_of(const Part& part, const Growth& growth) const;
    void apply(engine::SceneObject& block, const std::vector<engine::Vec2>& excess);

    std::vector<Input> inputs_;
    std::vector<Part> parts_;
    engine::Ref<engine::SceneObject> next_slot_;
    engine::Vec2 spare_room_;
};
