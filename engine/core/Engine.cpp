#include "Engine.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "Component.h"
#include "Faults.h"
#include "Log.h"
#include "SceneObject.h"
#include "Settings.h"

namespace engine {
namespace {
Engine* current_engine = nullptr;

// Visits the items of list as they are now, over a copy on stack, since the visits may change the
// list. One stack per kind serves every level of a walk (read by index: deeper visits grow it)
// instead of a new list per object.
template <class T, class List, class Visit>
void for_each_of_copy(std::vector<T*>& stack, const List& list, Visit visit) {
    const std::size_t first = stack.size();
    for (auto& item : list) stack.push_back(item.get());
    const std::size_t end = stack.size();
    for (std::size_t i = first; i < end; ++i) visit(*stack[i]);
    stack.resize(first);
}

using Hook = void (Component::*)();

struct RepeatingHookCall {
    Hook hook;
    const char* name;
};
constexpr std::array<RepeatingHookCall, repeating_hook_count> repeating_hook_calls{{
    {&Component::on_frame, "on_frame"},
    {&Component::on_late_frame, "on_late_frame"},
    {&Component::on_fixed_step, "on_fixed_step"},
}};

// One component's hook; its failure is logged and the caller goes on as if it had returned.
void call_hook(Component& c, Hook hook, const char* name) {
    run_guarded([&] { (c.*hook)(); }, [&] { return std::string(name) + " of " + describe(c); });
}
}  // namespace

std::mutex Engine::posted_mutex_;
std::vector<std::function<void()>> Engine::posted_;

Engine::Engine() : scenes_(*this) {
    assert(!current_engine && "only one Engine at a time");
    current_engine = this;
}

Engine::~Engine() {
    destroy_all_objects();
    routines_.stop_everything();
    delayed_calls_.clear();
    graveyard_components_.clear();
    graveyard_objects_.clear();
    current_engine = nullptr;
}

Engine& Engine::current() {
    assert(current_engine && "no Engine is running");
    return *current_engine;
}

Engine* Engine::current_or_null() { return current_engine; }

// ---- objects ---------------------------------------------------------------------------------

SceneObject& Engine::adopt_root(std::unique_ptr<SceneObject> object) {
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
    return *roots_.back();
}

std::unique_ptr<SceneObject> Engine::release_root(SceneObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

std::vector<SceneObject*> Engine::roots() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->destroyed_) out.push_back(r.get());
    return out;
}

// ---- lifecycle -------------------------------------------------------------------------------

void Engine::component_added(Component& c) {
    if (!c.object_->active_in_hierarchy()) return;
    if (batch_depth_ > 0) batch_queue_.push_back(&c);
    else refresh(c);
}

// Brings a component's delivered hooks in line with its object's activity and its enabled flag.
void Engine::refresh(Component& c) {
    if (c.destroyed_) return;
    const bool active = c.object_->active_in_hierarchy();
    if (active && !c.started_up_) {
        c.started_up_ = true;
        call_hook(c, &Component::on_startup, "on_startup");
        if (c.destroyed_) return;
    }
    const bool should_run = active && c.enabled_ && c.started_up_ && !c.object_->destroyed_;
    if (should_run && !c.enable_delivered_) deliver_enable(c);
    else if (!should_run && c.enable_delivered_) deliver_disable(c);
}

void Engine::deliver_enable(Component& c) {
    c.enable_delivered_ = true;
    join_hook_lists(c);
    if (!c.first_frame_done_) pending_starts_.emplace_back(&c);
    call_hook(c, &Component::on_enable, "on_enable");
}

void Engine::deliver_disable(Component& c) {
    c.enable_delivered_ = false;
    leave_hook_lists(c);
    call_hook(c, &Component::on_disable, "on_disable");
}

void Engine::refresh_subtree(SceneObject& object) {
    if (object.destroyed_) return;
    const bool active = object.active_in_hierarchy();
    // Components first, then children, each over a copy since hooks may change the lists. The
    // copies share one stack per kind (read by index: hooks below may grow it).
    const std::size_t first = refresh_components_.size();
    for (auto& c : object.components_) refresh_components_.push_back(c.get());
    const std::size_t end = refresh_components_.size();
    for (std::size_t i = first; i < end; ++i) {
        Component* c = refresh_components_[i];
        if (active && batch_depth_ > 0 && !c->started_up_) batch_queue_.push_back(c);
        else refresh(*c);
    }
    if (!active)
        for (std::size_t i = first; i < end; ++i) routines_.stop_all(*refresh_components_[i]);
    refresh_components_.resize(first);
    for_each_of_copy(refresh_children_, object.children_, [&](SceneObject& child) { refresh_subtree(child); });
}

void Engine::end_batch() {
    if (--batch_depth_ > 0) return;
    // Every start-up of the batch first, then the enables, as one scene loading at once. The
    // queue keeps its room for the next batch, which a hook below may already begin.
    std::vector<Ref<Component>> refs(batch_queue_.begin(), batch_queue_.end());
    batch_queue_.clear();
    for (auto& r : refs)
        if (Component* c = r.get(); c && !c->started_up_ && c->object_->active_in_hierarchy()) {
            c->started_up_ = true;
            call_hook(*c, &Component::on_startup, "on_startup");
        }
    for (auto& r : refs)
        if (Component* c = r.get()) refresh(*c);
}

