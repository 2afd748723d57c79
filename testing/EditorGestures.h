#pragma once
// Builds programs in the real editor scene the way a child does: blocks dragged with the mouse
// out of the palette onto slots, the canvas and the bin. Every drag presses on the block, moves
// in steps (one frame each), rests a few frames over the target so the overlap of its box is
// reported, and releases; settle() lets the layout pass that every drop requests run.
#include <string>
#include <vector>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "UiDriver.h"
#include "editor/SlotType.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
class Arduino_Element;

namespace testing_support {

enum class EditorBoard { Dorv, Veka, Kalmo, BlueDorv, Sarvento, SarventoArduino, Quillan };

class EditorGestures {
public:
    // Opens the editor scene of the board in the harness (at the screen size the harness has).
    EditorGestures(EngineHarness& harness, EditorBoard board);
    // Works in the editor the harness has open already (one reached through the main menu).
    explicit EditorGestures(EngineHarness& harness);
    ~EditorGestures();

    EngineHarness& harness() { return harness_; }
    UiDriver& pointer() { return pointer_; }
    engine::SceneObject& canvas() const;
    engine::SceneObject& start() const;
    engine::SceneObject& bin() const;
    // The palette cell of a template, or nullptr when the board offers none.
    engine::SceneObject* cell(const std::string& template_name) const;
    // The block waiting in a cell (its child 1).
    engine::SceneObject& waiting(const std::string& template_name) const;
    // The first slot of that type on a block.
    static engine::SceneObject& slot_of(const engine::SceneObject& block, SlotType type);
    // The block a slot holds, or nullptr.
    static engine::SceneObject* held(const engine::SceneObject& slot);
    // The names of the blocks hanging below Start, one under the other, in order.
    std::vector<std::string> chain_under_start() const;

    // Drags a block out of the palette so that its head lands on the slot; returns the block.
    engine::SceneObject& drop_new(const std::string& template_name, const engine::SceneObject& slot);
    // Drags a block out of the palette to a point on the screen.
    engine::SceneObject& drop_new_at(const std::string& template_name, engine::Vec2 screen);
    // Drags a block (from wherever it is) so that its head lands on the slot, or to a point.
    void move_to_slot(engine::SceneObject& block, const engine::SceneObject& slot);
    void move_to(engine::SceneObject& block, engine::Vec2 screen);
    void drop_in_bin(engine::SceneObject& block);
    // Opens the template's category tab and scrolls the palette until its cell shows.
    void show_in_palette(const std::string& template_name);
    // Runs the layout pass and the delayed steps of the last drop.
    void settle();

    // The screen point where a block is grabbed: just inside its top-left corner.
    static engine::Vec2 grab_point(const engine::SceneObject& block);
    static engine::Vec2 top_left(const engine::SceneObject& object);
    std::string send_file() const;

private:
    void drag(engine::Vec2 from, engine::Vec2 to);

    EngineHarness& harness_;
    UiDriver pointer_;
};

// The script the generators write for a program built with the tree builder, in an editor of
// the same board (the program's description as BlockTree::program takes it).
std::string script_of_program(EditorBoard board, const std::vector<BlockDescription>& chain);

}  // namespace testing_support
