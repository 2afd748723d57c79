/*
 * Drives a live editor scene with pointer input and finds its objects by their path in the scene.
 * The constructor that takes a board leaves the choice in a file-level variable, which the
 * registered scene builder reads when the scene loads. The dragging methods all reduce to one drag
 * between two screen points taken from freshly laid out rectangles. A script can also be generated
 * without any gestures, from a block tree built in code, which gives tests something to compare
 * the dragged program with.
 */
#include "EditorGestures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/state/Functions.h"
#include "foundation/state/MainMenuLoader.h"
#include "app/SceneFlow.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockArt.h"
#include "editor/BlockLook.h"
#include "editor/BlockTemplate.h"
#include "editor/Block_ID.h"
#include "editor/Commands_Inventory.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Ui.h"
#include "link/Manager.h"
#include "editor/ProgramTree.h"

namespace testing_support {

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr int kEditorTestScene = 90;
// The scene builder takes no arguments, so the board has to be stored here before the scene is
// loaded.
EditorBoard g_board = EditorBoard::Dorv;

// Every flag is assigned, so nothing of an earlier choice remains. Both Sarvento boards set the
// same flag and differ only in the stored Arduino_Mode; Quillan leaves all five flags false.
void choose_board(MainMenuLoader& menu, EditorBoard board) {
    menu._is_DORV = board == EditorBoard::Dorv;
    menu._is_KALMO = board == EditorBoard::Kalmo;
    menu._blue_DORV = board == EditorBoard::BlueDorv;
    menu._is_VEKA = board == EditorBoard::Veka;
    menu._is_SARVENTO = board == EditorBoard::Sarvento || board == EditorBoard::SarventoArduino;
}

// The main menu's choice, then the editor (or robot) scene.
void build_board_editor() {
    auto& menu = SceneObject::create("MainMenuLoader").add_component<MainMenuLoader>();
    MainMenuLoader::instance = &menu;
    choose_board(menu, g_board);
    // The editor reads its mode from the stored setting when it starts.
    engine::Settings::set_string("Arduino_Mode", g_board == EditorBoard::SarventoArduino ? "true" : "false");
    if (g_board == EditorBoard::Quillan)
        build_robot_scene();
    else
        build_editor_scene();
}

// The recorded failure alone would let the test run on into a null dereference, so the exception
// stops it as well.
SceneObject& required(SceneObject* object, const std::string& what) {
    if (!object) {
        ADD_FAILURE() << "no " << what;
        throw std::logic_error("no " + what);
    }
    return *object;
}

}  // namespace

EditorGestures::EditorGestures(EngineHarness& harness, EditorBoard board) : harness_(harness), pointer_(harness) {
    g_board = board;
    // The count is static and would carry over from an editor opened earlier in the same process.
    // It is reset, like the board, before the load.
    Inventory_Blocks::count = 0;
    harness_.register_scene(kEditorTestScene, "Editor", build_board_editor);
    harness_.load(kEditorTestScene);
    // The palette measures its sections once it has settled.
    harness_.step(1);
}

EditorGestures::EditorGestures(EngineHarness& harness) : harness_(harness), pointer_(harness) {}

// Runs after either constructor. The static pointer would otherwise outlive the menu component it
// refers to.
EditorGestures::~EditorGestures() { MainMenuLoader::instance = nullptr; }

SceneObject& EditorGestures::canvas() const {
    return required(SceneObject::find("Drop_Panel/Viewport/Drop_Content", true), "canvas");
}
SceneObject& EditorGestures::start() const { return required(canvas().find_child("Start-Block"), "Start block"); }
SceneObject& EditorGestures::bin() const { return required(SceneObject::find("Drop_Panel/Bin", true), "bin"); }

SceneObject* EditorGestures::cell(const std::string& template_name) const {
    auto* registry = Commands_Inventory::Instance;
    auto* found = registry ? registry->cell_for(template_name) : nullptr;
    return found ? &found->object() : nullptr;
}

// Takes the last child of the cell, which is child 1 when there are two. A missing cell throws,
// while too few children only record a failure.
SceneObject& EditorGestures::waiting(const std::string& template_name) const {
    SceneObject& holder = required(cell(template_name), "palette cell " + template_name);
    if (holder.child_count() < 2) ADD_FAILURE() << template_name << " has no waiting block";
    return holder.child(holder.child_count() - 1);
}

// A block without a Block_ID is treated like one without the slot: both reach required() as null
// and fail with the block's name and the slot type's number.
SceneObject& EditorGestures::slot_of(const SceneObject& block, SlotType type) {
    const auto* id = block.get_component<Block_ID>();
    return required(id ? ProgramTree::Return_Slot(*id, type) : nullptr,
                    block.name() + " slot " + std::to_string(static_cast<int>(type)));
}

// A slot's own first child does not count as a block, so a slot with a single child is empty.
SceneObject* EditorGestures::held(const SceneObject& slot) { return slot.child_count() > 1 ? &slot.child(1) : nullptr; }

// Follows the TYPE_10 slot from block to block until one is empty. Start itself is not listed:
// Start, A, B gives {A, B}.
std::vector<std::string> EditorGestures::chain_under_start() const {
    std::vector<std::string> names;
    const SceneObject* block = &start();
    while (const SceneObject* next = held(slot_of(*block, SlotType::TYPE_10))) {
        names.push_back(next->name());
        block = next;
    }
    return names;
}

