// One small program per line form of the controller script, each compared with its golden script
// ("<case>.vyn") and its golden listing ("<case>.listing").
#include <functional>
#include <string>
#include <vector>

#include "GeneratorFixture.h"
#include "Golden.h"
#include "editor/Arduino_Element.h"
#include "engine/core/Settings.h"

using testing_support::block;
using testing_support::BlockDescription;
using E = Arduino_Element;

namespace {

// Each case here builds a small block program, generates code from it and compares the resulting
// script and listing with stored golden files. A case pairs a name with a build function, and the
// name both labels the test and selects the two golden files. The case list is put together when
// GoogleTest registers the suite, but a build function runs only inside its own test body, just
// before generate(). Whatever a case needs from the fixture or the settings therefore has to be
// set inside its build function.
struct ScriptCase {
    std::string name;
    // Receives the fixture as well as the tree, because the robot cases switch the fixture over
    // before generation. Cases that need only the tree leave the first parameter unnamed.
    std::function<void(GeneratorFixture&, testing_support::BlockTree&)> build;
    // GoogleTest finds this by argument-dependent lookup and prints the case name for a failing
    // parameter; without it the message would show a dump of the struct's bytes.
    friend void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }
};

// ZZ_CODEGEN_GOLDEN_DIR has no fallback here, so the build must define it as a string literal or
// the file does not compile.
std::filesystem::path golden(const std::string& file) { return std::filesystem::path(ZZ_CODEGEN_GOLDEN_DIR) / file; }

// The port is captured by value, so the setter does not depend on this function's parameter still
// being alive when it is run.
BlockDescription led(std::string port) {
    return block("Led-Block").with([port](E& e) { e.Generalport(port); });
}

// A wait-until block holding one operand, so each operand shows on a line of its own.
BlockDescription waits_for(BlockDescription operand) { return block("WaitUntil-Block").in(SlotType::TYPE_20, std::move(operand)); }

// Takes the kind without its suffix, so "MoveLeft" becomes "MoveLeft-Block". The port text is
// fixed at "B-C"; a case that needs a drive block without ports has to build it directly.
BlockDescription two_motor(const std::string& kind) {
    return block(kind + "-Block").with([](E& e) { e.Motorport("B-C"); });
}

// Unlike two_motor, this expects the full kind, suffix included. The three values stay text in
// red, green, blue order, and the sensor port is left to the caller, who can chain another with()
// for it.
BlockDescription colour(const std::string& kind, std::string r, std::string g, std::string b) {
    return block(kind).with([=](E& e) {
        e.ColorSensorRedValue(r);
        e.ColorSensorGreenValue(g);
        e.ColorSensorBlueValue(b);
    });
}

