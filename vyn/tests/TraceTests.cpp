// What a program does in time: the outputs it drives, when, for a table of small programs. The
// times are the board's: its loop passes every 100 ms plus 30 ms for each container body it calls,
// and a step starts on the pass after the one that saw the step before it end.
#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace vyn::testing {
namespace {

using Inputs = std::function<void(const NativeLibrary&, std::int64_t)>;

struct TraceCase {
    const char* name;
    const char* script;
    Trace expected;
    std::optional<std::int64_t> finished_at;  // nullopt: still running at until_ms
    Inputs inputs = nullptr;
    bool drive_wheels = false;
    std::int64_t until_ms = 10000;
};

// Presses a touch or IR input of a port from a time on.
Inputs touch_from(int port, std::int64_t at) {
    return [=](const NativeLibrary& lib, std::int64_t now) { lib.set_touch(port, now >= at ? 1 : 0); };
}
Inputs touch_between(int port, std::int64_t from, std::int64_t to) {
    return [=](const NativeLibrary& lib, std::int64_t now) { lib.set_touch(port, now >= from && now < to ? 1 : 0); };
}
Inputs ir_from(int port, std::int64_t at) {
    return [=](const NativeLibrary& lib, std::int64_t now) { lib.set_ir(port, now >= at ? 1 : 0); };
}

const TraceCase kCases[] = {
    {"MotorOnForTwoSecondsThenOff",
     "start:\nMOTOR: A,ON FOR DURATION,CLOCKWISE,80,0,2,AFTER\n",
     {{0, "MOTOR A", "80"}, {2000, "MOTOR A", "0"}},
     2100},  // the end is seen on the pass at 2000, the program ends on the next
    {"AnticlockwiseMotorAfterADelay",
     "start:\nMOTOR: B,ON FOR DURATION,ANTICLOCKWISE,55,0.25,1,AFTER\n",
     {{250, "MOTOR B", "-55"}, {1250, "MOTOR B", "0"}},
     1400},
    {"BlocksWithEachOtherStartTogetherAndAfterWaitsForTheWholeGroup",
     "start:\n"
     "LED: 1,ON FOR DURATION,0,3,AFTER\n"
     "MOTOR: B,ON FOR DURATION,ANTICLOCKWISE,50,1,1,WITH\n"
     "BUZZER: ON FOR DURATION,,440,0,1,AFTER\n",
     {{0, "LED 1", "1"}, {1000, "MOTOR B", "-50"}, {2000, "MOTOR B", "0"}, {3000, "LED 1", "0"}, {3100, "BUZZER", "440"},
      {4100, "BUZZER", "0"}},
     4200},
    {"RepeatThreeTimesBlinksAnLed",
     "start:\nREPEATT: 3,AFTER\nLED: 2,ON FOR DURATION,0,0.5,AFTER\nIDLETIME: 0.5,AFTER\nENDREPEATT: \n",
     // Each turn's body is called 30 ms into a pass; its two steps and the repeat's next turn each
     // wait for a pass of 130 ms.
     {{30, "LED 2", "1"}, {530, "LED 2", "0"}, {1460, "LED 2", "1"}, {1960, "LED 2", "0"}, {2890, "LED 2", "1"},
      {3390, "LED 2", "0"}},
     4390},
    {"IfSeesATouchPressedPartWay",
     "start:\n"
     "IF: TOUCH3\nBUZZER: ON FOR DURATION,,300,0,1,AFTER\nENDIF: \n"
     "IDLETIME: 1,AFTER\n"
     "LED: 2,ON FOR DURATION,0,0.5,AFTER\n"
     "IF: TOUCH3 == TRUE\nLED: 1,ON FOR DURATION,0,1,AFTER\nENDIF: \n",
     // The second if block starts with the LED: it sees the touch, and runs again when its body
     // ends while the touch is still held.
     {{1200, "LED 2", "1"}, {1230, "LED 1", "1"}, {1700, "LED 2", "0"}, {2230, "LED 1", "0"}, {2530, "LED 1", "1"},
      {3530, "LED 1", "0"}},
     3700,
     touch_from(3, 500)},
    // The if and while blocks are tested on every pass of the wait they start with.
    {"IfAndWhileStartWithTheLineBeforeIt",
     "start:\nIDLETIME: 1,AFTER\nIF: TOUCH3\nLED: 1,ON FOR DURATION,0,1,AFTER\nENDIF: \n"
     "WHILE: TOUCH3\nLED: 2,ON FOR DURATION,0,0.5,AFTER\nENDWHILE: \n",
     {{530, "LED 1", "1"}, {560, "LED 2", "1"}, {1060, "LED 2", "0"}, {1530, "LED 1", "0"}},
     1820,
     touch_between(3, 500, 1300)},
    {"IfElseTakesTheElseBranchWithoutTouch",
     "start:\nIFELSE: TOUCH1\nLED: 1,ON FOR DURATION,0,1,AFTER\nELSE: \nLED: 2,ON FOR DURATION,0,1,AFTER\nENDIF: \n",
     // The group goes on a pass after the else body ends; that pass tests the condition again,
     // and the else body runs a second time.
     {{30, "LED 2", "1"}, {1030, "LED 2", "0"}, {1330, "LED 2", "1"}, {2330, "LED 2", "0"}},
     2500},
    {"WaitUntilGoesOnAtTheIterationThatSeesTheInput",
     "start:\nWAITUNTIL: TOUCH1\nLED: 3,ON FOR DURATION,0,0.5,AFTER\n",
     {{850, "LED 3", "1"}, {1350, "LED 3", "0"}},
     1450,
     touch_from(1, 750)},
    {"WhileStopsItsBodyAndSwitchesItOffWhenTheConditionFails",
     "start:\nWHILE: IR2 == FALSE\nMOTOR: A,ON FOREVER,CLOCKWISE,60,0,0,AFTER\nENDWHILE: \nLED: 1,ON FOR DURATION,0,1,AFTER\n",
     {{30, "MOTOR A", "60"}, {1300, "MOTOR A", "0"}, {1400, "LED 1", "1"}, {2400, "LED 1", "0"}},
     2500,
     ir_from(2, 1200)},
    {"RepeatForADurationCutsTheTurnAtItsTime",
     "start:\nREPEATD: 2.2,AFTER\nLED: 1,ON FOR DURATION,0,1,AFTER\nIDLETIME: 0.5,AFTER\nENDREPEATD: \n",
     {{30, "LED 1", "1"}, {1030, "LED 1", "0"}, {1980, "LED 1", "1"}, {2210, "LED 1", "0"}},
     2310},
    {"VariableCountedInALoopGivesTheNextLoopItsCount",
     "INT: n,0\nstart:\n"
     "REPEATT: 4,AFTER\nASSIGN: n,(n +  1)\nIDLETIME: 0.25,AFTER\nENDREPEATT: \n"
     "REPEATT: n,AFTER\nLED: 1,ON FOR DURATION,0,0.1,AFTER\nIDLETIME: 0.1,AFTER\nENDREPEATT: \n",
     {{2730, "LED 1", "1"}, {2830, "LED 1", "0"}, {3380, "LED 1", "1"}, {3480, "LED 1", "0"}, {4030, "LED 1", "1"},
      {4130, "LED 1", "0"}, {4680, "LED 1", "1"}, {4780, "LED 1", "0"}},
     5500},
    {"FunctionCalledTwiceRunsTwiceInTurn",
     "FUNCTION: blink\nLED: 4,ON FOR DURATION,0,1,AFTER\nENDFUNCTION: \nstart:\n"
     "CALLFUNCTION: blink,FALSE,AFTER\nMOTOR: C,ON FOR DURATION,CLOCKWISE,100,0,0.5,AFTER\n"
     "CALLFUNCTION: blink,FALSE,AFTER\n",
     {{0, "LED 4", "1"}, {1000, "LED 4", "0"}, {1200, "MOTOR C", "100"}, {1700, "MOTOR C", "0"}, {1800, "LED 4", "1"},
      {2800, "LED 4", "0"}},
     3000},
    {"FunctionCalledInParallelRunsBesideTheCaller",
     "FUNCTION: blink\nLED: 4,ON FOR DURATION,0,1,AFTER\nENDFUNCTION: \nstart:\n"
     "CALLFUNCTION: blink,TRUE,AFTER\nMOTOR: C,ON FOR DURATION,CLOCKWISE,100,0,0.5,AFTER\n",
     // The board halts when the main program ends, the running function with it.
     {{100, "LED 4", "1"}, {100, "MOTOR C", "100"}, {600, "MOTOR C", "0"}, {700, "LED 4", "0"}},
     700},
    {"RobotStepMoveHoldsEncoderStateTwoUntilTheTarget",
     "start:\nMOVEFORWARD: BC,OFF,0,0,0,AFTER\nIDLETIME: 0.5,AFTER\nMOVESTEPFORWARD: BC,28,0,100,0,1,2,AFTER\n"
     "LED: 1,ON FOR DURATION,0,0.2,AFTER\n",
     {{700, "ENCODER", "2 1 2 28 -28"}, {728, "ENCODER", "0 1 2 28 -28"}, {900, "LED 1", "1"}, {1100, "LED 1", "0"}},
     1200,
     nullptr,
     true},
    {"RobotRotationTurnsBothWheelsTheSameWay",
     "start:\nROTATERIGHT: BC,14,0,100,0,1,50,AFTER\n",
     {{0, "ENCODER", "2 3 50 -14 -14"}, {14, "ENCODER", "0 3 50 -14 -14"}},
     200,  // the move's end is seen on the pass at 100
     nullptr,
     true},
    {"RobotMoveDrivesTheFacingWheelsOppositeWays",
     "start:\nMOVEFORWARD: BC,ON FOR DURATION,70,0,2,AFTER\nTURNLEFT: BC,ON FOR DURATION,40,0,1,AFTER\n",
     {{0, "MOTOR B", "70"}, {0, "MOTOR C", "-70"}, {2000, "MOTOR B", "0"}, {2000, "MOTOR C", "0"},
      {2100, "MOTOR B", "40"}, {2100, "MOTOR C", "40"}, {3100, "MOTOR B", "0"}, {3100, "MOTOR C", "0"}},
     3200},
    {"RgbLightAndServo",
     "start:\nRGB: ON FOR DURATION,0,128,255,0,1,WITH\nSERVO180: 2,90,0.5,0,WITH\n",
     {{0, "RGB", "0,128,255"}, {500, "SERVO 2", "90"}, {1000, "RGB", "0,0,0"}},
     1100},
    {"AnOutputOnWithoutDurationHoldsItsGroup",
     "start:\nLED: 1,ON,0,0,AFTER\nLED: 2,ON FOR DURATION,0,1,AFTER\n",
     {{0, "LED 1", "1"}},
     std::nullopt,
     nullptr,
     false,
     3000},
    // A robot step block: the steps start together with growing delays and run one after the
    // other, each (16.6 + 7) x 0.03 s long.
    {"RobotStepsRunOneAfterTheOther",
     "start:\nIDLETIME: 0.5,AFTER\nMOVESTEPFORWARDS: BC,16.6,50,0,AFTER\nMOVESTEPFORWARDS: BC,16.6,50,1.21,WITH\n"
     "MOVESTEPFORWARDS: BC,16.6,50,2.42,WITH\n",
     {{600, "MOTOR B", "50"}, {600, "MOTOR C", "-50"}, {1308, "MOTOR B", "0"}, {1308, "MOTOR C", "0"},
      {1810, "MOTOR B", "50"}, {1810, "MOTOR C", "-50"}, {2518, "MOTOR B", "0"}, {2518, "MOTOR C", "0"},
      {3020, "MOTOR B", "50"}, {3020, "MOTOR C", "-50"}, {3728, "MOTOR B", "0"}, {3728, "MOTOR C", "0"}},
     3900},
    // A Set Variable block with no variable chosen takes its step and sets nothing; a variable
    // may take an input's name, and the script then reads the variable.
    {"NamesTheEditorAllowsLoad",
     "INT: IR1,0\nstart:\nASSIGN: ,0\nASSIGN: IR1,5\nIF: IR1 == 5\nLED: 1,ON FOR DURATION,0,1,AFTER\nENDIF: \n",
     // The if block runs its body again while its group runs, as every if block does.
     {{130, "LED 1", "1"}, {1130, "LED 1", "0"}, {1430, "LED 1", "1"}, {2430, "LED 1", "0"}},
     2700},
};

class Traces : public ::testing::TestWithParam<TraceCase> {};

TEST_P(Traces, MatchTheProgram) {
    const TraceCase& c = GetParam();
    std::string message;
    ASSERT_EQ(load_script(c.script, &message), 0) << message;
    RunOptions options;
    options.until_ms = c.until_ms;
    options.inputs = c.inputs;
    options.drive_wheels = c.drive_wheels;
    const RunResult run = run_loaded(options);
    EXPECT_EQ(run.trace, c.expected);
    EXPECT_EQ(run.finished_at, c.finished_at);
}

INSTANTIATE_TEST_SUITE_P(Programs, Traces, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TracesOnACoarseClock, KeepTheBoardsPasses) {
    // The simulator steps 20 ms at a time; the passes keep the board's times all the same.
    ASSERT_EQ(load_script("start:\nLED: 1,ON FOR DURATION,0,0.31,AFTER\nLED: 2,ON FOR DURATION,0,0.31,AFTER\n"), 0);
    RunOptions options;
    options.step_ms = 20;
    const RunResult run = run_loaded(options);
    // LED 1 ends at 310 ms, seen at the iteration of 320; the pass at 400 sees its step over, the
    // pass at 500 starts LED 2, which ends at 810 ms, seen at 820.
    const Trace expected = {{0, "LED 1", "1"}, {320, "LED 1", "0"}, {500, "LED 2", "1"}, {820, "LED 2", "0"}};
    EXPECT_EQ(run.trace, expected);
    EXPECT_EQ(run.finished_at, 1000);
}

}  // namespace
}  // namespace vyn::testing
