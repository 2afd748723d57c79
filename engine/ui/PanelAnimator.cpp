/*
 * Runs two independent animations on a panel: a slide that follows the "Open" parameter, and one
 * named state at a time. Setting a parameter only stores it; on_frame() then moves openness_
 * toward its target and advances the playing state. The current state is held by name and looked
 * up when needed, so changes to the list of states leave no stale pointer behind.
 */
#include "PanelAnimator.h"

#include <algorithm>

#include "RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine::ui {
namespace {
const std::string open_parameter = "Open";
}

void PanelAnimator::set_bool(const std::string& name, bool value) { bools_[name] = value; }

// A name that was never set reads as false and is not added.
bool PanelAnimator::get_bool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void PanelAnimator::set_float(const std::string& name, float value) { floats_[name] = value; }

float PanelAnimator::get_float(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

// Jumps straight to the end that "Open" names now, so setting up a slide does not itself animate.
void PanelAnimator::set_slide(Vec2 closed_position, Vec2 open_position, double seconds) {
    has_slide_ = true;
    closed_position_ = closed_position;
    open_position_ = open_position;
    slide_seconds_ = seconds;
    openness_ = get_bool(open_parameter) ? 1.0f : 0.0f;
    apply_slide();
}

// Openness changes evenly with time and the curve is applied here. Opening at 0.5 gives 1 - 0.25 =
// 0.75 of the way. Closing uses the square, so a fall from 1 to 0.75 already brings the panel to
// 0.5625: quick first, then gentle.
void PanelAnimator::apply_slide() {
    auto* rt = object().transform_as<RectTransform>();
    if (!rt) return;
    // Ease out: quick start, gentle stop.
    float t = 1 - (1 - openness_) * (1 - openness_);
    if (!get_bool(open_parameter)) t = openness_ * openness_;
    rt->set_anchored_position(closed_position_ + (open_position_ - closed_position_) * t);
}

// Names stay unique: an existing state of the same name is replaced.
void PanelAnimator::add_state(const std::string& name, double length, StateAction action) {
    std::erase_if(states_, [&](const State& s) { return s.name == name; });
    states_.push_back({name, length, std::move(action)});
}

// The pointer goes into states_, so it holds only until a state is added.
const PanelAnimator::State* PanelAnimator::find_state(const std::string& name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool PanelAnimator::has_state(const std::string& name) const { return find_state(name) != nullptr; }

// Applies the starting progress at once instead of waiting for the next frame. Starting a 2 second
// state at 0.5 sets its time to 1 second; a state with no length goes straight to progress 1.
void PanelAnimator::play(const std::string& name, double normalized_time) {
    const State* state = find_state(name);
    if (!state) {
        Log::warning("Panel animator on '" + object().name() + "' has no state '" + name + "'");
        return;
    }
    current_ = name;
    state_time_ = std::clamp(normalized_time, 0.0, 1.0) * state->length;
    playing_ = true;
    if (state->action) state->action(object(), state->length > 0 ? static_cast<float>(state_time_ / state->length) : 1.0f);
}

double PanelAnimator::current_state_length() const {
    const State* state = find_state(current_);
    return state ? state->length : 0;
}

void PanelAnimator::on_frame() {
    const double dt = unscaled_ ? Time::unscaled_delta_time() : Time::delta_time();
    if (has_slide_) {
        const float target = get_bool(open_parameter) ? 1.0f : 0.0f;
        if (openness_ != target) {
            // A frame of 0.05 s in a 0.25 s slide moves openness by 0.2. A slide with no duration
            // finishes in one frame.
            const float step = slide_seconds_ > 0 ? static_cast<float>(dt / slide_seconds_) : 1.0f;
            // Stopping exactly on the target lets the comparison above end the slide.
            openness_ = target > openness_ ? std::min(target, openness_ + step) : std::max(target, openness_ - step);
            apply_slide();
        }
    }
    if (playing_) {
        const State* state = find_state(current_);
        // Playback stops if no state has the current name.
        if (!state) {
            playing_ = false;
            return;
        }
        state_time_ += dt;
        const bool done = state_time_ >= state->length;
        const float progress = done || state->length <= 0 ? 1.0f : static_cast<float>(state_time_ / state->length);
        // Cleared before the last action call, so an action that plays another state at progress 1
        // is not cancelled.
        if (done) playing_ = false;
        if (state->action) state->action(object(), progress);
    }
}

}  // namespace engine::ui
