// Opening a program file in the editor scene the program builds, as the command line opens it:
// from the file to the first frame that shows the program, every block's first-frame hooks, the
// relinking, the layout pass and the regeneration included. Then the idle editor holding the
// program: one fixed step with nothing moving; and with the code view open, a wheel notch over the
// code and an edit of one block, each with the frame that shows it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "EngineHarness.h"
#include "app/SceneFlow.h"
#include "codegen/Program.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/MainMenuLoader.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Ui.h"

namespace {

constexpr const char* kCanvas = "Drop_Panel/Viewport/Drop_Content";

// About n blocks in groups of four along the main chain: a loop holding a light and a wait,
// then a buzzer. A program file of the Sarvento board.
std::string program_text(long blocks) {
    std::string text = "Start-Block;1\n";
    std::string previous = "Start-Block";
    int id = 1;
    for (long made = 0; made < blocks; made += 4) {
        const std::string loop = "REPEAT-Block#" + std::to_string(id++);
        const std::string led = "Led-Block#" + std::to_string(id++);
        const std::string wait = "Wait-Block#" + std::to_string(id++);
        const std::string buzzer = "Buzzer-Block#" + std::to_string(id++);
        text += loop + ";" + previous + ";TYPE_10;5;0\n";
        text += led + ";" + loop + ";TYPE_11;1;ON FOR DURATION;0;0.5;0\n";
        text += wait + ";" + led + ";TYPE_10;0.5\n";
        text += buzzer + ";" + loop + ";TYPE_10;ON FOR DURATION;880;0;1;0\n";
        previous = buzzer;
    }
    return text + "END\n!--!\n";
}

std::size_t blocks_on_canvas() {
    engine::SceneObject* canvas = engine::SceneObject::find(kCanvas, true);
    return canvas ? canvas->get_components_in_children<Arduino_Element>(true).size() : 0;
}

// The editor of the Sarvento board opened from the main menu, on a computer whose first-run
// questions were answered.
struct EditorRun {
    testing_support::EngineHarness harness;
    std::string path;

    explicit EditorRun(long blocks) {
        engine::Settings::set_int("privacy_policy", 1);
        engine::Settings::set_int("License_Agreement", 1);
        engine::Settings::set_int("Language_Set", 1);
        register_application_scenes(harness.engine());
        path = (harness.root_folder() / "large.qvtd").string();
        std::ofstream(path) << program_text(blocks);
    }

    void open_empty_editor() {
        harness.load(MainMenu_Scene);
        harness.frames(2);
        MainMenuLoader::instance->Set_Device(2);
        harness.step_until([] { return engine::Scenes::active_name() == "Editor"; }, 5);
        // The palette settles and measures its sections.
        harness.step(1);
    }

