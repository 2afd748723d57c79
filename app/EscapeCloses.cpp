#include "app/EscapeCloses.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

std::vector<EscapeCloses*> EscapeCloses::open_;

void EscapeCloses::on_enable() {
    std::erase(open_, this);
    open_.push_back(this);
}

void EscapeCloses::on_disable() { std::erase(open_, this); }

void EscapeCloses::on_frame() {
    if (open_.empty() || open_.back() != this) return;
    const auto* events = engine::ui::EventSystem::current_or_null();
    if (!events || !events->input().key_went_down(engine::ui::Key::Escape)) return;
    for (const auto& closer : closers)
        if (engine::ui::Button* button = closer.get(); button && button->is_active_and_enabled() && button->interactable()) {
            button->on_click.invoke();
            return;
        }
}
