// Relinking the block tree: every link field, the Previous dropdowns and the WITH linkers.
#include <gtest/gtest.h>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "link/Manager.h"
#include "editor/ProgramTree.h"

namespace {

using engine::SceneObject;
using testing_support::block;
using testing_support::BlockTree;

// The panel and the dropdown are dereferenced unchecked, so b must be a block whose panel has a
// Previous dropdown; a value block or a bare object must not be passed.
engine::ui::Dropdown& previous_of(const SceneObject& b) {
    auto* id = b.get_component<Block_ID>();
    return *id->open_panel()->Previous_Dropdown;
}

// Locked means both things at once: the dropdown takes no input and its second child is switched
// off. The child is found by position, so reordering the dropdown's children changes what this
// tests.
bool locked(const SceneObject& b) {
    auto& dropdown = previous_of(b);
    return !dropdown.interactable() && !dropdown.object().child(1).active_self();
}

// Looks at the linker's own flag, not at whether the objects above it are active.
bool linker_shown(const SceneObject& b) { return BlockTree::record(b).linker->active_self(); }

class Relink : public ::testing::Test {
protected:
    Arduino_Element& rec(const SceneObject* b) { return BlockTree::record(*b); }

    // Declared before the tree, so the harness is up before any block is made and is torn down
    // after the tree.
    testing_support::EngineHarness harness;
    BlockTree tree;
};

TEST_F(Relink, BlockUnderStartIsAtTheTopAndRunsAfterStart) {
    auto made = tree.program({block("Led-Block"), block("Motor-Block")});
    // Starts from WITH, set without firing the handler, so that the pass has something to correct:
    // it must bring the value back to 0 and the record to "AFTER".
    previous_of(*made[0]).set_value_without_notify(1);
    tree.relink();

    auto& led = rec(made[0]);
    EXPECT_EQ(led.my_Parent, &tree.start());
    EXPECT_EQ(led.my_Child, made[1]);
    EXPECT_EQ(led.Control_Level, 0);
    EXPECT_EQ(previous_of(*made[0]).value(), 0);
    EXPECT_TRUE(locked(*made[0]));
    EXPECT_EQ(led.PreviousType(), "AFTER");
    // Start has a record too and is linked downwards like any block, but as a root it has no
    // parent.
    EXPECT_EQ(rec(&tree.start()).my_Child, made[0]);
    EXPECT_EQ(rec(&tree.start()).my_Parent, nullptr);

    // A plain statement after another is free to run WITH it.
    EXPECT_EQ(rec(made[1]).my_Parent, made[0]);
    EXPECT_EQ(rec(made[1]).my_Child, nullptr);
    EXPECT_TRUE(previous_of(*made[1]).interactable());
    EXPECT_TRUE(linker_shown(*made[1]));
}

TEST_F(Relink, LoopBodyIsOneLevelDeeperAndTheBlockAfterTheLoopIsNot) {
    // The returned list is in reading order, a container before its body: Led 0, REPEAT 1, Motor
    // 2, Buzzer 3, Servo180 4. The other tests index it the same way.
    auto made = tree.program({
        block("Led-Block"),
        block("REPEAT-Block").body({block("Motor-Block"), block("Buzzer-Block")}),
        block("Servo180-Block"),
    });
    tree.relink();
    SceneObject* repeat = made[1];
    SceneObject* first_in_body = made[2];
    SceneObject* second_in_body = made[3];
    SceneObject* after = made[4];

    EXPECT_EQ(rec(repeat).Control_Level, 0);
    EXPECT_EQ(rec(repeat).control_parent, nullptr);
    // my_Child of a container is the statement after it, not the first block of its body; the body
    // is reached from its own blocks through control_parent.
    EXPECT_EQ(rec(repeat).my_Child, after);

    // The first block of the body and the block after the loop both have the loop as my_Parent.
    // control_parent and Control_Level tell them apart: the loop and 1 for the one inside, null
    // and 0 for the one after.
    EXPECT_EQ(rec(first_in_body).my_Parent, repeat);
    EXPECT_EQ(rec(first_in_body).control_parent, repeat);
    EXPECT_EQ(rec(first_in_body).Control_Level, 1);
    EXPECT_TRUE(locked(*first_in_body));  // the first block of a body starts with the body
    EXPECT_FALSE(linker_shown(*first_in_body));
    EXPECT_EQ(rec(second_in_body).control_parent, repeat);
    EXPECT_EQ(rec(second_in_body).Control_Level, 1);
    EXPECT_TRUE(previous_of(*second_in_body).interactable());

    EXPECT_EQ(rec(after).my_Parent, repeat);
    EXPECT_EQ(rec(after).control_parent, nullptr);
    EXPECT_EQ(rec(after).Control_Level, 0);
    EXPECT_TRUE(locked(*after));  // chained after a container: it waits for the container
}

TEST_F(Relink, NestedContainersCountLevelsAndKeepTheInnermostControlParent) {
    auto made = tree.program({
        block("WHILE-Block").body({
            block("REPEAT-Block").body({block("Led-Block")}),
            block("Motor-Block"),
        }),
    });
    tree.relink();
    SceneObject* loop = made[0];
    SceneObject* repeat = made[1];
    // The levels are WHILE 0, REPEAT 1, Led 2 and Motor 1: the count goes up on entering a body
    // and comes back down for the block after the inner loop.
    EXPECT_EQ(rec(repeat).control_parent, loop);
    EXPECT_EQ(rec(repeat).Control_Level, 1);
    EXPECT_EQ(rec(made[2]).control_parent, repeat);
    EXPECT_EQ(rec(made[2]).Control_Level, 2);
    EXPECT_EQ(rec(made[3]).control_parent, loop);  // after the inner loop, still in the outer body
    EXPECT_EQ(rec(made[3]).Control_Level, 1);
}

TEST_F(Relink, ElseBranchCarriesItsIfElseAndNoControlParent) {
    // Blocks come back slot by slot in the order described: IFELSE 0, its condition 1, the then
    // block 2, the two else blocks 3 and 4, and the number inside the second of them 5.
    auto made = tree.program({
        block("IFELSE-Block")
            .in(SlotType::TYPE_20, block("IRLine-Block"))
            .body({block("Led-Block")})
            .else_body({block("Motor-Block"), block("Buzzer-Block").in(SlotType::TYPE_30, block("Number-Block"))}),
    });
    tree.relink();
    SceneObject* if_else = made[0];
    SceneObject* condition = made[1];
    SceneObject* then_block = made[2];
    SceneObject* else_first = made[3];
    SceneObject* else_second = made[4];
    SceneObject* value = made[5];

    EXPECT_EQ(rec(condition).my_Parent, if_else);
    // The condition sits in a value slot, yet gets the container as control_parent just as the
    // then block does.
    EXPECT_EQ(rec(condition).control_parent, if_else);
    EXPECT_FALSE(rec(then_block).is_in_Middle_Else);
    EXPECT_EQ(rec(then_block).control_parent, if_else);

    EXPECT_TRUE(rec(else_first).is_in_Middle_Else);
    EXPECT_EQ(rec(else_first).if_else_parent, if_else);
    // An else block is one level deep but has no control_parent; its container is in
    // if_else_parent instead. Code that climbs by control_parent alone would take it for a
    // top-level statement.
    EXPECT_EQ(rec(else_first).control_parent, nullptr);
    EXPECT_EQ(rec(else_first).Control_Level, 1);
    EXPECT_TRUE(locked(*else_first));
    EXPECT_TRUE(rec(else_second).is_in_Middle_Else);
    EXPECT_EQ(rec(else_second).if_else_parent, if_else);
    EXPECT_EQ(rec(else_second).control_parent, nullptr);

    // A value block is written with its host: never part of the else branch itself.
    EXPECT_EQ(rec(value).my_Parent, else_second);
    EXPECT_FALSE(rec(value).is_in_Middle_Else);
    EXPECT_EQ(rec(value).if_else_parent, nullptr);
}

TEST_F(Relink, BlockMovedFromOneElseBranchToAnotherTakesTheNewIfElse) {
    auto made = tree.program({
        block("IFELSE-Block").else_body({block("Led-Block")}),
        block("IFELSE-Block").else_body({block("Motor-Block")}),
    });
    // The first pass ties the moved block to the first IFELSE, so the second pass has an old link
    // to replace.
    tree.relink();
    SceneObject* second_if_else = made[2];
    SceneObject* moved = made[1];
    // Appending puts the block at the end of the chain in that slot, which is why its parent
    // becomes the Motor block and not the IFELSE.
    tree.append(*moved, *second_if_else, SlotType::TYPE_12);
    tree.relink();
    EXPECT_EQ(rec(moved).my_Parent, made[3]);
    EXPECT_TRUE(rec(moved).is_in_Middle_Else);
    EXPECT_EQ(rec(moved).if_else_parent, second_if_else);
    EXPECT_EQ(rec(moved).control_parent, nullptr);
}

TEST_F(Relink, BlocksUnderAFunctionDefinitionBelongToIt) {
    // The definition is a root of its own beside Start. Motor sits inside a loop inside it, so the
    // function has to reach nested blocks as well as direct ones.
    auto made = tree.root(block("Function-Block"), {block("Led-Block"), block("REPEAT-Block").body({block("Motor-Block")})});
    auto main_program = tree.program({block("Buzzer-Block")});
    tree.relink();
    SceneObject* function = made[0];
    for (SceneObject* inside : {made[1], made[2], made[3]}) {
        EXPECT_TRUE(rec(inside).is_in_Function) << inside->name();
        EXPECT_EQ(rec(inside).in_Function_GO, function) << inside->name();
    }
    EXPECT_TRUE(locked(*made[1]));
    EXPECT_FALSE(linker_shown(*made[1]));
    // Linking the function's tree must not leave its mark on blocks under Start, which are handled
    // in the same pass.
    EXPECT_FALSE(rec(main_program[0]).is_in_Function);
    EXPECT_EQ(rec(main_program[0]).in_Function_GO, nullptr);
    // Like Start, a definition is a root: it has a child and no parent.
    EXPECT_EQ(rec(function).my_Parent, nullptr);
    EXPECT_EQ(rec(function).my_Child, made[1]);
}

// The call's toggle decides how the next block runs, so that block's dropdown is locked in both
// cases and only its value, its linker and its record change.
TEST_F(Relink, BlockUnderAFunctionCallFollowsItsParallelToggle) {
    auto made = tree.program({block("FunctionUse-Block"), block("Led-Block")});
    SceneObject* call = made[0];
    SceneObject* after = made[1];

    rec(call).Run_In_Parallel(true);
    tree.relink();
    EXPECT_EQ(previous_of(*after).value(), 1);
    EXPECT_TRUE(locked(*after));
    EXPECT_TRUE(linker_shown(*after));
    EXPECT_EQ(rec(after).PreviousType(), "WITH");

    // The same blocks are linked again with the toggle off, so the pass must undo the WITH it
    // forced before, not just set it on a new block.
    rec(call).Run_In_Parallel(false);
    tree.relink();
    EXPECT_EQ(previous_of(*after).value(), 0);
    EXPECT_TRUE(locked(*after));
    EXPECT_FALSE(linker_shown(*after));
    EXPECT_EQ(rec(after).PreviousType(), "AFTER");
}

TEST_F(Relink, BlockAfterAWaitRunsAfterItAndKeepsItsLinker) {
    auto made = tree.program({block("Wait-Block"), block("Led-Block")});
    SceneObject* after = made[1];
    // Value and linker both start in the WITH state. The pass resets only the value, so after a
    // Wait block a shown linker does not mean WITH; after a function call that is not parallel it
    // is hidden.
    previous_of(*after).set_value_without_notify(1);
    rec(after).linker->set_active(true);
    tree.relink();
    EXPECT_EQ(previous_of(*after).value(), 0);
    EXPECT_EQ(rec(after).PreviousType(), "AFTER");
    EXPECT_TRUE(linker_shown(*after));
}

TEST_F(Relink, ContainerLinkerHidesWhereItJoinsItsParent) {
    auto made = tree.program({
        block("WHILE-Block").body({block("IF-Block")}),
        block("IF-Block"),
    });
    tree.relink();
    EXPECT_FALSE(linker_shown(*made[0]));  // under Start
    EXPECT_FALSE(linker_shown(*made[1]));  // first in the body of its parent
    EXPECT_TRUE(linker_shown(*made[2]));   // chained after the loop
}

TEST_F(Relink, ArduinoModeOnSarventoHidesEveryLinker) {
    // The Manager flag and the mode are both on before the blocks are made and linked.
    auto& hub = SceneObject::create("Manager").add_component<Manager>();
    hub._isSarvento = true;
    tree.functions().Arduino_Mode(true);
    auto made = tree.program({block("Led-Block"), block("Motor-Block")});
    tree.relink();
    EXPECT_FALSE(linker_shown(*made[1]));

    // The blocks are not rebuilt: the next pass alone brings the linker back, so its visibility is
    // worked out afresh each time and not fixed at creation.
    tree.functions().Arduino_Mode(false);
    tree.relink();
    EXPECT_TRUE(linker_shown(*made[1]));
}

TEST_F(Relink, ForcingAPreviousDropdownRelinksAgainAndSettles) {
    auto made = tree.program({block("FunctionUse-Block"), block("Led-Block"), block("Motor-Block")});
    rec(made[0]).Run_In_Parallel(true);
    int changes = 0;
    // Counts how often the value changes. Led starts at 0 and the parallel call forces it to 1,
    // which makes one call.
    previous_of(*made[1]).on_value_changed.add([&](int) { ++changes; });

    tree.relink();
    // The forced value fired the handler once; its nested pass found everything final.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rec(made[1]).PreviousType(), "WITH");
    tree.relink();
    // The value is already 1, so nothing fires. If the pass notified for an unchanged value, each
    // handler would start another pass and the nesting would not end.
    EXPECT_EQ(changes, 1);
}

TEST_F(Relink, UserChangingPreviousRelinksTheTree) {
    auto made = tree.program({block("Led-Block"), block("Motor-Block")});
    tree.relink();
    SceneObject* extra = &tree.make("Buzzer-Block");
    // Attached after the last pass, so no link field knows this block yet; only a fresh pass can
    // give it a parent.
    tree.attach(*extra, *made[1], SlotType::TYPE_10);
    // set_value notifies, unlike set_value_without_notify used elsewhere here, and there is no
    // relink call in the test after it: the handler has to do that itself.
    previous_of(*made[1]).set_value(1);  // the user picks WITH
    EXPECT_EQ(rec(made[1]).PreviousType(), "WITH");
    EXPECT_EQ(rec(made[1]).my_Child, extra);  // the handler's pass saw the new block
    EXPECT_EQ(rec(extra).my_Parent, made[1]);
}

TEST_F(Relink, LooseBlocksLoseTheirParentButKeepOtherLinks) {
    auto made = tree.program({block("REPEAT-Block").body({block("Led-Block")})});
    tree.relink();
    SceneObject* led = made[1];
    // Moves the block out of the loop and straight onto the canvas, where it hangs under neither
    // Start nor a function.
    led->set_parent(&tree.canvas(), true);
    tree.relink();
    EXPECT_EQ(rec(led).my_Parent, nullptr);
    // The link is left over and still names the loop, so control_parent may be relied on only for
    // a block that has a my_Parent.
    EXPECT_EQ(rec(led).control_parent, made[0]);  // from the last pass in which it had a parent
    EXPECT_EQ(rec(made[0]).my_Child, nullptr);
}

TEST_F(Relink, ThousandBlockProgramIsLinkedThroughout) {
    std::vector<testing_support::BlockDescription> chain;
    for (int i = 0; i < 250; ++i)
        chain.push_back(block("REPEAT-Block").body({block("Led-Block"), block("Motor-Block"), block("Buzzer-Block")}));
    auto made = tree.program(chain);
    // Each of the 250 loops brings itself and three body blocks, 4 x 250 = 1000, and the index
    // arithmetic below depends on that count.
    ASSERT_EQ(made.size(), 1000u);
    tree.relink();

    // Walking my_Child from the block under Start visits every top-level statement in order.
    int top_level = 0;
    // Loop number n is at 4 * n, as its three body blocks lie between it and the next. The walk
    // steps over the bodies because my_Child of a loop is the following statement.
    for (SceneObject* at = rec(&tree.start()).my_Child.get(); at; at = rec(at).my_Child.get()) {
        EXPECT_EQ(at, made[4 * top_level]);
        EXPECT_EQ(rec(at).Control_Level, 0);
        ++top_level;
    }
    // Catches a chain that breaks off early, which the checks inside the walk would not notice.
    EXPECT_EQ(top_level, 250);
    for (int i = 0; i < 250; ++i)
        for (int j = 1; j <= 3; ++j) {
            // Body block j of loop i is at 4 * i + j: for i = 2 and j = 3, block 11 must name
            // block 8. ASSERT stops at the first mismatch instead of reporting up to 750 of them.
            ASSERT_EQ(rec(made[4 * i + j]).control_parent, made[4 * i]);
            ASSERT_EQ(rec(made[4 * i + j]).Control_Level, 1);
        }
}

TEST(ReturnSlot, FirstSlotOfTheTypeOrNone) {
    testing_support::EngineHarness harness;
    BlockTree tree;
    SceneObject& if_else = tree.make("IFELSE-Block");
    const auto& id = *if_else.get_component<Block_ID>();
    SceneObject* body = ProgramTree::Return_Slot(id, SlotType::TYPE_11);
    // Has to hold before the comparison below, which would otherwise only say that two pointers
    // differ.
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body, &id.Slots[0]->object());
    // The three statement slots of IFELSE are told apart by type: 11 is the body, 12 the else
    // branch in "Middle", and 10 the place in "Bottom" for the next statement.
    EXPECT_EQ(ProgramTree::Return_Slot(id, SlotType::TYPE_12)->parent()->name(), "Middle");
    EXPECT_EQ(ProgramTree::Return_Slot(id, SlotType::TYPE_10)->parent()->name(), "Bottom");
    // A type the block has no slot for gives null, so callers must check the result before using
    // it.
    EXPECT_EQ(ProgramTree::Return_Slot(id, SlotType::TYPE_35), nullptr);
}

