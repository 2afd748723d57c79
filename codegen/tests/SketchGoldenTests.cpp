// One small program per statement, condition and switch-off form of the timed sketch, each
// compared with its golden sketch ("<case>.ino"); every golden sketch is also compiled for the Uno
// by the real builder against the library stand-in.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GoldenSketchBuild.h"
#include "codegen/BlockWalk.h"
#include "Golden.h"
#include "SketchFixture.h"

using testing_support::block;
using testing_support::BlockDescription;
using namespace sketch_blocks;
using E = Arduino_Element;

namespace {

namespace fs = std::filesystem;

// One program and its golden file, joined by the name.
struct SketchCase {
    // Used as the golden file's stem and as the test's suffix, for which GoogleTest accepts
    // letters, digits and underscores.
    std::string name;
    // Gets the fixture besides the tree, so that a case can also change settings outside the
    // blocks, such as the program loop.
    std::function<void(SketchFixture&, testing_support::BlockTree&)> build;
    friend void PrintTo(const SketchCase& c, std::ostream* out) { *out << c.name; }
};

// The golden folder is a macro that has to be defined when this file is compiled.
fs::path golden(const std::string& name) { return fs::path(ZZ_CODEGEN_GOLDEN_DIR) / (name + ".ino"); }

// The link says how a block follows the one before it; "WITH" starts both together. The setter
// keeps the bare pointer, so the text has to outlive the description, as the string literals used
// here do.
auto with_link(const char* link) {
    return [link](E& e) { e.PreviousType(link); };
}

// A wait-until block holding one expression, so each expression shows on a line of its own.
BlockDescription waits_for(BlockDescription operand) { return block("WaitUntil-Block").in(SlotType::TYPE_20, std::move(operand)); }

// Like the other helpers that take a const char*, it captures the pointer and not the text, so
// callers pass literals.
BlockDescription touch(const char* port) {
    return named("SimpleTouch-Block", [port](E& e) { e.TouchPort(port); });
}

BlockDescription function_root(const char* name) {
    return named("Function-Block", [name](E& e) { e.FunctionName(name); });
}

// With parallel set, the calling body goes on beside the function instead of waiting for its end.
BlockDescription call(const char* name, bool parallel = false) {
    return named("FunctionUse-Block", [name, parallel](E& e) {
        e.FunctionUseName(name);
        e.Run_In_Parallel(parallel);
    });
}

// Both times are texts in seconds, as a user types them: "0" and "3" mean start at once and last
// three seconds.
BlockDescription timed(BlockDescription block, std::string delay, std::string duration) {
    return block.with([delay, duration](E& e) {
        e.IdleTime(delay);
        e.DurationTime(duration);
    });
}

// The Start body runs a motor for 3 s while the function it starts beside it lights the LED and
// then sounds the buzzer, a second each; then the Start body lights LED2 and the program stops.
void build_parallel_bodies(SketchFixture& f, testing_support::BlockTree& tree) {
    // Makes the program end after its last step. The simulator test counts on this, as it expects
    // a final STOP.
    f.trigger->_Program_loop = 1;
    // The motor carries "WITH" and so starts together with the call. The LED has no such link and
    // waits for the motor's three seconds. Port 3 shows up as LED2 in the simulator's output.
    tree.program({call("blink", true), timed(motor("A"), "0", "3").with(with_link("WITH")), timed(led("3"), "0", "1")});
    tree.root(function_root("blink"), {timed(led("1"), "0", "1"), timed(named("Buzzer-Block", [](E&) {}), "0", "1")});
}

// The list is read twice, by the golden comparison and by the check that each case has a golden
// file, so a new entry needs a file of the same name.
std::vector<SketchCase> cases() {
    return {
        {"empty_program", [](auto&, auto&) {}},
        {"worked_example", [](auto&, auto& tree) {
             tree.program({timed(led("1"), "0", "2"), timed(motor("A"), "0", "3").with([](E& e) {
                               e.MotorStage("Clockwise");
                               e.MotorSpeed("100");
                           })});
         }},
        {"collection_example", [](auto&, auto& tree) {
             // The repeat starts together with the motor, and the buzzer follows both. Nothing
             // calls the function "blink" here; its root just stands beside the program.
             tree.program({motor("A"), block("REPEAT-Block").with(with_link("WITH")).body({led("1")}),
                           block("Buzzer-Block")});
             tree.root(function_root("blink"), {led("3")});
         }},
        {"led_states", [](auto&, auto& tree) {
             // A delay with a fraction, a switch-off after a delay, and a third LED linked to the
             // second. A duration of "0" sets no time limit of its own.
             tree.program({timed(led("1"), "0.5", "0"), timed(led("3"), "1", "0").with([](E& e) { e.State("Off"); }),
                           led("4").with(with_link("WITH"))});
         }},
        {"wait_forty_seconds", [](auto&, auto& tree) {
             // Forty seconds are 40000 ms, more than the 32767 an int holds on the Uno, so this
             // case needs arithmetic in long.
             tree.program({named("Wait-Block", [](E& e) { e.DelayTime("40"); }), timed(led("1"), "40", "2")});
         }},
        {"outputs", [](auto&, auto& tree) {
             tree.program({
                 motor("B").with([](E& e) {
                     e.MotorStage("Anticlockwise");
                     e.MotorSpeed("60");
                 }),
                 named("Buzzer-Block", [](E& e) { e.BuzzerFrequency("440"); }),
                 named("RGB-Block", [](E& e) {
                     e.Red("10");
                     e.Green("20");
                     e.Blue("30");
                 }).with(with_link("WITH")),
                 named("Servo180-Block", [](E& e) {
                     e.ServoPort180("2");
                     e.ServoAngle180("45");
                 }),
             });
         }},
        {"plugged_values", [](auto&, auto& tree) {
             // The variable has to be declared by a root of its own before the program can use it.
             tree.root(named("InitVar-Block", [](E& e) { e.VariableNameSet("speed"); }));
             tree.program({motor("A")
                               .in(SlotType::TYPE_30, named("Variable-Block", [](E& e) { e.VariableNameSet("speed"); }))
                               .in(SlotType::TYPE_32, named("ArithmeticOperators-Block", [](E& e) {
                                       // The left operand is the plugged variable and the right
                                       // one the typed 2, so this socket receives speed * 2.
                                       e.ArithmeticOperator("*");
                                       e.Arithmetic_Operator_Right_Value("2");
                                   }).in(SlotType::TYPE_20, named("Variable-Block", [](E& e) { e.VariableNameSet("speed"); })))});
         }},
        {"drives", [](auto&, auto& tree) {
             // Sets both port fields to the motor pair, because a drive moves two motors at once.
             auto drive = [](const char* kind, const char* state) {
                 return named(kind, [state](E& e) {
                     e.Motorport("A-B");
                     e.Generalport("A-B");
                     e.State(state);
                 });
             };
             tree.program({drive("MoveForward-Block", "On For Duration"), drive("MoveBackward-Block", "On For Duration"),
                           drive("MoveLeft-Block", "On For Duration"), drive("MoveRight-Block", "Off"),
                           named("MoveForward-Block", [](E& e) { e.DurationTime("0"); })});
         }},
        {"variables", [](auto&, auto& tree) {
             // "count" is declared twice, here with the defaults and further down as a long with
             // the value 5. C++ does not allow two globals of one name, and the golden sketch is
             // also compiled, so the generator has to settle the duplicate.
             tree.root(named("InitVar-Block", [](E& e) { e.VariableNameSet("count"); }));
             tree.root(named("InitVar-Block", [](E& e) {
                 e.VariableNameSet("ready");
                 e.VariableTypeSet("bool");
                 e.VariableInitialValue("false");
             }));
             tree.root(named("InitVar-Block", [](E& e) {
                 e.VariableNameSet("count");
                 e.VariableTypeSet("long");
                 e.VariableInitialValue("5");
             }));
             tree.program({named("SetVariable-Block", [](E& e) {
                               // The second set-variable block, after this one, keeps its default
                               // name and value.
                               e.VariableNameSet("count");
                               e.VariableValue("3");
                           }),
                           block("SetVariable-Block")});
         }},
        {"pins", [](auto&, auto& tree) {
             // The level is given in lower case here, and the next block leaves it at its default.
             tree.program({named("DigitalWrite-Block", [](E& e) {
                               e.DigitalWritePin("7");
                               e.DigitalWriteState("high");
                           }),
                           named("DigitalWrite-Block", [](E& e) { e.DigitalWritePin("7"); }),
                           named("AnalogWrite-Block", [](E& e) {
                               e.AnalogWritePin("5");
                               e.AnalogWriteValue("128");
                           }),
                           waits_for(named("DigitalRead-Block", [](E& e) { e.DigitalReadPin("7"); })),
                           waits_for(named("ArithmeticCheck-Block", [](E& e) { e.Arithmetic_Check_Operator(">"); })
                                         .in(SlotType::TYPE_20, named("AnalogRead-Block", [](E& e) { e.AnalogReadPin("A2"); })))});
         }},
        {"expressions", [](auto&, auto& tree) {
             // The first wait-until block has an empty socket, so the generator has to supply a
             // condition itself. The blocks after it put one expression each on a line of their
             // own.
             tree.program({
                 block("WaitUntil-Block"),
                 waits_for(named("IRObject-Block", [](E& e) { e.IRObjectPort("2"); })),
                 waits_for(touch("2")),
                 waits_for(named("BooleanTouchSensor-Block", [](E& e) {
                     e.TouchPort("2");
                     e.TouchvValue("false");
                 })),
                 waits_for(named("BooleanIRSensor-Block", [](E& e) { e.IRObjectPort("4"); })),
                 waits_for(named("ArithmeticCheck-Block", [](E& e) {
                               e.Arithmetic_Check_Operator("<");
                               e.Arithmetic_Check_Right_Value("20");
                           }).in(SlotType::TYPE_20, block("Ultrasonic-Block"))),
                 waits_for(named("ArithmeticCheck-Block", [](E& e) { e.Arithmetic_Check_Right_Value("5000"); })
                               .in(SlotType::TYPE_20, block("Millis-Block"))),
                 waits_for(named("LogicalOperator-Block", [](E& e) { e.LogicalOperator("OR"); })
                               .in(SlotType::TYPE_20, block("LogicalOperator-Block")
                                                          .in(SlotType::TYPE_20, touch("2"))
                                                          .in(SlotType::TYPE_21, named("IRObject-Block", [](E& e) {
                                                              e.IRObjectPort("4");
                                                          })))),
                 waits_for(named("BooleanCheck-Block", [](E& e) {
                     e.Boolean_Check_Operator("!=");
                     e.Boolean_Check_Right_Value("true");
                 })),
             });
         }},
        {"readings", [](auto&, auto& tree) {
             // Sensor readings that need preparation before the statement that uses them. The
             // compass is read inside a repeat, so its reading has to be taken again in each round
             // and not once before the loop.
             tree.program({
                 named("ConfigColourSensor-Block", [](E&) {}),
                 waits_for(named("ColorSensor-Block", [](E& e) {
                     e.ColorSensorRedValue("250");
                     e.ColorSensorGreenValue("10");
                     e.ColorSensorBlueValue("128");
                 })),
                 waits_for(named("ArithmeticCheck-Block", [](E& e) { e.Arithmetic_Check_Right_Value("100"); })
                               .in(SlotType::TYPE_20, named("ColorSensorGetValue-Block", [](E& e) {
                                   e.ColorSensorSpecificValue("green");
                               }))),
                 named("REPEAT-Block", [](E& e) { e.RepeatTime("2"); })
                     .body({waits_for(named("ArithmeticCheck-Block", [](E& e) { e.Arithmetic_Check_Right_Value("90"); })
                                          .in(SlotType::TYPE_20, block("Compass-Block")))}),
             });
         }},
        {"if_empty_condition", [](auto&, auto& tree) { tree.program({block("IF-Block").body({led("1")})}); }},
        {"if_touch", [](auto&, auto& tree) {
             // The motor behind the container shows how the steps continue once the body with its
             // two LEDs is over.
             tree.program({block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({led("1"), led("3")}), motor("A")});
         }},
        {"if_else", [](auto&, auto& tree) {
             // The two branches use different outputs, so the sketch has to keep track of what
             // each one switched on.
             tree.program({block("IFELSE-Block")
                               .in(SlotType::TYPE_20, touch("2"))
                               .body({motor("A")})
                               .else_body({led("1"), named("Buzzer-Block", [](E&) {}), named("RGB-Block", [](E&) {})})});
         }},
        {"if_else_empty_else", [](auto&, auto& tree) {
             tree.program({block("IFELSE-Block").in(SlotType::TYPE_20, touch("2")).body({led("1")})});
         }},
        {"while_switches_off", [](auto&, auto& tree) {
             // One block of each output kind in a single body: LED, motor, drive, buzzer, RGB,
             // digital pin and analog pin. Leaving the loop has to deal with all of them.
             tree.program({block("WHILE-Block")
                               .in(SlotType::TYPE_20, touch("2"))
                               .body({led("1"), motor("B"), named("MoveForward-Block", [](E& e) { e.Motorport("A-B"); }),
                                      named("Buzzer-Block", [](E&) {}), named("RGB-Block", [](E&) {}),
                                      named("DigitalWrite-Block", [](E& e) { e.DigitalWritePin("8"); }),
                                      named("AnalogWrite-Block", [](E& e) { e.AnalogWritePin("9"); })})});
         }},
        {"nested_containers_switch_off", [](auto&, auto& tree) {
             // The outputs sit one level deeper here, each in a different kind of container, so
             // the switch-off has to look through nested bodies as well.
             tree.program({block("WHILE-Block")
                               .in(SlotType::TYPE_20, touch("2"))
                               .body({block("WHILE-Block").in(SlotType::TYPE_20, touch("2")).body({led("1")}),
                                      block("IF-Block").body({led("3")}), block("IFELSE-Block").body({motor("A")}),
                                      named("REPEAT-Block", [](E& e) { e.RepeatTime("2"); }).body({led("4")}),
                                      block("RepeatForever-Block").body({motor("B")})})});
         }},
        {"repeat_nested", [](auto&, auto& tree) {
             // The inner repeat runs three times in each of the outer two rounds, 2 * 3 = 6 in
             // all, which works only if its counter starts again with each outer round.
             tree.program({named("REPEAT-Block", [](E& e) { e.RepeatTime("2"); })
                               .body({named("REPEAT-Block", [](E& e) {
                                          e.RepeatTime("3");
                                          // The link "WITH" on the first block of a body, where no
                                          // sibling stands before it.
                                          e.PreviousType("WITH");
                                      }).body({led("1")}),
                                      block("Wait-Block")}),
                           led("3")});
         }},
        {"repeat_count_plugged", [](auto&, auto& tree) {
             // The number of rounds comes from a variable, so it is known only while the sketch
             // runs.
             tree.root(named("InitVar-Block", [](E& e) { e.VariableNameSet("turns"); }));
             tree.program({block("REPEAT-Block")
                               .in(SlotType::TYPE_20, named("Variable-Block", [](E& e) { e.VariableNameSet("turns"); }))
                               .body({led("1")})});
         }},
        {"repeat_until_empty_condition", [](auto&, auto& tree) {
             tree.program({block("RepeatUntil-Block").body({led("1")})});
         }},
        {"repeat_until_touch", [](auto&, auto& tree) {
             // The LED behind the loop starts together with it instead of waiting for the touch
             // that ends it.
             tree.program({block("RepeatUntil-Block").in(SlotType::TYPE_20, touch("2")).body({led("1")}),
                           led("3").with(with_link("WITH"))});
         }},
        {"repeat_duration", [](auto&, auto& tree) {
             // Forty seconds again, so that the loop's time limit exceeds a 16-bit int as well.
             tree.program({named("RepeatDuration-Block", [](E& e) { e.RepeatDuration("40"); })
                               .body({named("Buzzer-Block", [](E&) {}), led("1")})});
         }},
        {"repeat_forever", [](auto&, auto& tree) {
             tree.program({block("RepeatForever-Block").body({led("1"), block("Wait-Block")})});
         }},
        {"function_calls", [](auto&, auto& tree) {
             // Besides two calls of the same function, this has a call of a function nobody
             // defines and a call block with its default name.
             tree.program({call("beep"), call("beep"), call("missing"), block("FunctionUse-Block")});
             // The function also calls itself, so a writer that followed calls into their bodies
             // without a stop would not come to an end.
             tree.root(function_root("beep"), {named("Buzzer-Block", [](E&) {}), call("beep")});
         }},
        {"parallel_bodies", [](auto& f, auto& tree) { build_parallel_bodies(f, tree); }},
        {"program_loop_stops", [](auto& f, auto& tree) {
             // Ends the program after one run; the case holds a plain step and a container, so the
             // end has to wait for both.
             f.trigger->_Program_loop = 1;
             tree.program({led("1"), block("IF-Block").body({led("3")})});
         }},
        {"setup_root", [](auto&, auto& tree) {
             tree.program({led("1")});
             tree.root(block("Setup-Block"), {led("3")});
         }},
        // A setup chain whose first block starts with the program's last, and a loop in it.
        {"setup_chain_with_a_loop", [](auto&, auto& tree) {
             tree.program({led("1")});
             tree.root(block("Setup-Block"), {motor("A").with(with_link("WITH")),
                                              named("REPEAT-Block", [](E& e) { e.RepeatTime("2"); }).body({led("3")}),
                                              led("1")});
         }},
        {"override_same_output", [](auto&, auto& tree) {
             // Motor A is used inside the condition's body and again by the block running beside
             // it, so the two claim one output. The LED beside them uses an output of its own.
             tree.program({block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({timed(motor("A"), "0", "1")}),
                           motor("A").with(with_link("WITH")), timed(led("1"), "0", "4").with(with_link("WITH"))});
         }},
        {"override_only_clashes", [](auto&, auto& tree) {
             // The only block beside the container claims the very output the container uses, so
             // nothing without a clash remains.
             tree.program({block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({led("1")}),
                           led("1").with(with_link("WITH"))});
         }},
        {"override_drives_and_containers", [](auto&, auto& tree) {
             // Clashes across kinds: the drive in the loop uses motors A and B, the motor beside
             // it uses just B, and the repeat holds another drive on both. The buzzer touches none
             // of them.
             tree.program({
                 block("RepeatUntil-Block")
                     .in(SlotType::TYPE_20, touch("2"))
                     .body({named("MoveLeft-Block", [](E& e) { e.Motorport("A-B"); })}),
                 motor("B").with(with_link("WITH")),
                 named("REPEAT-Block", [](E& e) {
                     e.RepeatTime("2");
                     e.PreviousType("WITH");
                 }).body({named("MoveForward-Block", [](E& e) { e.Motorport("A-B"); })}),
                 named("Buzzer-Block", [](E&) {}).with(with_link("WITH")),
             });
         }},
    };
}

class SketchGolden : public SketchFixture, public ::testing::WithParamInterface<SketchCase> {};

TEST_P(SketchGolden, SketchMatchesItsGoldenFile) {
    GetParam().build(*this, tree);
    generate();
    // Checked before the comparison, because a refused pass keeps the previous sketch, and the
    // difference shown would then hide the real reason.
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    EXPECT_TRUE(testing_support::matches_golden(sketch(), golden(GetParam().name)));
    // The sketch is nothing but its parts in this fixed order. The setup follows the variables
    // directly, while the other parts have a line feed between them.
    EXPECT_EQ(sketch(), program->libraries + "\n" + program->variables + program->setup + "\n" + program->functions +
                            "\n" + program->loop);
    // Every mark the writers set is clear again.
    codegen::for_each_block(tree.canvas(), codegen::Inactive::Include, [](Block_ID&, Arduino_Element& e) {
        // Inactive blocks are visited too. A mark left behind would make the next pass take the
        // block for written already and drop it from the sketch.
        EXPECT_FALSE(e.written) << e.object().name();
    });
}

// The case name becomes the last part of the test name, so one form can be run alone with a
// filter.
INSTANTIATE_TEST_SUITE_P(Forms, SketchGolden, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<SketchCase>& info) { return info.param.name; });

