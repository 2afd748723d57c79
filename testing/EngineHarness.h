#pragma once
#include <functional>
// Runs the runtime in a test: its own data folders, a virtual clock, scene builders, lookups by
// path and a readable dump of the object tree. Nothing sleeps; time moves only when a test steps it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

class EngineHarness {
public:
    // frame_delta: the length of one stepped frame.
    explicit EngineHarness(double frame_delta = 1.0 / 60.0);
    ~EngineHarness();

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& data_folder() const { return data_; }
    const std::filesystem::path& root_folder() const { return root_; }

    void register_scene(int build_index, const std::string& name, engine::SceneRegistry::Builder builder);
    void load(int build_index);

    // Steps the virtual clock in frames of 1/60 s until the condition holds, at most limit seconds.
    bool step_until(const std::function<bool()>& condition, double limit);
    // Runs frames of frame_delta until at least seconds have passed.
    void step(double seconds);
    void frames(int count);
    void frame(double delta);

    engine::SceneObject* find(const std::string& path, bool include_inactive = true) const;
    // Like find, but fails the test when the object is missing.
    engine::SceneObject& require(const std::string& path) const;
    // One line per object, indented by depth: "name" or "name (inactive)".
    std::string tree() const;

    // Log lines written since the harness started, as "level: text".
    const std::vector<std::string>& logs() const { return *logs_; }
    bool logged(const std::string& fragment) const;

private:
    std::filesystem::path root_, data_;
    std::optional<std::string> desktop_language_;  // LANG before the harness, given back after it
    double frame_delta_;
    std::shared_ptr<std::vector<std::string>> logs_;
    engine::Log::Sink previous_sink_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
