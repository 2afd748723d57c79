// Full regeneration of programs of growing size: collection into depths, the script and its
// listing, and both file writes.
#include <benchmark/benchmark.h>

#include <vector>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"

using testing_support::block;
using testing_support::BlockDescription;

namespace {

// Eleven blocks: actions with a plugged value, a loop holding a condition with its own body, a
// wait. Programs are this pattern repeated along the main chain.
std::vector<BlockDescription> pattern() {
    auto set_port = [](Arduino_Element& e) { e.Generalport("1"); };
    return {
        block("Led-Block").with(set_port),
        block("Motor-Block").in(SlotType::TYPE_30, block("Variable-Block")),
        block("REPEAT-Block").body({
            block("Buzzer-Block"),
            block("IF-Block").in(SlotType::TYPE_20, block("IRObject-Block")).body({block("Led-Block"), block("RGB-Block")}),
        }),
        block("MoveForward-Block"),
        block("Wait-Block"),
    };
}

void full_regeneration(benchmark::State& state) {
    testing_support::EngineHarness harness;
    // The editor's port panel, which every new block looks up; made first, it is found at once.
    engine::SceneObject::create("Port_Panel").set_tag("Simulator_Ports");
    testing_support::BlockTree tree;
    auto& program = tree.canvas().add_component<Program>();
    program.Start_Block = &testing_support::BlockTree::record(tree.start());
    auto& tusko = engine::SceneObject::create("Code_View").add_component<Tusko_Code>();
    const auto blocks = static_cast<std::size_t>(state.range(0));
    std::size_t made = 0;
    while (made < blocks) made += tree.program(pattern()).size();
    tree.relink();
    for (auto _ : state) {
        program.Generate_Program();
        benchmark::DoNotOptimize(tusko.Tusko_code.data());
    }
    state.counters["blocks"] = static_cast<double>(made);
    state.SetComplexityN(static_cast<long>(made));
}

BENCHMARK(full_regeneration)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
