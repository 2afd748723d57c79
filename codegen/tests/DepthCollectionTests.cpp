// Collection of the block program into depths, steps and block records.
#include <functional>
#include <sstream>
#include <string>

#include "GeneratorFixture.h"
#include "Golden.h"
#include "codegen/BlockWalk.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"

using testing_support::block;
using E = Arduino_Element;

namespace {

// A block as the table shows it: its template name without the "#" number.
std::string label(const Arduino_Element* e) {
    // A null element has a text of its own so that a depth without an owner can still be printed.
    // A name without "#" comes back whole, as find then gives npos.
    if (!e) return "(none)";
    const std::string& name = e->object().name();
    return name.substr(0, name.find('#'));
}

// Joins the labels with commas and gives "-" for an empty list, so an empty step stays visible in
// the table.
std::string names(const std::vector<Block>& blocks) {
    std::string out;
    for (const Block& b : blocks) out += (out.empty() ? "" : ", ") + label(b.ardElement.get());
    return out.empty() ? "-" : out;
}

// This text is compared with a stored golden file, so a change of wording or spacing here also
// needs a new worked_example.depths.
std::string depth_table(const std::vector<Depth>& depths) {
    std::ostringstream out;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        const Depth& d = depths[i];
        out << "depth " << i << ": owner " << label(d.Depth_Parent.get()) << ", position " << d.Depth_Position
            << (d.Is_Function ? ", function" : "") << (d.Else_Depth ? ", else" : "") << "\n  blocks:";
        for (const auto& b : d.depth_all_blocks) out << " " << label(b.get());
        out << "\n";
        for (const After_Group& g : d.after_groups)
            out << "  step " << g.position << ": " << names(g.group_blocks) << "; conditions: " << names(g.condition_blocks)
                << "\n";
    }
    return out.str();
}

class DepthCollection : public GeneratorFixture {};

// The REPEAT joins the motor's step through WITH, and the function is a root of its own outside
// the start chain, so the table covers a shared step, a loop body and a function body at once.
TEST_F(DepthCollection, WorkedExampleGivesItsDepthAndStepTable) {
    tree.program({
        block("Motor-Block"),
        block("REPEAT-Block").with([](E& e) { e.PreviousType("WITH"); }).body({block("Led-Block")}),
        block("Buzzer-Block"),
    });
    tree.root(block("Function-Block").with([](E& e) { e.FunctionName("blink"); }), {block("Led-Block")});
    generate();
    EXPECT_TRUE(testing_support::matches_golden(depth_table(program->Depths),
                                                std::filesystem::path(ZZ_CODEGEN_GOLDEN_DIR) / "worked_example.depths"));
}

// Even without blocks there is a start depth with one step, so code that reads the first step of
// the first depth has something to read. The size checks are ASSERTs because the lines after them
// index into the lists.
TEST_F(DepthCollection, EmptyProgramHasOneDepthWithOneEmptyStep) {
    generate();
    ASSERT_EQ(program->Depths.size(), 1u);
    EXPECT_TRUE(program->Depths[0].depth_all_blocks.empty());
    ASSERT_EQ(program->Depths[0].after_groups.size(), 1u);
    EXPECT_TRUE(program->Depths[0].after_groups[0].group_blocks.empty());
    EXPECT_TRUE(program->Depths[0].after_groups[0].condition_blocks.empty());
    EXPECT_EQ(program->start_depth(), &program->Depths[0]);
}

TEST_F(DepthCollection, StepsOpenAtAfterBlocksButNeverAtTheHeadOfADepth) {
    tree.program({
        block("Led-Block"),                                                  // AFTER, head: step 0
        block("Led-Block"),                                                  // AFTER: step 1
        block("Buzzer-Block").with([](E& e) { e.PreviousType("WITH"); }),  // joins step 1
    });
    generate();
    const auto& steps = program->Depths[0].after_groups;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].position, 0);
    EXPECT_EQ(steps[0].group_blocks.size(), 1u);
    EXPECT_EQ(steps[1].position, 1);
    EXPECT_EQ(names(steps[1].group_blocks), "Led-Block, Buzzer-Block");
}

