// A drag frame over a large canvas (the overlap checks and the changed frame laid out), a drop
// into a large program (relinking, the layout pass and the regeneration together), picking a
// block up from one and putting it back, and opening a block's settings panel in one.
#include <benchmark/benchmark.h>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Scroll_Content.h"
#include "editor/Start_Flow_Arduino.h"
#include "foundation/state/Functions.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"
#include "editor/ProgramTree.h"

namespace {

using engine::SceneObject;
using testing_support::block;

// The canvas as the editor has it, with a program of about n blocks: loops of three statements.
struct Editor {
    explicit Editor(int blocks) : harness(0.02) {
        tree.canvas().parent()->parent()->add_component<engine::ui::Canvas>();
        // The viewport of the editor's canvas at its start: 690 x 620 on a 1280 x 720 screen.
        engine::ui::rect_of(*tree.canvas().parent()).place_at({270, 90}, {690, 620});
        tree.canvas().add_component<Scroll_Content>();
        // The editor's zoom, with the head of the program in view.
        tree.canvas().transform().set_local_scale({0.22f, 0.22f, 0.22f});
        layout = &tree.canvas().add_component<Start_Flow_Arduino>();
        std::vector<testing_support::BlockDescription> chain;
        for (int i = 0; i < blocks / 4; ++i)
            chain.push_back(block("REPEAT-Block").body({block("Led-Block"), block("Motor-Block"), block("Buzzer-Block")}));
        made = tree.program(chain);
        harness.frames(2);
        tree.relink();
        layout->lay_out();
        engine::ui::refresh_layout();
    }
    SceneObject& loose_block(const std::string& name) {
        SceneObject& b = tree.make(name);
        engine::ui::rect_of(b).place_at({200, 200}, engine::ui::rect_of(b).size_delta());
        harness.frames(1);
        return b;
    }
    testing_support::EngineHarness harness;
    testing_support::BlockTree tree;
    Start_Flow_Arduino* layout = nullptr;
    std::vector<SceneObject*> made;
};

void BM_DragFrame(benchmark::State& state) {
    Editor editor(static_cast<int>(state.range(0)));
    auto& events = engine::ui::EventSystem::current();
    SceneObject& dragged = editor.loose_block("Motor-Block");
    auto& handler = *dragged.get_component<Arduino_DragHandeler>();
    engine::Vec2 pointer{300, 300};
    events.pointer_moved(pointer);
    editor.harness.frames(1);
    handler.OnBeginDrag({});
    float step = 3;
    for (auto _ : state) {
        pointer.x += step;
        if (pointer.x > 900 || pointer.x < 100) step = -step;
        events.pointer_moved(pointer);
        // One frame: a fixed step with its overlap reports, the drag's move, then the layout and
        // the draw list of the frame.
        editor.harness.frame(0.02);
        benchmark::DoNotOptimize(engine::ui::draw_list().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DragFrame)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_DropIntoProgram(benchmark::State& state) {
    Editor editor(static_cast<int>(state.range(0)));
    auto& program = editor.tree.canvas().add_component<Program>();
    program.Start_Block = &testing_support::BlockTree::record(editor.tree.start());
    SceneObject::create("Code_View").add_component<Tusko_Code>();
    editor.tree.start().add_component<Generate_Arduino_Code>();
    editor.harness.frames(1);
    SceneObject& dropped = editor.loose_block("Led-Block");
    auto& handler = *dropped.get_component<Arduino_DragHandeler>();
    // The drop goes into the middle of the program: after the first statement of a loop body.
    SceneObject& host = *editor.made[editor.made.size() / 2 + 1];
    SceneObject& slot = *ProgramTree::Return_Slot(*host.get_component<Block_ID>(), SlotType::TYPE_10);
    for (auto _ : state) {
        state.PauseTiming();
        handler.OnBeginDrag({});
        handler.slot_Parent = &slot;
        handler.allow_drop_on_slot = true;
        state.ResumeTiming();
        handler.OnEndDrag({});
        editor.layout->lay_out();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DropIntoProgram)->Arg(1000)->Unit(benchmark::kMillisecond);

// Picking a block up from the middle of a large program and putting it back where it was: what a
// child waits for between pressing on a block and seeing it lifted, and between letting it go and
// seeing the program whole again, the frames that draw both included.
void BM_PickUpAndPutBack(benchmark::State& state) {
    Editor editor(static_cast<int>(state.range(0)));
    // The first statement of a loop body in the middle of the program, with the two after it.
    SceneObject& loop = *editor.made[editor.made.size() / 2];
    SceneObject& picked = *editor.made[editor.made.size() / 2 + 1];
    SceneObject& slot = *picked.parent();
    auto& handler = *picked.get_component<Arduino_DragHandeler>();
    handler.snapped = true;
    for (auto _ : state) {
        handler.OnBeginDrag({});
        editor.harness.frame(0.02);
        benchmark::DoNotOptimize(engine::ui::draw_list().size());
        handler.slot_Parent = &slot;
        handler.allow_drop_on_slot = true;
        handler.OnEndDrag({});
        // The drop asks for the layout pass, which runs in this frame as it does in the editor.
        editor.harness.frame(0.02);
        benchmark::DoNotOptimize(engine::ui::draw_list().size());
    }
    if (picked.parent() != &slot || !loop.is_child_of(editor.tree.start()))
        state.SkipWithError("the block did not go back into its slot");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PickUpAndPutBack)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// A press on a block's button that opens its settings panel, with the frame that shows it, and the
// press that closes it again with its frame: the panel of a Motor block in the middle of the
// program (seven tabs, its lists and fields).
void BM_OpenSettingsPanel(benchmark::State& state) {
    Editor editor(static_cast<int>(state.range(0)));
    SceneObject& motor = *editor.made[editor.made.size() / 2 + 2];
    auto* expand = motor.find_child("Expand_Button")->get_component<engine::ui::Button>();
    auto* shrink = motor.find_child("Shrink_Button")->get_component<engine::ui::Button>();
    const auto* id = motor.get_component<Block_ID>();
    // As the pointer presses them: the pressed button is the one selected.
    auto& events = engine::ui::EventSystem::current();
    const auto press = [&](engine::ui::Button& button) {
        events.set_selected_object(&button.object());
        button.on_click.invoke();
    };
    for (auto _ : state) {
        press(*expand);
        editor.harness.frame(0.02);
        benchmark::DoNotOptimize(id->Properties.get());
        press(*shrink);
        editor.harness.frame(0.02);
    }
    if (!id->has_panel()) state.SkipWithError("the block has no panel");
}
BENCHMARK(BM_OpenSettingsPanel)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
