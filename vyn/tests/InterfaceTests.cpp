// The entry points as the simulator's bridge uses them: names, inputs, variables, texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScriptRun.h"

namespace vyn::testing {
namespace {

// Looks each name up as a plain string, apart from the typed pointers the other tests call
// through, so a renamed or hidden export is reported here by its own name. EXPECT lets the loop go
// on, so one run lists every name that is absent.
TEST(EntryPoints, EveryEntryPointIsExportedUnderItsName) {
    const char* const names[] = {
        "API_VYN_load_program", "API_GetSourceText", "API_set_time_VYN", "API_ExecuteIteration", "API_SetTouchState",
        "API_SetIRState", "API_SetUltrasonicState", "API_SetColourSensorState", "API_SetCompassState",
        "API_SetInternalUltrasonicState", "API_SetInternalIRBackState", "API_SetInternalIRFrontRightState",
        "API_SetInternalIRFrontLeftState", "API_SetInternalIRBottomLeftState", "API_SetInternalIRBottomRightState",
        "API_SetInternalColorBottomLeftState", "API_SetInternalColorBottomRightState", "API_GetMotorState",
        "API_GetLedState", "API_GetServo180State", "API_GetBuzzerState", "API_GetRGBState_Red", "API_GetRGBState_Green",
        "API_GetRGBState_Blue", "API_GetRGBFrontLightsState_Red", "API_GetRGBFrontLightsState_Green",
        "API_GetRGBFrontLightsState_Blue", "API_GetRGBRearLightsState_Red", "API_GetRGBRearLightsState_Green",
        "API_GetRGBRearLightsState_Blue", "API_GetMotorEncoderState", "API_GetOrbisaEncoderCommand",
        "API_GetOrbisaMotionValue", "API_GetMotorEncoder2SetPosition", "API_GetMotorEncoder3SetPosition",
        "API_SetMotorEncoder2LivePosition", "API_SetMotorEncoder3LivePosition", "API_GetVariablesCount",
        "API_GetVariableName", "API_GetVariableValue", "API_VYN_GetLoadMessage", "API_GetServo180Commanded"};
    for (const char* name : names) EXPECT_NE(built_library().symbol(name), nullptr) << name;
    // Nothing of our own C++ leaks out of the library.
    EXPECT_EQ(built_library().symbol("_ZN3vyn7Machine7iterateEv"), nullptr);
}

// One row of the input table: a condition in script text, and the setter call that must turn it
// from false to true.
struct InputCase {
    const char* condition;
    std::function<void(const NativeLibrary&)> set;
};

// Each condition has to be false on the values the test resets to and true after its setter; a row
// that already held would end its wait too early. For example, a compass of 0 fails ORIENT_YAW4 >
// 90 and 180 meets it. In the red and green row the green half holds from the start, so the red
// value of 220 decides. The row for the left line sensor also needs the right one to be at 0,
// which the reset provides.
const InputCase kInputs[] = {
    {"TOUCH2", [](const NativeLibrary& l) { l.set_touch(2, 1); }},
    {"IRB == TRUE", [](const NativeLibrary& l) { l.set_ir(11, 1); }},
    {"CPRJ3 == TRUE", [](const NativeLibrary& l) { l.set_ir(3, 1); }},
    {"ULTRA_DISTANCE1 <  20", [](const NativeLibrary& l) { l.set_ultrasonic(10); }},
    {"ORIENT_YAW4 > 90", [](const NativeLibrary& l) { l.set_compass(180); }},
    {"COL_RED1>=200&&COL_GREEN1<=10", [](const NativeLibrary& l) { l.set_colour(220, 5, 0); }},
    {"CPRJ2_V > 100", [](const NativeLibrary& l) { l.set_colour(150, 150, 150); }},
    {"ULTRA_DISTANCE < 5", [](const NativeLibrary& l) { l.set_internal_ultrasonic(2); }},
    {"(IR_BACK == TRUE)", [](const NativeLibrary& l) { l.set_internal_ir_back(1); }},
    {"(IR_FRONT_L == TRUE)", [](const NativeLibrary& l) { l.set_internal_ir_front_left(1); }},
    {"(IR_FRONT_R == TRUE)", [](const NativeLibrary& l) { l.set_internal_ir_front_right(1); }},
    {"((IR_LINE_L == TRUE)&&(IR_LINE_R == FALSE))", [](const NativeLibrary& l) { l.set_internal_ir_bottom_left(1); }},
    {"IR_LINE_R", [](const NativeLibrary& l) { l.set_internal_ir_bottom_right(1); }},
    {"COL_LINE_L_G > 100", [](const NativeLibrary& l) { l.set_internal_colour_bottom_left(0, 200, 0); }},
    {"LR_B > 100", [](const NativeLibrary& l) { l.set_internal_colour_bottom_right(0, 0, 200); }},
    {"IR_LINE_R_V > 50", [](const NativeLibrary& l) { l.set_internal_colour_bottom_right(90, 90, 90); }},
};

class Inputs : public ::testing::TestWithParam<InputCase> {};

// Puts the condition in a WAITUNTIL, so the program can finish only once the library reads the
// input under the name the script uses. The answers of three iterations show the change: running
// before the input is set, running on the pass that sees it, finished on the next.
TEST_P(Inputs, ReachTheOperandThatNamesThem) {
    const NativeLibrary& lib = built_library();
    // Inputs keep their values across loads: start from what a fresh simulator step would give.
    for (int port = 0; port < 16; ++port) {
        // The port numbers 0 to 15 are the slots; 16 is the first number outside them.
        lib.set_touch(port, 0);
        lib.set_ir(port, 0);
    }
    // Distances rest at a large value, not 0, because the rows test for something near: 0 would
    // already meet ULTRA_DISTANCE < 5.
    lib.set_ultrasonic(999);
    lib.set_internal_ultrasonic(999);
    lib.set_compass(0);
    lib.set_colour(0, 0, 0);
    // These setters share one signature, so their pointers can sit in one list and be called in
    // turn.
    for (auto set : {lib.set_internal_ir_back, lib.set_internal_ir_front_left, lib.set_internal_ir_front_right,
                     lib.set_internal_ir_bottom_left, lib.set_internal_ir_bottom_right})
        set(0);
    lib.set_internal_colour_bottom_left(0, 0, 0);
    lib.set_internal_colour_bottom_right(0, 0, 0);

    std::string message;
    // A condition that does not parse stops the test here with the library's own message, before
    // the iterations could fail for a less clear reason.
    ASSERT_EQ(load_script(std::string("start:\nWAITUNTIL: ") + GetParam().condition + "\n", &message), 0) << message;
    // The pass at 0 runs on the reset values. It shows that the condition is false beforehand, so
    // the later finish can be put down to the setter.
    lib.set_time(0);
    EXPECT_EQ(std::string(lib.execute_iteration()), "running");
    GetParam().set(lib);
    // The wait holds the board until it sees the input at 20 ms; the program ends on the next
    // pass, 100 ms later.
    lib.set_time(20);
    EXPECT_EQ(std::string(lib.execute_iteration()), "running");
    lib.set_time(120);
    EXPECT_EQ(std::string(lib.execute_iteration()), "finished");
}

// No name generator is given, so the tests are numbered by row: inserting a row in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(EntryPoints, Inputs, ::testing::ValuesIn(kInputs));

// Writes to ports beyond both ends of the slots and then reads outputs there. The program waits on
// TOUCH1, so a write that landed in that slot by mistake would end the wait; reads outside the
// slots must give 0.
TEST(EntryPoints, PortsOutsideTheSlotsAreIgnored) {
    const NativeLibrary& lib = built_library();
    ASSERT_EQ(load_script("start:\nWAITUNTIL: TOUCH1\n"), 0);
    // Needed because a load does not clear inputs: an earlier test may have left this touch
    // pressed.
    lib.set_touch(1, 0);
    lib.set_touch(16, 1);
    lib.set_touch(-1, 1);
    lib.set_ir(100, 1);
    lib.set_time(0);
    EXPECT_EQ(std::string(lib.execute_iteration()), "running");
    EXPECT_EQ(lib.motor(16), 0);
    EXPECT_EQ(lib.led(-1), 0);
    EXPECT_EQ(lib.servo(99), 0);
}

// Checks the conversion on assignment and the numbering together. The INT cuts 2.7 to 2, the BOOL
// turns 5 into 1, and the FLOAT holds 1.5 * 3 = 4.5. The undeclared name becomes a variable on its
// first use and keeps a fraction: it is computed from the i already cut to 2, so 2 - 0.5 = 1.5.
TEST(EntryPoints, VariablesAreNumberedFromOneAndKeepTheirTypes) {
    const NativeLibrary& lib = built_library();
    ASSERT_EQ(load_script("INT: i,0\nBOOL: done,false\nFLOAT: f,1.5\nstart:\n"
                          "ASSIGN: i,2.7\nASSIGN: done,5\nASSIGN: f,(f *  3)\nASSIGN: loose,(i - 0.5)\n"),
              0);
    // Each assignment is a step of its own, on a pass of its own.
    EXPECT_TRUE(run_loaded({.until_ms = 2000}).finished_at.has_value());
    ASSERT_EQ(lib.variables_count(), 4);
    // Valid numbers run from 1 to the count; 0 and count + 1 give an empty string, not null.
    EXPECT_STREQ(lib.variable_name(1), "i");
    EXPECT_STREQ(lib.variable_name(4), "loose");
    EXPECT_STREQ(lib.variable_name(0), "");
    EXPECT_STREQ(lib.variable_name(5), "");
    EXPECT_EQ(lib.variable_value("i"), 2);
    EXPECT_EQ(lib.variable_value("done"), 1);
    EXPECT_EQ(lib.variable_value("f"), 4.5);
    EXPECT_EQ(lib.variable_value("loose"), 1.5);
    // An unknown name and a null name both read as 0, so a caller cannot tell them from a variable
    // that holds 0.
    EXPECT_EQ(lib.variable_value("nobody"), 0);
    EXPECT_EQ(lib.variable_value(nullptr), 0);
}

TEST(EntryPoints, InitialValuesMayNameVariablesNotYetDeclared) {
    const NativeLibrary& lib = built_library();
    // Each initial value names a new variable, so the table grows while it is read.
    std::string script;
    // Line i declares v<i> as w<i> + i, where w<i> appears nowhere else. The 40 lines therefore
    // make 80 variables, and as each w starts at 0, v39 comes out as 0 + 39.
    for (int i = 0; i < 40; ++i) script += "INT: v" + std::to_string(i) + ",(w" + std::to_string(i) + " +  " + std::to_string(i) + ")\n";
    ASSERT_EQ(load_script(script + "start:\n"), 0);
    EXPECT_TRUE(run_loaded({.until_ms = 10000}).finished_at.has_value());
    EXPECT_EQ(lib.variable_value("v0"), 0);
    EXPECT_EQ(lib.variable_value("v39"), 39);
    // The w0 met in the first initial value takes number 2, directly after v0 and ahead of v1.
    EXPECT_STREQ(lib.variable_name(2), "w0");
}

// The argument of the second load is the pointer the library itself returned, so a load must cope
// with text that may lie in its own storage. Clearing the stored text before reading the argument
// would break this.
TEST(EntryPoints, SourceTextIsWhatWasLoaded) {
    const NativeLibrary& lib = built_library();
    const char* script = "start:\nIDLETIME: 1,AFTER\n";
    ASSERT_EQ(lib.load_program("", script, ""), 0);
    EXPECT_STREQ(lib.source_text(), script);
    // The bridge hands the text back on the next load; it loads the same program again.
    EXPECT_EQ(lib.load_program("", lib.source_text(), ""), 0);
    EXPECT_STREQ(lib.source_text(), script);
}

// Leaves an LED and a motor on, then loads another program and expects both at 0 before any
// iteration has run: the load itself must reset the outputs.
TEST(EntryPoints, ALoadStartsAgainFromNothing) {
    const NativeLibrary& lib = built_library();
    ASSERT_EQ(load_script("start:\nLED: 2,ON,0,0,AFTER\nMOTOR: A,ON,CLOCKWISE,40,0,0,WITH\n"), 0);
    lib.set_time(0);
    lib.execute_iteration();
    ASSERT_EQ(lib.led(2), 1);
    // Motor A is slot 10; the lettered ports follow on from there.
    ASSERT_EQ(lib.motor(10), 40);
    ASSERT_EQ(load_script("start:\nIDLETIME: 1,AFTER\nLED: 3,ON FOR DURATION,0,1,AFTER\n"), 0);
    EXPECT_EQ(lib.led(2), 0);
    EXPECT_EQ(lib.motor(10), 0);
    // The run time starts again with the new run.
    const RunResult run = run_loaded({.until_ms = 5000, .step_ms = 10});
    const Trace expected = {{1100, "LED 3", "1"}, {2100, "LED 3", "0"}};
    EXPECT_EQ(run.trace, expected);
}

// Feeds the clock 0, 1200, 0, 500. The jump to 1200 has to catch up on the passes at 1000 and
// 1100, which turns the LED on; the two earlier times that follow must neither turn it off nor
// restart the wait.
TEST(EntryPoints, RunTimeNeverGoesBackwards) {
    const NativeLibrary& lib = built_library();
    ASSERT_EQ(load_script("start:\nIDLETIME: 1,AFTER\nLED: 1,ON FOR DURATION,0,1,AFTER\n"), 0);
    // The wait is seen over on the pass at 1000, the LED goes on at 1100 and off at 2100, and the
    // program ends on the pass at 2200.
    for (int time : {0, 1200, 0, 500}) {
        lib.set_time(time);
        lib.execute_iteration();
    }
    EXPECT_EQ(lib.led(1), 1);
    // 2150 lies between the LED's end at 2100 and the closing pass at 2200, so the output is
    // already off while the program still answers running.
    lib.set_time(2150);
    EXPECT_EQ(std::string(lib.execute_iteration()), "running");
    EXPECT_EQ(lib.led(1), 0);
    lib.set_time(2200);
    EXPECT_EQ(std::string(lib.execute_iteration()), "finished");
}

}  // namespace
}  // namespace vyn::testing
