// The right-click panel in the real editor scene: a duplicate is a freshly numbered copy with the
// same settings that follows the mouse until a click drops it; a delete takes the block and what
// hangs below it out of the program and its script at once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EditorGestures.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "editor/Duplicate_Blocks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using engine::SceneObject;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using S = SlotType;

namespace {

// The trailing slash lets an entry's name be appended directly: kPanel + "Delete" gives
// "Editor_Panels/Duplicate_Panel/Delete", the path handed to the pointer or to harness.find.
constexpr const char* kPanel = "Editor_Panels/Duplicate_Panel/";

SceneObject& slot(const SceneObject& host, S type) { return EditorGestures::slot_of(host, type); }
// An empty slot gives nullptr, so a result has to be checked before it is dereferenced; the tests
// also use nullptr to prove that a slot was emptied.
SceneObject* held(const SceneObject& host, S type) { return EditorGestures::held(slot(host, type)); }
// Dereferences the component without a check, so it may only be called for blocks that carry an
// Arduino_Element.
Arduino_Element& record(const SceneObject& block) { return *block.get_component<Arduino_Element>(); }

// Record -> panel, as opening the block's settings does, so what the panel shows is what the
// block holds.
void show_in_panel(SceneObject& block) { block.get_component<Block_ID>()->Set_Properties(); }

// Includes the root's own handler: a Repeat with two Leds below it gives three names. Being a set,
// it shrinks when two blocks share a name, so its size also tells whether the names are distinct.
std::set<std::string> block_names(SceneObject& root) {
    std::set<std::string> names;
    for (auto* handler : root.get_components_in_children<Arduino_DragHandeler>(true)) names.insert(handler->object().name());
    return names;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// The fixture owns only the harness. Each test makes its own EditorGestures, because the tests
// need different boards, and that local goes away before the harness does.
class ContextPanel : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;

    void right_click(EditorGestures& editor, const SceneObject& block) {
        editor.pointer().click(EditorGestures::grab_point(block), engine::ui::PointerButton::Right);
    }

    // Duplicate from the panel, then carry the copy (it follows the mouse on its own) to the slot
    // and click there. Returns the copy.
    SceneObject& duplicate_into(EditorGestures& editor, SceneObject& block, const SceneObject& target) {
        // Counted before the panel is opened, so the check below sees exactly what the duplication
        // added to the canvas.
        const std::size_t before = editor.canvas().child_count();
        right_click(editor, block);
        editor.pointer().click(std::string(kPanel) + "Duplicate");
        harness.step(0.2);
        EXPECT_EQ(editor.canvas().child_count(), before + 1);
        // The copy is found by position alone: it has to be the newest, and therefore last, child
        // of the canvas. Code that adds something else to the canvas during the step above would
        // make this pick the wrong object.
        SceneObject& copy = editor.canvas().child(editor.canvas().child_count() - 1);
        EXPECT_TRUE(copy.get_component<Arduino_DragHandeler>()->isdragging);
        const engine::Vec2 from = EditorGestures::grab_point(copy);
        const engine::Vec2 to = EditorGestures::top_left(target) + engine::Vec2{10, 6};
        // Eight even moves instead of one jump. The cast keeps the fraction from being an integer
        // division: i = 1 goes 0.125 of the way, and i = 8 lands on the target point.
        for (int i = 1; i <= 8; ++i) editor.pointer().move(from + (to - from) * (static_cast<float>(i) / 8));
        harness.frames(4);
        // No button has been held during the moves, so this click is what ends the copy's
        // dragging; callers may rely on the copy being placed once settle returns.
        editor.pointer().click(to);
        editor.settle();
        return copy;
    }

    // Returns without settling, so that callers can check what the deletion has already changed at
    // the moment of the click.
    void delete_from_panel(EditorGestures& editor, const SceneObject& block) {
        right_click(editor, block);
        editor.pointer().click(std::string(kPanel) + "Delete");
    }
};

TEST_F(ContextPanel, ADuplicatedChainHasFreshNamesAndTheSameSettingsAndIsDroppedByAClick) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    // The chain is built from the top down, since each later drop needs a slot of a block that is
    // already in place: the Repeat, the first Led in its body, and the second Led below the first.
    SceneObject& repeat = editor.drop_new("REPEAT-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    SceneObject& first = editor.drop_new("Led-Block", slot(repeat, S::TYPE_11));
    editor.settle();
    SceneObject& second = editor.drop_new("Led-Block", slot(first, S::TYPE_10));
    editor.settle();
    record(repeat).RepeatTime("4");
    record(first).Ledport("1");
    record(first).DurationTime("2");
    record(second).Ledport("3");
    record(second).IdleTime("0.5");
    for (SceneObject* block : {&repeat, &first, &second}) show_in_panel(*block);
    editor.settle();
    const std::string one_repeat = editor.send_file();
    // A single Repeat puts the word into the script twice. This fixes the baseline for the count
    // of four expected after the duplication.
    ASSERT_EQ(occurrences(one_repeat, "REPEAT"), 2u) << one_repeat;

    // Has to be collected before the copy is dropped: the copy lands in a slot of this Repeat, so
    // a later walk from the Repeat would return the copy's names as well.
    const std::set<std::string> original = block_names(repeat);
    SceneObject& copy = duplicate_into(editor, repeat, slot(repeat, S::TYPE_10));
    EXPECT_EQ(held(repeat, S::TYPE_10), &copy);
    EXPECT_FALSE(copy.get_component<Arduino_DragHandeler>()->isdragging);

    const std::set<std::string> copied = block_names(copy);
    // One Repeat and two Leds. The assertion fails both when a block is missing from the copy and
    // when two copied blocks share a name.
    ASSERT_EQ(copied.size(), 3u);
    for (const std::string& name : copied) {
        EXPECT_EQ(name.find("(Clone)"), std::string::npos) << name;
        EXPECT_EQ(original.count(name), 0u) << name << " is not a fresh name";
    }
    SceneObject* copied_first = held(copy, S::TYPE_11);
    ASSERT_NE(copied_first, nullptr);
    EXPECT_EQ(record(*copied_first).Ledport(), "1");
    EXPECT_EQ(record(*copied_first).DurationTime(), "2");
    EXPECT_EQ(record(copy).RepeatTime(), "4");

    // The copy's lines are the original's, once more.
    const std::string script = editor.send_file();
    // Cuts off whatever the script holds before the first REPEAT, so the comparison begins with
    // the Repeat's own text.
    const std::string body = one_repeat.substr(one_repeat.find("REPEAT"));
    EXPECT_EQ(occurrences(script, "REPEAT"), 4u) << script;
    // Compares only the first line of that text. It has to occur once for the original and once
    // for the copy; if the copy wrote a different value into that line, the count would stay at
    // one.
    EXPECT_EQ(occurrences(script, body.substr(0, body.find('\n'))), 2u) << script;
}

TEST_F(ContextPanel, TheDuplicateOfAChainHoldingTheLineFollowBlockLeavesItOut) {
    EditorGestures editor(harness, EditorBoard::Quillan);
    SceneObject& repeat = editor.drop_new("REPEAT-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    SceneObject& move = editor.drop_new("LWX_MoveForward-Block", slot(repeat, S::TYPE_11));
    editor.settle();
    SceneObject& follow = editor.drop_new("LWX_LineFollow-Block", slot(move, S::TYPE_10));
    editor.settle();
    // Gives the line follow block a successor, so that leaving it out of the copy has to close a
    // gap in the middle of the chain and not merely cut off its end.
    editor.drop_new("LWX_MoveBackward-Block", slot(follow, S::TYPE_10));
    editor.settle();

    SceneObject& copy = duplicate_into(editor, repeat, slot(repeat, S::TYPE_10));
    std::size_t line_follow_blocks = 0, copied_blocks = 0;
    for (auto* handler : copy.get_components_in_children<Arduino_DragHandeler>(true)) {
        ++copied_blocks;
        if (handler->Flowcontrol == Flowcontrols::LWX_Line_Follow) ++line_follow_blocks;
    }
    EXPECT_EQ(line_follow_blocks, 0u);
    // Four blocks make up the original: the Repeat, the forward move, the line follow and the
    // backward move. Without the line follow, three remain.
    EXPECT_EQ(copied_blocks, 3u);
    // What hung below the line follow moved up in the copy.
    SceneObject* copied_move = held(copy, S::TYPE_11);
    ASSERT_NE(copied_move, nullptr);
    SceneObject* after_move = held(*copied_move, S::TYPE_10);
    ASSERT_NE(after_move, nullptr);
    EXPECT_EQ(record(*after_move).Flowcontrol, Flowcontrols::LWX_MoveBackward);
    // The original still holds its line follow block, so making the copy must not clear the flag
    // that marks it as used.
    EXPECT_TRUE(Functions::Instance->LWX_LineFollow_Block_used);
}

TEST_F(ContextPanel, OnePerProgramBlocksAreNeverDuplicated) {
    EditorGestures editor(harness, EditorBoard::SarventoArduino);
    SceneObject& setup = editor.drop_new("Setup-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    const std::size_t before = editor.canvas().child_count();
    // Selects the block and calls the duplication directly, without clicking through the panel, so
    // the refusal is tested in Duplicate_Block itself and does not depend on which entries the
    // panel shows.
    Duplicate_Blocks::Selected_Block = &setup;
    Duplicate_Blocks::instance->Duplicate_Block();
    // The same wait after which duplicate_into expects its copy, so a copy that appears late would
    // still be counted.
    harness.step(0.2);
    EXPECT_EQ(editor.canvas().child_count(), before);
    EXPECT_FALSE(Duplicate_Blocks::instance->is_open());
}

TEST_F(ContextPanel, DeletingASubtreeRegeneratesAtOnceAndKeepsTheStartSlotFull) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    SceneObject& led = editor.drop_new("Led-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    SceneObject& repeat = editor.drop_new("REPEAT-Block", slot(led, S::TYPE_10));
    editor.settle();
    SceneObject& inner = editor.drop_new("Motor-Block", slot(repeat, S::TYPE_11));
    editor.settle();
    editor.drop_new("Buzzer-Block", slot(repeat, S::TYPE_10));
    editor.settle();
    // Proves that the nested Motor reached the script first; without this, its absence after the
    // deletion would show nothing.
    ASSERT_NE(editor.send_file().find("MOTOR"), std::string::npos);

    delete_from_panel(editor, repeat);
    // No further drop needed: what an upload would send has lost the block and its subtree.
    const std::string script = editor.send_file();
    EXPECT_EQ(script.find("REPEAT"), std::string::npos) << script;
    EXPECT_EQ(script.find("MOTOR"), std::string::npos) << script;
    EXPECT_EQ(script.find("BUZZER"), std::string::npos) << script;
    // The Led stands above the deleted Repeat, so it has to survive; this rules out a script that
    // is merely empty.
    EXPECT_NE(script.find("LED"), std::string::npos) << script;
    EXPECT_EQ(held(led, S::TYPE_10), nullptr);
    EXPECT_FALSE(Duplicate_Blocks::instance->is_open());

    // Made after the delete click, so this relies on the block still existing at that point. The
    // step that follows lets the destruction happen, after which the reference tests as false.
    engine::Ref<SceneObject> gone(&inner);
    harness.step(0.2);
    EXPECT_FALSE(gone);
    // The Start block still holds the Led, so its slot stays full.
    EXPECT_TRUE(slot(editor.start(), S::TYPE_10).get_component<Drop_Slot>()->isFull);
}

TEST_F(ContextPanel, DeletingAValueBlockFreesItsSlotAtOnce) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    SceneObject& repeat = editor.drop_new("REPEAT-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    SceneObject& number = editor.drop_new("Number-Block", slot(repeat, S::TYPE_20));
    editor.settle();
    // The slot belongs to the Repeat and not to the Number, so this reference stays usable after
    // the Number is deleted.
    Drop_Slot& count = *slot(repeat, S::TYPE_20).get_component<Drop_Slot>();
    ASSERT_TRUE(count.isFull);
    delete_from_panel(editor, number);
    EXPECT_FALSE(count.isFull);
    EXPECT_EQ(held(repeat, S::TYPE_20), nullptr);
    // The image is optional for a slot, so its visibility is checked only where one is set.
    if (count.white_slot_image) {
        EXPECT_TRUE(count.white_slot_image->object().active_self());
    }
    // It takes a value block again.
    editor.drop_new("Number-Block", slot(repeat, S::TYPE_20));
    editor.settle();
    EXPECT_NE(held(repeat, S::TYPE_20), nullptr);
}

TEST_F(ContextPanel, DeletingTheSetupBlockOpensItsPaletteCellAgain) {
    EditorGestures editor(harness, EditorBoard::SarventoArduino);
    SceneObject& setup = editor.drop_new("Setup-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    ASSERT_TRUE(Functions::Instance->Setup_Block_used);
    delete_from_panel(editor, setup);
    EXPECT_FALSE(Functions::Instance->Setup_Block_used);
    EXPECT_TRUE(editor.cell("Setup-Block")->active_self());
}

}  // namespace

TEST_F(ContextPanel, ARightClickOpensOnlyThePanelAndLeavesTheBlockSettingsAsTheyWere) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    SceneObject& motor = editor.drop_new("Motor-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    // Its settings panel is there while it shows (and made again when it opens).
    const auto settings_shown = [&] {
        // Properties is read anew on each call, because the panel object can be replaced between
        // two checks; a pointer kept from the first call could be out of date.
        const auto* id = motor.get_component<Block_ID>();
        return id->Properties && id->Properties->active_self();
    };
    // The starting state is recorded instead of assumed, so the test holds whether a fresh drop
    // leaves the settings open or folded.
    const bool shown_before = settings_shown();

    right_click(editor, motor);
    harness.frames(2);
    EXPECT_TRUE(Duplicate_Blocks::instance->is_open());
    EXPECT_EQ(settings_shown(), shown_before);

    // A left click still folds or unfolds them.
    editor.pointer().click(std::string(kPanel) + "Close");
    editor.pointer().click(EditorGestures::grab_point(motor));
    harness.frames(2);
    EXPECT_NE(settings_shown(), shown_before);
}

TEST_F(ContextPanel, ThePanelOpensAboveAFreeCopyLyingUnderIt) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    SceneObject& led = editor.drop_new("Led-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    // Where the panel's Delete entry shows when the Led is right-clicked.
    right_click(editor, led);
    harness.frames(1);
    // Keeps the entry object itself, because the final check asks whether this object, and not
    // merely something at the same place, is on top.
    SceneObject& entry = *harness.find(std::string(kPanel) + "Delete");
    const engine::Vec2 entry_point = EditorGestures::top_left(entry) + engine::Vec2{6, 6};
    // A duplicate dropped free right there.
    editor.pointer().click(std::string(kPanel) + "Duplicate");
    harness.step(0.2);
    SceneObject& copy = editor.canvas().child(editor.canvas().child_count() - 1);
    // The copy follows the pointer, so repeated moves to one point bring it there before the click
    // drops it. The point is 4 units off the entry point on both axes.
    for (int i = 1; i <= 6; ++i) editor.pointer().move(entry_point - engine::Vec2{4, 4});
    editor.pointer().click(entry_point - engine::Vec2{4, 4});
    editor.settle();
    ASSERT_FALSE(copy.get_component<Arduino_DragHandeler>()->isdragging);
    const auto under = engine::ui::EventSystem::current().raycast_all(entry_point);
    ASSERT_FALSE(under.empty());
    bool copy_there = false;
    // The object hit may be a part nested inside the copy, so the walk goes up through the parents
    // until the copy itself is met or the root is passed.
    for (SceneObject* o = under.front().object; o; o = o->parent()) copy_there = copy_there || o == &copy;
    // Without this precondition the final check could pass simply because nothing was competing
    // with the panel at that point.
    ASSERT_TRUE(copy_there) << "the copy does not lie under the entry";

    right_click(editor, led);
    harness.frames(2);
    const auto hits = engine::ui::EventSystem::current().raycast_all(entry_point);
    ASSERT_FALSE(hits.empty());
    bool entry_on_top = false;
    // The same walk up the parents, now for the Delete entry: a hit on one of its inner parts
    // counts as a hit on the entry.
    for (SceneObject* o = hits.front().object; o; o = o->parent()) entry_on_top = entry_on_top || o == &entry;
    EXPECT_TRUE(entry_on_top) << "top object: " << hits.front().object->name();
}