// The two WITH blocks share step 0 with the motor. The motor is missing from the expected list
// because it is neither a loop nor a call, and the order is that of the program.
TEST_F(DepthCollection, StepListsLoopsAndFunctionCallsAsConditionBlocksInOrder) {
    tree.program({
        block("Motor-Block"),
        block("REPEAT-Block").with([](E& e) { e.PreviousType("WITH"); }).body({block("Led-Block")}),
        block("FunctionUse-Block").with([](E& e) { e.PreviousType("WITH"); }),
    });
    generate();
    EXPECT_EQ(names(program->Depths[0].after_groups[0].condition_blocks), "REPEAT-Block, FunctionUse-Block");
}

TEST_F(DepthCollection, IfElseOwnsTwoDepthsWithOnePositionAndElseBlocksLandInTheSecond) {
    tree.program({block("IFELSE-Block").body({block("Led-Block")}).else_body({block("Buzzer-Block"), block("Wait-Block")}),
                  block("REPEAT-Block").body({block("Motor-Block")})});
    generate();
    // The four depths are the main chain, the if body, the else body and the body of the REPEAT,
    // in that order.
    ASSERT_EQ(program->Depths.size(), 4u);
    const Depth& if_body = program->Depths[1];
    const Depth& else_body = program->Depths[2];
    EXPECT_EQ(if_body.Depth_Position, else_body.Depth_Position);
    EXPECT_FALSE(if_body.Else_Depth);
    EXPECT_TRUE(else_body.Else_Depth);
    EXPECT_EQ(label(if_body.depth_all_blocks.at(0).get()), "Led-Block");
    ASSERT_EQ(else_body.depth_all_blocks.size(), 2u);
    EXPECT_EQ(label(else_body.depth_all_blocks[0].get()), "Buzzer-Block");
    const Arduino_Element& if_else = *if_body.Depth_Parent;
    // The addresses are compared, so the lookups must return the entries of program->Depths
    // themselves and not copies. The same owner has two depths, and only else_depth_of gives the
    // second.
    EXPECT_EQ(program->depth_owned_by(if_else), &if_body);
    EXPECT_EQ(program->else_depth_of(if_else), &else_body);
    // The index runs one ahead of the position after the if-else block.
    EXPECT_EQ(program->Depths[3].Depth_Position, 2);
}

TEST_F(DepthCollection, ContainerNumbersContinueAcrossDepthsInListOrder) {
    tree.program({block("REPEAT-Block").body({block("WHILE-Block").body({block("Led-Block")})}),
                  block("IF-Block").body({block("Led-Block")})});
    generate();
    // Depth 0 holds REPEAT and IF, depth 1 (REPEAT's body) holds WHILE: numbers 0, 1, then 2.
    std::vector<std::string> numbered;
    for (const Depth& d : program->Depths)
        for (const After_Group& g : d.after_groups)
            for (const Block& b : g.group_blocks)
                if (b.ardElement->is_Control_Parent)
                    numbered.push_back(label(b.ardElement.get()) + " " + std::to_string(b.Condition_Count));
    // Numbers follow the list of depths and not the nesting: IF gets 1 before WHILE gets 2,
    // although WHILE comes earlier when the program is read from top to bottom.
    EXPECT_EQ(numbered, (std::vector<std::string>{"REPEAT-Block 0", "IF-Block 1", "WHILE-Block 2"}));
}

TEST_F(DepthCollection, ValueBlocksHiddenBlocksAndLooseChainsStayOutOfEveryDepth) {
    auto made = tree.program({block("IF-Block").in(SlotType::TYPE_20, block("IRObject-Block")).body({block("Led-Block")}),
                              block("Buzzer-Block")});
    // The motor is not attached to the start block, and the LED hangs under it, so the two form a
    // chain outside the program.
    engine::SceneObject& loose = tree.make("Motor-Block");
    tree.attach(tree.make("Led-Block"), loose, SlotType::TYPE_10);
    made.back()->set_active(false);  // the buzzer
    generate();
    std::size_t collected = 0;
    for (const Depth& d : program->Depths)
        for (const auto& b : d.depth_all_blocks) {
            // The labels alone cannot tell the loose LED from the one in the IF's body. The total
            // of 2 below is what shows that the loose one was left out.
            ++collected;
            EXPECT_EQ(b->block_type, Block_Type::Plugable);
            EXPECT_NE(label(b.get()), "Motor-Block");
            EXPECT_NE(label(b.get()), "Buzzer-Block");
        }
    EXPECT_EQ(collected, 2u);  // the IF and the LED in its body
}

