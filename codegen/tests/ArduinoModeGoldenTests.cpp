// One small program per Arduino-mode statement, container and value, compared with its golden
// sketch ("arduino_mode/<case>.ino", compiled for the Uno with the other golden sketches) and its
// golden Python view ("arduino_mode/<case>.py"); and a sketch run in simavr.
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ArduinoModeFixture.h"
#include "ArduinoToolchain.h"
#include "Golden.h"
#include "codegen/BlockWalk.h"
#include "editor/Arduino_Element.h"
#include "engine/ui/LineView.h"

using testing_support::block;
using testing_support::BlockDescription;
using E = Arduino_Element;
using P = SimulatorBlock_ID;

namespace {

namespace fs = std::filesystem;

// One row of the golden table. The name is both the stem of the two golden files and the suffix of
// the test's name, so it must be unique and hold only letters, digits and underscores. The builder
// also receives the fixture, for cases that change the ports and not the blocks.
struct ArduinoModeCase {
    std::string name;
    std::function<void(ArduinoModeFixture&, testing_support::BlockTree&)> build;
    // GoogleTest finds this through the argument's type and prints the case's name in messages
    // instead of the object's raw bytes.
    friend void PrintTo(const ArduinoModeCase& c, std::ostream* out) { *out << c.name; }
};

// The name "led" with ".ino" gives arduino_mode/led.ino under the golden directory.
fs::path golden(const std::string& name, const char* extension) {
    return fs::path(ZZ_CODEGEN_GOLDEN_DIR) / "arduino_mode" / (name + extension);
}

// The base of most helpers below: a block of the given template with a setter attached. Those
// helpers capture their const char* arguments as pointers, not as copies of the text, so pass
// literals or text that outlives the description.
BlockDescription named(const std::string& template_name, std::function<void(E&)> set) {
    return block(template_name).with(std::move(set));
}

// Works on any description, whatever its kind, because the off state is the same State setting for
// LEDs, motors, buzzers, RGB lights and moves.
BlockDescription off(BlockDescription b) {
    return b.with([](E& e) { e.State("Off"); });
}

BlockDescription led(const char* port) {
    return named("Led-Block", [port](E& e) { e.Ledport(port); });
}

// With the defaults, motor("A") means clockwise at speed 100; a case spells out only what differs
// from that.
BlockDescription motor(const char* port, const char* direction = "Clockwise", const char* speed = "100") {
    return named("Motor-Block", [=](E& e) {
        e.Motorport(port);
        e.MotorStage(direction);
        e.MotorSpeed(speed);
    });
}

BlockDescription touch(const char* port) {
    return named("SimpleTouch-Block", [port](E& e) { e.TouchPort(port); });
}

BlockDescription number_of_times(const char* count) {
    return named("RepeatArduino-Block", [count](E& e) { e.RepeatTime(count); });
}

BlockDescription pause(const char* seconds) {
    return named("Delay-Block", [seconds](E& e) { e.DelayTime(seconds); });
}

BlockDescription variable(const char* name) {
    return named("Variable-Block", [name](E& e) { e.VariableNameSet(name); });
}

// Makes a declaration block only. The cases add it with tree.root, apart from the main chain, and
// refer to it elsewhere through a variable block of the same name.
BlockDescription declaration(const char* name, const char* type, const char* initial) {
    return named("InitVar-Block", [=](E& e) {
        e.VariableNameSet(name);
        e.VariableTypeSet(type);
        e.VariableInitialValue(initial);
    });
}

// A wait-until block holding one value, so each value shows on a line of its own.
BlockDescription waits_for(BlockDescription value) {
    return block("WaitUntil-Block").in(SlotType::TYPE_20, std::move(value));
}

// The two sides are given differently: the left is a block plugged into the slot, the right is
// plain text. So check("<", "20", distance) asks whether the distance block's value is below 20.
BlockDescription check(const char* op, const char* right, BlockDescription left) {
    return named("ArithmeticCheck-Block", [=](E& e) {
               e.Arithmetic_Check_Operator(op);
               e.Arithmetic_Check_Right_Value(right);
           })
        .in(SlotType::TYPE_20, std::move(left));
}

// The kind is the template's name, so one helper serves all four directions, each driving the
// motor pair A-B at speed 50.
BlockDescription drive(const char* kind) {
    return named(kind, [](E& e) {
        e.Motorport("A-B");
        e.MotorSpeed("50");
    });
}

// LED 1 blinks three times, half a second on and half off, then the buzzer sounds for a second.
void build_blink_three_times(ArduinoModeFixture&, testing_support::BlockTree& tree) {
    // Used by both the golden case and the simulator test. A change to a count, pause or frequency
    // here therefore also changes the golden files and the order and timings asserted at the end
    // of the simulator test.
    tree.program({number_of_times("3").body({led("1"), pause("0.5"), off(led("1")), pause("0.5")}),
                  named("Buzzer-Block", [](E& e) { e.BuzzerFrequency("440"); }), pause("1"), off(block("Buzzer-Block"))});
}

// Builds the table of cases. tree.program puts blocks on the main chain; tree.root starts a stack
// of its own, for declarations, functions and the setup block, with an optional list of blocks
// below its head. A new row needs a .ino and a .py golden file of the same name.
std::vector<ArduinoModeCase> cases() {
    return {
        {"empty_program", [](auto&, auto&) {}},
        {"touch_led_motor", [](auto&, auto& tree) {
             // The ports match the fixture's default panel: a touch sensor on 2, an LED on 1 and a
             // motor on A.
             tree.program({block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({led("1")}), motor("A")});
         }},
        {"led", [](auto&, auto& tree) { tree.program({led("1"), off(led("3")), led("")}); }},
        {"motor", [](auto&, auto& tree) {
             // Covers a lower-case port, a direction and speed other than the defaults, and an off
             // motor on the empty port C. The last motor has its own speed of 100 and a variable
             // plugged in as well, so the golden files pin down which of the two is written.
             tree.program({motor("A"), motor("b", "Anticlockwise", "60"), off(motor("C")),
                           motor("A").in(SlotType::TYPE_30, variable("speed"))});
             tree.root(declaration("speed", "int", "80"));
         }},
        {"buzzer", [](auto&, auto& tree) {
             tree.program({named("Buzzer-Block", [](E& e) { e.BuzzerFrequency("440"); }), off(block("Buzzer-Block"))});
         }},
        {"rgb", [](auto&, auto& tree) {
             // The three channels have different values, so a swapped pair would show in the
             // golden text.
             tree.program({named("RGB-Block", [](E& e) {
                               e.Red("10");
                               e.Green("20");
                               e.Blue("30");
                           }),
                           off(block("RGB-Block"))});
         }},
        {"servo_port", [](auto&, auto& tree) {
             tree.program({named("Servo180-Block", [](E& e) {
                 e.ServoPort180("3");
                 e.ServoAngle180("45");
             })});
         }},
        {"servo_pins", [](auto&, auto& tree) {
             // Here the port setting holds a pin name such as "PIN9" in place of a panel label
             // such as "3".
             auto servo = [](const char* pin, const char* angle) {
                 return named("Servo180-Block", [=](E& e) {
                     e.ServoPort180(pin);
                     e.ServoAngle180(angle);
                 });
             };
             // PIN9 comes back after PIN2, so the golden files also fix what happens when one pin
             // is used by two blocks that are not neighbours.
             tree.program({servo("PIN9", "90"), servo("PIN2", "10"), servo("PIN9", "0")});
         }},
        {"digital_and_analog_write", [](auto&, auto& tree) {
             // Pin 7 is written twice, the second time without a state, which shows the value a
             // block has when nobody sets one.
             tree.program({named("DigitalWrite-Block", [](E& e) {
                               e.DigitalWritePin("7");
                               e.DigitalWriteState("high");
                           }),
                           named("DigitalWrite-Block", [](E& e) { e.DigitalWritePin("7"); }),
                           named("AnalogWrite-Block", [](E& e) {
                               e.AnalogWritePin("5");
                               e.AnalogWriteValue("128");
                           })});
         }},
        {"moves", [](auto&, auto& tree) {
             // All four directions, one of them off, and a last move with a variable plugged in
             // beside its own speed of 50.
             tree.program({drive("MoveForward-Block"), drive("MoveBackward-Block"), drive("MoveLeft-Block"),
                           drive("MoveRight-Block"), off(drive("MoveForward-Block")),
                           drive("MoveLeft-Block").in(SlotType::TYPE_30, variable("speed"))});
             tree.root(declaration("speed", "int", "70"));
         }},
        {"delay_and_white_balance", [](auto&, auto& tree) {
             // 40 seconds are 40000 milliseconds, more than the 32767 that the Uno's 16-bit int
             // can hold, and 0.25 is a fraction of a second, 250 milliseconds. Both ends of the
             // conversion are thus covered.
             tree.program({block("ConfigColourSensor-Block"), pause("40"), pause("0.25")});
         }},
        {"functions", [](auto&, auto& tree) {
             // The second call names no function, so the case also covers a call block left as it
             // was made.
             tree.program({named("FunctionUse-Block", [](E& e) { e.FunctionUseName("blink"); }),
                           block("FunctionUse-Block")});
             tree.root(named("Function-Block", [](E& e) { e.FunctionName("blink"); }), {led("1"), pause("1")});
         }},
        {"empty_function", [](auto&, auto& tree) {
             // A function with no blocks below it, and nothing on the main chain that calls it.
             tree.root(named("Function-Block", [](E& e) { e.FunctionName("later"); }));
         }},
        {"variables", [](auto&, auto& tree) {
             // The name "a" is declared twice with different types, first int and then long, with
             // another variable between them; the golden files record how the duplicate is
             // treated.
             tree.root(declaration("a", "int", "0"));
             tree.root(declaration("b", "float", "1.5"));
             tree.root(declaration("a", "long", "7"));
             // Three ways to assign: from text, from a plugged variable, and with neither name nor
             // value set.
             tree.program({named("SetVariable-Block", [](E& e) {
                               e.VariableNameSet("a");
                               e.VariableValue("3");
                           }),
                           named("SetVariable-Block", [](E& e) { e.VariableNameSet("b"); })
                               .in(SlotType::TYPE_30, variable("a")),
                           block("SetVariable-Block")});
         }},
        {"if_else", [](auto&, auto& tree) {
             // The second block has neither condition nor body, so both gaps must still yield a
             // sketch that compiles.
             tree.program({block("IFELSE-Block").in(SlotType::TYPE_20, touch("2")).body({led("1")}).else_body({off(led("1"))}),
                           block("IF-Block")});
         }},
        {"while_and_break", [](auto&, auto& tree) {
             tree.program({block("WHILE-Block").in(SlotType::TYPE_20, touch("2")).body({led("1"), block("Break-Block")})});
         }},
        {"wait_until", [](auto&, auto& tree) { tree.program({block("WaitUntil-Block"), waits_for(touch("4"))}); }},
        {"repeat_until", [](auto&, auto& tree) {
             // The first loop has no condition and the second has one, with the LED lit in one and
             // put out in the other so the two bodies can be told apart.
             tree.program({block("RepeatUntilArduino-Block").body({led("1")}),
                           block("RepeatUntilArduino-Block").in(SlotType::TYPE_20, touch("2")).body({off(led("1"))})});
         }},
        {"repeat_nested", [](auto&, auto& tree) {
             // A loop of three inside a loop of two, with a pause after the inner one, shows
             // whether each level closes in the right place. The last loop has the text 4, a
             // plugged variable and an empty body, all at once.
             tree.program({number_of_times("2").body({number_of_times("3").body({led("1")}), pause("1")}),
                           number_of_times("4").in(SlotType::TYPE_20, variable("turns")).body({})});
             tree.root(declaration("turns", "int", "5"));
         }},
        {"durations", [](auto&, auto& tree) {
             // The first body holds one of each kind of action, several with no settings or only a
             // pin, since a duration block may treat each kind in its own way. The two times cover
             // a whole number and a fraction.
             tree.program({named("Duration-Block", [](E& e) { e.Duration_Block_Time("40"); })
                               .body({led("1"), motor("A"), named("Buzzer-Block", [](E&) {}), block("RGB-Block"),
                                      named("DigitalWrite-Block", [](E& e) { e.DigitalWritePin("8"); }),
                                      named("AnalogWrite-Block", [](E& e) { e.AnalogWritePin("9"); }),
                                      drive("MoveForward-Block")}),
                           named("Duration-Block", [](E& e) { e.Duration_Block_Time("1.5"); }).body({led("3")})});
         }},
        {"nested_conditions", [](auto&, auto& tree) {
             // Four containers deep at most. LED 3 comes after the if-else but still inside the
             // while, so the text has to return by exactly the right number of levels before
             // writing it.
             tree.program({block("WHILE-Block")
                               .in(SlotType::TYPE_20, touch("2"))
                               .body({block("IFELSE-Block")
                                          .in(SlotType::TYPE_20, touch("4"))
                                          .body({number_of_times("2").body({led("1")})})
                                          .else_body({block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({motor("A")})}),
                                      led("3")})});
         }},
        {"sensor_values", [](auto&, auto& tree) {
             // The touch and infrared blocks carry the value they are compared with, and the
             // digital read is used as a condition directly; the distance and the analog read are
             // numbers and go through a check.
             tree.program({
                 waits_for(named("BooleanTouchSensor-Block", [](E& e) {
                     e.TouchPort("2");
                     e.TouchvValue("false");
                 })),
                 waits_for(named("BooleanIRSensor-Block", [](E& e) {
                     e.IRObjectPort("4");
                     e.IRObjectValue("true");
                 })),
                 waits_for(check("<", "20", named("Ultrasonic-Block", [](E& e) { e.UltrasonicPort("4"); }))),
                 waits_for(named("DigitalRead-Block", [](E& e) { e.DigitalReadPin("7"); })),
                 waits_for(check(">", "512", named("AnalogRead-Block", [](E& e) { e.AnalogReadPin("A2"); }))),
             });
         }},
        {"readings", [](auto&, auto& tree) {
             // Readings in the main chain: a colour matched on three channels, a single channel,
             // and the compass.
             tree.program({
                 waits_for(named("ColorSensor-Block", [](E& e) {
                     e.ColorSensorPort("3");
                     e.ColorSensorRedValue("250");
                     e.ColorSensorGreenValue("5");
                     e.ColorSensorBlueValue("128");
                 })),
                 waits_for(check(">", "100", named("ColorSensorGetValue-Block", [](E& e) {
                                                 e.ColorSensorPort("3");
                                                 e.ColorSensorSpecificValue("green");
                                             }))),
                 waits_for(check(">", "90", named("Compass-Block", [](E& e) { e.MPU6050Port("4"); }))),
             });
             // The same kind of reading inside a function that the main chain does not call, for
             // another channel and with no port set.
             tree.root(named("Function-Block", [](E& e) { e.FunctionName("look"); }),
                       {waits_for(check("<", "9", named("ColorSensorGetValue-Block", [](E& e) {
                                                         e.ColorSensorSpecificValue("blue");
                                                     })))});
         }},
        {"reading_in_setup", [](auto&, auto& tree) {
             // The compass is read only in the setup block and the main chain is empty, so
             // whatever a reading needs must be there for setup as well as for the loop.
             tree.root(block("Setup-Block"), {led("1"), waits_for(check(">", "0", block("Compass-Block")))});
         }},
        {"millis", [](auto&, auto& tree) {
             tree.program({led("1"), waits_for(check(">", "5000", block("Millis-Block")))});
         }},
        {"operators", [](auto&, auto& tree) {
             // The operator is spelled "AND" outside and "and" inside, covering both cases of the
             // word. The inner operator has no operands and the boolean check no left side, so
             // empty slots are covered too. The assignment works out n * 2 and stores it back in
             // n.
             tree.program({
                 waits_for(named("LogicalOperator-Block", [](E& e) { e.LogicalOperator("AND"); })
                               .in(SlotType::TYPE_20, touch("2"))
                               .in(SlotType::TYPE_21, named("LogicalOperator-Block", [](E& e) { e.LogicalOperator("and"); }))),
                 waits_for(named("BooleanCheck-Block", [](E& e) {
                     e.Boolean_Check_Operator("!=");
                     e.Boolean_Check_Right_Value("true");
                 })),
                 named("SetVariable-Block", [](E& e) { e.VariableNameSet("n"); })
                     .in(SlotType::TYPE_30, named("ArithmeticOperators-Block", [](E& e) {
                             e.ArithmeticOperator("*");
                             e.Arithmetic_Operator_Right_Value("2");
                         }).in(SlotType::TYPE_20, variable("n"))),
             });
             tree.root(declaration("n", "int", "1"));
         }},
        {"setup_block", [](auto&, auto& tree) {
             // Main chain and setup block together, the latter ending in a condition whose body is
             // empty.
             tree.program({led("1")});
             tree.root(block("Setup-Block"), {motor("A"), block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({})});
         }},
        {"blink_three_times", [](auto& f, auto& tree) { build_blink_three_times(f, tree); }},
        {"port_configuration_sensors", [](auto& f, auto&) {
             // No blocks at all: only the panel differs from the empty program, so any difference
             // in the output comes from the ports.
             f.ports({{"A", P::Motor}, {"B", P::Servo180}, {"C", P::Led}, {"1", P::IRObject}, {"2", P::SimpleTouchSensor},
                      {"3", P::ColorSensor}, {"4", P::Ultrasonic}});
         }},
        {"port_configuration_others", [](auto& f, auto&) {
             // The remaining kinds. Null is not Empty: ports() still puts a component on slot 4,
             // one whose kind is Null.
             f.ports({{"A", P::IRLine}, {"B", P::Servo360}, {"C", P::Sensor}, {"1", P::MPU6050}, {"2", P::Compass},
                      {"3", P::ProximityColor}, {"4", P::Null}});
         }},
    };
}

class ArduinoModeGolden : public ArduinoModeFixture, public ::testing::WithParamInterface<ArduinoModeCase> {};

TEST_P(ArduinoModeGolden, SketchAndPythonViewMatchTheirGoldenFiles) {
    // The blocks and ports must be in place before generate(), which works on the scene as it
    // stands.
    GetParam().build(*this, tree);
    generate();
    // Stops here when the outputs are stale, since comparing them with the golden files would only
    // hide the reason.
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    EXPECT_TRUE(testing_support::matches_golden(sketch(), golden(GetParam().name, ".ino")));
    EXPECT_TRUE(testing_support::matches_golden(python(), golden(GetParam().name, ".py")));
    // The parts are public and must add up to the whole text, with these exact line breaks:
    // libraries, then variables and setup, then functions, then loop.
    EXPECT_EQ(sketch(), arduino->libraries + "\n" + arduino->variables + arduino->setup + "\n" + arduino->functions +
                            "\n" + arduino->loop);
    // What the code view shows, and no mark is left for the next regeneration.
    EXPECT_EQ(sketch_view->text(), sketch());
    EXPECT_EQ(python_view->text(), python());
    // Inactive blocks are visited too, so a mark left on a hidden one fails the test, and the
    // message names the block.
    codegen::for_each_block(tree.canvas(), codegen::Inactive::Include, [](Block_ID&, Arduino_Element& e) {
        EXPECT_FALSE(e.written) << e.object().name();
    });
}

INSTANTIATE_TEST_SUITE_P(Blocks, ArduinoModeGolden, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ArduinoModeCase>& info) { return info.param.name; });

