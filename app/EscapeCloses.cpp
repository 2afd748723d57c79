/*
 * Keeps a shared stack of open panels and lets the top one answer Escape. Each component checks
 * its own state every frame, since a sliding panel can open or close without being enabled or
 * disabled.
 */
#include "app/EscapeCloses.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelAnimator.h"

std::vector<EscapeCloses*> EscapeCloses::open_;
std::uint64_t EscapeCloses::taken_in_frame_ = 0;

bool EscapeCloses::press_first_closer() {
    for (const auto& closer : closers)
        if (engine::ui::Button* button = closer.get(); button && button->is_active_and_enabled() && button->interactable()) {
            button->on_click.invoke();
            return true;
        }
    return false;
}

bool EscapeCloses::is_open() const {
    // A panel without a slide counts as open whenever it is active.
    const auto* slide = get_component<engine::ui::PanelAnimator>();
    return object().active_in_hierarchy() && (!slide || !slide->has_slide() || slide->get_bool("Open"));
}

void EscapeCloses::follow_open_state() {
    const bool listed = std::find(open_.begin(), open_.end(), this) != open_.end();
    if (is_open() && !listed) open_.push_back(this);
    if (!is_open() && listed) std::erase(open_, this);
}

void EscapeCloses::on_enable() {
    // Removed first, so that a panel enabled again joins at the end, as the latest.
    std::erase(open_, this);
    follow_open_state();
}

void EscapeCloses::on_disable() { std::erase(open_, this); }

void EscapeCloses::on_frame() {
    follow_open_state();
    if (open_.empty() || open_.back() != this) return;
    const auto* events = engine::ui::EventSystem::current_or_null();
    if (!events || !events->input().key_went_down(engine::ui::Key::Escape)) return;
    // Closing the top panel may uncover another whose on_frame runs later in the same frame and
    // sees the same key press.
    if (taken_in_frame_ == engine::Time::frame_count()) return;
    // The frame is marked only if a button was pressed.
    if (press_first_closer()) taken_in_frame_ = engine::Time::frame_count();
}

void closes_by_escape(engine::SceneObject& panel, std::vector<engine::ui::Button*> closers) {
    auto& escape = panel.add_component<EscapeCloses>();
    for (engine::ui::Button* closer : closers) escape.closers.emplace_back(closer);
}
