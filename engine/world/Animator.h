#pragma once
// A part's animation controller: named states with their lengths, played from a point, and
// float parameters; a parameter can turn an object about an axis (value × degrees), which is how
// a servo arm or a needle follows its value.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::world {

class Animator : public Component {
public:
    void add_state(std::string name, double length_seconds);
    // Plays the state from its start; unknown names are ignored.
    void play(const std::string& state);
    const std::string& current_state() const { return current_; }
    // Length of the state now playing, 0 when none.
    double current_state_length() const;
    // How many times a state was started (the pulse shown again).
    int plays() const { return plays_; }

    void set_float(const std::string& name, float value);
    float get_float(const std::string& name) const;
    void bind_rotation(const std::string& parameter, SceneObject& target, Vec3 axis, float degrees_per_unit);

private:
    struct State {
        std::string name;
        double length;
    };
    struct Parameter {
        std::string name;
        float value = 0;
    };
    struct Binding {
        std::string parameter;
        Ref<SceneObject> target;
        Vec3 axis;
        float degrees_per_unit;
        Quat rest;
    };
    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::vector<Binding> bindings_;
    std::string current_;
    int plays_ = 0;
};

}  // namespace engine::world
