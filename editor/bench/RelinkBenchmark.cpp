// Relinking a whole program: one pass over every block on the canvas.
#include <benchmark/benchmark.h>

#include "BlockTree.h"
#include "EngineHarness.h"

namespace {

using testing_support::block;

// A program of n blocks: repeat loops of three statements, chained under Start.
void BM_Set_Relationship(benchmark::State& state) {
    testing_support::EngineHarness harness;
    testing_support::BlockTree tree;
    const int loops = static_cast<int>(state.range(0)) / 4;
    std::vector<testing_support::BlockDescription> chain;
    for (int i = 0; i < loops; ++i)
        chain.push_back(block("REPEAT-Block").body({block("Led-Block"), block("Motor-Block"), block("Buzzer-Block")}));
    tree.program(chain);
    tree.relink();
    for (auto _ : state) tree.relink();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Set_Relationship)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
