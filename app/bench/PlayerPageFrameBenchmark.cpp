// One frame of the simulator's player page in the window the program opens, as a child has it: the
// Sarvento editor holding a program of so many blocks on its canvas (hidden behind the simulator
// window), the Sarvento robot playing on the maze map. Only the 3D view's picture, the run time and
// the compass change from frame to frame, so a frame should cost the same whatever the program's
// size. Needs a display (a virtual one in CI) and is skipped without one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "EngineHarness.h"
#include "app/SceneFlow.h"
#include "app/simulator/HomePageUI.h"
#include "app/simulator/PlayerPageUI.h"
#include "app/simulator/WindowShelf.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/render/Display.h"
#include "engine/render/UiDrawer.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/MainMenuLoader.h"
#include "sim/world/SimulationManager.h"

namespace {

// About n blocks on the Sarvento board: repeat blocks each holding an LED and a wait, one after
// the other below Start.
std::string program_of(long blocks) {
    std::string text = "Start-Block;1\n";
    std::string previous = "Start-Block";
    int id = 1;
    for (long made = 0; made + 1 < blocks; made += 3) {
        const std::string repeat = "REPEAT-Block#" + std::to_string(id++);
        const std::string led = "Led-Block#" + std::to_string(id++);
        const std::string wait = "Wait-Block#" + std::to_string(id++);
        text += repeat + ";" + previous + ";TYPE_10;100;0\n";
        text += led + ";" + repeat + ";TYPE_11;C;ON FOR DURATION;0;0.5;0\n";
        text += wait + ";" + led + ";TYPE_10;0.5\n";
        previous = repeat;
    }
    return text + "END\n!--!\n";
}

struct PlayerPage {
    testing_support::EngineHarness harness;
    std::unique_ptr<engine::render::Display> display;
    std::string failure;

    explicit PlayerPage(long blocks) {
        if (!std::getenv("DISPLAY") || !(display = engine::render::Display::open(harness.engine()))) {
            failure = "no window opened on a display";
            return;
        }
        engine::Settings::set_int("privacy_policy", 1);
        engine::Settings::set_int("License_Agreement", 1);
        engine::Settings::set_int("Language_Set", 1);
        for (const char* page : {"HOME", "PLAYER", "CONFIG"}) engine::Settings::set_string(std::string(page) + "TutorialOnce", "False");
        register_application_scenes(harness.engine());
        const std::string path = (harness.root_folder() / "large.qvtd").string();
        std::ofstream(path) << program_of(blocks);
        harness.load(MainMenu_Scene);
        harness.frames(2);
        MainMenuLoader::instance->Set_Device(2);
        harness.step_until([] { return engine::Scenes::active_name() == "Editor"; }, 5);
        harness.step(1);
        File_Browser_Functions::Instance->Open_File(path);
        // The load rests 0.5 s, builds, and closes its waiting panel 0.5 s later.
        harness.step(1.1);
        WindowShelf::Instance->SlideUp_Window();
        harness.frames(2);
        HomePageUI::Instance->Select_Robot("Sarvento");
        HomePageUI::Instance->Select_Map("MazeMap");
        HomePageUI::Instance->OnClick_StartSimulation();
        harness.frames(2);
        PlayerPageUI::Instance->OnClick_PlayPauseBtn();
        if (SimulationManager::Instance->playbackState != PlaybackState::PLAYING) failure = "the program did not play";
        // Texts and pictures are prepared once, then drawn from the caches.
        harness.frames(10);
    }
    std::size_t blocks() const {
        const engine::SceneObject* canvas = engine::SceneObject::find("Drop_Panel/Viewport/Drop_Content", true);
        return canvas ? canvas->get_components_in_children<Arduino_Element>(true).size() : 0;
    }
};

// Made once for each size: the benchmark calls its function several times, and opening 5,000
// blocks takes seconds. One engine at a time, so the page of the last size goes first.
std::unique_ptr<PlayerPage> made_page;
long made_with = -1;

PlayerPage& page_with(long blocks) {
    if (made_with != blocks) {
        made_page.reset();
        made_page = std::make_unique<PlayerPage>(blocks);
        made_with = blocks;
    }
    return *made_page;
}

void BM_PlayerPageFrame(benchmark::State& state) {
    PlayerPage& page = page_with(state.range(0));
    if (!page.failure.empty()) {
        state.SkipWithError(page.failure.c_str());
        return;
    }
    for (auto _ : state) page.harness.frame(1.0 / 60.0);
    state.counters["blocks"] = static_cast<double>(page.blocks());
    if (SimulationManager::Instance->playbackState != PlaybackState::PLAYING) state.SkipWithError("the program stopped playing");
}
BENCHMARK(BM_PlayerPageFrame)->Arg(10)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

// The last page goes while the program's statics still stand.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    made_page.reset();
    benchmark::Shutdown();
    return 0;
}