// The layout is refreshed first, or the rectangle could still be the one from before the last
// move.
Vec2 EditorGestures::top_left(const SceneObject& object) {
    engine::ui::refresh_layout();
    return engine::ui::rect_of(object).screen_rect().min();
}

Vec2 EditorGestures::grab_point(const SceneObject& block) { return top_left(block) + Vec2{6, 5}; }

void EditorGestures::drag(Vec2 from, Vec2 to) {
    pointer_.move(from);
    pointer_.press();
    constexpr int steps = 8;
    // Step i lies i/8 of the way, so a drag from x = 0 to x = 80 visits 10, 20 and so on up to 80.
    // Without the cast, integer division would keep the pointer at the start until the last step.
    for (int i = 1; i <= steps; ++i) pointer_.move(from + (to - from) * (static_cast<float>(i) / steps));
    // Rest over the target so a fixed step reports what the block overlaps.
    harness_.frames(4);
    pointer_.release();
}

void EditorGestures::move_to(SceneObject& block, Vec2 screen) { drag(grab_point(block), screen); }

// The pointer stops (10, 6) inside the slot but holds the block at (6, 5), so a block that keeps
// its offset to the pointer has its corner (4, 1) inside the slot.
void EditorGestures::move_to_slot(SceneObject& block, const SceneObject& slot) {
    drag(grab_point(block), top_left(slot) + Vec2{10, 6});
}

// An unknown template name returns quietly here; it is left to the caller's waiting() to report
// it.
void EditorGestures::show_in_palette(const std::string& template_name) {
    const BlockTemplate* descriptor = find_block_template(template_name);
    if (!descriptor) return;
    pointer_.click("Editor_Canvas/Palette/Blocks/" + std::string(category_title(block_category(descriptor->kind))) + "_Tab");
    harness_.step(0.2);
    // Scroll on until the whole cell is in view.
    SceneObject& viewport = required(SceneObject::find("Editor_Canvas/Palette/Blocks/Viewport", true), "palette");
    // The limit of 40 turns makes an unreachable block a test failure instead of an endless loop.
    for (int turn = 0; turn < 40; ++turn) {
        // Let the strip come to rest after a notch of the wheel.
        harness_.step(0.5);
        engine::ui::refresh_layout();
        const auto view = engine::ui::rect_of(viewport).screen_rect();
        const auto shown = engine::ui::rect_of(waiting(template_name)).screen_rect();
        if (shown.top() >= view.top() && shown.bottom() <= view.bottom()) return;
        // Screen y grows downwards. With a view from 100 to 500, a block at 480 to 530 scrolls by
        // -1, and one at 80 to 130 by +1.
        pointer_.scroll(view.center(), {0, shown.bottom() > view.bottom() ? -1.0f : 1.0f});
    }
    ADD_FAILURE() << template_name << " cannot be scrolled into view";
}

SceneObject& EditorGestures::drop_new(const std::string& template_name, const SceneObject& slot) {
    show_in_palette(template_name);
    // Looked up before the drag, while the block is still the last child of its cell.
    SceneObject& block = waiting(template_name);
    move_to_slot(block, slot);
    return block;
}

SceneObject& EditorGestures::drop_new_at(const std::string& template_name, Vec2 screen) {
    show_in_palette(template_name);
    SceneObject& block = waiting(template_name);
    move_to(block, screen);
    return block;
}

void EditorGestures::drop_in_bin(SceneObject& block) {
    // The two arguments of drag() may be evaluated in either order, so the bin's rectangle cannot
    // rely on the refresh inside grab_point().
    engine::ui::refresh_layout();
    drag(grab_point(block), engine::ui::rect_of(bin()).screen_rect().center());
}

void EditorGestures::settle() { harness_.step(0.1); }

// Binary mode keeps line endings as written. A file that does not exist gives an empty string.
std::string EditorGestures::send_file() const {
    std::ifstream in(harness_.data_folder() / "send.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses a harness of its own, declared first so that it is destroyed after the tree. Kalmo and
// BlueDorv set none of the manager's flags. Generate_Code() is called on the Start block, but its
// result is read from the Code_View component.
std::string script_of_program(EditorBoard board, const std::vector<BlockDescription>& chain) {
    EngineHarness harness;
    BlockTree tree;
    auto& manager = SceneObject::create("Manager").add_component<Manager>();
    manager._isQuillan = board == EditorBoard::Quillan;
    manager._isSarvento = board == EditorBoard::Sarvento || board == EditorBoard::SarventoArduino;
    manager._isVeka = board == EditorBoard::Veka;
    manager._isDorv = board == EditorBoard::Dorv;
    tree.functions().Arduino_Mode(board == EditorBoard::SarventoArduino);
    auto& program = tree.canvas().add_component<Program>();
    program.Start_Block = &BlockTree::record(tree.start());
    auto& script = SceneObject::create("Code_View").add_component<Tusko_Code>();
    auto& trigger = tree.start().add_component<Generate_Arduino_Code>();
    harness.frames(1);
    tree.program(chain);
    tree.relink();
    trigger.Generate_Code();
    return script.Tusko_code;
}

}  // namespace testing_support
