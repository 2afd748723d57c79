/*
 * Switches scenes by noting a request and carrying it out later in run_pending, so the calling
 * code's scene is not torn down during the call. load fills one pending slot and load_async queues
 * a record; both end in load_now, which destroys the roots not marked as kept and then runs the
 * builder. The static Scenes functions forward to the registry of Engine::current().
 */
#include "Scenes.h"

#include <algorithm>

#include "Engine.h"
#include "Faults.h"
#include "Log.h"
#include "SceneObject.h"

namespace engine {

void SceneLoad::on_completed(std::function<void()> fn) {
    // Once the load is done a step runs at once in the caller; before that it waits for
    // complete().
    if (done_) fn();
    else completed_.push_back(std::move(fn));
}

void SceneLoad::complete() {
    done_ = true;
    // done_ is already true here, so a step that calls on_completed runs its function directly and
    // the list being walked never grows.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& fn : callbacks) run_guarded(fn, [] { return std::string("A scene load's completion step"); });
}

void SceneRegistry::register_scene(int build_index, std::string name, Builder builder) {
    // Registering an index again replaces its scene, so find has at most one match.
    std::erase_if(scenes_, [&](const Scene& s) { return s.index == build_index; });
    scenes_.push_back({build_index, std::move(name), std::move(builder)});
}

const SceneRegistry::Scene* SceneRegistry::find(int index) const {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.index == index; });
    return it == scenes_.end() ? nullptr : &*it;
}

int SceneRegistry::index_of(const std::string& name) const {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == name; });
    return it == scenes_.end() ? -1 : it->index;
}

std::string SceneRegistry::active_name() const {
    const Scene* s = find(active_index_);
    return s ? s->name : std::string();
}

void SceneRegistry::load(int build_index) {
    if (!find(build_index)) {
        Log::error("There is no scene with build index " + std::to_string(build_index));
        return;
    }
    // There is one slot, so the last of several calls before run_pending wins.
    pending_index_ = build_index;
}

void SceneRegistry::load(const std::string& name) {
    int index = index_of(name);
    if (index < 0) Log::error("There is no scene named " + name);
    else load(index);
}

std::shared_ptr<SceneLoad> SceneRegistry::load_async(int build_index) {
    auto record = std::make_shared<SceneLoad>();
    if (!find(build_index)) {
        Log::error("There is no scene with build index " + std::to_string(build_index));
        return record;
    }
    // A call in frame 10 stores 11, so a run_pending still in frame 10 leaves it queued.
    async_.push_back({build_index, record, engine_.clock().frame_count + 1});
    return record;
}

void SceneRegistry::keep_across_loads(SceneObject& object) {
    // load_now tests the flag on roots only, so a child has to become a root first.
    if (object.parent()) object.set_parent(nullptr, true);
    object.kept_across_loads_ = true;
}

void SceneRegistry::load_now(int build_index) {
    const Scene* scene = find(build_index);
    if (!scene) {
        Log::error("There is no scene with build index " + std::to_string(build_index));
        return;
    }
    for (SceneObject* root : engine_.roots())
        if (!root->kept_across_loads_) engine_.destroy_now(*root);
    // Set before the builder runs, so code in it that asks for the active scene gets the new one.
    active_index_ = build_index;
    Engine::StartupBatch batch(engine_);
    run_guarded(scene->builder, [&] { return "Building the scene " + scene->name; });
}

void SceneRegistry::run_pending() {
    if (pending_index_ >= 0) {
        // Emptied before loading, so a load requested by the builder stays pending for the next
        // run.
        int index = std::exchange(pending_index_, -1);
        load_now(index);
    }
    if (async_.empty()) return;
    const auto frame = engine_.clock().frame_count;
    std::vector<AsyncLoad> due;
    for (auto& a : async_)
        if (a.not_before_frame <= frame) due.push_back(a);
    // Due entries are copied out and erased first, because a builder or completion step may call
    // load_async and grow async_.
    std::erase_if(async_, [&](const AsyncLoad& a) { return a.not_before_frame <= frame; });
    for (auto& a : due) {
        load_now(a.index);
        a.record->complete();
    }
}

void Scenes::load(int build_index) { Engine::current().scenes().load(build_index); }
void Scenes::load(const std::string& name) { Engine::current().scenes().load(name); }
std::shared_ptr<SceneLoad> Scenes::load_async(int build_index) { return Engine::current().scenes().load_async(build_index); }
void Scenes::reload_active() { Engine::current().scenes().reload_active(); }
int Scenes::active_index() { return Engine::current().scenes().active_index(); }
std::string Scenes::active_name() { return Engine::current().scenes().active_name(); }
int Scenes::count() { return Engine::current().scenes().scene_count(); }
void Scenes::keep_across_loads(SceneObject& object) { Engine::current().scenes().keep_across_loads(object); }

}  // namespace engine