TEST_F(DepthCollection, VariableDeclarationsJoinTheStartDepthAloneInSiblingOrder) {
    tree.root(block("InitVar-Block").with([](E& e) { e.VariableNameSet("before"); }));
    // Moving the start block behind the first declaration, and adding the second one afterwards,
    // gives the sibling order before, start, after. The collected blocks must then show the LED
    // between the two variables.
    tree.start().set_as_last_sibling();
    tree.program({block("Led-Block")});
    tree.root(block("InitVar-Block").with([](E& e) { e.VariableNameSet("after"); }));
    generate();
    const auto& blocks = program->Depths[0].depth_all_blocks;
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0]->VariableNameSet(), "before");
    EXPECT_EQ(label(blocks[1].get()), "Led-Block");
    EXPECT_EQ(blocks[2]->VariableNameSet(), "after");
}

TEST_F(DepthCollection, FunctionDepthIsFoundByExactNameAndAnUnknownNameFindsNothing) {
    tree.root(block("Function-Block").with([](E& e) { e.FunctionName("Blink"); }), {block("Led-Block")});
    generate();
    // An ASSERT, because the next line dereferences the result. The lookup respects case: "Blink"
    // is found while "blink" gives null, just like a name that no function has.
    ASSERT_NE(program->function_depth_named("Blink"), nullptr);
    EXPECT_TRUE(program->function_depth_named("Blink")->Is_Function);
    EXPECT_EQ(program->function_depth_named("blink"), nullptr);
    EXPECT_EQ(program->function_depth_named("other"), nullptr);
}

TEST_F(DepthCollection, TimesThatAreNoNumbersReadAsZeroAndDoNotStopTheCollection) {
    auto made = tree.program({block("Led-Block").with([](E& e) {
        e.DurationTime("Forever");
        e.IdleTime("0,25");
    })});
    generate();
    const Block& led = program->Depths[0].after_groups[0].group_blocks.at(0);
    // "Forever" has no number in it and becomes 0, while the comma in "0,25" is read as a decimal
    // point and gives 0.25. The block is collected in both cases.
    EXPECT_EQ(led.Duration, 0.0f);
    EXPECT_FLOAT_EQ(led.Delay, 0.25f);
    // The sketch cannot hold such a time, so the outputs are stale, naming the block.
    EXPECT_TRUE(program->outputs_stale());
    // The block is looked for by its full object name, which tells it apart from other blocks of
    // the same template.
    EXPECT_NE(program->stale_reason().find(made[0]->name()), std::string::npos) << program->stale_reason();
}

TEST_F(DepthCollection, MarksAreClearAfterAPassExceptOnValueBlocks) {
    // The list returned by program also holds nested and plugged blocks, so the loop below checks
    // the IR value block, which keeps its mark, together with the containers and the motor, whose
    // marks must be clear.
    auto made = tree.program({block("REPEAT-Block").body(
        {block("IF-Block").in(SlotType::TYPE_20, block("IRObject-Block")).body({block("Motor-Block")})})});
    generate();
    for (engine::SceneObject* b : made) {
        const E& e = testing_support::BlockTree::record(*b);
        EXPECT_EQ(e._tusko_written, e.block_type == Block_Type::Slottable) << b->name();
    }
    // The motor is written once, inside both containers.
    std::size_t motors = 0;
    // Counts the occurrences by searching again from one character past the last hit. A motor
    // written once for the REPEAT and again for the IF would give 2.
    for (std::size_t at = script().find("MOTOR: "); at != std::string::npos; at = script().find("MOTOR: ", at + 1)) ++motors;
    EXPECT_EQ(motors, 1u);
}

TEST_F(DepthCollection, ADirectScriptPassWritesWhatAFullRegenerationWrites) {
    tree.program({block("REPEAT-Block").body({block("IF-Block")
                                                  .in(SlotType::TYPE_20, block("BooleanIRSensor-Block"))
                                                  .body({block("Led-Block")})})});
    generate();
    const std::string full = script();
    // This pass runs without a new generate(), so it fails if the earlier pass left anything
    // behind that changes the text, such as a mark on a block.
    tusko->Generate_Tusko_Code();
    EXPECT_EQ(script(), full);
}

