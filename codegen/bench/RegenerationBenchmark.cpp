// Full regeneration of programs of growing size: collection into depths, the script and its
// listing, both file writes (skipped when the script did not change), and the timed sketch with its
// map of lines to blocks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"
#include "link/Manager.h"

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

// The same blocks one after the other, with no loop or condition.
std::vector<BlockDescription> flat_pattern() {
    auto set_port = [](Arduino_Element& e) { e.Generalport("1"); };
    return {
        block("Led-Block").with(set_port),
        block("Motor-Block").in(SlotType::TYPE_30, block("Variable-Block")),
        block("Buzzer-Block"),
        block("Led-Block"),
        block("RGB-Block"),
        block("Led-Block"),
        block("Buzzer-Block"),
        block("MoveForward-Block"),
        block("Wait-Block"),
    };
}

enum class Board { Dorv, Sarvento };

// edited: every pass follows a change of one wait time, so the script files are replaced each
// time; otherwise the program is the same and the files already hold its script. The code view
// is closed: nothing asks for the sketch as the view shows it.
void regenerate(benchmark::State& state, bool edited, Board board = Board::Dorv, bool loops = true) {
    testing_support::EngineHarness harness;
    // The editor's port panel, which every new block looks up; made first, it is found at once.
    engine::SceneObject::create("Port_Panel").set_tag("Simulator_Ports");
    testing_support::BlockTree tree;
    auto& program = tree.canvas().add_component<Program>();
    program.Start_Block = &testing_support::BlockTree::record(tree.start());
    auto& tusko = engine::SceneObject::create("Code_View").add_component<Tusko_Code>();
    auto& hub = engine::SceneObject::create("Manager").add_component<Manager>();
    (board == Board::Dorv ? hub._isDorv : hub._isSarvento) = true;
    const auto blocks = static_cast<std::size_t>(state.range(0));
    std::size_t made = 0;
    Arduino_Element* wait = nullptr;
    while (made < blocks) {
        const auto chain = tree.program(loops ? pattern() : flat_pattern());
        made += chain.size();
        wait = &testing_support::BlockTree::record(*chain.back());
    }
    tree.relink();
    bool longer = false;
    for (auto _ : state) {
        if (edited) wait->DelayTime((longer = !longer) ? "2" : "1");
        program.Generate_Program();
        benchmark::DoNotOptimize(tusko.Tusko_code.data());
        benchmark::DoNotOptimize(program.sketch_file_text().data());
    }
    if (program.outputs_stale()) state.SkipWithError(program.stale_reason().c_str());
    const std::string& sketch = program.sketch_file_text();
    state.counters["sketch_lines"] = static_cast<double>(std::count(sketch.begin(), sketch.end(), '\n'));
    state.counters["sketch_bytes"] = static_cast<double>(sketch.size());
    state.counters["blocks"] = static_cast<double>(made);
    state.SetComplexityN(static_cast<long>(made));
}

void full_regeneration(benchmark::State& state) { regenerate(state, false); }
void regeneration_after_an_edit(benchmark::State& state) { regenerate(state, true); }
void sarvento_edit_with_loops(benchmark::State& state) { regenerate(state, true, Board::Sarvento, true); }
void sarvento_edit_without_loops(benchmark::State& state) { regenerate(state, true, Board::Sarvento, false); }

// Wall time: an edit's cost includes the script files it replaces, in the persistent data folder
// the harness gives (a folder of the system's temporary directory, as the running program's is of
// the home folder, on the machine's own disk).
BENCHMARK(full_regeneration)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
BENCHMARK(regeneration_after_an_edit)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(sarvento_edit_with_loops)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(sarvento_edit_without_loops)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