// The timed sketches' goldens and those of Arduino mode (in their own folder).
std::vector<fs::path> golden_sketches() {
    std::vector<fs::path> files;
    // Goes into subfolders too, and so picks up the sketches of Arduino mode.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ZZ_CODEGEN_GOLDEN_DIR))
        if (entry.path().extension() == ".ino") files.push_back(entry.path());
    // A directory is listed in no particular order; sorting gives the tests the same order on each
    // machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Reports the missing files of all cases in one go, with their full paths.
TEST(SketchGoldenFiles, EveryCaseHasItsGolden) {
    for (const SketchCase& c : cases()) EXPECT_TRUE(fs::exists(golden(c.name))) << golden(c.name);
}

INSTANTIATE_TEST_SUITE_P(Goldens, RealBuilder, ::testing::ValuesIn(golden_sketches()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                             // The folder is part of the name because two folders may hold files
                             // of the same stem, and GoogleTest demands distinct test names.
                             std::string name = info.param.parent_path().filename().string() + "_" + info.param.stem().string();
                             // Replaces what GoogleTest does not accept in a name, such as a
                             // hyphen. The cast is needed because isalnum is undefined for
                             // negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

class Simulator : public SketchFixture {
protected:
    // A skip in SetUp also keeps the test body from running, so a machine without the tools
    // reports a skipped test and not a failed one.
    void SetUp() override {
        if (!arduino_tools::SketchBuilder::installed() || !arduino_tools::find_program("simavr"))
            GTEST_SKIP() << "arduino-builder, arduino-core-avr or simavr is not installed (scripts/install-deps.sh installs them)";
    }
};

struct Change {
    // Simulated time in milliseconds.
    long at;
    std::string output;  // "<port> <value>"
};

TEST_F(Simulator, TwoBodiesStepSideBySideOnTheBoard) {
    // The same program as the golden case "parallel_bodies", so the sketch compared there as text
    // is run here.
    build_parallel_bodies(*this, tree);
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    const fs::path work = fs::temp_directory_path() / ("zz_sketch_run_" + std::to_string(::getpid()));
    arduino_tools::SketchBuilder builder(work);
    const arduino_tools::ProcessResult built = builder.compile(sketch());
    ASSERT_EQ(built.exit_code, 0) << built.output;
    // About eight simulated seconds; the sketch halts the board when its last step is done.
    const std::vector<std::string> lines = arduino_tools::run_in_simulator(builder.elf(), std::chrono::seconds(60));
    std::error_code ec;
    // The program has finished by now and its output is held in lines, so the folder is no longer
    // needed.
    fs::remove_all(work, ec);

    std::vector<Change> changes;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        Change change;
        std::string port, value;
        // A line counts when it reads as a number, a port and a value: "1000 LED1 0" becomes time
        // 1000 and output "LED1 0". Other lines are skipped.
        if (fields >> change.at >> port >> value) changes.push_back({change.at, port + " " + value});
    }
    std::vector<std::string> order;
    for (const Change& c : changes) order.push_back(c.output);
    // An assertion and not an expectation, because the checks below use fixed indices up to 6. The
    // order itself shows the two bodies overlapping: the function's LED and buzzer are both done,
    // after two seconds, before the motor stops at three.
    ASSERT_EQ(order, (std::vector<std::string>{"MOTORA 100", "LED1 1", "LED1 0", "BUZZER 200", "BUZZER 0", "MOTORA 0",
                                               "LED2 1", "LED2 0", "STOP 0"}))
        << ::testing::PrintToString(lines);
    // The function's steps run while the motor runs, each about a second, and the motor's own
    // step lasts its three seconds (loop() passes every 100 ms or so).
    auto at = [&](std::size_t i) { return changes[i].at; };
    // The function's LED comes on almost together with the motor; 300 ms allow for about three
    // passes of loop().
    EXPECT_LT(at(1) - at(0), 300);
    EXPECT_NEAR(at(2) - at(1), 1000, 300);
    // From the motor's start to its stop, entries 0 and 5. The function's steps in between must
    // not lengthen or shorten it.
    EXPECT_NEAR(at(5) - at(0), 3000, 300);
    // The second LED belongs to the Start body, so it waits for the motor and not for the end of
    // the function.
    EXPECT_GT(at(6), at(5));
}

}  // namespace
