// One block program, two runners: its script in the interpreter on a stepped clock, as the
// simulator runs it, and its timed sketch on a simulated Uno. The two must drive the same outputs
// through the same values in the same order, every change at the same time (within 20 ms), and
// end together: the interpreter keeps the board's time, loop passes included.
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "ArduinoToolchain.h"
#include "BoardTrace.h"
#include "ScriptRun.h"
#include "SketchFixture.h"

using testing_support::block;
using testing_support::BlockDescription;
using namespace sketch_blocks;
using E = Arduino_Element;
using vyn::testing::Trace;

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kToleranceMs = 20;

struct AgreementCase {
    std::string name;
    std::function<void(testing_support::BlockTree&)> build;
    std::vector<board_trace::InputChange> inputs = {};
    friend void PrintTo(const AgreementCase& c, std::ostream* out) { *out << c.name; }
};

BlockDescription timed(BlockDescription block, std::string delay, std::string duration) {
    return block.with([delay, duration](E& e) {
        e.IdleTime(delay);
        e.DurationTime(duration);
    });
}

auto with_link(const char* link) {
    return [link](E& e) { e.PreviousType(link); };
}

BlockDescription wait(const char* seconds) {
    return named("Wait-Block", [seconds](E& e) { e.DelayTime(seconds); });
}

BlockDescription touch(const char* port) {
    return named("SimpleTouch-Block", [port](E& e) { e.TouchPort(port); });
}

BlockDescription variable(const char* name) {
    return named("Variable-Block", [name](E& e) { e.VariableNameSet(name); });
}

BlockDescription repeat(const char* times) {
    return named("REPEAT-Block", [times](E& e) { e.RepeatTime(times); });
}

BlockDescription call(const char* name) {
    return named("FunctionUse-Block", [name](E& e) { e.FunctionUseName(name); });
}

BlockDescription buzzer(const char* frequency) {
    return named("Buzzer-Block", [frequency](E& e) { e.BuzzerFrequency(frequency); });
}

std::vector<AgreementCase> cases() {
    return {
        {"MotorOnForTwoSecondsThenOff", [](auto& tree) { tree.program({timed(motor("A"), "0", "2")}); }},
        {"BlocksWithEachOther",
         [](auto& tree) {
             tree.program({timed(led("1"), "0", "3"), timed(motor("B"), "1", "1").with(with_link("WITH")),
                           timed(buzzer("440"), "0", "1")});
         }},
        {"RepeatThreeBlinks",
         [](auto& tree) { tree.program({repeat("3").body({timed(led("1"), "0", "0.5"), wait("0.5")})}); }},
        // An if block starts with the block before it: the second one is tested after the wait.
        {"IfOnATouchPressedPartWay",
         [](auto& tree) {
             tree.program({block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({timed(buzzer("300"), "0", "1")}),
                           wait("1"), timed(led("3"), "0", "0.5"),
                           block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({timed(led("1"), "0", "1")})});
         },
         {{"2", 500, 1}, {"2", 1800, 0}}},
        // While its group runs, an if block tests its condition on every pass and runs its body
        // again each time the body has ended and the touch is still held.
        {"IfRunsAgainWhileItsGroupRuns",
         [](auto& tree) {
             tree.program({wait("2"),
                           block("IF-Block").in(SlotType::TYPE_20, touch("2")).body({timed(led("1"), "0", "0.3")})});
         },
         {{"2", 250, 1}, {"2", 1200, 0}}},
        {"VariableCountedInALoop",
         [](auto& tree) {
             tree.root(named("InitVar-Block", [](E& e) {
                 e.VariableNameSet("n");
                 e.VariableInitialValue("0");
             }));
             tree.program({repeat("3").body({named("SetVariable-Block", [](E& e) { e.VariableNameSet("n"); })
                                                 .in(SlotType::TYPE_30, named("ArithmeticOperators-Block", [](E& e) {
                                                         e.ArithmeticOperator("+");
                                                         e.Arithmetic_Operator_Right_Value("1");
                                                     }).in(SlotType::TYPE_20, variable("n"))),
                                             wait("0.25")}),
                           block("REPEAT-Block").in(SlotType::TYPE_20, variable("n"))
                               .body({timed(led("1"), "0", "0.2"), wait("0.2")})});
         }},
        {"FunctionCalledTwice",
         [](auto& tree) {
             // The motor's 0.55 s end falls between two passes. A step that ends right on a pass
             // (within a millisecond) is seen on that pass or the next as the board's millis()
             // ticks fall; the interpreter, exact, sees it on that pass.
             tree.program({call("blink"), timed(motor("A"), "0", "0.55"), call("blink")});
             tree.root(named("Function-Block", [](E& e) { e.FunctionName("blink"); }), {timed(led("1"), "0", "1")});
         }},
        // The robot's encoder moves have no board side: the timed sketch writes nothing for the
        // robot's blocks. The controller's two-motor drive is the move both runners have.
        {"DriveForwardOnTwoMotors",
         [](auto& tree) {
             tree.program({named("MoveForward-Block", [](E& e) {
                               e.Motorport("A-B");
                               e.Generalport("A-B");
                               e.IdleTime("0");
                               e.DurationTime("1.5");
                           }),
                           timed(led("1"), "0", "0.5")});
         }},
    };
}