    // The file opened as the command line opens it, then the frames until the program shows: the
    // load rests 0.5 s before it builds, and the layout pass follows the build.
    void open_program() {
        File_Browser_Functions::Instance->Open_File(path);
        harness.step(0.6);
    }
};

void BM_OpenProgramInEditor(benchmark::State& state) {
    EditorRun run(state.range(0));
    std::size_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.open_empty_editor();
        state.ResumeTiming();
        run.open_program();
        state.PauseTiming();
        shown = blocks_on_canvas();
        state.ResumeTiming();
    }
    // The Start block is on the canvas too.
    if (shown < static_cast<std::size_t>(state.range(0)))
        state.SkipWithError(("only " + std::to_string(shown) + " blocks were opened").c_str());
    state.counters["blocks"] = static_cast<double>(shown);
    if (Program::instance) state.counters["sketch_bytes"] = static_cast<double>(Program::instance->sketch_file_text().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenProgramInEditor)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

// A frame of one fixed step of the editor holding the program: with nothing moving (what it
// costs to sit still), and while a block picked up from the middle of the program follows the
// pointer across the canvas.
void BM_IdleFixedStep(benchmark::State& state) {
    EditorRun run(state.range(0));
    run.open_empty_editor();
    run.open_program();
    run.harness.step(1);
    const double step = engine::Time::fixed_delta_time();
    for (auto _ : state) run.harness.frame(step);
    state.counters["blocks"] = static_cast<double>(blocks_on_canvas());
}
BENCHMARK(BM_IdleFixedStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_DragFixedStep(benchmark::State& state) {
    EditorRun run(state.range(0));
    run.open_empty_editor();
    run.open_program();
    run.harness.step(1);
    const std::string middle = "Led-Block#" + std::to_string(state.range(0) / 2 + 2);
    engine::SceneObject* block = engine::SceneObject::find(kCanvas, true)->find_descendant(middle);
    if (!block) {
        state.SkipWithError(("no " + middle).c_str());
        return;
    }
    auto& events = engine::ui::EventSystem::current();
    engine::Vec2 pointer{500, 400};
    events.pointer_moved(pointer);
    run.harness.frames(1);
    auto& handler = *block->get_component<Arduino_DragHandeler>();
    handler.OnBeginDrag({});
    run.harness.frames(2);
    const engine::Vec3 picked_at = block->transform().world_position();
    const double step = engine::Time::fixed_delta_time();
    float move = 3;
    for (auto _ : state) {
        pointer.x += move;
        if (pointer.x > 900 || pointer.x < 400) move = -move;
        events.pointer_moved(pointer);
        run.harness.frame(step);
    }
    if (!handler.isdragging || block->transform().world_position().x == picked_at.x)
        state.SkipWithError("the block did not follow the pointer");
    state.counters["blocks"] = static_cast<double>(blocks_on_canvas());
}
BENCHMARK(BM_DragFixedStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The Sarvento program of loops open in the editor with its code view slid in.
struct CodeViewRun : EditorRun {
    explicit CodeViewRun(long blocks) : EditorRun(blocks) {
        open_empty_editor();
        open_program();
        engine::SceneObject* view = Functions::Instance->Arduino_Code.get();
        Functions::Play_Open_Panel(*view->get_component<engine::ui::PanelAnimator>());
        harness.step(1);
        const engine::ui::Rect shown = engine::ui::rect_of(*view).screen_rect();
        over_code = {shown.x + shown.width / 2, shown.y + shown.height / 2};
    }
    engine::Vec2 over_code;
};

void BM_CodeViewScroll(benchmark::State& state) {
    CodeViewRun run(state.range(0));
    auto& events = engine::ui::EventSystem::current();
    events.pointer_moved(run.over_code);
    const double step = engine::Time::fixed_delta_time();
    // Down through the first hundred lines and back, a notch a frame.
    int notches = 0;
    float direction = -1;
    for (auto _ : state) {
        if (++notches % 30 == 0) direction = -direction;
        events.wheel({0, direction});
        run.harness.frame(step);
    }
    state.counters["blocks"] = static_cast<double>(blocks_on_canvas());
}
BENCHMARK(BM_CodeViewScroll)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CodeViewEdit(benchmark::State& state) {
    CodeViewRun run(state.range(0));
    const std::string middle = "Wait-Block#" + std::to_string(state.range(0) / 2 + 3);
    engine::SceneObject* block = engine::SceneObject::find(kCanvas, true)->find_descendant(middle);
    if (!block) {
        state.SkipWithError(("no " + middle).c_str());
        return;
    }
    auto& wait = *block->get_component<Arduino_Element>();
    const std::string before = Program::instance->sketch_file_text();
    const double step = engine::Time::fixed_delta_time();
    bool longer = false;
    for (auto _ : state) {
        // As the block's time field reports a typed value.
        wait.DelayTime((longer = !longer) ? "0.7" : "0.5");
        EventManager::Raise_OnGenerateProgram();
        run.harness.frame(step);
    }
    if (Program::instance->sketch_file_text() == before && longer) state.SkipWithError("the edit changed no code");
    state.counters["blocks"] = static_cast<double>(blocks_on_canvas());
}
BENCHMARK(BM_CodeViewEdit)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
