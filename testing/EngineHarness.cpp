/*
 * Gives a test its own engine, temporary folders, captured log and clock that moves only by
 * explicit frames. Construction sets the environment variables and the log sink before it reloads
 * the settings and creates the engine. Destruction takes the engine down first and then restores
 * the process-wide state, so that the next test in the process starts from the same ground.
 */
#include "EngineHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "engine/core/Settings.h"
#include "engine/ui/Screen.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {
const char* level_name(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug: return "debug";
        case engine::LogLevel::Info: return "info";
        case engine::LogLevel::Warning: return "warning";
        case engine::LogLevel::Error: return "error";
    }
    // Reached only by a value outside the four levels above.
    return "?";
}
}  // namespace

EngineHarness::EngineHarness(double frame_delta)
    : frame_delta_(frame_delta), logs_(std::make_shared<std::vector<std::string>>()) {
    // mkdtemp writes the unique name over the six X characters, so it needs a buffer it can
    // modify.
    std::string pattern = (fs::temp_directory_path() / "zuzadozo-test-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    data_ = root_ / "data";
    fs::create_directories(data_);
    setenv("ZUZADOZO_DATA_DIR", data_.c_str(), 1);
    setenv("ZUZADOZO_DOCUMENTS_DIR", (root_ / "documents").c_str(), 1);
    setenv("ZUZADOZO_TEMP_DIR", (root_ / "tmp").c_str(), 1);
    // The desktop speaks none of the program's languages unless a test says so: texts are English
    // until a language is chosen, whatever the machine running the tests speaks.
    if (const char* language = std::getenv("LANG")) desktop_language_ = language;
    setenv("LANG", "C.UTF-8", 1);
    fs::create_directories(root_ / "documents");
    // The sink captures its own shared pointer instead of the harness, so the list lives as long
    // as the sink does.
    auto logs = logs_;
    previous_sink_ = engine::Log::set_sink([logs](engine::LogLevel level, std::string_view text) {
        logs->push_back(std::string(level_name(level)) + ": " + std::string(text));
    });
    // Comes after the folder variables are set, so that the reload can see this test's folders.
    engine::Settings::reload();
    engine_ = std::make_unique<engine::Engine>();
}

EngineHarness::~EngineHarness() {
    // A test that sized the screen must not leave that size to the tests after it in this process.
    engine::ui::Screen::set_size(engine::ui::Screen::default_width, engine::ui::Screen::default_height);
    // Goes while the sink and the folders still exist, so messages logged during shutdown are
    // captured too.
    engine_.reset();
    engine::Log::set_sink(std::move(previous_sink_));
    unsetenv("ZUZADOZO_DATA_DIR");
    unsetenv("ZUZADOZO_DOCUMENTS_DIR");
    unsetenv("ZUZADOZO_TEMP_DIR");
    // An empty optional means LANG was not set before the harness, so it is removed again.
    if (desktop_language_) setenv("LANG", desktop_language_->c_str(), 1);
    else unsetenv("LANG");
    engine::Settings::reload();
    std::error_code ec;
    // The overload with an error code reports a failed removal without throwing out of the
    // destructor.
    fs::remove_all(root_, ec);
}

void EngineHarness::register_scene(int build_index, const std::string& name, engine::SceneRegistry::Builder builder) {
    engine_->scenes().register_scene(build_index, name, std::move(builder));
}

void EngineHarness::load(int build_index) { engine_->scenes().load_now(build_index); }

// Rounds to the nearest number of frames: at 1/60 s, 0.5 gives 30 frames and 0.02 gives one.
void EngineHarness::step(double seconds) {
    // Count frames instead of summing deltas so rounding never adds or drops a frame.
    long n = static_cast<long>(seconds / frame_delta_ + 0.5);
    // Even step(0) runs one frame, whereas frames(0) runs none.
    if (n < 1) n = 1;
    for (long i = 0; i < n; ++i) engine_->run_frame(frame_delta_);
}

void EngineHarness::frames(int count) {
    for (int i = 0; i < count; ++i) engine_->run_frame(frame_delta_);
}

void EngineHarness::frame(double delta) { engine_->run_frame(delta); }

engine::SceneObject* EngineHarness::find(const std::string& path, bool include_inactive) const {
    return engine::SceneObject::find(path, include_inactive);
}

engine::SceneObject& EngineHarness::require(const std::string& path) const {
    engine::SceneObject* o = find(path);
    if (!o) {
        ADD_FAILURE() << "no object at " << path << "\n" << tree();
        throw std::runtime_error("missing object " + path);
    }
    return *o;
}

std::string EngineHarness::tree() const {
    std::string out;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const engine::SceneObject&, int)> walk = [&](const engine::SceneObject& o, int depth) {
        out += std::string(depth * 2, ' ') + o.name() + (o.active_self() ? "" : " (inactive)") + "\n";
        for (auto* c : o.children()) walk(*c, depth + 1);
    };
    for (auto* r : engine_->roots()) walk(*r, 0);
    return out;
}

// Lines carry their level, so a fragment such as "error: " matches by severity.
bool EngineHarness::logged(const std::string& fragment) const {
    for (auto& line : *logs_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

// Checks before the first frame and once more after the last, so a limit of 0 still tests the
// condition once. The frame length here is fixed and ignores frame_delta_.
bool EngineHarness::step_until(const std::function<bool()>& condition, double limit) {
    const double frame_length = 1.0 / 60.0;
    for (double t = 0; t < limit; t += frame_length) {
        if (condition()) return true;
        frame(frame_length);
    }
    return condition();
}

}  // namespace testing_support
