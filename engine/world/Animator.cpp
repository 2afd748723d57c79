/*
 * Keeps named states and float parameters, and turns bound objects when a parameter changes.
 * Playing a state only records its name and counts the start; no time advances here.
 */
#include "Animator.h"

#include <algorithm>

namespace engine::world {

void Animator::add_state(std::string name, double length_seconds) { states_.push_back({std::move(name), length_seconds}); }

void Animator::play(const std::string& state) {
    if (std::none_of(states_.begin(), states_.end(), [&](const State& s) { return s.name == state; })) return;
    current_ = state;
    ++plays_;
}

double Animator::current_state_length() const {
    for (const State& s : states_)
        if (s.name == current_) return s.length;
    return 0;
}

void Animator::set_float(const std::string& name, float value) {
    auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) { return p.name == name; });
    if (it == parameters_.end()) it = parameters_.insert(parameters_.end(), Parameter{name});
    // A new parameter starts at 0, so setting it to 0 first turns nothing.
    if (it->value == value) return;
    it->value = value;
    // The turn is taken from the rest rotation, not the present one, so it never accumulates: 0.5
    // at 90 degrees per unit is 45 degrees.
    for (Binding& b : bindings_)
        if (b.parameter == name && b.target)
            b.target->transform().set_local_rotation(b.rest * Quat::axis_angle(b.axis, value * b.degrees_per_unit));
}

float Animator::get_float(const std::string& name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return p.value;
    return 0;
}

void Animator::bind_rotation(const std::string& parameter, SceneObject& target, Vec3 axis, float degrees_per_unit) {
    // The rotation at this moment becomes the rest.
    bindings_.push_back({parameter, &target, axis, degrees_per_unit, target.transform().local_rotation()});
}

}  // namespace engine::world