void Engine::run_first_frame_starts() {
    while (!pending_starts_.empty()) {
        auto starts = std::move(pending_starts_);
        pending_starts_.clear();
        for (auto& r : starts) {
            Component* c = r.get();
            if (!c || c->first_frame_done_ || !c->enable_delivered_) continue;
            c->first_frame_done_ = true;
            call_hook(*c, &Component::on_first_frame, "on_first_frame");
        }
    }
}

// A component joins only the lists of the hooks its type is not known to leave empty.
void Engine::join_hook_lists(Component& c) {
    if (!c.hooks_known_) {
        if (const std::uint32_t type = c.type_number(); type < unused_hooks_by_type_.size())
            c.unused_hooks_ |= unused_hooks_by_type_[type];
        c.hooks_known_ = true;
    }
    for (std::size_t h = 0; h < repeating_hook_count; ++h) join_hook_list(c, h);
}

void Engine::join_hook_list(Component& c, std::size_t h) {
    const std::uint8_t bit = hook_bit(static_cast<RepeatingHook>(h));
    if ((c.unused_hooks_ & bit) || (c.paused_hooks_ & bit) || c.hook_slots_[h] != no_hook_slot) return;
    c.hook_slots_[h] = static_cast<std::uint32_t>(hook_lists_[h].members.size());
    hook_lists_[h].members.push_back(&c);
}

void Engine::leave_hook_list(Component& c, std::size_t h) {
    std::uint32_t& slot = c.hook_slots_[h];
    if (slot == no_hook_slot) return;
    hook_lists_[h].members[slot] = nullptr;
    ++hook_lists_[h].holes;
    slot = no_hook_slot;
}

void Engine::leave_hook_lists(Component& c) {
    for (std::size_t h = 0; h < repeating_hook_count; ++h) leave_hook_list(c, h);
}

void Engine::compact_hook_lists() {
    for (std::size_t h = 0; h < repeating_hook_count; ++h) {
        HookList& list = hook_lists_[h];
        if (list.holes <= list.members.size() / 2) continue;
        std::erase(list.members, nullptr);
        for (std::size_t i = 0; i < list.members.size(); ++i) list.members[i]->hook_slots_[h] = static_cast<std::uint32_t>(i);
        list.holes = 0;
    }
}

std::size_t Engine::hook_callee_count(RepeatingHook hook) const {
    const HookList& list = hook_lists_[static_cast<std::size_t>(hook)];
    return list.members.size() - list.holes;
}

void Engine::run_hook(RepeatingHook hook) {
    const auto h = static_cast<std::size_t>(hook);
    const RepeatingHookCall& call = repeating_hook_calls[h];
    auto& members = hook_lists_[h].members;
    const std::size_t n = members.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = members[i];
        if (!c || !c->first_frame_done_ || !c->enable_delivered_) continue;
        call_hook(*c, call.hook, call.name);
        // The default body ran: neither this component nor any other of its type needs the call.
        if (c->unused_hooks_ & hook_bit(hook)) {
            const std::uint32_t type = c->type_number();
            if (type >= unused_hooks_by_type_.size()) unused_hooks_by_type_.resize(type + 1, 0);
            unused_hooks_by_type_[type] |= hook_bit(hook);
            leave_hook_list(*c, h);
        }
    }
}

void Engine::run_systems(SystemPhase phase) {
    const std::size_t n = systems_.size();
    for (std::size_t i = 0; i < n && i < systems_.size(); ++i)
        if (systems_[i].phase == phase) {
            auto fn = systems_[i].fn;
            run_guarded(fn, [] { return std::string("A frame system"); });
        }
}

int Engine::add_system(SystemPhase phase, std::function<void()> fn) {
    systems_.push_back({next_id_, phase, std::move(fn)});
    return next_id_++;
}

void Engine::remove_system(int id) {
    std::erase_if(systems_, [&](const System& s) { return s.id == id; });
}

// ---- the frame -------------------------------------------------------------------------------

void Engine::run_fixed_steps() {
    fixed_accumulator_ += clock_.delta;
    // Guard against rounding leaving a step owed by a hair.
    constexpr double epsilon = 1e-9;
    while (clock_.fixed_delta > 0 && fixed_accumulator_ + epsilon >= clock_.fixed_delta) {
        fixed_accumulator_ -= clock_.fixed_delta;
        clock_.fixed_time += clock_.fixed_delta;
        clock_.in_fixed_step = true;
        run_first_frame_starts();
        run_hook(RepeatingHook::FixedStep);
        run_systems(SystemPhase::AfterFixedStep);
        routines_.resume_fixed_step_waits();
        clock_.in_fixed_step = false;
    }
}