// Compiles a generated sketch and runs it in simavr, to check what the text does and not only how
// it reads.
class ArduinoModeOnTheBoard : public ArduinoModeFixture {
protected:
    // Skipping in SetUp keeps the test body from running, so a machine without the tools reports a
    // skip and not a failure.
    void SetUp() override {
        if (!arduino_tools::SketchBuilder::installed() || !arduino_tools::find_program("simavr"))
            GTEST_SKIP() << "arduino-builder, arduino-core-avr or simavr is not installed (scripts/install-deps.sh installs them)";
    }
};

TEST_F(ArduinoModeOnTheBoard, ARepeatOfThreeWithWaitsBlinksThreeTimesThenGoesOn) {
    build_blink_three_times(*this, tree);
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    // The process id keeps test processes running at the same time out of each other's build
    // folders.
    const fs::path work = fs::temp_directory_path() / ("zz_arduino_mode_run_" + std::to_string(::getpid()));
    arduino_tools::SketchBuilder builder(work);
    const arduino_tools::ProcessResult built = builder.compile(sketch());
    ASSERT_EQ(built.exit_code, 0) << built.output;
    // loop() runs for ever: the run ends once the second pass has lit the LED again.
    const std::vector<std::string> lines = arduino_tools::run_in_simulator(builder.elf(), std::chrono::seconds(60), 9);
    // The error code overload does not throw when removal fails. The folder goes before the
    // assertions on the output, so a wrong order of events does not leave it behind.
    std::error_code ec;
    fs::remove_all(work, ec);

    // Two lists filled in step: at[i] is the time in milliseconds of the event order[i].
    std::vector<long> at;
    std::vector<std::string> order;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        long ms = 0;
        std::string port, value;
        // A line that is not a number followed by two words is passed over; "2000 LED1 1" gives
        // the time 2000 and the event "LED1 1".
        if (!(fields >> ms >> port >> value)) continue;
        at.push_back(ms);
        order.push_back(port + " " + value);
    }
    // This must be an ASSERT: the checks below index up to at[8] and need all nine events. Eight
    // belong to the first pass and the ninth opens the second.
    ASSERT_EQ(order, (std::vector<std::string>{"LED1 1", "LED1 0", "LED1 1", "LED1 0", "LED1 1", "LED1 0", "BUZZER 440",
                                               "BUZZER 0", "LED1 1"}))
        << ::testing::PrintToString(lines);
    // Setup waits two seconds; every wait then holds its half second, the buzzer its second.
    EXPECT_NEAR(at[0], 2000, 100);
    // The six LED changes have five gaps between them, so they fall near 2000, 2500, 3000, 3500,
    // 4000 and 4500.
    for (std::size_t i = 1; i < 6; ++i) EXPECT_NEAR(at[i] - at[i - 1], 500, 50) << i;
    // The pause after the last LED off still belongs to the loop body, so the buzzer starts near
    // 5000 and stops near 6000.
    EXPECT_NEAR(at[6] - at[5], 500, 50);
    EXPECT_NEAR(at[7] - at[6], 1000, 50);
    // And loop() starts again after its own tenth of a second.
    EXPECT_NEAR(at[8] - at[7], 100, 50);
}

}  // namespace
