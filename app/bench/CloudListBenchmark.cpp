// The cloud browser of the real editor scene with 1,000 stored files: the list shown, sorted by
// name and filtered to programs, with the layout pass that follows, all on the main thread. The
// first opening makes the rows; later openings reuse them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"
#include "files/cloud/TOLVARNetworkFileBrowser.h"

namespace {

MediaFilesJSON thousand_files() {
    MediaFilesJSON listing;
    const char* extensions[] = {".qvtd", ".png", ".pdf", ".qvtm", ".txt"};
    for (int i = 0; i < 1000; ++i) {
        MediaFilesDatum datum;
        datum.id = std::to_string(i);
        char name[40];
        std::snprintf(name, sizeof name, "file %04d%s", (i * 7919) % 1000, extensions[i % 5]);
        datum.attributes.file_name = name;
        datum.attributes.relative_url = std::string("/storage/") + name;
        datum.attributes.size = (i * 131) % 5000;
        datum.attributes.updated_seconds = 1'700'000'000 + (i * 37) % 1000;
        listing.data.push_back(std::move(datum));
    }
    return listing;
}

// reuse_rows false: every opening makes its rows anew, as the first one does.
void show_sort_and_filter(benchmark::State& state, bool reuse_rows) {
    testing_support::EngineHarness harness;
    testing_support::EditorGestures editor(harness, testing_support::EditorBoard::Dorv);
    harness.frames(2);
    TOLVARNetworkFileBrowser& browser = *TOLVARNetworkFileBrowser::instance;
    const MediaFilesJSON listing = thousand_files();
    for (auto _ : state) {
        if (!reuse_rows) {
            state.PauseTiming();
            for (engine::SceneObject* row : browser.verticalContent->children()) engine::SceneObject::destroy_immediate(*row);
            state.ResumeTiming();
        }
        browser.mediaResults = listing;
        browser.InitFileManager("ANY", TOLVARNetworkFileBrowser::BrowserType::LOAD, false, {}, "");
        browser.OnSortByValueChanged(2);
        browser.OnDropdownExtensionValueChanged(5);  // "MAZET"
        engine::ui::refresh_layout();
        benchmark::DoNotOptimize(browser.mediaFiles.data());
    }
    state.counters["files"] = static_cast<double>(browser.mediaFiles.size());
}
void FirstOpeningOfThousandFiles(benchmark::State& state) { show_sort_and_filter(state, false); }
void LaterOpeningOfThousandFiles(benchmark::State& state) { show_sort_and_filter(state, true); }
BENCHMARK(FirstOpeningOfThousandFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(LaterOpeningOfThousandFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
