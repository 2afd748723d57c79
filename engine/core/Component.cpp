/*
 * Carries out a component's requests by passing them to the current Engine, which keeps the
 * routines, the delayed calls and the lists of repeating hooks. The component itself holds only
 * flags, and the calls that change them tell the engine so its lists stay in step. Routines and
 * delayed calls are registered under the component, so they can be stopped or cancelled together.
 */
#include "Component.h"

#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "Engine.h"
#include "Log.h"
#include "SceneObject.h"

namespace engine {

Component::Component() = default;

// A copy starts a life of its own: only the enabled flag carries over, and what is known of the
// hooks its type leaves empty (a copy has the same type).
Component::Component(const Component& other)
    : enabled_(other.enabled_),
      hooks_known_(other.hooks_known_),
      unused_hooks_(other.unused_hooks_),
      type_(other.type_),
      type_number_(other.type_number_) {}

Component::~Component() = default;

// Never destroyed, as the answers that use the numbers.
std::uint32_t Component::number_of_type(const std::type_info& type) {
    // A new type gets the map's size before insertion, so numbers run 0, 1, 2 without gaps and can
    // index a vector; a known type keeps its number.
    static auto* const numbers = new std::unordered_map<std::type_index, std::uint32_t>;
    return numbers->try_emplace(type, static_cast<std::uint32_t>(numbers->size())).first->second;
}

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an object there is nothing to refresh yet; the flag alone is kept.
    if (object_) Engine::current().refresh(*this);
}

RoutineHandle Component::start_routine(Routine routine) {
    if (!object_ || !object_->active_in_hierarchy() || destroyed_) {
        Log::warning("A routine could not start because " + (object_ ? object_->name() : std::string("its object")) +
                     " is not active");
        // 0 stands for no routine started.
        return 0;
    }
    return Engine::current().routines().start(*this, std::move(routine));
}

void Component::stop_routine(RoutineHandle handle) { Engine::current().routines().stop(handle); }

void Component::stop_all_routines() { Engine::current().routines().stop_all(*this); }

void Component::invoke(const std::string& name, double delay, std::function<void()> fn) {
    // The period of -1 marks a call that does not repeat.
    Engine::current().delayed_calls().add(*this, name, delay, -1, std::move(fn));
}

void Component::invoke_repeating(const std::string& name, double delay, double period, std::function<void()> fn) {
    Engine::current().delayed_calls().add(*this, name, delay, period, std::move(fn));
}

void Component::cancel_invoke(const std::string& name) { Engine::current().delayed_calls().cancel(*this, name); }

void Component::cancel_invoke() { Engine::current().delayed_calls().cancel_all(*this); }

bool Component::is_invoking(const std::string& name) const {
    return Engine::current().delayed_calls().is_pending(*this, name);
}

bool Component::is_invoking() const { return Engine::current().delayed_calls().is_pending(*this); }

void Component::pause_hook(RepeatingHook hook) {
    paused_hooks_ |= hook_bit(hook);
    // The bit is recorded even when no engine exists; only leaving the list needs one.
    if (Engine* engine = Engine::current_or_null()) engine->leave_hook_list(*this, static_cast<std::size_t>(hook));
}

void Component::resume_hook(RepeatingHook hook) {
    if (!(paused_hooks_ & hook_bit(hook))) return;
    paused_hooks_ &= static_cast<std::uint8_t>(~hook_bit(hook));
    // Joins only while active and enabled; otherwise clearing the bit is all that happens here.
    if (Engine* engine = Engine::current_or_null(); engine && enable_delivered_)
        engine->join_hook_list(*this, static_cast<std::size_t>(hook));
}

std::unique_ptr<Component> Component::clone_component() const {
    throw std::logic_error(std::string("component ") + typeid(*this).name() +
                           " cannot be copied; derive it from engine::Copyable");
}

}  // namespace engine
