// Names and values that could change what the sketch does are refused before any text is
// returned, naming the block, as the live generators refuse them.
#include <functional>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "codegen/GenerationError.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"

using namespace flow_blocks;
using E = Arduino_Element;

// Every row is built, written and expected to throw, then removed so that the next row starts
// without it. A new row has to return the first block of its chain, or its root, at index 0,
// because the clean-up destroys that one.
TEST_F(FlowFixture, TextsThatWouldChangeTheSketchAreRefusedNamingTheBlock) {
    using Build = std::function<std::vector<engine::SceneObject*>(testing_support::BlockTree&)>;
    // The description is captured by value: the builder runs in the loop below, long after the
    // temporary it was made from is gone.
    auto in_program = [](BlockDescription b) -> Build { return [b](auto& tree) { return tree.program({b}); }; };
    auto tested = [](BlockDescription condition) {
        return block("IF-Block").in(SlotType::TYPE_20, std::move(condition));
    };
    const std::pair<const char*, Build> refused[] = {
        {"variable name with a space", in_program(named("SetVariable-Block", [](E& e) { e.VariableNameSet("a b"); }))},
        {"variable name that is a keyword", in_program(named("SetVariable-Block", [](E& e) { e.VariableNameSet("int"); }))},
        {"variable name the step machine declares", [](auto& tree) {
             // The name is a valid C++ identifier and no keyword. It is refused because the step
             // machine uses t_v0_S itself, for the time of the chain's first block.
             return tree.program({led("1"), named("SetVariable-Block", [](E& e) { e.VariableNameSet("t_v0_S"); })});
         }},
        {"variable read with a new line", in_program(tested(named("Variable-Block", [](E& e) { e.VariableNameSet("x\ny"); })))},
        {"call of a function named with a comma", in_program(named("FunctionUse-Block", [](E& e) { e.FunctionUseName("a,b"); }))},
        {"operator", in_program(tested(named("ArithmeticCheck-Block", [](E& e) {
             e.Arithmetic_Check_Operator("> 0 || evil() ||");
         })))},
        {"operand that opens a comment", in_program(tested(named("ArithmeticCheck-Block", [](E& e) {
             e.Arithmetic_Check_Left_Value("1/*");
         })))},
        {"pin", in_program(named("DigitalWrite-Block", [](E& e) { e.DigitalWritePin("13);evil("); }))},
        {"digital level", in_program(named("DigitalWrite-Block", [](E& e) {
             // The pin is a plain number here, so the refusal has to come from the level.
             e.DigitalWritePin("13");
             e.DigitalWriteState("HIGH);evil(");
         }))},
        {"repeat count", in_program(named("REPEAT-Block", [](E& e) { e.RepeatTime("3){}evil();if(1"); }))},
        {"wait", in_program(named("Wait-Block", [](E& e) { e.DelayTime("1\n#include <x>"); }))},
        {"delay of an output", in_program(led("1", "2);evil(", "1"))},
        {"motor direction", in_program(motor("A").with([](E& e) { e.MotorStage("SIDEWAYS"); }))},
        {"motor speed", in_program(motor("A").with([](E& e) { e.MotorSpeed("80,0,0);evil("); }))},
        {"colour value", in_program(tested(named("ColorSensor-Block", [](E& e) { e.ColorSensorRedValue("300"); })))},
        {"function named like the sketch's loop",
         [](auto& tree) { return tree.root(named("Function-Block", [](E& e) { e.FunctionName("loop"); }), {led("1")}); }},
    };
    for (const auto& [what, build] : refused) {
        SCOPED_TRACE(what);
        const std::vector<engine::SceneObject*> made = build(tree);
        // Only GenerationError counts as a refusal. Another exception type is not caught here and
        // fails the test.
        try {
            write();
            ADD_FAILURE() << "not refused";
        } catch (const GenerationError& error) {
            // A row does not say which of its blocks holds the text, so the name of any block it
            // built is accepted.
            bool named_block = false;
            for (const engine::SceneObject* b : made) named_block = named_block || error.block_name() == b->name();
            EXPECT_TRUE(named_block) << error.what();
        }
        // Destroying the first block has to take the rest of its chain along, or the write below
        // would be refused again. That write also shows that a refusal leaves the fixture usable.
        engine::SceneObject::destroy_immediate(*made[0]);
        EXPECT_NO_THROW(write());
    }
}