// Returns the fixed table followed by five calibration cases. Names must be unique and use only
// letters, digits and underscores, since GoogleTest takes them as test name suffixes; each one
// also needs its own pair of golden files.
std::vector<ScriptCase> cases() {
    std::vector<ScriptCase> all = {
        {"empty_program", [](auto&, auto&) {}},
        {"led", [](auto&, auto& tree) {
             // The two LEDs differ in port, timing and link to the previous block, so one golden
             // holds both a bare line and one with every timing setting used here.
             tree.program({
                 led("1").with([](E& e) { e.DurationTime("0"); }),
                 led("3").with([](E& e) {
                     // Written with a decimal comma, while the wait case uses "2.5" with a point,
                     // so both spellings of a fraction pass through the generator.
                     e.IdleTime("0,5");
                     e.DurationTime("2");
                     e.PreviousType("WITH");
                 }),
             });
         }},
        {"motor", [](auto&, auto& tree) {
             // Three ways of driving a motor: running with a stage, speed and duration, switched
             // off through State, and braked through MotorStage. Off and Brake are set by
             // different properties, so neither block stands in for the other.
             tree.program({
                 block("Motor-Block").with([](E& e) {
                     e.Generalport("A");
                     e.MotorStage("Anticlockwise");
                     e.MotorSpeed("80");
                     e.DurationTime("2");
                 }),
                 block("Motor-Block").with([](E& e) {
                     e.Generalport("B");
                     e.State("Off");
                     e.DurationTime("0");
                 }),
                 block("Motor-Block").with([](E& e) {
                     // The only lower-case port of the three, which makes this golden depend on
                     // how the generator treats letter case in a port.
                     e.Generalport("c");
                     e.MotorStage("Brake");
                     e.MotorSpeed("0");
                     e.PreviousType("WITH");
                 }),
             });
         }},
        {"buzzer", [](auto&, auto& tree) {
             // Only the frequency is set; everything else in the generated line comes from the
             // block's defaults, so a changed default shows up here.
             tree.program({block("Buzzer-Block").with([](E& e) { e.BuzzerFrequency("440"); })});
         }},
        {"rgb", [](auto&, auto& tree) {
             tree.program({
                 block("RGB-Block").with([](E& e) {
                     // Red and green are given and blue is not, so the line mixes an explicit
                     // zero, an explicit 128 and a default. The explicit "0" must not be confused
                     // with a value that was never set.
                     e.Red("0");
                     e.Green("128");
                 }),
                 block("RGB-Block").with([](E& e) { e.State("Off"); }),
             });
         }},
        {"robot_lights", [](auto& f, auto& tree) {
             // Switches the fixture to the robot before the blocks are added. The call has to come
             // before generate(), which the test makes once this function returns.
             f.on_robot();
             tree.program({
                 block("LWX_FrontLights-Block").with([](E& e) {
                     e.Red("0");
                     e.Green("0");
                     e.Blue("200");
                 }),
                 block("LWX_RearLights-Block").with([](E& e) { e.State("Off"); }),
             });
         }},
        {"servo", [](auto&, auto& tree) {
             tree.program({block("Servo180-Block").with([](E& e) {
                 e.ServoPort180("2");
                 e.ServoAngle180("90");
                 e.DurationTime("0");
             })});
         }},
        {"wait", [](auto&, auto& tree) {
             tree.program({block("Wait-Block").with([](E& e) {
                 e.DelayTime("2.5");
                 e.PreviousType("WITH");
             })});
         }},
        {"variables", [](auto&, auto& tree) {
             // Nests three blocks: variable x sits in the operator block's slot with "1" as the
             // right operand, and that expression sits in the value slot of the block that sets x.
             // The assignment therefore reads the variable it writes.
             tree.program({block("SetVariable-Block")
                                .with([](E& e) { e.VariableNameSet("x"); })
                                .in(SlotType::TYPE_30, block("ArithmeticOperators-Block")
                                                           .with([](E& e) { e.Arithmetic_Operator_Right_Value("1"); })
                                                           .in(SlotType::TYPE_20, block("Variable-Block").with([](E& e) {
                                                               e.VariableNameSet("x");
                                                           })))});
             // The InitVar blocks are separate roots, added after the program that already uses x.
             // This one gives only a name, so its type and initial value are the defaults, unlike
             // the two that follow.
             tree.root(block("InitVar-Block").with([](E& e) { e.VariableNameSet("x"); }));
             tree.root(block("InitVar-Block").with([](E& e) {
                 e.VariableNameSet("done");
                 e.VariableTypeSet("boolean");
                 e.VariableInitialValue("false");
             }));
             tree.root(block("InitVar-Block").with([](E& e) {
                 e.VariableNameSet("speed");
                 e.VariableTypeSet("float");
                 e.VariableInitialValue("1.5");
             }));
         }},
        {"functions", [](auto&, auto& tree) {
             // Calls two functions, one in parallel and one not, so the two call forms appear side
             // by side. The names must match those of the Function-Block roots below.
             tree.program({
                 block("FunctionUse-Block").with([](E& e) {
                     e.FunctionUseName("blink");
                     e.Run_In_Parallel(true);
                 }),
                 block("FunctionUse-Block").with([](E& e) { e.FunctionUseName("beep"); }),
             });
             tree.root(block("Function-Block").with([](E& e) { e.FunctionName("blink"); }), {led("1")});
             // This function's REPEAT-Block sets no count, so the golden also covers the default
             // count and a loop inside a function body.
             tree.root(block("Function-Block").with([](E& e) { e.FunctionName("beep"); }),
                       {block("Buzzer-Block"), block("REPEAT-Block").body({led("2")})});
         }},
        {"line_follow", [](auto& f, auto& tree) {
             f.on_robot();
             // The two blocks differ only in Run_In_Parallel, so any difference between their
             // lines comes from that flag.
             tree.program({
                 block("LWX_LineFollow-Block"),
                 block("LWX_LineFollow-Block").with([](E& e) { e.Run_In_Parallel(true); }),
             });
         }},
        {"if_empty_condition", [](auto&, auto& tree) { tree.program({block("IF-Block").body({led("1")})}); }},
        {"if_else", [](auto&, auto& tree) {
             // The condition goes into TYPE_20, while body() and else_body() fill the two
             // branches. Each branch holds a different kind of block, so swapped branches would
             // show in the golden.
             tree.program({block("IFELSE-Block")
                               .in(SlotType::TYPE_20, block("IRObject-Block").with([](E& e) { e.IRObjectPort("4"); }))
                               .body({block("Motor-Block").with([](E& e) { e.Generalport("A"); })})
                               .else_body({block("Buzzer-Block")})});
         }},
        {"while", [](auto&, auto& tree) {
             // The condition is built from the inside out: the ultrasonic reading on port 2 fills
             // the slot of a check whose operator is "<" and whose right value is "20", and that
             // check fills the loop's own slot.
             tree.program({block("WHILE-Block")
                               .in(SlotType::TYPE_20,
                                   block("ArithmeticCheck-Block")
                                       .with([](E& e) {
                                           e.Arithmetic_Check_Operator("<");
                                           e.Arithmetic_Check_Right_Value("20");
                                       })
                                       .in(SlotType::TYPE_20,
                                           block("Ultrasonic-Block").with([](E& e) { e.UltrasonicPort("2"); })))
                               .body({led("1")})});
         }},
        {"repeat_nested", [](auto&, auto& tree) {
             // Shows where each loop ends. With counts of 2 and 3, LED 1 belongs to both loops and
             // would run 2 x 3 = 6 times, the wait follows the inner loop and would run twice, and
             // LED 3 follows the outer loop and would run once.
             tree.program({block("REPEAT-Block")
                               .with([](E& e) { e.RepeatTime("2"); })
                               .body({block("REPEAT-Block")
                                          .with([](E& e) {
                                              e.RepeatTime("3");
                                              e.PreviousType("WITH");
                                          })
                                          .body({led("1")}),
                                      block("Wait-Block")}),
                           led("3")});
         }},
        {"repeat_count_plugged", [](auto&, auto& tree) {
             // The count comes from variable n plugged into TYPE_20 and RepeatTime is left alone,
             // in contrast to repeat_nested, where the counts are typed in.
             tree.program({block("REPEAT-Block")
                               .in(SlotType::TYPE_20, block("Variable-Block").with([](E& e) { e.VariableNameSet("n"); }))
                               .body({led("1")})});
         }},
        {"repeat_duration", [](auto&, auto& tree) {
             tree.program({block("RepeatDuration-Block")
                               .with([](E& e) {
                                   e.RepeatDuration("5");
                                   e.PreviousType("WITH");
                               })
                               .body({block("Buzzer-Block")})});
         }},
        {"repeat_forever", [](auto&, auto& tree) {
             tree.program({block("RepeatForever-Block").body({led("1"), block("Wait-Block")})});
         }},
        {"repeat_until", [](auto&, auto& tree) {
             tree.program({block("RepeatUntil-Block")
                               .in(SlotType::TYPE_20, block("SimpleTouch-Block").with([](E& e) { e.TouchPort("1"); }))
                               .body({led("1")})});
         }},
        {"operands", [](auto&, auto& tree) {
             // Each entry gives one wait with one operand, and the order here is the order in the
             // golden files, so inserting or moving an entry shifts the lines after it.
             tree.program({
                 waits_for(block("IRObject-Block").with([](E& e) { e.IRObjectPort("1"); })),
                 waits_for(block("SimpleTouch-Block").with([](E& e) { e.TouchPort("2"); })),
                 waits_for(block("Ultrasonic-Block").with([](E& e) { e.UltrasonicPort("3"); })),
                 waits_for(block("Compass-Block").with([](E& e) { e.MPU6050Port("4"); })),
                 waits_for(block("ColorSensorGetValue-Block").with([](E& e) {
                     e.ColorSensorPort("2");
                     e.ColorSensorSpecificValue("green");
                 })),
                 waits_for(block("BooleanTouchSensor-Block").with([](E& e) {
                     e.TouchPort("1");
                     e.TouchvValue("false");
                 })),
                 waits_for(block("BooleanIRSensor-Block").with([](E& e) { e.IRObjectPort("3"); })),
                 waits_for(block("ColorSensor-Block").with([](E& e) { e.ColorSensorPort("4"); })),
                 waits_for(block("LogicalOperator-Block")),
                 waits_for(block("LogicalOperator-Block")
                               .with([](E& e) { e.LogicalOperator("OR"); })
                               .in(SlotType::TYPE_20, block("SimpleTouch-Block").with([](E& e) { e.TouchPort("1"); }))
                               .in(SlotType::TYPE_21, block("IRObject-Block").with([](E& e) { e.IRObjectPort("2"); }))),
                 waits_for(block("ArithmeticCheck-Block")
                               .in(SlotType::TYPE_20, block("ArithmeticOperators-Block").with([](E& e) {
                                   // Both operands are typed in and nothing is plugged into this
                                   // operator block. The surrounding check sets neither operator
                                   // nor right value, so those two come from its defaults.
                                   e.Arithmetic_Operator_Left_Value("5");
                                   e.Arithmetic_Operator_Right_Value("3");
                               }))),
                 waits_for(block("BooleanCheck-Block").with([](E& e) { e.Boolean_Check_Right_Value("true"); })),
                 waits_for(block("Variable-Block").with([](E& e) { e.VariableNameSet("ready"); })),
                 waits_for(block("TimeElapsed-Block")),
                 waits_for(block("BooleanProxColorSensor-Block").with([](E& e) { e.ProxColorPort("2"); })),
                 waits_for(colour("ProxColorSensor-Block", "100", "20", "240").with([](E& e) { e.ProxColorPort("1"); })),
                 waits_for(block("ProxColorSensorGetValue-Block").with([](E& e) {
                     e.ProxColorPort("3");
                     e.ColorSensorSpecificValue("blue");
                 })),
                 waits_for(block("ProxColorSensorBrightnessValue-Block").with([](E& e) { e.ProxColorPort("4"); })),
             });
         }},
        {"operands_without_port", [](auto&, auto& tree) {
             // Sensor blocks whose port was never chosen, on the ordinary controller;
             // robot_operands repeats two of these kinds on the robot.
             tree.program({
                 waits_for(block("IRObject-Block")),
                 waits_for(block("BooleanProxColorSensor-Block")),
                 waits_for(block("ColorSensorGetValue-Block")),
             });
         }},
        {"colour_window_clamps", [](auto&, auto& tree) {
             // On a 0 to 255 channel, 250 is 5 below the top and 10 is 10 above the bottom, so a
             // window reaching further than that crosses an edge for red and green, while 128 has
             // room on both sides.
             tree.program({waits_for(colour("ColorSensor-Block", "250", "10", "128").with([](E& e) {
                 e.ColorSensorPort("1");
             }))});
         }},
        {"robot_operands", [](auto& f, auto& tree) {
             // Covers operands under the robot setting, with letter ports such as "A" where the
             // operands case uses digits. Some blocks appear both with and without a port, so the
             // two forms can be compared in one golden.
             f.on_robot();
             tree.program({
                 waits_for(block("IRObject-Block")),
                 waits_for(block("IRObject-Block").with([](E& e) { e.IRObjectPort("A"); })),
                 waits_for(block("BooleanProxColorSensor-Block")),
                 waits_for(block("BooleanProxColorSensor-Block").with([](E& e) { e.ProxColorPort("A"); })),
                 waits_for(block("ProxColorSensorBrightnessValue-Block").with([](E& e) { e.ProxColorPort("B"); })),
                 waits_for(block("LWX_Prox_Rear-Block")),
                 waits_for(block("LWX_Prox_FrontLeft-Block").with([](E& e) { e.ProximityBooleanValue("false"); })),
                 waits_for(block("LWX_Prox_FrontRight-Block")),
                 waits_for(block("LogicalOperator-Block")
                               .in(SlotType::TYPE_20, block("LWX_Prox_BottomLeft-Block").with([](E& e) {
                                   e.ProximityBooleanValue("false");
                               }))
                               .in(SlotType::TYPE_21, block("LWX_Prox_BottomRight-Block").with([](E& e) {
                                   e.ProximityBooleanValue("false");
                               }))),
                 waits_for(colour("LWX_Color_BottomLeft-Block", "5", "250", "100")),
                 waits_for(colour("LWX_Color_BottomRight-Block", "0", "0", "0")),
                 waits_for(block("LWX_Ultrasonic-Block")),
                 waits_for(block("LWX_Color_BottomLeft_Channel-Block")),
                 waits_for(block("LWX_Color_BottomRight_Channel-Block").with([](E& e) {
                     e.ColorSensorSpecificValue("green");
                 })),
                 waits_for(block("LWX_BottomLeft_Analog_Value-Block")),
                 waits_for(block("LWX_BottomRight_Analog_Value-Block")),
             });
         }},
        {"robot_colour_new_firmware", [](auto& f, auto& tree) {
             f.on_robot();
             // The block and its values 5, 250, 100 repeat an operand of robot_operands, so a
             // difference between the two matching lines comes from this version number alone.
             f.tusko->robot.FIRMWARE_VERSION = 11;
             tree.program({waits_for(colour("LWX_Color_BottomLeft-Block", "5", "250", "100"))});
         }},
        {"robot_ports", [](auto& f, auto& tree) {
             f.on_robot();
             // Motor ports are given both as a letter and as the wheel names "Left Wheel" and
             // "Right Wheel", so each form of port text has a line of its own.
             tree.program({
                 led("A"),
                 led("B"),
                 block("LWX_Motor-Block").with([](E& e) { e.Generalport("B"); }),
                 block("LWX_Motor-Block").with([](E& e) { e.Generalport("Left Wheel"); }),
                 block("LWX_Motor-Block").with([](E& e) { e.Generalport("Right Wheel"); }),
                 block("LWX_Speaker-Block").with([](E& e) { e.BuzzerFrequency("523"); }),
             });
         }},
        {"robot_move", [](auto& f, auto& tree) {
             f.on_robot();
             // Sets the same duration and speed whatever the state, so "On Forever" and "Off" also
             // carry a duration of 2 and a speed of 70. The golden then shows which of these
             // values each state really uses.
             auto timed = [](std::string kind, std::string state) {
                 return block(kind).with([state](E& e) {
                     e.State(state);
                     e.DurationTime("2");
                     e.MotorSpeed("70");
                 });
             };
             tree.program({timed("LWX_MoveForward-Block", "On For Duration"), timed("LWX_MoveBackward-Block", "On Forever"),
                           timed("LWX_TurnRight-Block", "On For Duration"), timed("LWX_TurnLeft-Block", "Off")});
         }},
        {"robot_steps_and_rotation", [](auto& f, auto& tree) {
             f.on_robot();
             // None of these blocks sets State, so they rely on its default, and each sets just
             // one or two values. MoveBackward has a speed but no step count, so that count is a
             // default too.
             tree.program({
                 block("LWX_MoveForward-Block").with([](E& e) { e.MoveSteps("2"); }),
                 block("LWX_MoveBackward-Block").with([](E& e) { e.MotorSpeed("50"); }),
                 block("LWX_TurnRight-Block").with([](E& e) { e.TurnDegrees("50"); }),
                 block("LWX_TurnLeft-Block").with([](E& e) {
                     // By the ceiling rule checked in ScriptTextTests, 22.5 degrees gives 22.5 x
                     // 0.28 = 6.3, so 7 steps, while the 50 degrees of the block before gives
                     // exactly 14.
                     e.TurnDegrees("22.5");
                     e.PreviousType("WITH");
                 }),
             });
         }},
        {"robot_step_blocks", [](auto& f, auto& tree) {
             f.on_robot();
             tree.program({
                 block("LWX_MoveStepsForward-Block").with([](E& e) {
                     e.MoveSteps("3");
                     e.IdleTime("1");
                 }),
                 block("LWX_MoveStepsBackwards-Block").with([](E& e) { e.MotorSpeed("40"); }),
             });
         }},
        {"robot_step_block_plugged_speed", [](auto& f, auto& tree) {
             f.on_robot();
             // The step count is typed in while the speed is plugged into TYPE_30 as variable v,
             // so a single line has to combine a literal and a variable.
             tree.program({block("LWX_MoveStepsForward-Block")
                               .with([](E& e) { e.MoveSteps("2"); })
                               .in(SlotType::TYPE_30, block("Variable-Block").with([](E& e) { e.VariableNameSet("v"); }))});
         }},
        {"two_motor_off_without_ports", [](auto&, auto& tree) {
             // Built without two_motor, which would set the port to "B-C"; here the ports stay
             // unset and only the state is given.
             tree.program({block("MoveForward-Block").with([](E& e) { e.State("Off"); })});
         }},
        {"two_motor_plugged_speed_in_loop", [](auto&, auto& tree) {
             // Puts the plugged speed inside a loop body, so whatever the generator emits for the
             // variable has to appear at the loop's nesting level. The loop itself uses the
             // default count.
             tree.program({block("REPEAT-Block").body(
                 {two_motor("MoveForward").in(SlotType::TYPE_30, block("Variable-Block").with([](E& e) {
                     e.VariableNameSet("fast");
                 }))})});
         }},
        {"setup_root", [](auto&, auto& tree) {
             tree.program({led("1")});
             // The setup chain is added after the main program, so its place in the script cannot
             // simply follow from being added first.
             tree.root(block("Setup-Block"), {led("2"), block("Wait-Block")});
         }},
        {"loose_chain_ignored", [](auto&, auto& tree) {
             tree.program({led("1")});
             // make() is used without program() or root(), so this buzzer exists in the tree but
             // hangs from no starting block. The script should hold LED 1 and no buzzer.
             tree.make("Buzzer-Block");
         }},
    };
    // The drive blocks' directions follow the motor calibration, one case per stored value.
    for (int calibration = 0; calibration <= 4; ++calibration) {
        // The loop variable is captured by value because the build function runs long after the
        // loop has ended. Names run from two_motor_calibration_0 to two_motor_calibration_4.
        all.push_back({"two_motor_calibration_" + std::to_string(calibration), [calibration](auto&, auto& tree) {
                           // Written when the test runs, not while the list is being built; done
                           // in the loop itself, the last value, 4, would overwrite the others
                           // before any case ran.
                           engine::Settings::set_int("calibration1stIdx", calibration);
                           // All four directions share one program, so a single golden shows the
                           // full effect of one calibration value.
                           tree.program({two_motor("MoveForward"), two_motor("MoveBackward"), two_motor("MoveLeft"),
                                         two_motor("MoveRight")});
                       }});
    }
    return all;
}

