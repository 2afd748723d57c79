// The statement emitter writes plain Arduino statements for a block and what it holds.
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "foundation/services/Flowcontrols.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "legacy/Serial_Programming.h"

using namespace flow_blocks;
using E = Arduino_Element;
using testing_support::BlockTree;

namespace {

// Hands blocks straight to the emitter without walking the Start chain. The generator stays in the
// fixture's member, so a test can read its setup, library and instance texts after emit returns.
class StatementEmitter : public FlowFixture {
public:
    // Writes each block with the emitter at the indentation "\t", as a value slot's blocks would be.
    std::string emit(const std::vector<engine::SceneObject*>& blocks) {
        // The tests only build blocks. Neither write() nor walk() runs here to link them.
        tree.relink();
        // Each call starts with a new generator, so counters and collected texts begin afresh.
        // What is stored on the blocks, such as the written flag, lasts from one call to the next.
        generator = std::make_unique<Superseded_Generator>(tree.canvas(), true);
        // The outermost statements come out with two tabs: this one and the one the emitter puts
        // in front.
        generator->tab = "\t";
        Serial_Programming emitter(*generator);
        for (engine::SceneObject* b : blocks) {
            E& e = BlockTree::record(*b);
            emitter.New_Code(e.Flowcontrol, e, 0, "", false);
        }
        // The emitter itself returns nothing that is used here; its pieces land in the generator's
        // writer.
        return joined(generator->temp_writer);
    }
};

}  // namespace

// With nothing plugged in, the condition still has to compile, so it becomes false, and the braces
// are closed even around an empty body.
TEST_F(StatementEmitter, AnEmptyIfWritesFalseAndNothingInside) {
    EXPECT_EQ(emit({tree.program({block("IF-Block")})[0]}), "\t\tif(false){\n\t\t}\n");
}

TEST_F(StatementEmitter, EachBodyIsOneTabDeeperAndTheIndentationComesBack) {
    // Only the While is passed to emit, which reaches the inner blocks by itself. The depths are
    // two tabs for the While, three for the If and four for the LED.
    const auto made = tree.program({block("WHILE-Block").body({block("IF-Block").body({led("1")})})});
    EXPECT_EQ(emit({made[0]}), "\t\twhile(false){\n\t\t\tif(false){\n\t\t\t\tQVT.setLed(LED1,true);\n\t\t\t}\n\t\t}\n");
    EXPECT_EQ(generator->tab, "\t");
}

// The outer Repeat is number 0. The nested one writes count0 again but still uses up number 1, so
// the next Repeat is count2. The inner declaration hides the outer one in C++, so the nested pair
// runs its body 2 x 3 = 6 times.
TEST_F(StatementEmitter, RepeatCountersAreNumberedInTurnAndANestedRepeatTakesItsOuterName) {
    const auto made = tree.program({named("REPEAT-Block", [](E& e) { e.RepeatTime("2"); })
                                        .body({named("REPEAT-Block", [](E& e) { e.RepeatTime("3"); })}),
                                    named("REPEAT-Block", [](E& e) { e.RepeatTime("4"); })});
    // The nested Repeat is at index 1 and is written by its container, so it is left out here.
    const std::string text = emit({made[0], made[2]});
    EXPECT_NE(text.find("\t\tfor(int count0 = 0; count0 < 2; count0++){\n\t\t\tfor(int count0 = 0; count0 < 3; count0++){"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("for(int count2 = 0; count2 < 4; count2++){"), std::string::npos) << text;
}

TEST_F(StatementEmitter, AWaitMultipliesItsTimeOrThePluggedVariable) {
    const auto made = tree.program({named("Wait-Block", [](E& e) { e.DelayTime("2"); }),
                                    block("Wait-Block").in(SlotType::TYPE_30, named("Variable-Block", [](E& e) {
                                        e.VariableNameSet("pause");
                                    }))});
    // The product is written out and not worked out, which lets a variable take the place of the
    // number: delay() takes milliseconds.
    EXPECT_EQ(emit({made[0], made[1]}), "\t\tdelay(2 * 1000);\n\t\tdelay(pause * 1000);\n");
}

TEST_F(StatementEmitter, AServoOnAPinDeclaresItsObjectOnceAndAServoOnAPortCallsTheBoard) {
    auto servo = [](const char* port) {
        return named("Servo180-Block", [port](E& e) {
            e.ServoPort180(port);
            e.ServoAngle180("90");
        });
    };
    const auto made = tree.program({servo("PIN9"), servo("PIN9"), servo("A")});
    // Two servos share PIN9 and the third is on port A, so one object is expected for three
    // blocks.
    const std::string text = emit(made);
    EXPECT_EQ(generator->library, "#include <Servo.h>\n");
    EXPECT_EQ(generator->instances, "Servo Pin9Servo;\n");
    // An equal first and last position means that there is no second attach for the pin.
    EXPECT_EQ(generator->setup.find("Pin9Servo.attach(9);"), generator->setup.rfind("Pin9Servo.attach(9);"));
    EXPECT_EQ(text, "\t\tPin9Servo.write(90);\n\t\tPin9Servo.write(90);\n\t\tQVT.setServo180(MOTORA,90);\n");
}

// Unlike the servo's attach, this line is not checked for repeats: two blocks give two lines. They
// follow the start lines that the setup text already holds.
TEST_F(StatementEmitter, EveryWhiteBalanceBlockAddsItsSetupLine) {
    const auto made = tree.program({block("ConfigColourSensor-Block"), block("ConfigColourSensor-Block")});
    emit(made);
    EXPECT_EQ(generator->setup, "\tSerial.begin(115200);\n\tQVT.Begin();\n\n\tQVT.setWhiteBalance();\n\tQVT.setWhiteBalance();");
}

// The flag works for one skip. The first emit writes nothing and clears it, and the second, with a
// new generator but the same block, writes the statement.
TEST_F(StatementEmitter, ABlockAlreadyWrittenIsSkippedOnceThenWritten) {
    const auto made = tree.program({led("1")});
    BlockTree::record(*made[0]).written = true;
    EXPECT_EQ(emit({made[0]}), "");
    EXPECT_FALSE(BlockTree::record(*made[0]).written);
    EXPECT_EQ(emit({made[0]}), "\t\tQVT.setLed(LED1,true);\n");
}

TEST_F(FlowFixture, OnTheSarventoBoardAValueSlotsBlocksAreWrittenAsPlainExpressions) {
    tree.program({motor("A").in(SlotType::TYPE_30, named("ArithmeticOperators-Block", [](E& e) {
                                        e.ArithmeticOperator("*");
                                        e.Arithmetic_Operator_Left_Value("2");
                                        e.Arithmetic_Operator_Right_Value("30");
                                    }))});
    // The first option selects the board and the second leaves the stop at the end out. The search
    // ends at the comma after the value, so the times that follow do not matter.
    const std::string sketch = write({true, false}).sketch;
    EXPECT_NE(sketch.find("QVT.setMotor(MOTORA,CLOCKWISE,(2  *  30),"), std::string::npos) << sketch;
}