std::string describe(const Trace& trace) {
    std::ostringstream out;
    for (const auto& e : trace) out << "  " << e << "\n";
    return out.str();
}

// Where the two runs disagree, one text per disagreement. Every port must change through the same
// values in the same order, each change within the tolerance of the other run's; so changes of
// different ports further apart than twice the tolerance keep their order too.
std::vector<std::string> disagreements(const Trace& interpreted, const Trace& board) {
    std::vector<std::string> found;
    std::map<std::string, std::vector<std::size_t>> interpreted_by_port, board_by_port;
    for (std::size_t i = 0; i < interpreted.size(); ++i) interpreted_by_port[interpreted[i].port].push_back(i);
    for (std::size_t i = 0; i < board.size(); ++i) board_by_port[board[i].port].push_back(i);
    for (const auto& [port, _] : board_by_port)
        if (!interpreted_by_port.contains(port)) found.push_back(port + " changes only on the board");
    for (const auto& [port, mine] : interpreted_by_port) {
        const std::vector<std::size_t>& theirs = board_by_port[port];
        if (mine.size() != theirs.size()) {
            found.push_back(port + " changes " + std::to_string(mine.size()) + " times in the interpreter, " +
                            std::to_string(theirs.size()) + " times on the board");
            continue;
        }
        for (std::size_t k = 0; k < mine.size(); ++k) {
            const auto& a = interpreted[mine[k]];
            const auto& b = board[theirs[k]];
            if (a.value != b.value) found.push_back(port + " change " + std::to_string(k) + ": " + a.value + " against " + b.value);
            if (std::abs(b.time_ms - a.time_ms) > kToleranceMs)
                found.push_back(port + " change " + std::to_string(k) + " to " + a.value + " at " + std::to_string(a.time_ms) +
                                " ms here, " + std::to_string(b.time_ms) + " ms on the board");
        }
    }
    return found;
}

class ScriptAndSketch : public SketchFixture, public ::testing::WithParamInterface<AgreementCase> {
protected:
    void SetUp() override {
        if (!arduino_tools::SketchBuilder::installed() || !arduino_tools::find_program("simavr"))
            GTEST_SKIP() << "arduino-builder, arduino-core-avr or simavr is not installed (scripts/install-deps.sh installs them)";
    }
};

TEST_P(ScriptAndSketch, DriveTheSameOutputsAtTheSameTimes) {
    const AgreementCase& c = GetParam();
    trigger->_Program_loop = 1;  // the board halts after one run, as the simulator's run ends
    c.build(tree);
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();

    std::string message;
    ASSERT_EQ(vyn::testing::load_script(script(), &message), 0) << message << "\n" << script();
    vyn::testing::RunOptions options;
    options.until_ms = 20000;
    options.inputs = [&](const vyn::testing::NativeLibrary& lib, std::int64_t now) {
        // Inputs outlive a load, so every scripted port is set from the first iteration on.
        std::map<std::string, int> values;
        for (const auto& change : c.inputs) {
            values.try_emplace(change.port, 0);
            if (now >= change.at_ms) values[change.port] = change.value;
        }
        // The board's stand-in reads the table for touch and IR sensors alike.
        for (const auto& [port, value] : values) {
            lib.set_touch(std::stoi(port), value);
            lib.set_ir(std::stoi(port), value);
        }
    };
    const vyn::testing::RunResult interpreted = vyn::testing::run_loaded(options);

    const board_trace::BoardRun board = board_trace::run_sketch(
        sketch(), c.inputs, fs::temp_directory_path() / ("zz_agree_" + std::to_string(::getpid())), std::chrono::seconds(90));
    ASSERT_TRUE(board.built) << board.build_output;

    const std::string both = script() + "\ninterpreter:\n" + describe(interpreted.trace) + "board:\n" + describe(board.trace);
    EXPECT_EQ(disagreements(interpreted.trace, board.trace), std::vector<std::string>{}) << both;
    // Both runs end, at the same time.
    ASSERT_TRUE(interpreted.finished_at.has_value()) << both;
    ASSERT_TRUE(board.stopped_at.has_value()) << both;
    EXPECT_NEAR(*board.stopped_at, *interpreted.finished_at, kToleranceMs) << both;
}

INSTANTIATE_TEST_SUITE_P(Programs, ScriptAndSketch, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<AgreementCase>& info) { return info.param.name; });

}  // namespace