TEST_F(DepthCollection, ADirectScriptPassAfterTheProgramChangedWritesTheProgramAsItIsNow) {
    auto made = tree.program({block("REPEAT-Block").body({block("Led-Block"), block("Motor-Block")}), block("Buzzer-Block")});
    generate();
    // Destroying the LED takes the motor below it along, so the REPEAT is left with an empty body.
    // The direct pass must notice this by itself, since no generate() stands between the change
    // and the pass.
    engine::SceneObject::destroy_immediate(*made[1]);  // the LED, which the motor hangs under
    tusko->Generate_Tusko_Code();
    const std::string direct = script();
    EXPECT_EQ(direct.find("LED: "), std::string::npos);
    generate();
    // The full regeneration comes after the direct pass and serves as the reference; the direct
    // text was copied first because script() is read again here.
    EXPECT_EQ(direct, script());
}

// What a value slot holds is written whether or not it is shown, and so are the blocks in its own slots.
TEST_F(DepthCollection, AHiddenValueBlockIsWrittenWithTheBlocksPluggedIntoIt) {
    auto made = tree.program({block("IF-Block")
                                  .in(SlotType::TYPE_20, block("LogicalOperator-Block").in(SlotType::TYPE_21, block("IRObject-Block")))
                                  .body({block("Led-Block")})});
    generate();
    const std::string shown = script();
    EXPECT_NE(shown.find("IR"), std::string::npos);
    // Only the operator is hidden, and the IR block sits in its slot. The script must stay the
    // same to the letter, which also keeps the "IR" found above.
    made[1]->set_active(false);  // the operator
    generate();
    EXPECT_EQ(script(), shown);
}

}  // namespace

namespace {

// The generators walk blocks through their slots; that order must be the order of the objects.
TEST_F(DepthCollection, BlockWalkFollowsTheOrderOfTheObjectTree) {
    tree.program({block("IFELSE-Block")
                      .in(SlotType::TYPE_20, block("LogicalOperator-Block").in(SlotType::TYPE_21, block("IRObject-Block")))
                      .body({block("Motor-Block").in(SlotType::TYPE_31, block("Variable-Block")), block("Led-Block")})
                      .else_body({block("REPEAT-Block").body({block("Buzzer-Block")})}),
                  block("RGB-Block")});
    tree.root(block("Function-Block"), {block("Wait-Block")});
    // The reference order is built from the plain object tree without looking at slots, so it does
    // not depend on the walk under test.
    std::vector<const Arduino_Element*> by_objects;
    std::vector<const engine::SceneObject*> pending{&tree.canvas()};
    while (!pending.empty()) {
        const engine::SceneObject* o = pending.back();
        pending.pop_back();
        if (auto* e = o->get_component<Arduino_Element>()) by_objects.push_back(e);
        // Children are pushed last to first, so the first child is popped next. This gives each
        // object before its children, and siblings in their order, without recursion.
        for (std::size_t i = o->child_count(); i-- > 0;) pending.push_back(&o->child(i));
    }
    std::vector<const Arduino_Element*> walked;
    // Inactive blocks are included because the reference walk above does not look at the active
    // state either.
    codegen::for_each_block(tree.canvas(), codegen::Inactive::Include,
                            [&](Block_ID&, Arduino_Element& record) { walked.push_back(&record); });
    EXPECT_EQ(walked, by_objects);
}

}  // namespace

