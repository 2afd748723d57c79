#pragma once
// Drives a panel's animation from parameters. Bool and float parameters are stored by name;
// the bool "Open" slides the panel between its closed and open anchored positions. Named states
// are short animations played by name; each applies its progress (0..1) to the object.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class PanelAnimator : public Copyable<PanelAnimator> {
public:
    // progress runs 0..1 over the state's length.
    using StateAction = std::function<void(SceneObject& object, float progress)>;

    void set_bool(const std::string& name, bool value);
    bool get_bool(const std::string& name) const;
    void set_float(const std::string& name, float value);
    float get_float(const std::string& name) const;

    // Sliding by "Open": where the panel rests closed and open, and how long the slide takes.
    void set_slide(Vec2 closed_position, Vec2 open_position, double seconds);
    bool has_slide() const { return has_slide_; }
    // 0 closed .. 1 open.
    float openness() const { return openness_; }

    void add_state(const std::string& name, double length, StateAction action);
    bool has_state(const std::string& name) const;
    // Starts the state from normalized_time (0..1); unknown names are logged and ignored.
    void play(const std::string& name, double normalized_time = 0);
    const std::string& current_state() const { return current_; }
    double current_state_length() const;
    bool is_playing() const { return playing_; }

    // Runs on unscaled time, so pauses of the game clock do not freeze the menus.
    bool use_unscaled_time() const { return unscaled_; }
    void set_use_unscaled_time(bool on) { unscaled_ = on; }

    void on_frame() override;

private:
    struct State {
        std::string name;
        double length = 0;
        StateAction action;
    };
    const State* find_state(const std::string& name) const;
    void apply_slide();

    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    bool has_slide_ = false;
    Vec2 closed_position_, open_position_;
    double slide_seconds_ = 0.25;
    float openness_ = 0;
    std::vector<State> states_;
    std::string current_;
    double state_time_ = 0;
    bool playing_ = false;
    bool unscaled_ = true;
};

}  // namespace engine::ui
