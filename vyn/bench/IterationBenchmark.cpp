// One iteration and one load of scripts of 1,000 lines, through libnative.so as the simulator
// calls it. The simulator's physics step is 20 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "BuiltLibrary.h"

namespace {

using vyn::testing::built_library;
using vyn::testing::NativeLibrary;

// A program as a child builds it, grown to 1,000 lines: a forever loop of timed outputs side by
// side, conditions on inputs, variables and calls.
std::string mixed_program() {
    std::string text = "INT: count,0\nFUNCTION: blink\nLED: 4,ON FOR DURATION,0,0.1,AFTER\nENDFUNCTION: \nstart:\nREPEATFE: \n";
    int lines = 7;
    for (int i = 0; lines < 999; ++i) {
        const std::string port = std::to_string(1 + i % 3);
        text += "LED: " + port + ",ON FOR DURATION,0,0.05,AFTER\n";
        text += "MOTOR: A,ON FOR DURATION,CLOCKWISE,80,0,0.04,WITH\n";
        text += "IF: ((TOUCH" + port + " == TRUE)&&(ULTRA_DISTANCE2 <  20))\nBUZZER: ON FOR DURATION,,440,0,0.1,AFTER\nENDIF: \n";
        text += "ASSIGN: count,(count +  1)\n";
        text += "CALLFUNCTION: blink,TRUE,WITH\n";
        text += "WAITUNTIL: (IR" + port + " == FALSE)\n";
        lines += 8;
    }
    return text + "ENDREPEATFE: \n";
}

// The heaviest step a script can ask for: 1,000 outputs that all end and start again each step.
std::string wide_group() {
    std::string text = "start:\nREPEATFE: \n";
    for (int i = 0; i < 998; ++i) text += "LED: " + std::to_string(1 + i % 4) + ",ON FOR DURATION,0,0.02," + (i ? "WITH" : "AFTER") + "\n";
    return text + "ENDREPEATFE: \n";
}

void iterate(benchmark::State& state, const std::string& script) {
    const NativeLibrary& lib = built_library();
    if (lib.load_program("", script.c_str(), "") != 0) {
        state.SkipWithError(lib.load_message());
        return;
    }
    int now = 0;
    for (auto _ : state) {
        lib.set_time(now);
        benchmark::DoNotOptimize(lib.execute_iteration());
        now += 20;
    }
}

// The busiest iteration of each simulated second (50 steps of 20 ms): the passes that start the
// group run all of its lines, the others almost nothing.
void BM_BusiestIterationOfAThousandLinesInOneGroup(benchmark::State& state) {
    const NativeLibrary& lib = built_library();
    if (lib.load_program("", wide_group().c_str(), "") != 0) {
        state.SkipWithError(lib.load_message());
        return;
    }
    int now = 0;
    for (auto _ : state) {
        std::chrono::duration<double> busiest{0};
        for (int step = 0; step < 50; ++step, now += 20) {
            const auto start = std::chrono::steady_clock::now();
            lib.set_time(now);
            benchmark::DoNotOptimize(lib.execute_iteration());
            busiest = std::max<std::chrono::duration<double>>(busiest, std::chrono::steady_clock::now() - start);
        }
        state.SetIterationTime(busiest.count());
    }
}

void BM_IterationOfAThousandMixedLines(benchmark::State& state) { iterate(state, mixed_program()); }
void BM_IterationOfAThousandLinesInOneGroup(benchmark::State& state) { iterate(state, wide_group()); }

void BM_LoadOfAThousandMixedLines(benchmark::State& state) {
    const NativeLibrary& lib = built_library();
    const std::string script = mixed_program();
    for (auto _ : state) benchmark::DoNotOptimize(lib.load_program("", script.c_str(), ""));
}

BENCHMARK(BM_IterationOfAThousandMixedLines);
BENCHMARK(BM_IterationOfAThousandLinesInOneGroup);
BENCHMARK(BM_BusiestIterationOfAThousandLinesInOneGroup)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadOfAThousandMixedLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