namespace {

// A regeneration keeps the last one's walk of the tree while the hierarchy stays as it was. After
// each change the program is written as it is now, exactly as a walk made afresh writes it.
struct TreeChange {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters and digits.
    const char* name;
    // Receives the tree and the blocks made for the program in the order REPEAT, LED, motor,
    // buzzer, so index 1 is the LED.
    std::function<void(testing_support::BlockTree&, const std::vector<engine::SceneObject*>&)> apply;
    // After the change the script must contain the first of these texts and must not contain the
    // second.
    const char* present;
    const char* absent;
};

// The setter keeps the pointer and not a copy of the text, so the argument must outlive it; the
// callers pass string literals.
std::function<void(Arduino_Element&)> port(const char* p) {
    return [p](Arduino_Element& e) { e.Generalport(p); };
}

class KeptWalk : public GeneratorFixture, public ::testing::WithParamInterface<TreeChange> {};

// The first generate() leaves a walk behind, the change is applied, and the second generate() must
// not write from what has become outdated.
TEST_P(KeptWalk, TheNextRegenerationWritesTheTreeAsItIsNow) {
    auto made = tree.program(
        {block("REPEAT-Block").body({block("Led-Block").with(port("2")), block("Motor-Block")}), block("Buzzer-Block")});
    generate();
    GetParam().apply(tree, made);
    generate();
    const std::string kept = script();
    EXPECT_NE(kept.find(GetParam().present), std::string::npos) << kept;
    EXPECT_EQ(kept.find(GetParam().absent), std::string::npos) << kept;
    // Any change of the hierarchy makes the next regeneration walk the tree again.
    engine::SceneObject::destroy_immediate(engine::SceneObject::create("Elsewhere"));
    // This third run walks the tree afresh, with the program itself unchanged since the second, so
    // equal texts show that the kept walk lost nothing.
    generate();
    EXPECT_EQ(script(), kept);
}

// The cases differ in what they touch: a typed setting leaves the hierarchy as it was, while
// destroying, hiding and adding change what is to be written. Adding a block removes nothing, so
// its absent text is a port 9 that no block here has.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptWalk,
    ::testing::Values(
        TreeChange{"SettingTyped", [](auto&, auto& made) { testing_support::BlockTree::record(*made[1]).Generalport("4"); },
                   "LED: 4,", "LED: 2,"},
        TreeChange{"BlockDestroyedInTheSameFrame",
                   [](auto&, auto& made) { engine::SceneObject::destroy_immediate(*made[1]); }, "BUZZER", "LED: "},
        TreeChange{"BlockHidden", [](auto&, auto& made) { made[1]->set_active(false); }, "BUZZER", "LED: "},
        TreeChange{"BlockAddedAtTheEnd",
                   [](auto& tree, auto&) { tree.program({block("Led-Block").with(port("5"))}); }, "LED: 5,", "LED: 9,"}),
    [](const ::testing::TestParamInfo<TreeChange>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The script's blocks in the order of its lines: variable declarations, the function definitions
// (the last defined first), the main program; and the listing opens with the declarations, the
// last one first.
TEST_F(DepthCollection, BlocksInOrderFollowTheScriptsLinesWithFunctionsAndVariablesInFront) {
    auto name_function = [](const char* name) { return [name](Arduino_Element& e) { e.FunctionName(name); }; };
    auto name_variable = [](const char* name) { return [name](Arduino_Element& e) { e.VariableNameSet(name); }; };
    // The roots are added with functions and variables mixed, so the expected order can only come
    // from the generator's sorting and not from the order of creation.
    tree.program({block("Motor-Block")});
    tree.root(block("Function-Block").with(name_function("first")), {block("Led-Block")});
    tree.root(block("InitVar-Block").with(name_variable("speed")));
    tree.root(block("Function-Block").with(name_function("second")), {block("Buzzer-Block")});
    tree.root(block("InitVar-Block").with(name_variable("angle")));
    generate();
    std::string order;
    for (const auto& e : tusko->blocksInOrder) order += (order.empty() ? "" : ", ") + label(e.get());
    // A function appears twice because its block stands for both the FUNCTION and the ENDFUNCTION
    // line around its body. The ten entries match the ten lines of the script below one to one.
    EXPECT_EQ(order,
              "InitVar-Block, InitVar-Block, Function-Block, Buzzer-Block, Function-Block, Function-Block, Led-Block, "
              "Function-Block, Start-Block, Motor-Block");
    EXPECT_EQ(script(),
              "INT: speed,0\nINT: angle,0\n"
              "FUNCTION: second\nBUZZER: ON FOR DURATION,,200,0,1,AFTER\nENDFUNCTION: \n"
              "FUNCTION: first\nLED: NULL,ON FOR DURATION,0,1,AFTER\nENDFUNCTION: \n"
              "start:\nMOTOR: NULL,ON FOR DURATION,CLOCKWISE,100,0,1,AFTER\n");
    const std::string& text = listing();
    // Compares just the text before the first motor line. The listing puts angle before speed, the
    // reverse of the script above, and no function text may stand between the declarations and the
    // main program.
    EXPECT_EQ(text.substr(0, text.find("\tMOTOR")), "BEGIN:\n\tINT: angle = 0\n\tINT: speed = 0\n");
}

}  // namespace