void Engine::run_frame(double delta) {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(posted_mutex_);
        posted.swap(posted_);
    }
    for (auto& fn : posted) run_guarded(fn, [] { return std::string("Work handed to the main thread"); });

    delta = std::clamp(delta, 0.0, clock_.maximum_delta);
    clock_.unscaled_delta = delta;
    clock_.unscaled_time += delta;
    clock_.delta = delta * clock_.time_scale;
    clock_.time += clock_.delta;
    ++clock_.frame_count;

    run_first_frame_starts();
    run_fixed_steps();
    run_systems(SystemPhase::BeforeFrame);
    run_first_frame_starts();
    run_hook(RepeatingHook::Frame);
    delayed_calls_.run_due(clock_.time);
    routines_.resume_frame_waits();
    run_hook(RepeatingHook::LateFrame);
    run_systems(SystemPhase::AfterLateFrame);
    routines_.resume_end_of_frame_waits();
    run_deferred_destroys();
    scenes_.run_pending();

    compact_hook_lists();
    graveyard_components_.clear();
    graveyard_objects_.clear();
}

// ---- destruction -----------------------------------------------------------------------------

void Engine::schedule_destroy(SceneObject& object, double delay) {
    pending_destroys_.push_back({Ref<SceneObject>(&object), {}, clock_.time + delay});
}

void Engine::run_deferred_destroys() {
    auto due_now = [&](const PendingDestroy& p) { return p.due <= clock_.time; };
    std::vector<PendingDestroy> due;
    for (auto& p : pending_destroys_)
        if (due_now(p)) due.push_back(p);
    std::erase_if(pending_destroys_, due_now);
    for (auto& p : due) {
        if (SceneObject* o = p.object.get()) destroy_now(*o);
        if (Component* c = p.component.get()) destroy_now(*c);
    }
}

void Engine::destroy_now(Component& c) {
    if (c.destroyed_) return;
    if (c.enable_delivered_) deliver_disable(c);
    c.destroyed_ = true;
    if (c.started_up_) call_hook(c, &Component::on_destroy, "on_destroy");
    routines_.stop_all(c);
    delayed_calls_.cancel_all(c);
    c.life_.end();
    SceneObject& owner = *c.object_;
    if (owner.destroyed_) return;  // goes with its object
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        graveyard_components_.push_back(std::move(*it));
        list.erase(it);
        SceneObject::hierarchy_changed();
    }
}

void Engine::destroy_now(SceneObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    // Over copies, since hooks may change the lists.
    for_each_of_copy(destroy_components_, object.components_, [&](Component& c) { destroy_now(c); });
    for_each_of_copy(destroy_children_, object.children_, [&](SceneObject& child) { destroy_now(child); });
    object.life_.end();
    // Detach now so lookups no longer see it; the memory goes at the end of the frame.
    std::unique_ptr<SceneObject> owned;
    if (SceneObject* parent = object.parent_) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& s) { return s.get() == &object; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else {
        owned = release_root(object);
    }
    if (owned) graveyard_objects_.push_back(std::move(owned));
    // Gone from the hierarchy now, though its memory stays until the end of the frame.
    SceneObject::hierarchy_changed();
}

// The memory of a destroyed object waits for the end of the frame because the frame's lists may
// still name its components; an object none of whose components started is on no such list, nor
// are the objects below it, which the destruction detached one by one.
void Engine::discard(SceneObject& object) {
    const auto ever_started = [](auto&& self, const SceneObject& o) -> bool {
        for (const auto& c : o.components_)
            if (c->started_up_) return true;
        for (const auto& child : o.children_)
            if (self(self, *child)) return true;
        return false;
    };
    const bool started = ever_started(ever_started, object);
    const std::size_t before = graveyard_objects_.size();
    destroy_now(object);
    if (!started) graveyard_objects_.resize(before);
}

void Engine::destroy_all_objects() {
    for (SceneObject* root : roots()) destroy_now(*root);
    pending_destroys_.clear();
}

// ---- quitting and cross-thread work ----------------------------------------------------------

int Engine::add_quit_filter(std::function<bool()> allow) {
    quit_filters_.push_back({next_id_, std::move(allow)});
    return next_id_++;
}

void Engine::remove_quit_filter(int id) {
    std::erase_if(quit_filters_, [&](const QuitFilter& f) { return f.id == id; });
}

bool Engine::request_quit(QuitSource source) {
    if (quitting_) return true;
    auto filters = source == QuitSource::User ? quit_filters_ : std::vector<QuitFilter>{};
    for (auto& f : filters)
        if (!f.allow()) return false;
    quitting_ = true;
    std::vector<Ref<Component>> all;
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        for (auto& c : o.components_) all.emplace_back(c.get());
        for (auto& child : o.children_) collect(*child);
    };
    for (SceneObject* root : roots()) collect(*root);
    for (auto& r : all)
        if (Component* c = r.get(); c && c->started_up_) call_hook(*c, &Component::on_quit, "on_quit");
    Settings::save();
    return true;
}

void Engine::post_to_main(std::function<void()> fn) {
    std::lock_guard lock(posted_mutex_);
    posted_.push_back(std::move(fn));
}

}  // namespace engine
