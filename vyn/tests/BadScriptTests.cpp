// Scripts that cannot run are refused with a message naming the line, and then answer
// "finished" at once; scripts that run without end keep each iteration bounded.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "ScriptRun.h"

namespace vyn::testing {
namespace {

// The tests use this to build scripts past a size or nesting limit without spelling them out. Zero
// or fewer times gives an empty text.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// One refused script and the text its error must contain. The name becomes part of the test's
// name, so it must be unique in the table and hold only letters, digits and underscores.
struct BadScript {
    const char* name;
    std::string script;
    std::string message;  // a part of the message
};

const BadScript kBadScripts[] = {
    {"NoStartLine", "", "the script has no \"start:\" line"},
    {"TwoStartLines", "start:\nstart:\n", "line 2: a second \"start:\" line"},
    {"LineWithoutColon", "start:\nLED 1 ON\n", "line 2: \"LED 1 ON\" is not a script line"},
    {"UnknownKeyword", "start:\nIDLETIME: 1,AFTER\nJUMP: 3\n", "line 3: unknown keyword \"JUMP\""},
    {"TooFewFields", "start:\nLED: 1,ON\n", "line 2: LED needs 5 fields, found 2"},
    {"UnknownPort", "start:\nLED: X,ON,0,1,AFTER\n", "line 2: unknown port \"X\""},
    {"PortOutsideTheBoard", "start:\nMOTOR: 7,ON,CLOCKWISE,50,0,1,AFTER\n", "line 2: unknown port \"7\""},
    {"UnknownState", "start:\nLED: 1,BLINKING,0,1,AFTER\n", "line 2: unknown state \"BLINKING\""},
    {"UnknownDirection", "start:\nMOTOR: A,ON,SIDEWAYS,50,0,1,AFTER\n", "line 2: unknown direction \"SIDEWAYS\""},
    {"UnknownLink", "start:\nLED: 1,ON,0,1,LATER\n", "line 2: the link must be AFTER or WITH, not \"LATER\""},
    {"CallOfAMissingFunction", "start:\nCALLFUNCTION: nowhere,FALSE,AFTER\n", "line 2: no FUNCTION \"nowhere\" is defined"},
    {"ValueMissingInACondition", "start:\nIF: TOUCH1 ==\nENDIF: \n", "line 2: a value is missing"},
    {"UnbalancedParenthesis", "start:\nWAITUNTIL: ((TOUCH1)\n", "line 2: \")\" is missing"},
    {"TextThatIsNoValue", "start:\nIDLETIME: two,AFTER\nIDLETIME: 2s,AFTER\n", "line 3: \"2s\" is not a number"},
    {"OperatorWithoutJoin", "start:\nWAITUNTIL: (false  false)\n", "line 2: \")\" is missing in \"(false  false)\""},
    {"AssignToAConstant", "start:\nASSIGN: TRUE,5\n", "line 2: \"TRUE\" is not a variable name"},
    {"LoopNeverClosed", "start:\nWHILE: TOUCH1\nLED: 1,ON,0,1,AFTER\n", "line 2: WHILE is never closed"},
    {"EndWithoutLoop", "start:\nENDWHILE: \n", "line 2: ENDWHILE does not close an open block"},
    {"EndOfAnotherLoop", "start:\nREPEATT: 2,AFTER\nENDWHILE: \n", "line 3: ENDWHILE does not close an open block"},
    {"IfElseWithoutElse", "start:\nIFELSE: TOUCH1\nENDIF: \n", "line 3: ENDIF does not close an open block"},
    {"ElseWithoutIfElse", "start:\nIF: TOUCH1\nELSE: \nENDIF: \n", "line 3: ELSE without IFELSE"},
    {"StatementBeforeStart", "LED: 1,ON,0,1,AFTER\nstart:\n", "line 1: LED stands before \"start:\" outside a function"},
    {"FunctionInsideTheMainProgram", "start:\nFUNCTION: f\nENDFUNCTION: \n", "line 2: FUNCTION inside the main program"},
    {"FunctionNeverClosed", "FUNCTION: f\nLED: 1,ON,0,1,AFTER\nstart:\n", "line 3: \"start:\" inside FUNCTION f"},
    {"ScriptOfMegabytes", "start:\n" + repeated("IDLETIME: 1,AFTER\n", 100000), "the script is larger than 1048576 bytes"},
    {"NestedTooDeeply", "start:\n" + repeated("REPEATFE: \n", 70), "line 66: blocks are nested more than 64 deep"},
    {"ExpressionNestedTooDeeply", "start:\nWAITUNTIL: " + repeated("(", 100) + "1" + repeated(")", 100) + "\n",
     "line 2: the expression is nested too deeply"},
};

class BadScripts : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScripts, AreRefusedWithTheLineAndThenFinishAtOnce) {
    const BadScript& c = GetParam();
    // A good program first, so that the refusal must also drop it.
    ASSERT_EQ(load_script("start:\nLED: 1,ON,0,0,AFTER\n"), 0);
    std::string message;
    EXPECT_NE(load_script(c.script, &message), 0);
    // A search rather than an equality check, since the table may give just a part of the message.
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // Runs whatever the failed load left behind. If the earlier program had survived, its LED line
    // would show up in the trace.
    const RunResult run = run_loaded({.until_ms = 100});
    EXPECT_EQ(run.finished_at, 0);
    EXPECT_TRUE(run.trace.empty());
}

// The lambda replaces the default numbering with the entry's name, so a failure points straight at
// its script.
INSTANTIATE_TEST_SUITE_P(Scripts, BadScripts, ::testing::ValuesIn(kBadScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// The script text passed beside the path would be a valid program, so the refusal also shows that
// an unreadable file does not fall back to that text.
TEST(BadScriptFiles, AMissingFileIsRefusedWithItsPath) {
    const NativeLibrary& lib = built_library();
    EXPECT_NE(lib.load_program("/nonexistent/sendEnv.txt", "start:\n", ""), 0);
    EXPECT_EQ(std::string(lib.load_message()), "cannot read the script file /nonexistent/sendEnv.txt");
    lib.set_time(0);
    EXPECT_EQ(std::string(lib.execute_iteration()), "finished");
}

// The same size limit as in ScriptOfMegabytes, reached through a file: 100000 lines of 33 bytes
// make about 3.3 million bytes.
TEST(BadScriptFiles, AFileOfMegabytesIsRefusedWithoutRunning) {
    const NativeLibrary& lib = built_library();
    const std::string path = ::testing::TempDir() + "vyn_megabytes_sendEnv.txt";
    {
        // The inner block ends the stream's life, which flushes and closes the file before
        // load_program reads it. Binary mode keeps each line end a single byte on every platform.
        std::ofstream file(path, std::ios::binary);
        file << "start:\n" << repeated("LED: 1,ON FOR DURATION,0,1,AFTER\n", 100000);
    }
    EXPECT_NE(lib.load_program(path.c_str(), "", ""), 0);
    EXPECT_EQ(std::string(lib.load_message()), "the script is larger than 1048576 bytes");
    lib.set_time(0);
    EXPECT_EQ(std::string(lib.execute_iteration()), "finished");
    // The first line of the file would switch LED 1 on, so 0 shows that not even the start of the
    // script was run.
    EXPECT_EQ(lib.led(1), 0);
    // The checks above are EXPECTs, which do not leave the test when they fail, so the file is
    // removed either way.
    std::remove(path.c_str());
}

// Programs that never end must still return from every iteration after a bounded amount of work.
struct EndlessScript {
    const char* name;
    std::string script;
    int jump_ms;  // time of the second iteration
};

// With 3 functions, f0 runs once, f1 twice and f2 four times: 7 calls that raise x by 4. Needs at
// least one function, because the main program calls f0 and a call to an undefined function is
// refused.
std::string call_chain(int functions) {
    // Each function calls the next twice in turn: 2^functions instant calls in all.
    std::string text;
    for (int i = 0; i < functions; ++i) {
        text += "FUNCTION: f" + std::to_string(i) + "\n";
        // Only the last function does any work; a call from it would name a function that does not
        // exist.
        if (i + 1 < functions)
            text += repeated("CALLFUNCTION: f" + std::to_string(i + 1) + ",FALSE,AFTER\n", 2);
        else
            text += "ASSIGN: x,(x + 1)\n";
        text += "ENDFUNCTION: \n";
    }
    return text + "start:\nREPEATFE: \nCALLFUNCTION: f0,FALSE,AFTER\nENDREPEATFE: \n";
}

// Each script must change x, the one variable the test reads. The largest jump, 2000000000 ms,
// still fits a 32-bit int with the 20 ms added for the third iteration.
const EndlessScript kEndless[] = {
    {"ForeverLoopOfInstantLines", "start:\nREPEATFE: \nASSIGN: x,(x + 1)\nENDREPEATFE: \n", 20},
    {"ForeverLoopOfOneMillisecondTurnsAfterAHugeTimeJump",
     "start:\nREPEATFE: \nIDLETIME: 0.001,AFTER\nASSIGN: x,(x + 1)\nENDREPEATFE: \n", 2000000000},
    {"WhileOfInstantLines", "start:\nWHILE: TRUE\nASSIGN: x,(x + 1)\nENDWHILE: \n", 20},
    {"RepeatOfAHugeCount", "start:\nREPEATT: 1000000000000,AFTER\nASSIGN: x,(x + 1)\nENDREPEATT: \n", 20},
    // The board's loop runs called functions, a pass or two for each level of the chain.
    {"CallsThatDoubleWithEveryFunction", call_chain(30), 20000},
    {"FunctionThatCallsItself", "FUNCTION: f\nASSIGN: x,(x + 1)\nCALLFUNCTION: f,FALSE,AFTER\nENDFUNCTION: \n"
                                "start:\nREPEATFE: \nCALLFUNCTION: f,FALSE,AFTER\nENDREPEATFE: \n", 20},
};

class EndlessScripts : public ::testing::TestWithParam<EndlessScript> {};

// There is no time limit here: an iteration without a bound would show up as a test that hangs. A
// jump of 20 gives iterations at 0, 20 and 40 ms.
TEST_P(EndlessScripts, KeepEachIterationBounded) {
    const EndlessScript& c = GetParam();
    const NativeLibrary& lib = built_library();
    std::string message;
    ASSERT_EQ(load_script(c.script, &message), 0) << message;
    // Below any count, so the first reading passes even when x is still 0.
    double last = -1;
    for (int time : {0, c.jump_ms, c.jump_ms + 20}) {
        lib.set_time(time);
        EXPECT_EQ(std::string(lib.execute_iteration()), "running");
        const double x = lib.variable_value("x");
        // Equal values are allowed, since an iteration may pass without reaching the assignment,
        // as at time 0 while the one-millisecond wait is still running. Only the check after the
        // loop demands progress.
        EXPECT_GE(x, last) << "the program goes on from iteration to iteration";
        last = x;
    }
    EXPECT_GT(last, 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, EndlessScripts, ::testing::ValuesIn(kEndless),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyn::testing