TEST(AnyBlocksConnected, TrueOnlyWhileABlockHangsUnderStart) {
    testing_support::EngineHarness harness;
    BlockTree tree;
    EXPECT_FALSE(ProgramTree::Any_Blocks_Connected());
    auto made = tree.program({block("Led-Block")});
    EXPECT_TRUE(ProgramTree::Any_Blocks_Connected());
    // The block is gone when this call returns, so the next check already finds nothing under
    // Start, with no frame in between.
    SceneObject::destroy_immediate(*made[0]);
    EXPECT_FALSE(ProgramTree::Any_Blocks_Connected());
}

TEST(FindIrThreshold, TheLastObstacleBlockReadingThePortGivesItsThreshold) {
    testing_support::EngineHarness harness;
    BlockTree tree;
    // With no obstacle block to read from, the answer is the default of "100".
    EXPECT_EQ(ProgramTree::Find_IR_Threshold(tree.functions(), std::string("A")), "100") << "an empty canvas";

    auto obstacle = [](const char* port, const char* threshold) {
        // The values are captured by copy because the callback is kept in the description and runs
        // when the tree is built, after this lambda has returned.
        return block("IRObject-Block").with([=](Arduino_Element& e) {
            e.IRObjectPort(port);
            e.IRObjectThreshold(threshold);
        });
    };
    auto made = tree.program({block("IF-Block").in(SlotType::TYPE_20, obstacle("A", "40")),
                              block("WHILE-Block").in(SlotType::TYPE_20, obstacle("B", "70"))});
    // A line sensor on the same port is not an obstacle sensor.
    tree.program({block("IF-Block").in(SlotType::TYPE_20, block("IRLine-Block").with([](Arduino_Element& e) {
        e.IRObjectPort("C");
        e.IRObjectThreshold("12");
    }))});
    // Made last and then switched off, on the port that already has 40. It still wins with 55, so
    // neither being unattached nor being inactive takes a block out of the search.
    SceneObject& loose = tree.make("IRObject-Block");
    tree.record(loose).IRObjectPort("A");
    tree.record(loose).IRObjectThreshold("55");
    loose.set_active(false);

    // A gives 55 from the loose block and B gives 70 from the loop's condition. C has only a line
    // sensor and port 4 has no block, so both fall back to 100.
    const std::string expected[][2] = {{"A", "55"}, {"B", "70"}, {"C", "100"}, {"4", "100"}};
    for (const auto& [port, threshold] : expected)
        EXPECT_EQ(ProgramTree::Find_IR_Threshold(tree.functions(), port), threshold) << port;
}

