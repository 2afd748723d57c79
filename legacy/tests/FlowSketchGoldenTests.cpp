// One program per block kind and per container form, each sketch and listing compared with its
// golden files ("<case>.ino", "<case>.txt"); every golden sketch is also compiled for the Uno by the
// real builder against the controller library stand-in.
#include <cctype>
#include <functional>

#include "GoldenSketchBuild.h"
#include "FlowFixture.h"
#include "Golden.h"
#include "editor/SlotType.h"

using namespace flow_blocks;
using E = Arduino_Element;

namespace {

namespace fs = std::filesystem;

// The name serves three purposes: the stem of both golden files, the suffix of the gtest case and
// the text printed on a failure. It must therefore be unique in the list and hold only letters,
// digits and underscores, as gtest demands of a parameter name. A case that gives no third member
// runs with default options. PrintTo is found by gtest through the argument type; without it a
// failing case would be printed as raw bytes.
struct FlowCase {
    std::string name;
    std::function<void(testing_support::BlockTree&)> build;
    legacy::FlowOptions options{};
    friend void PrintTo(const FlowCase& c, std::ostream* out) { *out << c.name; }
};

// The extension is joined to the name before the directory is put in front, so golden("if",
// ".ino") ends in "/if.ino". The extension must bring its own dot.
fs::path golden(const std::string& name, const char* extension) {
    return fs::path(ZZ_LEGACY_GOLDEN_DIR) / (name + extension);
}

// A condition writes no statement of its own, so it is plugged into an If. The single LED in the
// body gives the guard something to hold.
BlockDescription tested(BlockDescription condition) { return block("IF-Block").in(SlotType::TYPE_20, std::move(condition)).body({led("1")}); }

// The lambda keeps the bare pointer and not a copy of the characters, so the name has to outlive
// the description. The callers pass string literals, which do. The same holds for the two helpers
// below.
BlockDescription variable(const char* name) {
    return named("Variable-Block", [name](E& e) { e.VariableNameSet(name); });
}

// Meant for tree.root, which takes the function's body as its second argument, and not for the
// Start chain.
BlockDescription function_root(const char* name) {
    return named("Function-Block", [name](E& e) { e.FunctionName(name); });
}

// The name has to be spelled as in function_root: the "functions" case uses "blink" for both.
BlockDescription call(const char* name) {
    return named("FunctionUse-Block", [name](E& e) { e.FunctionUseName(name); });
}

// Runs twice, once for the golden comparison and once for the list of sketches to compile, so it
// has to give the same names each time. No tree exists at that point: the build lambdas are only
// stored here and run later inside the test body. A new entry needs both of its golden files, and
// its sketch joins the compiled ones without further work.
std::vector<FlowCase> cases() {
    return {
        {"outputs", [](auto& tree) {
             // Seven kinds of output and a Stop in one chain. Only the RGB block is joined WITH
             // its neighbour, so the rest show the waiting between blocks in turn.
             tree.program({
                 led("1", "0.5", "2"),
                 led("3").with([](E& e) { e.State("Off"); }),
                 motor("B").with([](E& e) { e.MotorStage("Anticlockwise"); }),
                 named("Buzzer-Block", [](E& e) {
                     e.BuzzerFrequency("440");
                     // This time carries its unit, while the first LED gives its duration as a
                     // bare "2", so the case holds both spellings.
                     e.DurationTime("2 s");
                 }),
                 with(named("RGB-Block", [](E& e) {
                     // Three different values, so that exchanged colour channels would show in the
                     // golden file.
                     e.Red("10");
                     e.Green("20");
                     e.Blue("30");
                 })),
                 named("Servo180-Block", [](E& e) {
                     e.ServoPort180("A");
                     e.ServoAngle180("45");
                 }),
                 named("Servo360-Block", [](E& e) {
                     e.Servo360Port("B");
                     e.Servo360Stage("CLOCKWISE");
                     e.Servo360Speed("50");
                 }),
                 block("Stop-Block"),
             });
         }},
        {"drives", [](auto& tree) {
             // The port and the speed are the same for all four drives, so their texts can differ
             // only by kind and state. The last one is switched off to show the form without a
             // duration.
             auto drive = [](const char* kind, const char* state) {
                 return named(kind, [state](E& e) {
                     e.Motorport("A-B");
                     e.MotorSpeed("70");
                     e.State(state);
                 });
             };
             tree.program({drive("MoveForward-Block", "On For Duration"), drive("MoveBackward-Block", "On For Duration"),
                           drive("MoveLeft-Block", "On For Duration"), drive("MoveRight-Block", "Off")});
         }},
        {"waits_and_pins", [](auto& tree) {
             tree.program({named("Wait-Block", [](E& e) { e.DelayTime("2"); }),
                           named("DigitalWrite-Block", [](E& e) {
                               e.DigitalWritePin("7");
                               e.DigitalWriteState("high");
                           }),
                           named("AnalogWrite-Block", [](E& e) {
                               e.AnalogWritePin("5");
                               e.AnalogWriteValue("128");
                           }),
                           tested(named("DigitalRead-Block", [](E& e) { e.DigitalReadPin("8"); })),
                           tested(named("ArithmeticCheck-Block", [](E& e) {
                                      // The right operand is typed, while the other side comes
                                      // from the analog read plugged into the check.
                                      e.Arithmetic_Check_Operator(">");
                                      e.Arithmetic_Check_Right_Value("100");
                                  }).in(SlotType::TYPE_20, named("AnalogRead-Block", [](E& e) { e.AnalogReadPin("A2"); })))});
         }},
        {"variables", [](auto& tree) {
             // The declaration is a root of its own, beside the Start chain and not a step in it.
             tree.root(named("InitVar-Block", [](E& e) {
                 e.VariableNameSet("speed");
                 e.VariableTypeSet("int");
                 e.VariableInitialValue("40");
             }));
             // The variable is used in three ways: set from a typed value, read as a plugged motor
             // value, and set from a sum that reads it. The last block nests two slots, the sum in
             // TYPE_30 and the variable in the sum's TYPE_20, and so describes speed = speed + 5.
             tree.program({named("SetVariable-Block", [](E& e) {
                               e.VariableNameSet("speed");
                               e.VariableValue("60");
                           }),
                           motor("A").in(SlotType::TYPE_30, variable("speed")),
                           named("SetVariable-Block", [](E& e) { e.VariableNameSet("speed"); })
                               .in(SlotType::TYPE_30, named("ArithmeticOperators-Block", [](E& e) {
                                       e.ArithmeticOperator("+");
                                       e.Arithmetic_Operator_Right_Value("5");
                                   }).in(SlotType::TYPE_20, variable("speed")))});
         }},
        {"sensors", [](auto& tree) {
             // Each sensor gets an If of its own. Sensors that give a number are compared through
             // an ArithmeticCheck, the others are plugged in directly. The compass and MPU6050
             // checks set no operator, so their golden text depends on the one the block template
             // brings.
             tree.program({
                 tested(named("IRLine-Block", [](E& e) { e.IRLinePort("2"); })),
                 tested(named("BooleanTouchSensor-Block", [](E& e) {
                     e.TouchPort("2");
                     e.TouchvValue("false");
                 })),
                 tested(named("BooleanIRSensor-Block", [](E& e) { e.IRObjectPort("4"); })),
                 tested(named("ArithmeticCheck-Block", [](E& e) {
                            e.Arithmetic_Check_Operator("<");
                            e.Arithmetic_Check_Right_Value("20");
                        }).in(SlotType::TYPE_20, block("Ultrasonic-Block"))),
                 tested(named("ColorSensor-Block", [](E& e) {
                     e.ColorSensorRedValue("250");
                     e.ColorSensorGreenValue("0");
                     e.ColorSensorBlueValue("128");
                 })),
                 tested(named("ArithmeticCheck-Block", [](E& e) { e.Arithmetic_Check_Right_Value("90"); })
                            .in(SlotType::TYPE_20, block("Compass-Block"))),
                 tested(named("ArithmeticCheck-Block", [](E& e) { e.Arithmetic_Check_Right_Value("10"); })
                            .in(SlotType::TYPE_20, named("MPU6050-Block", [](E& e) { e.MPU6050Orientation("pitch"); }))),
             });
         }},
        {"logic", [](auto& tree) {
             // The two operands sit in different slots, TYPE_20 and TYPE_21. The second check
             // plugs in nothing and compares two typed values.
             tree.program({tested(named("LogicalOperator-Block", [](E& e) { e.LogicalOperator("OR"); })
                                      .in(SlotType::TYPE_20, touch("2"))
                                      .in(SlotType::TYPE_21, named("IRObject-Block", [](E& e) { e.IRObjectPort("4"); }))),
                           tested(named("BooleanCheck-Block", [](E& e) {
                               e.Boolean_Check_Operator("!=");
                               e.Boolean_Check_Left_Value("true");
                               e.Boolean_Check_Right_Value("false");
                           }))});
         }},
        {"if", [](auto& tree) {
             // A block stands before and after the container, so the golden text shows both the
             // way into the If and the way on from it.
             tree.program({led("3"), block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({led("1"), motor("A")}),
                           motor("B")});
         }},
        {"if_else", [](auto& tree) {
             // The bodies differ in length and in kinds, one motor against an LED and a buzzer, so
             // exchanged branches would be seen.
             tree.program({block("IFELSE-Block")
                               .in(SlotType::TYPE_20, touch("2"))
                               .body({motor("A")})
                               .else_body({led("1"), named("Buzzer-Block", [](E& e) { e.BuzzerFrequency("880"); })}),
                           led("3")});
         }},
        {"while", [](auto& tree) {
             tree.program({block("WHILE-Block").in(SlotType::TYPE_20, touch("2")).body({led("1"), motor("B")}), led("3")});
         }},
        {"repeat", [](auto& tree) {
             tree.program({named("REPEAT-Block", [](E& e) { e.RepeatTime("3"); }).body({led("1"), led("3")}), motor("A")});
         }},
        {"repeat_until", [](auto& tree) {
             tree.program({block("RepeatUntil-Block").in(SlotType::TYPE_20, touch("2")).body({motor("A")}), led("3")});
         }},
        {"nested", [](auto& tree) {
             // Three levels deep. The motor follows the Repeat inside the While's body, which
             // covers the return from an inner container to a chain that still has a block to run.
             tree.program({block("WHILE-Block")
                               .in(SlotType::TYPE_20, touch("2"))
                               .body({named("REPEAT-Block", [](E& e) { e.RepeatTime("2"); })
                                          .body({block("IF-Block").in(SlotType::TYPE_20, touch("4")).body({led("1")})}),
                                      motor("A")})});
         }},
        {"parallel_bodies", [](auto& tree) {
             // WITH is used in three places: in the Start chain, inside a body, and on the block
             // that follows a container.
             tree.program({led("1", "0", "2"), with(motor("A", "1", "2")),
                           block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({led("3"), with(motor("B"))}),
                           with(named("Buzzer-Block", [](E& e) { e.BuzzerFrequency("440"); }))});
         }},
        {"functions", [](auto& tree) {
             // The call is built before the function it names. The second option is on, so the end
             // of the Start chain stops the program.
             tree.program({call("blink"), led("3")});
             tree.root(function_root("blink"), {led("1", "0", "0.5"), led("1", "0.5", "0.5")});
         }, legacy::FlowOptions{false, true}},
    };
}

// Each parameter gets a new fixture, so no case sees the blocks or block numbers of another.
class FlowGolden : public FlowFixture, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FlowGolden, SketchAndListingMatchTheirGoldenFiles) {
    const FlowCase& c = GetParam();
    c.build(tree);
    // Both texts come from one write and so describe the same tree. The write relinks first, which
    // is why a case only has to build its blocks.
    const legacy::FlowTexts texts = write(c.options);
    // Both comparisons are EXPECT, so a wrong sketch does not hide a wrong listing.
    EXPECT_TRUE(testing_support::matches_golden(texts.sketch, golden(c.name, ".ino")));
    EXPECT_TRUE(testing_support::matches_golden(texts.listing, golden(c.name, ".txt")));
}

INSTANTIATE_TEST_SUITE_P(Programs, FlowGolden, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

// Lists the stored golden files and not freshly generated text. The build tests therefore say
// whether the golden sketches compile, and FlowGolden says whether the generator still writes
// them.
std::vector<fs::path> golden_sketches() {
    std::vector<fs::path> files;
    for (const FlowCase& c : cases()) files.push_back(golden(c.name, ".ino"));
    return files;
}

// The stem drops the directory and the extension, so a path ending in "/if_else.ino" gives the
// test name "if_else".
INSTANTIATE_TEST_SUITE_P(Goldens, RealBuilder, ::testing::ValuesIn(golden_sketches()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return info.param.stem().string(); });

}  // namespace
