#pragma once
// The runtime: owns the scene objects, the clock, routines, delayed calls and scenes, and runs
// frames. One Engine exists at a time; the program makes one in main, each test its own.
//
// A frame runs, in order: queued main-thread work, first-frame starts, the fixed steps that are
// due (each followed by the after-fixed-step systems such as overlap reports, then fixed-step
// routines), before-frame systems (input), frame hooks, delayed calls, routines, late hooks,
// after-late systems (layout, drawing), end-of-frame routines, then deferred destroys and scene loads.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Component.h"
#include "DelayedCalls.h"
#include "RoutineScheduler.h"
#include "Scenes.h"
#include "Time.h"

namespace engine {

class SceneObject;
class Component;

enum class SystemPhase { AfterFixedStep, BeforeFrame, AfterLateFrame };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* current_or_null();

    // Advances the clock by delta seconds (before time scale) and runs one frame.
    void run_frame(double delta);

    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayed_calls() { return delayed_calls_; }
    SceneRegistry& scenes() { return scenes_; }

    // Runtime services (UI, physics, drawing) hook into the frame here without the core knowing them.
    int add_system(SystemPhase phase, std::function<void()> fn);
    void remove_system(int id);

    // Start-ups of objects made inside a batch wait until the batch ends (scene builds, copies).
    class StartupBatch {
    public:
        explicit StartupBatch(Engine& engine) : engine_(engine) { ++engine_.batch_depth_; }
        ~StartupBatch() { engine_.end_batch(); }
        StartupBatch(const StartupBatch&) = delete;
        StartupBatch& operator=(const StartupBatch&) = delete;

    private:
        Engine& engine_;
    };

    // Quitting: filters may refuse; then every component's on_quit runs and the settings are saved.
    // A request of the system (the session ends) asks no filter: the user is not there to answer.
    int add_quit_filter(std::function<bool()> allow);
    void remove_quit_filter(int id);
    enum class QuitSource { User, System };
    bool request_quit(QuitSource source = QuitSource::User);
    bool quitting() const { return quitting_; }

    // Thread-safe: fn runs on the main thread at the start of the next frame.
    static void post_to_main(std::function<void()> fn);

    std::vector<SceneObject*> roots() const;

    // How many components the runtime calls at that hook: the ones that override it.
    std::size_t hook_callee_count(RepeatingHook hook) const;

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneRegistry;

    SceneObject& adopt_root(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> release_root(SceneObject& object);

    // Lifecycle.
    void component_added(Component& c);
    void refresh(Component& c);
    void refresh_subtree(SceneObject& object);
    void deliver_enable(Component& c);
    void deliver_disable(Component& c);
    void end_batch();
    void run_first_frame_starts();
    // A repeating hook of every component in its list that has had its first frame.
    void run_hook(RepeatingHook hook);
    void join_hook_lists(Component& c);
    void join_hook_list(Component& c, std::size_t hook);
    void leave_hook_list(Component& c, std::size_t hook);
    void leave_hook_lists(Component& c);
    void compact_hook_lists();
    void run_systems(SystemPhase phase);
    void run_fixed_steps();
    void destroy_now(SceneObject& object);
    void destroy_now(Component& c);
    void discard(SceneObject& object);
    void schedule_destroy(SceneObject& object, double delay);
    void run_deferred_destroys();
    void destroy_all_objects();

    Clock clock_;
    RoutineScheduler routines_;
    DelayedCalls delayed_calls_;
    SceneRegistry scenes_;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    // Per repeating hook: the active and enabled components that override it, in the order they
    // became active and enabled; a component that leaves leaves a hole, compacted after a frame.
    struct HookList {
        std::vector<Component*> members;
        std::size_t holes = 0;
    };
    std::array<HookList, repeating_hook_count> hook_lists_;
    // The repeating hooks each component type was seen not to override, by type number.
    std::vector<std::uint8_t> unused_hooks_by_type_;
    // What refresh_subtree walks, one stretch per object on the way down.
    std::vector<Component*> refresh_components_;
    std::vector<SceneObject*> refresh_children_;
    // What destroy_now walks, the same way.
    std::vector<Component*> destroy_components_;
    std::vector<SceneObject*> destroy_children_;
    std::vector<Component*> batch_queue_;
    int batch_depth_ = 0;
    std::vector<Ref<Component>> pending_starts_;
    struct PendingDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
        double due;
    };
    std::vector<PendingDestroy> pending_destroys_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_objects_;
    std::vector<std::unique_ptr<Component>> graveyard_components_;

    struct System {
        int id;
        SystemPhase phase;
        std::function<void()> fn;
    };
    std::vector<System> systems_;
    struct QuitFilter {
        int id;
        std::function<bool()> allow;
    };
    std::vector<QuitFilter> quit_filters_;
    int next_id_ = 1;
    bool quitting_ = false;
    double fixed_accumulator_ = 0;

    static std::mutex posted_mutex_;
    static std::vector<std::function<void()>> posted_;
};

}  // namespace engine
