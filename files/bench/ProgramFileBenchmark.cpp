// Saving and loading a program of 1,000 blocks: the text of the canvas with its regenerated
// script, and the load of that text onto an empty canvas (check, create, fill, relink, lay out,
// regenerate).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/services/EditorSwitches.h"
#include "BlockTree.h"
#include "EngineHarness.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "editor/Start_Flow_Arduino.h"
#include "engine/core/SceneObject.h"
#include "BlockRegistry.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/ProgramText.h"
#include "files/ProgramTextReader.h"
#include "link/Manager.h"

namespace {

using testing_support::block;
using testing_support::BlockDescription;

// An editor without a window, built anew for each benchmark run. The harness is declared first, so
// it is constructed before the tree and destroyed after it. The raw pointers refer to components
// that belong to scene objects; nothing here deletes them.
struct Editor {
    testing_support::EngineHarness harness;
    testing_support::BlockTree tree;
    Program* program = nullptr;
    Tusko_Code* tusko = nullptr;
    File_Browser_Functions_Editor* files = nullptr;

    Editor() {
        auto& manager = engine::SceneObject::create("Manager").add_component<Manager>();
        manager._isDorv = true;
        program = &tree.canvas().add_component<Program>();
        program->Start_Block = &testing_support::BlockTree::record(tree.start());
        tusko = &engine::SceneObject::create("Code_View").add_component<Tusko_Code>();
        tree.start().add_component<Generate_Arduino_Code>();
        tree.canvas().add_component<Start_Flow_Arduino>();
        testing_support::add_block_registry();
        files = &engine::SceneObject::create("Files").add_component<File_Browser_Functions_Editor>();
        // One frame runs before any blocks are built, so this start-up work is not part of a
        // measurement.
        harness.frames(1);
    }

    // 1,000 blocks: outputs, a loop with a body and a plugged count, conditions with operands.
    void build_program() {
        std::vector<BlockDescription> chain;
        // The returned function keeps only the pointer to the port name, which is fine for the
        // string literals used below.
        const auto port = [](const char* p) { return [p](Arduino_Element& e) { program_text::set_port(e.Flowcontrol, e, p); }; };
        // Counts top-level blocks only. Each round adds four of them, so 100 rounds run; with the
        // nested ones a round makes 1 + 1 + 5 + 3 = 10 blocks, hence 1,000 in all.
        while (chain.size() < 400) {
            chain.push_back(block("Led-Block").with(port("1")));
            chain.push_back(block("Motor-Block").with(port("A")));
            chain.push_back(block("REPEAT-Block")
                                .in(SlotType::TYPE_20, block("Number-Block"))
                                .body({block("Buzzer-Block"), block("Wait-Block").in(SlotType::TYPE_30, block("Number-Block"))}));
            chain.push_back(block("IF-Block").in(SlotType::TYPE_20, block("LogicalOperator-Block")).body({block("Stop-Block")}));
        }
        tree.program(chain);
    }

    // Generation runs first so that the script appended after the trailer belongs to the current
    // blocks.
    std::string save_text() {
        program->Generate_Program();
        return files->GetProgramText() + std::string(program_text::kTrailer) + "\n" + tusko->Tusko_code;
    }

    void clear() {
        files->Clear_Blocks(0);
        // The frames let work left over from clearing finish before the next load starts.
        harness.frames(2);
    }
};

std::size_t block_count(engine::SceneObject& canvas) { return canvas.get_components_in_children<Arduino_Element>(true).size(); }

// Measures generation and text together; BM_ProgramTextWithoutRegeneration measures the canvas
// text alone, so the gap between them is mainly the cost of the script.
void BM_SaveProgram(benchmark::State& state) {
    Editor editor;
    editor.build_program();
    editor.tree.relink();
    for (auto _ : state) benchmark::DoNotOptimize(editor.save_text());
    // Set after the loop, so counting the blocks is not timed.
    state.counters["blocks"] = static_cast<double>(block_count(editor.tree.canvas()));
}
BENCHMARK(BM_SaveProgram)->Unit(benchmark::kMillisecond);

void BM_ProgramTextWithoutRegeneration(benchmark::State& state) {
    Editor editor;
    editor.build_program();
    editor.tree.relink();
    for (auto _ : state) benchmark::DoNotOptimize(editor.files->GetProgramText());
}
BENCHMARK(BM_ProgramTextWithoutRegeneration)->Unit(benchmark::kMillisecond);

// The text is saved once, before the loop, so each round loads the same program.
void BM_LoadProgram(benchmark::State& state) {
    Editor editor;
    editor.build_program();
    editor.tree.relink();
    const std::string text = editor.save_text();
    for (auto _ : state) {
        state.PauseTiming();
        // Empties the canvas with the clock stopped. The first round removes the built program,
        // later rounds the one loaded before.
        editor.clear();
        state.ResumeTiming();
        // Set again in each round, before the read, so all rounds begin with the switch off.
        EditorSwitches::allowGenerateCode = false;
        benchmark::DoNotOptimize(editor.files->Read_Program_Text(text));
        editor.files->Open_File_Ending();
        // The layout pass the load asks for, which would run 0.01 s later.
        Start_Flow_Arduino::instance->lay_out();
    }
    // Clearing happens at the start of a round, so the last loaded program is still there to be
    // counted; the number can be compared with that of BM_SaveProgram.
    state.counters["blocks"] = static_cast<double>(block_count(editor.tree.canvas()));
}
BENCHMARK(BM_LoadProgram)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
