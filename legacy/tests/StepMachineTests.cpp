// The step machine's names, searches, guards and closes.
#include <algorithm>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "Golden.h"
#include "foundation/services/Flowcontrols.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"

using namespace flow_blocks;
using E = Arduino_Element;
using testing_support::BlockTree;

namespace {

// The digits after '#' in a block's name: "X#12" gives "12". A name without '#' comes back whole,
// because npos + 1 wraps to 0.
std::string num(const engine::SceneObject* block) { return block->name().substr(block->name().find('#') + 1); }

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

// Two LEDs run together and a motor follows them. The second LED's guard tests only the step,
// while the motor's guard also waits on a timer fed with the times of both LEDs, (0 * 1000) + (2 *
// 1000) = 2000 ms each. Every block stores its time under the number of the block above it, and
// the first one under S.
TEST_F(FlowFixture, TheWorkedExampleWritesItsGuardsTimersAndEndGuardInOrder) {
    const auto made = tree.program({led("1", "0", "2"), with(led("3", "0", "2")), motor("A", "0", "3")});
    // The expected texts are put together from the numbers the blocks really got, so they do not
    // depend on where the numbering starts.
    const std::string a = num(made[0]), b = num(made[1]), c = num(made[2]);
    // The loop argument of 1 asks for the ending that sets the step back to 0 and stops the
    // program.
    Superseded_Generator& g = walk(false, 1);
    // The pieces are compared one by one and not as joined text. A change in where the generator
    // cuts its output fails here even if the sketch stays the same. The array for a guard is
    // written just before that guard, since the guard reads it.
    const std::vector<std::string> expected = {
        "\tif(step0 == 0){\n", "\t\tQVT.setLed(LED1,true", ",(", "0", " * 1000),(", "2", " * 1000));\n",
        "\t\tt_v0_S = ((", "0", " * 1000)+(", "2", " * 1000));\n", "\t\tstep0 = 1;\n", "\t}\n",
        "\tif(step0 == 1){\n", "\t\tQVT.setLed(LED2,true", ",(", "0", " * 1000),(", "2", " * 1000));\n",
        "\t\tt_v0_" + a + " = ((", "0", " * 1000)+(", "2", " * 1000));\n", "\t\tstep0 = 2;\n",
        "\t\tprm" + b + " = millis();\n", "\t}\n",
        "\tint arr_0_" + a + "_" + c + "[] = {t_v0_" + a + ",t_v0_S};\n",
        "\tif(step0 == 2 && timer(prm" + b + ",calc_t_v(arr_0_" + a + "_" + c + ",sizeof(arr_0_" + a + "_" + c +
            ")/sizeof(int)))){\n",
        "\t\tQVT.setMotor(MOTORA,CLOCKWISE,", "80", ",(", "0", " * 1000),(", "3", " * 1000));\n",
        "\t\tt_v0_" + b + " = ((", "0", " * 1000)+(", "3", " * 1000));\n", "\t\tstep0 = 3;\n",
        "\t\tprm" + c + " = millis();\n", "\t}\n",
        "\tint arr_0_" + b + "_" + c + "[] = {t_v0_" + b + "};\n",
        "\tif(step0 == 3 && timer(prm" + c + ",calc_t_v(arr_0_" + b + "_" + c + ",sizeof(arr_0_" + b + "_" + c +
            ")/sizeof(int)))){//UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU\n",
        "\t\tstep0 = 0;\n", "\t\tQVT.stopPlaying();\n", "\t}\n"};
    EXPECT_EQ(g.temp_writer, expected);
    // One step variable for the chain, a previous-millis variable per block.
    EXPECT_EQ(g.steps_list.size(), 1u);
    // The semicolon is part of the search, so longer names that begin with step0 are not counted.
    EXPECT_EQ(occurrences(g.variables, "int step0;"), 1u);
    for (const std::string& n : {a, b, c}) EXPECT_EQ(occurrences(g.variables, "unsigned long prm" + n + ";\n"), 1u) << n;
    // The first block is listed as AFTER although only the Start block stands above it.
    EXPECT_EQ(g.temp_writer_pseudocode.front(),
              "LED - PORT: 1, STATE: ON FOR DURATION, DELAY: 0 (s), DURATION: 2 (s), AFTER PREVIOUS\n");
}

// The step variable carries the container's number and the depth, here 1. The time variable
// carries the number of the block above, or of the container for the first block inside. With a
// Repeat #5, an LED #6 and a motor #7, the motor has step5_1, prm7 and t_v1_6, and the LED has
// t_v1_5.
TEST_F(FlowFixture, ABlockInAContainerIsNamedAfterTheContainerAndTheBlockAboveIt) {
    const auto made = tree.program({block("REPEAT-Block").body({led("1"), motor("A")})});
    const engine::SceneObject* repeat = made[0];
    const engine::SceneObject* first = made[1];
    const engine::SceneObject* second = made[2];
    walk();
    const E& m = BlockTree::record(*second);
    EXPECT_EQ(m.variable_step, "step" + num(repeat) + "_1");
    EXPECT_EQ(m.prm_variable, "prm" + num(second));
    EXPECT_EQ(m.total_time_variable, "t_v1_" + num(first));
    EXPECT_EQ(BlockTree::record(*first).total_time_variable, "t_v1_" + num(repeat));
}

TEST_F(FlowFixture, AFunctionBodysBlocksAndContainersShareTheFunctionsStepVariable) {
    // The root comes first in the returned list, followed by its body in order.
    const auto body = tree.root(named("Function-Block", [](E& e) { e.FunctionName("blink"); }),
                                {led("1"), block("IF-Block").body({led("3")})});
    const std::string expected = "stepf" + num(body[0]) + "_0";
    // A walk covers only the Start chain, so the function's blocks get their names through a full
    // write.
    write();
    EXPECT_EQ(BlockTree::record(*body[1]).variable_step, expected);
    EXPECT_EQ(BlockTree::record(*body[2]).variable_step, expected);
}

// Each of the three containers is given one flag of its kind where it is a loop: one while_loop
// and one rpu_loop are declared. The var_loop flags number three, with the one ending in S among
// them.
TEST_F(FlowFixture, EachLoopKindDeclaresItsOwnFlags) {
    tree.program({block("WHILE-Block"), block("RepeatUntil-Block"), block("IF-Block")});
    const std::string variables = walk().variables;
    EXPECT_NE(variables.find("bool var_loop0_S = false;"), std::string::npos);
    EXPECT_EQ(occurrences(variables, "bool while_loop0_"), 1u);
    EXPECT_EQ(occurrences(variables, "bool rpu_loop0_"), 1u);
    EXPECT_EQ(occurrences(variables, "bool var_loop0_"), 3u);
}

TEST_F(FlowFixture, ATotalTimeArrayIsDeclaredOnceAndListsAGroupsTimesWithoutRepeats) {
    // The motor is the only block after a group of three, so its array has to list three times.
    const auto made = tree.program({led("1"), with(led("3")), with(led("4")), motor("A")});
    Superseded_Generator& g = walk();
    E& last = BlockTree::record(*made[3]);
    const std::size_t pieces = g.temp_writer.size();
    // The name is returned even when nothing is written, because the caller needs it for its
    // guard.
    const std::string name = g.Create_Total_Variables_Array(last, 1);
    EXPECT_EQ(g.temp_writer.size(), pieces) << "the walk declared it already";
    EXPECT_EQ(g.Create_Total_Variables_Array(last, 1), name);

    // A name that is part of one already listed is not listed again.
    BlockTree::record(*made[2]).total_time_variable = "t_v0_12";
    BlockTree::record(*made[1]).total_time_variable = "t_v0_1";
    BlockTree::record(*made[0]).total_time_variable = "t_v0_S";
    g.Create_Total_Variables_Array(last, 1);
    EXPECT_EQ(g.temp_writer.size(), pieces) << "same name: written once";
    // The record of names already declared is what held the array back. With it emptied, the same
    // call writes the array again, now with the changed times.
    g.total_time_variables_added.clear();
    g.Create_Total_Variables_Array(last, 1);
    EXPECT_NE(g.temp_writer.back().find("{t_v0_12,t_v0_S}"), std::string::npos) << g.temp_writer.back();
}

TEST_F(FlowFixture, SearchesAlongTheChain) {
    const auto made = tree.program({led("1"), with(led("3")), with(led("4")), with(motor("A")), motor("B")});
    Superseded_Generator& g = walk();
    // Counts the blocks joined WITH that follow directly: two LEDs and a motor after the first
    // LED. From the last of them the next block is joined AFTER, so the count is 0.
    EXPECT_EQ(g.find_with_children_counter(BlockTree::record(*made[0])), 3);
    EXPECT_EQ(g.find_with_children_counter(BlockTree::record(*made[3])), 0);
    // The walk up ends at the first block joined AFTER, or at the Start block.
    EXPECT_TRUE(g.find_if_block_container_parent_is_start(BlockTree::record(*made[0])));
    // From motor A the walk passes the two LEDs and stops at the first one, which is joined AFTER,
    // so it does not get to the Start block. The first LED has the Start block directly above it.
    EXPECT_FALSE(g.find_if_block_container_parent_is_start(BlockTree::record(*made[3])));
}

// Odd port numbers are LEDs and even ones are sensors, so port 3 is LED2 and port 4 is SENSOR2. An
// unknown or empty port gives the text NULL and not an error.
TEST(SupersededGeneratorTexts, PortsAndLedStates) {
    const std::pair<const char*, const char*> ports[] = {{"A", "MOTORA"}, {"B", "MOTORB"}, {"C", "MOTORC"}, {"1", "LED1"},
                                                         {"3", "LED2"},   {"2", "SENSOR1"}, {"4", "SENSOR2"}, {"D", "NULL"},
                                                         {"", "NULL"}};
    for (auto [port, text] : ports) EXPECT_EQ(Superseded_Generator::Return_Port_String(port), text) << port;
    EXPECT_EQ(Superseded_Generator::Return_Led_State_String("OFF"), "false");
    // Only the exact spelling "OFF" switches the LED off. Other texts, the empty one included,
    // count as on.
    EXPECT_EQ(Superseded_Generator::Return_Led_State_String("off"), "true");
    EXPECT_EQ(Superseded_Generator::Return_Led_State_String(""), "true");
}

// The first two blocks always add up to 2 + 3 = 5. A block joined WITH is compared with that
// running total and not with the block beside it: 4 leaves 5, and 6 raises it to 6. Joined AFTER,
// its time is added: 5 + 4 = 9.
TEST_F(FlowFixture, TheTimeOfAConditionsBlocksCountsAfterBlocksInTurnAndWithBlocksTogether) {
    struct Case {
        const char* last_link;
        const char* last_time;
        int expected;
    };
    for (const Case& c : {Case{"WITH", "4", 5}, Case{"WITH", "6", 6}, Case{"AFTER", "4", 9}}) {
        SCOPED_TRACE(c.last_time);
        engine::SceneObject& host = *tree.program({block("IF-Block")})[0];
        // The idle time is set to 0 so that only the duration counts towards the sum.
        auto timed = [&](const char* link, const char* seconds) -> engine::SceneObject& {
            engine::SceneObject& made = tree.make("Led-Block");
            E& e = BlockTree::record(made);
            e.PreviousType(link);
            e.IdleTime("0");
            e.DurationTime(seconds);
            return made;
        };
        // The first block is plugged into the slot and the next two are appended behind it, so the
        // order of these calls is the order of the chain.
        tree.attach(timed("AFTER", "2"), host, SlotType::TYPE_20);
        tree.append(timed("AFTER", "3"), host, SlotType::TYPE_20);
        tree.append(timed(c.last_link, c.last_time), host, SlotType::TYPE_20);
        EXPECT_EQ(walk().find_if_total_time_of_else(BlockTree::record(host)), c.expected);
        // The host is removed with the blocks in its slot; otherwise the next case would build its
        // If into a chain that already has one.
        engine::SceneObject::destroy_immediate(host);
    }
}

// An LED stands both before the If and in its condition slot. That shared kind is what brings the
// answer down to 0.
TEST_F(FlowFixture, AContainersCounterNeedsNoTimeWhenItsConditionRepeatsAKindOfTheGroupBeforeIt) {
    const auto made = tree.program({led("1"), block("IF-Block").in(SlotType::TYPE_20, led("3"))});
    Superseded_Generator& g = walk();
    EXPECT_EQ(g.check_if_ic_counter_needed(BlockTree::record(*made[1])), 0);
}

// Check_State is called directly, without a walk, so that the effect of a single call can be seen.
TEST_F(FlowFixture, AControlBlockAlreadyWrittenByItsContainerIsSkippedOnce) {
    const auto made = tree.program({block("IF-Block"), led("1")});
    E& condition = BlockTree::record(*made[0]);
    // Neither walk() nor write() runs in this test, so the links have to be made here before the
    // generator reads the tree.
    tree.relink();
    Superseded_Generator g(tree.canvas(), false);
    // The first call uses the flag up: it writes nothing and clears it. The second call on the
    // same block then writes the guard. A flag left standing would suppress the block again.
    condition.written = true;
    g.Check_State(condition.Flowcontrol, condition, 1, "", false);
    EXPECT_TRUE(g.temp_writer.empty());
    EXPECT_FALSE(condition.written);
    g.Check_State(condition.Flowcontrol, condition, 1, "", false);
    EXPECT_FALSE(g.temp_writer.empty());
}

// The sketch has to compile, so a missing condition becomes false, and in the negated form !(
// false ). The listing is for reading and uses both NULL and FALSE for the empty slot. The Repeat
// has a count and no condition, so it compares with 4.
TEST_F(FlowFixture, AnEmptyConditionIsFalseInTheSketchAndNamedInTheListing) {
    tree.program({block("IF-Block"), block("IFELSE-Block"), block("RepeatUntil-Block"),
                  named("REPEAT-Block", [](E& e) { e.RepeatTime("4"); })});
    Superseded_Generator& g = walk();
    // One line is spread over several pieces, so the searches need the joined text.
    const std::string sketch = joined(g.temp_writer), listing = joined(g.temp_writer_pseudocode);
    EXPECT_NE(sketch.find("\t\tif ( false ){\n"), std::string::npos);
    EXPECT_NE(sketch.find("\t\tif (!( false )){\n"), std::string::npos);
    EXPECT_NE(sketch.find(" < 4){\n"), std::string::npos) << "a Repeat compares its counter with its count";
    EXPECT_NE(listing.find("IF -  NULL "), std::string::npos);
    EXPECT_NE(listing.find("IF -  FALSE "), std::string::npos);
}

// The second option asks for the stop. The function has an end too, so a count of 1 shows that
// only one of the two chains gets the call.
TEST_F(FlowFixture, TheLastBlockStopsTheProgramOnlyWhenAskedAndNeverInsideAFunction) {
    tree.program({block("IF-Block")});
    tree.root(named("Function-Block", [](E& e) { e.FunctionName("f"); }), {led("1")});
    const std::string once = write({false, true}).sketch;
    EXPECT_EQ(occurrences(once, "QVT.stopPlaying();"), 1u) << once;
    EXPECT_NE(once.find("*st_u = ++st_c;"), std::string::npos) << "the function's end advances its caller";
    // The same tree is written a second time with the stop switched off, so the only difference
    // between the two sketches is the option.
    const std::string again = write({false, false}).sketch;
    EXPECT_EQ(again.find("QVT.stopPlaying();"), std::string::npos);
}

// Both loops follow an empty If and are joined AFTER, so their surroundings are alike. A single
// match means that one of the two guards has the extra test.
TEST_F(FlowFixture, ARepeatAfterAContainerWaitsForNothingRunningARepeatUntilDoesNot) {
    const auto made = tree.program({block("IF-Block"), named("REPEAT-Block", [](E& e) { e.PreviousType("AFTER"); }),
                                    block("IF-Block"), named("RepeatUntil-Block", [](E& e) { e.PreviousType("AFTER"); })});
    const std::string sketch = joined(walk().temp_writer);
    EXPECT_EQ(occurrences(sketch, " && !QVT.isAnythingRunning()){\n"), 1u) << sketch;
}

// When both flags of the While are true, the sketch switches off each output kind in the body in
// its own way: the LED gets false and the motor gets BRAKE. The body's step then goes back to 0,
// so the next pass starts at its first block.
TEST_F(FlowFixture, AWhileSwitchesItsBodysOutputsOffAndRestartsItsChainWhenItsConditionFails) {
    const auto made = tree.program({block("WHILE-Block").in(SlotType::TYPE_20, touch("2")).body({led("1"), motor("B")})});
    const std::string sketch = joined(walk().temp_writer);
    const std::string b = num(made[0]);
    const auto reset = sketch.find("\tif(while_flagA" + b + " == true && while_flagB" + b + " == true){\n");
    // This has to be an ASSERT: substr throws when it is given npos.
    ASSERT_NE(reset, std::string::npos) << sketch;
    // The text is cut at the reset, so the calls found below cannot come from the body's normal
    // steps, which stand before it.
    const std::string tail = sketch.substr(reset);
    EXPECT_NE(tail.find("QVT.setLed(LED1,false,0,0);"), std::string::npos);
    EXPECT_NE(tail.find("QVT.setMotor(MOTORB,BRAKE,0,0,0);"), std::string::npos);
    EXPECT_NE(tail.find("step" + b + "_1 = 0;"), std::string::npos);
}

// These operations are called by hand on a tree that has been walked. Each part overwrites the
// writer or the links it needs, so the order of the parts matters: the later ones work on the
// chain as the first one left it.
TEST_F(FlowFixture, TheOperationsNothingCallsDoWhatTheyPromise) {
    const auto made = tree.program({block("IF-Block"), with(led("1")), led("3")});
    Superseded_Generator& g = walk();
    E& condition = BlockTree::record(*made[0]);
    E& joined_led = BlockTree::record(*made[1]);
    // The move below is about passing a container, so the test ends here if the If has not been
    // marked as one.
    ASSERT_TRUE(condition.is_Control_Parent);
    // The relinking holds a block after a container AFTER it; these operations are handed one
    // joined WITH all the same.
    joined_led.PreviousType("WITH");

    // A block joined WITH moves in front of the container it is joined to.
    const int position = g.position_of(joined_led);
    // The chain IF, LED, LED 3 becomes LED, IF, LED 3. The links are checked in both directions,
    // and the positions too, because the generator keeps the order of its elements apart from the
    // links.
    g.ReArrange_Elements(joined_led, position);
    EXPECT_EQ(joined_led.my_Child.get(), made[0]);
    EXPECT_EQ(condition.my_Parent.get(), made[1]);
    EXPECT_EQ(BlockTree::record(*made[2]).my_Parent.get(), made[0]);
    EXPECT_LT(g.position_of(joined_led), g.position_of(condition));

    // The writer is filled with known pieces and the indentation emptied, so the tab in the
    // expected line is the one the call writes itself.
    g.temp_writer = {"a", "b", "c"};
    g.tab.clear();
    g.Check_Previous_Type(BlockTree::record(*made[2]));
    EXPECT_EQ(g.temp_writer.back(), "\twhile(QVT.isAnythingRunning()){}\n");

    g.temp_writer = {"a", "b"};
    // Adds its lines behind what is already there: the LED on port 3 is switched off as LED2, then
    // the loop flag and the step are reset. The two counters are read from the generator because
    // their values come from the walk.
    g.Set_Elements_to_OFF_state(BlockTree::record(*made[2]));
    EXPECT_EQ(g.temp_writer, (std::vector<std::string>{"a", "b", "\t\tQVT.setLed(LED2,false,0,0);\n",
                                                       "\t\twhile_loop" + std::to_string(g.while_loop_bool_counter) + " = false;\n",
                                                       "\t\tstep" + std::to_string(g.step_text_counter) + " = 0;\n"}));
    EXPECT_EQ(g.Return_String_From_Array(), joined(g.temp_writer));
}
