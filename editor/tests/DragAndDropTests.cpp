// Programs built with the mouse in the real editor scene: what ends up in the tree, how the
// layout sizes it, what the generators write for it, and where blocks go when a drop cannot
// take them.
#include <gtest/gtest.h>

#include "editor/BlockArt.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <functional>

#include "EditorGestures.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "editor/Scroll_Content.h"
#include "editor/Duplicate_Blocks.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"

using engine::SceneObject;
using testing_support::block;
using testing_support::BlockDescription;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using S = SlotType;

namespace {

float height_of(const SceneObject& object) { return engine::ui::rect_of(object).size_delta().y; }
SceneObject& slot(const SceneObject& host, S type) { return EditorGestures::slot_of(host, type); }
SceneObject* held(const SceneObject& host, S type) { return EditorGestures::held(slot(host, type)); }
float alpha_of(const SceneObject& block) { return block.get_component<engine::ui::CanvasGroup>()->alpha(); }

// A block whose kind would take nothing after it: its next-block slot is gone.
void remove_next_slot(SceneObject& block) {
    auto& id = *block.get_component<Block_ID>();
    SceneObject& next = slot(block, S::TYPE_10);
    // Both lists drop their entry before the slot object is destroyed, as the comparison still
    // needs that object. Entries that are already null are skipped and kept.
    std::erase_if(id.Slots, [&](const engine::Ref<Drop_Slot>& s) { return s && &s->object() == &next; });
    if (auto* handler = block.get_component<Arduino_DragHandeler>())
        std::erase_if(handler->my_slots, [&](const engine::Ref<Drop_Slot>& s) { return s && &s->object() == &next; });
    // Takes effect at once, so references to this slot obtained earlier are dead from here on, and
    // the block must not be asked for its TYPE_10 slot again.
    SceneObject::destroy_immediate(next);
}

// Pairs one program built with the mouse with the same program described in code. The name becomes
// part of the test's name, so it has to be unique and limited to letters and digits.
struct GestureProgram {
    const char* name;
    std::function<void(EditorGestures&)> build;
    std::function<std::vector<BlockDescription>()> same_program;
};

// The first entry is also used by index, in the tests on the Repeat's height and on the bin, so a
// new program belongs after it and not in front.
const GestureProgram kPrograms[] = {
    {"RepeatAroundAMotorWithItsCountAndAnLedAfter",
     [](EditorGestures& editor) {
         SceneObject& motor = editor.drop_new("Motor-Block", slot(editor.start(), S::TYPE_10));
         editor.settle();
         // The Repeat goes in front of the Motor, which then moves into its body.
         SceneObject& repeat = editor.drop_new("REPEAT-Block", slot(editor.start(), S::TYPE_10));
         editor.settle();
         // The Repeat's arrival pushed the Motor into the slot below it. Moving the Motor into the
         // body empties that slot again, which leaves it free for the Led dropped further down.
         editor.move_to_slot(motor, slot(repeat, S::TYPE_11));
         editor.settle();
         editor.drop_new("Number-Block", slot(repeat, S::TYPE_20));
         editor.settle();
         editor.drop_new("Led-Block", slot(repeat, S::TYPE_10));
         editor.settle();
     },
     [] {
         return std::vector<BlockDescription>{
             block("REPEAT-Block").in(S::TYPE_20, block("Number-Block")).body({block("Motor-Block")}),
             block("Led-Block")};
     }},
    {"InsertionIntoTheMiddleOfAChain",
     [](EditorGestures& editor) {
         SceneObject& motor = editor.drop_new("Motor-Block", slot(editor.start(), S::TYPE_10));
         editor.settle();
         editor.drop_new("Led-Block", slot(motor, S::TYPE_10));
         editor.settle();
         // The Motor's next slot already holds the Led. The Buzzer takes the slot and the Led
         // moves below the Buzzer, giving Motor, Buzzer, Led.
         editor.drop_new("Buzzer-Block", slot(motor, S::TYPE_10));
         editor.settle();
     },
     [] { return std::vector<BlockDescription>{block("Motor-Block"), block("Buzzer-Block"), block("Led-Block")}; }},
    {"IfElseWithBothBodiesAndACondition",
     [](EditorGestures& editor) {
         SceneObject& if_else = editor.drop_new("IFELSE-Block", slot(editor.start(), S::TYPE_10));
         editor.settle();
         // Three slots of one block are filled here: TYPE_20 takes the condition, TYPE_11 the
         // first body and TYPE_12 the else body.
         editor.drop_new("IRLine-Block", slot(if_else, S::TYPE_20));
         editor.settle();
         editor.drop_new("Led-Block", slot(if_else, S::TYPE_11));
         editor.settle();
         editor.drop_new("Buzzer-Block", slot(if_else, S::TYPE_12));
         editor.settle();
     },
     [] {
         return std::vector<BlockDescription>{block("IFELSE-Block")
                                           .in(S::TYPE_20, block("IRLine-Block"))
                                           .body({block("Led-Block")})
                                           .else_body({block("Buzzer-Block")})};
     }},
};

class GesturePrograms : public ::testing::TestWithParam<GestureProgram> {};

TEST_P(GesturePrograms, SendFileHoldsTheScriptOfTheSameProgramBuiltInCode) {
    // Computed before this test creates its own harness and editor, so the two never exist side by
    // side; the editor keeps static state such as Functions::Instance.
    const std::string expected = testing_support::script_of_program(EditorBoard::Dorv, GetParam().same_program());
    testing_support::EngineHarness harness;
    EditorGestures editor(harness, EditorBoard::Dorv);
    GetParam().build(editor);
    EXPECT_EQ(editor.send_file(), expected);
}

// The third argument turns each entry's name into the test's suffix, so a failure names the
// program instead of an index.
INSTANTIATE_TEST_SUITE_P(Editor, GesturePrograms, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

class DragAndDrop : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;
    // Has to stay below the harness: members are constructed in order of declaration, and the
    // editor is built from the harness. Destruction runs the other way round, so the editor goes
    // first.
    EditorGestures editor{harness, EditorBoard::Dorv};
};

TEST_F(DragAndDrop, ARepeatAroundAMotorGetsTheMotorsHeightAsItsBody) {
    kPrograms[0].build(editor);
    // Each slot is asserted before it is dereferenced, so a failed gesture ends the test with a
    // message instead of a crash.
    ASSERT_NE(held(editor.start(), S::TYPE_10), nullptr);
    SceneObject& repeat = *held(editor.start(), S::TYPE_10);
    ASSERT_NE(held(repeat, S::TYPE_11), nullptr);
    ASSERT_NE(held(repeat, S::TYPE_20), nullptr);
    ASSERT_NE(held(repeat, S::TYPE_10), nullptr);
    SceneObject& motor = *held(repeat, S::TYPE_11);
    // rfind with position 0 matches only at the start of the name, so this checks the kind of
    // block and leaves the number after the # open.
    EXPECT_EQ(held(repeat, S::TYPE_20)->name().rfind("Number-Block#", 0), 0u);
    EXPECT_EQ(held(repeat, S::TYPE_10)->name().rfind("Led-Block#", 0), 0u);
    const SceneObject& body_part = repeat.child(3);
    // The body part is the Motor's height plus a fixed 132: a Motor 100 high would give a body
    // part of 232. The parts are addressed by child index, so reordering the block's children
    // breaks these checks.
    EXPECT_FLOAT_EQ(height_of(body_part), height_of(motor) + 132);
    // The whole block is its part 2 plus the body part, less 48. With a part 2 of 100 and a body
    // part of 232, the Repeat would be 284 high.
    EXPECT_FLOAT_EQ(height_of(repeat), height_of(repeat.child(2)) + height_of(body_part) - 48);
    EXPECT_FLOAT_EQ(height_of(repeat.child(0)), height_of(body_part));
}

TEST_F(DragAndDrop, AFullValueSlotRefusesASecondBlockWhichStaysFreeOnTheCanvas) {
    SceneObject& repeat = editor.drop_new("REPEAT-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    SceneObject& first = editor.drop_new("Number-Block", slot(repeat, S::TYPE_20));
    editor.settle();
    SceneObject& second = editor.drop_new("Number-Block", slot(repeat, S::TYPE_20));
    editor.settle();
    EXPECT_EQ(held(repeat, S::TYPE_20), &first);
    // The refused block is neither deleted nor sent back to the palette: it becomes a direct child
    // of the canvas, with the 0.8 alpha that a free block has.
    EXPECT_EQ(second.parent(), &editor.canvas());
    EXPECT_FLOAT_EQ(alpha_of(second), 0.8f);
}

TEST_F(DragAndDrop, AForeverLoopInFrontOfAChainSetsTheChainFreeBesideIt) {
    SceneObject& motor = editor.drop_new("Motor-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    SceneObject& led = editor.drop_new("Led-Block", slot(motor, S::TYPE_10));
    editor.settle();
    // Stored as a value before the loop is dropped, because the drop moves the Motor and the
    // expected position is measured from its old one.
    const engine::Vec3 was = motor.transform().world_position();
    SceneObject& forever = editor.drop_new("RepeatForever-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    EXPECT_EQ(held(editor.start(), S::TYPE_10), &forever);
    ASSERT_EQ(motor.parent(), &editor.canvas());
    // Only the head of the chain is set free; the Led stays attached to the Motor and travels with
    // it.
    EXPECT_EQ(held(motor, S::TYPE_10), &led);
    const float zoom = editor.canvas().transform().local_scale().x;
    const engine::Vec3 now = motor.transform().world_position();
    // The shift grows with the canvas zoom: at a zoom of 0.5 it is 500 * 0.5 * 1.5 = 375,
    // subtracted from x and added to y. One unit of tolerance absorbs rounding.
    EXPECT_NEAR(now.x, was.x - 500 * zoom * 1.5f, 1.0f);
    EXPECT_NEAR(now.y, was.y + 500 * zoom * 1.5f, 1.0f);
    EXPECT_FLOAT_EQ(alpha_of(motor), 0.8f);
    // The displaced chain still lies on the canvas, but only what hangs from the Start block is
    // written to the script.
    EXPECT_EQ(editor.send_file().find("MOTOR"), std::string::npos) << editor.send_file();
}

TEST_F(DragAndDrop, TheBinOpensItsLidOnlyWhileABlockIsHeldOverIt) {
    SceneObject& led = editor.drop_new("Led-Block", EditorGestures::slot_of(editor.start(), S::TYPE_10));
    editor.settle();
    // The lid's Image component stays the same throughout and only its sprite changes, so one
    // reference serves all the checks.
    const auto& lid = *editor.bin().child(0).get_component<engine::ui::Image>();
    EXPECT_EQ(lid.sprite(), editor_sprite(EditorPicture::BinClosed));
    // The points below are computed from rectangles, so the layout is brought up to date before
    // they are read.
    engine::ui::refresh_layout();
    const engine::Vec2 from = EditorGestures::grab_point(led);
    const engine::Vec2 over_bin = engine::ui::rect_of(editor.bin()).screen_rect().center();
    auto& pointer = editor.pointer();
    pointer.move(from);
    pointer.press();
    for (int i = 1; i <= 8; ++i) pointer.move(from + (over_bin - from) * (static_cast<float>(i) / 8));
    harness.frames(4);
    EXPECT_EQ(lid.sprite(), editor_sprite(EditorPicture::BinOpen));
    // Carries the block away with the button still down, which shows that leaving the bin is
    // enough to close the lid, without a release.
    pointer.move(from);
    harness.frames(4);
    EXPECT_EQ(lid.sprite(), editor_sprite(EditorPicture::BinClosed));
    pointer.release();
    harness.frames(2);
    EXPECT_EQ(lid.sprite(), editor_sprite(EditorPicture::BinClosed));
}

// The glow a slot draws while a block that fits is held over it, nullptr while it draws none.
const engine::ui::Image* glow_of(const SceneObject& slot) { return slot.child(0).get_component<engine::ui::Image>(); }

TEST_F(DragAndDrop, ASlotGlowsOnlyWhileABlockThatFitsIsHeldOverIt) {
    SceneObject& led = editor.drop_new("Led-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    SceneObject& next = slot(led, S::TYPE_10);
    EXPECT_EQ(glow_of(next), nullptr) << "a slot at rest draws no glow";
    engine::ui::refresh_layout();
    // The palette has to show the Buzzer before its grab point is read; otherwise the press could
    // miss the block.
    editor.show_in_palette("Buzzer-Block");
    const engine::Vec2 from = EditorGestures::grab_point(editor.waiting("Buzzer-Block"));
    const engine::Vec2 over = EditorGestures::top_left(next) + engine::Vec2{10, 6};
    auto& pointer = editor.pointer();
    engine::Vec2 at = from;
    // Remembers where the last travel ended in at, so each call continues from there. The button
    // stays pressed across calls, which makes them all one drag.
    const auto move_to = [&](engine::Vec2 to) {
        for (int i = 1; i <= 8; ++i) pointer.move(at + (to - at) * (static_cast<float>(i) / 8));
        at = to;
        harness.frames(4);
    };
    pointer.move(from);
    pointer.press();
    move_to(over);
    ASSERT_NE(glow_of(next), nullptr);
    EXPECT_FLOAT_EQ(glow_of(next)->color().a, 1);
    ASSERT_TRUE(glow_of(next)->sprite());
    EXPECT_EQ(glow_of(next)->sprite()->name, "slot-statement-lit.svg");
    EXPECT_FALSE(glow_of(next)->raycast_target()) << "the glow takes no pointer hits";
    move_to(from);
    EXPECT_EQ(glow_of(next), nullptr) << "the glow goes when the block leaves";
    move_to(over);
    ASSERT_NE(glow_of(next), nullptr) << "and comes back when it returns";
    pointer.release();
    editor.settle();
    ASSERT_NE(held(led, S::TYPE_10), nullptr);
    EXPECT_EQ(held(led, S::TYPE_10)->name().rfind("Buzzer-Block", 0), 0u);
    // The slot now holds the Buzzer and the pointer is still over it, so the glow has to be ended
    // by the drop itself and not by the block leaving.
    EXPECT_EQ(glow_of(next), nullptr) << "the drop puts the glow out";
}

TEST_F(DragAndDrop, TheBinDeletesTheWholeSubtreeAndThePaletteKeepsOneWaitingBlock) {
    kPrograms[0].build(editor);
    ASSERT_NE(held(editor.start(), S::TYPE_10), nullptr);
    SceneObject& repeat = *held(editor.start(), S::TYPE_10);
    // Both references are taken while the blocks are alive, so that they can report the
    // destruction later without touching a dead object.
    engine::Ref<SceneObject> motor(held(repeat, S::TYPE_11));
    engine::Ref<SceneObject> binned(&repeat);
    editor.drop_in_bin(repeat);
    // Checked before settling: the Repeat is detached at once but still exists, which is why it
    // can be asked for its parent. Only after the settle do the references test as false.
    EXPECT_EQ(binned->parent(), nullptr);
    editor.settle();
    EXPECT_FALSE(binned);
    EXPECT_FALSE(motor);
    // The Led after the Repeat went with it; the Repeat's cell has its picture and one waiting block.
    EXPECT_EQ(held(editor.start(), S::TYPE_10), nullptr);
    EXPECT_EQ(editor.cell("REPEAT-Block")->child_count(), 2u);
    // With no block left below Start, the script consists of the start label alone.
    EXPECT_EQ(editor.send_file(), "start:\n");
}

TEST_F(DragAndDrop, ABlockReleasedOverThePaletteGoesBackToItsCellUnseen) {
    SceneObject& motor = editor.waiting("Motor-Block");
    editor.show_in_palette("Motor-Block");
    const engine::Vec3 was = motor.transform().world_position();
    // The offset is small enough for the release point to remain over the palette, so the block is
    // never dropped on the canvas.
    editor.move_to(motor, EditorGestures::grab_point(motor) + engine::Vec2{20, 120});
    editor.settle();
    EXPECT_EQ(motor.parent(), editor.cell("Motor-Block"));
    EXPECT_EQ(editor.cell("Motor-Block")->child_count(), 2u);
    EXPECT_FLOAT_EQ(alpha_of(motor), 0);
    EXPECT_EQ(motor.transform().world_position().y, was.y);
}

TEST_F(DragAndDrop, ABlockIsNamedOnceAndTheCounterGrowsByTwoForADropOnTheCanvas) {
    // The counter is static, so the test compares against the value found here instead of a fixed
    // number.
    const int before = Inventory_Blocks::count;
    SceneObject& led = editor.drop_new_at("Led-Block", {900, 700});
    editor.settle();
    EXPECT_EQ(led.parent(), &editor.canvas());
    // The name takes the counter's value from before the drop. With a counter of 7, the block
    // becomes "Led-Block#7" and the counter ends at 9.
    EXPECT_EQ(led.name(), "Led-Block#" + std::to_string(before));
    EXPECT_EQ(Inventory_Blocks::count, before + 2);
    // The block that refills the palette cell keeps the plain name; a number is given only when a
    // block leaves the palette.
    EXPECT_EQ(editor.waiting("Led-Block").name(), "Led-Block");
    editor.move_to(led, {1000, 600});
    editor.settle();
    // The second drag starts from the canvas and not from the palette, so the block keeps its
    // first number.
    EXPECT_EQ(led.name(), "Led-Block#" + std::to_string(before));
}

// A dragged chain may end in a block that takes nothing after it; what it displaces stays in
// the program as a free chain instead of hanging from nothing.
TEST_F(DragAndDrop, AChainEndingWithoutANextSlotSetsTheDisplacedChainFree) {
    SceneObject& motor = editor.drop_new("Motor-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    SceneObject& wait = editor.drop_new_at("Wait-Block", {900, 800});
    editor.settle();
    SceneObject& led = editor.drop_new("Led-Block", slot(wait, S::TYPE_10));
    editor.settle();
    // Comes after the Led has been attached to the Wait, so the chain is complete and only its
    // last block lacks a slot. The displaced Motor would otherwise go into exactly that slot.
    remove_next_slot(led);
    editor.move_to_slot(wait, slot(editor.start(), S::TYPE_10));
    editor.settle();
    EXPECT_EQ(held(editor.start(), S::TYPE_10), &wait);
    EXPECT_EQ(motor.parent(), &editor.canvas());
    // Being a child of the canvas is not enough: the handler must also no longer regard the Motor
    // as attached to a slot.
    EXPECT_FALSE(motor.get_component<Arduino_DragHandeler>()->snapped);
}

// A block that takes nothing after it cannot push aside what an occupied slot holds: the slot
// refuses it and it lies free where it was released.
TEST_F(DragAndDrop, AnOccupiedSlotRefusesABlockWithoutANextSlot) {
    SceneObject& motor = editor.drop_new("Motor-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    SceneObject& led = editor.drop_new_at("Led-Block", {900, 800});
    editor.settle();
    remove_next_slot(led);
    editor.move_to_slot(led, slot(editor.start(), S::TYPE_10));
    editor.settle();
    // The Motor has to stay exactly where it was; the refusal must not displace it first.
    EXPECT_EQ(held(editor.start(), S::TYPE_10), &motor);
    EXPECT_EQ(led.parent(), &editor.canvas());
    EXPECT_FALSE(led.get_component<Arduino_DragHandeler>()->snapped);
}

TEST_F(DragAndDrop, ARightClickOpensTheContextPanelForTheBlock) {
    SceneObject& motor = editor.drop_new("Motor-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    ASSERT_NE(Duplicate_Blocks::instance, nullptr);
    EXPECT_FALSE(Duplicate_Blocks::instance->is_open());
    editor.pointer().click(EditorGestures::grab_point(motor), engine::ui::PointerButton::Right);
    EXPECT_TRUE(Duplicate_Blocks::instance->is_open());
    EXPECT_EQ(Duplicate_Blocks::Selected_Block.get(), &motor);
    // Child 1 of the panel is the entry that offers the duplicate. It is active for an ordinary
    // block and inactive for a one-per-program block.
    EXPECT_TRUE(Duplicate_Blocks::instance->object().child(1).active_self());
    // A right click starts no drag.
    EXPECT_EQ(held(editor.start(), S::TYPE_10), &motor);
}

struct OnePerProgram {
    const char* name;
    EditorBoard board;
    const char* template_name;
    // A pointer to member, so each case names its own flag and the test reads it through
    // Functions::Instance with ->*.
    bool Functions::*used;
};

class OnePerProgramBlocks : public ::testing::TestWithParam<OnePerProgram> {};

TEST_P(OnePerProgramBlocks, ThePaletteCellClosesWhileTheBlockIsInTheProgramAndOpensAfterTheBin) {
    testing_support::EngineHarness harness;
    EditorGestures editor(harness, GetParam().board);
    SceneObject& placed = editor.drop_new(GetParam().template_name, slot(editor.start(), S::TYPE_10));
    editor.settle();
    // Kept across the whole test, because the same cell object is expected to be switched off and
    // later on again, not replaced.
    SceneObject* cell = editor.cell(GetParam().template_name);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Functions::Instance->*GetParam().used);
    EXPECT_FALSE(cell->active_self());
    editor.drop_in_bin(placed);
    editor.settle();
    EXPECT_FALSE(Functions::Instance->*GetParam().used);
    EXPECT_TRUE(cell->active_self());
    // The cell holds its picture and one waiting block, so child 1 is that block. The assertion
    // guards the index used on the following line.
    ASSERT_EQ(cell->child_count(), 2u);
    EXPECT_TRUE(cell->child(1).get_component<engine::ui::CanvasGroup>()->interactable());
    // Its context panel never offers a duplicate.
    SceneObject& again = editor.drop_new(GetParam().template_name, slot(editor.start(), S::TYPE_10));
    editor.settle();
    editor.pointer().click(EditorGestures::grab_point(again), engine::ui::PointerButton::Right);
    EXPECT_FALSE(Duplicate_Blocks::instance->object().child(1).active_self());
}

INSTANTIATE_TEST_SUITE_P(Editor, OnePerProgramBlocks,
                         ::testing::Values(OnePerProgram{"Setup", EditorBoard::SarventoArduino, "Setup-Block",
                                                         &Functions::Setup_Block_used},
                                           OnePerProgram{"LineFollow", EditorBoard::Quillan, "LWX_LineFollow-Block",
                                                         &Functions::LWX_LineFollow_Block_used}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Picking a block up arms the slots it could be dropped into: not those of the chain it carries,
// nor those of a block hidden from the pointer or switched off, nor those of the blocks below one.
struct ArmingCase {
    const char* name;
    std::function<void(SceneObject& repeat)> prepare;
    // Whether the slot inside the loop's body is expected among the armed ones.
    bool body_armed;
    bool below_armed;  // the slot of the block hanging under the loop
};

// DragAndDrop is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PickUpArming : public DragAndDrop, public ::testing::WithParamInterface<ArmingCase> {};

TEST_P(PickUpArming, OnlyReachableSlotsOutsideTheCarriedChainTakePart) {
    SceneObject& motor = editor.drop_new("Motor-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    SceneObject& led = editor.drop_new("Led-Block", slot(motor, S::TYPE_10));
    editor.settle();
    SceneObject& buzzer = editor.drop_new("Buzzer-Block", slot(led, S::TYPE_10));
    editor.settle();
    // The loop lies free on the canvas, outside the chain under Start, so its slots are candidates
    // when the Led is picked up.
    SceneObject& repeat = editor.drop_new_at("REPEAT-Block", {1000, 650});
    editor.settle();
    ASSERT_EQ(repeat.parent(), &editor.canvas());
    SceneObject& below = editor.drop_new("Motor-Block", slot(repeat, S::TYPE_10));
    editor.settle();
    // The last drop scrolled the program up to show the Motor's panel; the zoom's reset brings the
    // whole program into view again, so every slot of the case is one a drop could reach.
    editor.canvas().get_component<Scroll_Content>()->Zoom_Original();
    harness.frames(1);
    // Runs after all drops and the zoom reset, since hiding or switching off parts of the loop
    // earlier would get in the way of building the scene.
    GetParam().prepare(repeat);
    const auto armed = [](const SceneObject& slot_object) {
        // Entries of the static list may have gone null, so each is tested before its object is
        // compared.
        return std::ranges::any_of(Arduino_DragHandeler::armed_boxes,
                                   [&](const auto& box) { return box && &box->object() == &slot_object; });
    };

    // Starts the drag directly on the handler with an empty event. Only the arming is under test,
    // so no pointer movement is needed.
    led.get_component<Arduino_DragHandeler>()->OnBeginDrag({});
    // The Start slot already holds the Motor and is armed all the same: an occupied next slot can
    // take a block by pushing its content down.
    EXPECT_TRUE(armed(slot(editor.start(), S::TYPE_10)));
    for (const auto& box : Arduino_DragHandeler::armed_boxes)
        EXPECT_FALSE(box->object().is_child_of(led)) << box->object().path();
    // The Buzzer hangs below the Led and is carried along, so dropping into its slot would attach
    // the chain to itself.
    EXPECT_FALSE(armed(slot(buzzer, S::TYPE_10)));
    EXPECT_EQ(armed(slot(repeat, S::TYPE_11)), GetParam().body_armed);
    // The lower Motor is a descendant of the loop, so hiding the whole loop from the pointer
    // disarms its slot too, while switching off only the body part leaves it armed.
    EXPECT_EQ(armed(slot(below, S::TYPE_10)), GetParam().below_armed);
}

const ArmingCase kArmingCases[] = {
    {"Shown", [](SceneObject&) {}, true, true},
    {"HiddenFromThePointer",
     [](SceneObject& repeat) {
         // Zero alpha together with blocks_raycasts off takes the loop and everything below it out
         // of the pointer's reach, so neither slot is armed.
         auto& group = *repeat.get_component<engine::ui::CanvasGroup>();
         group.set_alpha(0);
         group.set_blocks_raycasts(false);
     },
     false, false},
    {"SeeThroughButTakingThePointer",
     [](SceneObject& repeat) {
         // The same zero alpha, but the group still takes the pointer. Both slots stay armed, so
         // being invisible is not by itself a reason to leave a slot out.
         auto& group = *repeat.get_component<engine::ui::CanvasGroup>();
         group.set_alpha(0);
         group.set_blocks_raycasts(true);
     },
     true, true},
    {"BodyPartSwitchedOff", [](SceneObject& repeat) { slot(repeat, S::TYPE_11).parent()->set_active(false); }, false, true},
};
INSTANTIATE_TEST_SUITE_P(Editor, PickUpArming, ::testing::ValuesIn(kArmingCases),
                         [](const auto& info) { return std::string(info.param.name); });
