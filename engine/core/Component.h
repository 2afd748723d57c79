#pragma once
// A behaviour attached to a scene object. The runtime calls its hooks:
//   on_startup      once, when its object is first active in a loaded scene or after instantiation
//                   (all start-ups of a scene or instantiated subtree run before any first-frame start)
//   on_enable / on_disable   whenever it becomes active-and-enabled or stops being so
//   on_first_frame  once, before its first frame hook
//   on_frame, on_late_frame, on_fixed_step   while active and enabled, and only for a component
//                   that overrides them: the default body tells the runtime it is not needed
//   on_destroy      once, after on_disable, when it or its object is destroyed
//   on_quit         when the program ends
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Ref.h"
#include "Routine.h"

namespace engine {

class SceneObject;
class Transform;
class CloneMap;

// The hooks called again and again; the runtime keeps one list per hook of the components that use it.
enum class RepeatingHook : std::uint8_t { Frame, LateFrame, FixedStep };
inline constexpr std::size_t repeating_hook_count = 3;
inline constexpr std::uint32_t no_hook_slot = static_cast<std::uint32_t>(-1);
constexpr std::uint8_t hook_bit(RepeatingHook hook) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook)); }

class Component {
public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool is_active_and_enabled() const { return enable_delivered_; }
    bool is_destroyed() const { return destroyed_; }

    template <class T>
    T* get_component() const;

    // Routines (C++20 coroutines) owned by this component. They stop when the object is
    // deactivated or destroyed, not when the component is only disabled.
    RoutineHandle start_routine(Routine routine);
    void stop_routine(RoutineHandle handle);
    void stop_all_routines();

    // Named delayed calls, on scaled time.
    void invoke(const std::string& name, double delay, std::function<void()> fn);
    void invoke_repeating(const std::string& name, double delay, double period, std::function<void()> fn);
    void cancel_invoke(const std::string& name);
    void cancel_invoke();
    bool is_invoking(const std::string& name) const;
    bool is_invoking() const;

    // A copy for an instantiated object. Components that can be part of a copied template derive
    // from Copyable<Self>; the others refuse to be copied.
    virtual std::unique_ptr<Component> clone_component() const;
    // After a deep copy: point references into the original subtree at the copies.
    virtual void remap_references(const CloneMap& map) {}

    const LifeToken& life_token() const { return life_; }

    // A small number for this component's dynamic type, the same for every component of that type.
    std::uint32_t type_number() const {
        const std::type_info& type = typeid(*this);
        if (&type != type_) {
            type_ = &type;
            type_number_ = number_of_type(type);
        }
        return type_number_;
    }

    // A component that overrides a repeating hook but has nothing to do there for a while leaves
    // it until resumed, so an idle component costs nothing per frame or step.
    void pause_hook(RepeatingHook hook);
    void resume_hook(RepeatingHook hook);

    virtual void on_startup() {}
    virtual void on_enable() {}
    virtual void on_first_frame() {}
    virtual void on_frame() { hook_not_overridden(RepeatingHook::Frame); }
    virtual void on_late_frame() { hook_not_overridden(RepeatingHook::LateFrame); }
    virtual void on_fixed_step() { hook_not_overridden(RepeatingHook::FixedStep); }
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_quit() {}

private:
    friend class SceneObject;
    friend class Engine;
    void hook_not_overridden(RepeatingHook hook) { unused_hooks_ |= hook_bit(hook); }
    static std::uint32_t number_of_type(const std::type_info& type);
    // Where a component is made its type is known: its number is looked up once per type, not once
    // per component.
    template <class T>
    void know_type() {
        static const std::uint32_t number = number_of_type(typeid(T));
        type_ = &typeid(T);
        type_number_ = number;
    }

    SceneObject* object_ = nullptr;
    LifeToken life_;
    bool enabled_ = true;
    bool started_up_ = false;
    bool enable_delivered_ = false;
    bool first_frame_done_ = false;
    bool destroyed_ = false;
    // Whether unused_hooks_ has been filled from what is known of this component's type.
    bool hooks_known_ = false;
    std::uint8_t unused_hooks_ = 0;
    std::uint8_t paused_hooks_ = 0;
    // Place in each repeating hook's list of the runtime, or no_hook_slot. Numbers of 32 bits (and
    // the type's number beside them) keep every component of a large program 16 bytes smaller.
    std::array<std::uint32_t, repeating_hook_count> hook_slots_{no_hook_slot, no_hook_slot, no_hook_slot};
    mutable std::uint32_t type_number_ = 0;
    // The type type_number_ was found for; checked on every call, so a copy may carry both over.
    mutable const std::type_info* type_ = nullptr;
};

namespace detail {
// Per target type T, indexed by type number: 0 not asked yet, 1 not a T, 2 a T. A type's bases
// never change, so the answer of one dynamic_cast holds for every component of that type. Never
// destroyed, so that objects held by statics may still be looked up while the program ends.
template <class T>
std::vector<std::uint8_t>& is_a_by_type() {
    static auto* const answers = new std::vector<std::uint8_t>;
    return *answers;
}
}  // namespace detail

// c as a T, or nullptr: the result of dynamic_cast<T*>(c), which runs once per type of component.
template <class T>
T* component_cast(Component* c) {
    if (!c) return nullptr;
    const std::uint32_t number = c->type_number();
    auto& answers = detail::is_a_by_type<T>();
    if (number >= answers.size()) answers.resize(number + 1, 0);
    std::uint8_t& answer = answers[number];
    if (answer == 0) answer = dynamic_cast<T*>(c) ? 2 : 1;
    if (answer == 1) return nullptr;
    if constexpr (std::is_base_of_v<Component, std::remove_cv_t<T>>) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
}

template <class Self, class Base = Component>
class Copyable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone_component() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace engine

#include "SceneObject.h"

namespace engine {
template <class T>
T* Component::get_component() const {
    return object_->get_component<T>();
}
}  // namespace engine