TEST(Selection, PlainClickReplacesCtrlClickAddsAndSomeKindsAreNeverSelected) {
    testing_support::EngineHarness harness;
    BlockTree tree;
    auto made = tree.program({block("Led-Block"), block("Motor-Block"), block("IF-Block")});
    SceneObject& number = tree.make("Number-Block");
    Functions& f = tree.functions();
    // The selection is kept in two places, the list in Functions and a flag in each record; the
    // checks look at both so that they cannot drift apart.
    const auto selected = [&](SceneObject* b) { return BlockTree::record(*b).isSelected; };

    // Three plain clicks, back and forth between two blocks, must leave one entry; if a click
    // added instead of replacing, the list would have grown.
    ProgramTree::Add_Selected_Block(f, *made[0], false);
    ProgramTree::Add_Selected_Block(f, *made[1], false);
    ProgramTree::Add_Selected_Block(f, *made[0], false);
    ASSERT_EQ(f.selected_blocks.size(), 1u);
    EXPECT_EQ(f.selected_blocks[0], made[0]);
    EXPECT_TRUE(selected(made[0]));
    EXPECT_FALSE(selected(made[1]));

    ProgramTree::Add_Selected_Block(f, *made[1], true);
    // A second Ctrl click on a selected block neither enters it twice nor takes it out.
    ProgramTree::Add_Selected_Block(f, *made[1], true);
    EXPECT_EQ(f.selected_blocks.size(), 2u);

    // Clicks on an IF block and a number block are ignored completely: they are not selected, and
    // the plain click does not clear the two blocks chosen before.
    ProgramTree::Add_Selected_Block(f, *made[2], false);
    ProgramTree::Add_Selected_Block(f, number, false);
    EXPECT_EQ(f.selected_blocks.size(), 2u);
    EXPECT_FALSE(selected(made[2]));

    // Takes out just the named block; the other one stays selected and moves up to index 0.
    ProgramTree::Deselect_Selected_Block(f, *made[0], false);
    ASSERT_EQ(f.selected_blocks.size(), 1u);
    EXPECT_EQ(f.selected_blocks[0], made[1]);
    EXPECT_FALSE(selected(made[0]));
}

}  // namespace
