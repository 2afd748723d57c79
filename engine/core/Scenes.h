#pragma once
// Scenes registered by build index, each made by a builder function that creates its root objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

// A scene load in progress; done once the scene is built and its start-ups have run.
class SceneLoad {
public:
    bool is_done() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    void on_completed(std::function<void()> fn);

private:
    friend class SceneRegistry;
    void complete();
    bool done_ = false;
    std::vector<std::function<void()>> completed_;
};

class SceneRegistry {
public:
    using Builder = std::function<void()>;

    explicit SceneRegistry(Engine& engine) : engine_(engine) {}

    void register_scene(int build_index, std::string name, Builder builder);
    int scene_count() const { return static_cast<int>(scenes_.size()); }
    int index_of(const std::string& name) const;

    // Loads at the end of this frame.
    void load(int build_index);
    void load(const std::string& name);
    void load_relative(int offset) { load(active_index_ + offset); }
    void reload_active() { load(active_index_); }
    // Built at the end of the next frame; the returned record reports completion.
    std::shared_ptr<SceneLoad> load_async(int build_index);
    // Loads right away (program start, tests).
    void load_now(int build_index);

    int active_index() const { return active_index_; }
    std::string active_name() const;

    // Keeps a root object and its subtree alive across scene loads.
    void keep_across_loads(SceneObject& object);

    // Called by the frame loop after deferred destroys.
    void run_pending();

private:
    struct Scene {
        int index;
        std::string name;
        Builder builder;
    };
    const Scene* find(int index) const;

    Engine& engine_;
    std::vector<Scene> scenes_;
    int active_index_ = -1;
    int pending_index_ = -1;
    struct AsyncLoad {
        int index;
        std::shared_ptr<SceneLoad> record;
        std::uint64_t not_before_frame;
    };
    std::vector<AsyncLoad> async_;
};

// The static face of scene loading that components use.
class Scenes {
public:
    static void load(int build_index);
    static void load(const std::string& name);
    static std::shared_ptr<SceneLoad> load_async(int build_index);
    static void reload_active();
    static int active_index();
    static std::string active_name();
    static int count();
    static void keep_across_loads(SceneObject& object);
};

}  // namespace engine