// Adds the case parameter to the generator fixture so that TEST_P can use it. GoogleTest
// constructs a new fixture object for every case, so tree and program are not carried over from
// the case before.
class ScriptGolden : public GeneratorFixture, public ::testing::WithParamInterface<ScriptCase> {};

// Runs the steps in a fixed order: fill the tree, generate, make sure the outputs are current,
// then compare.
TEST_P(ScriptGolden, ScriptAndListingMatchTheirGoldenFiles) {
    GetParam().build(*this, tree);
    generate();
    // An assertion rather than an expectation, because comparing outdated outputs would only
    // produce misleading differences. The stale reason is printed instead.
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    // The remaining checks are expectations, so a script mismatch does not hide a listing mismatch
    // in the same run.
    EXPECT_TRUE(testing_support::matches_golden(script(), golden(GetParam().name + ".vyn")));
    EXPECT_TRUE(testing_support::matches_golden(listing(), golden(GetParam().name + ".listing")));
    // Ties the send file to the script just compared, so a golden match cannot pass while the file
    // holds something else.
    EXPECT_EQ(send_file(), script());
}

// The last argument replaces GoogleTest's default index suffix with the case name, so a single
// case can be picked by filter, for example one ending in "/led".
INSTANTIATE_TEST_SUITE_P(LineForms, ScriptGolden, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

}  // namespace
