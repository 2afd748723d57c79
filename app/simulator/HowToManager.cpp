/*
 * Picks the mouse or touch legend at startup and hides both; each ShowLegend call then flips the
 * picked one together with its icon's tint.
 */
#include "app/simulator/HowToManager.h"

#include "engine/core/Application.h"
#include "engine/ui/Graphic.h"

HowToManager* HowToManager::Instance = nullptr;

namespace {
constexpr engine::ui::Color shown_tint{1, 0.9215686f, 0.0156863f, 1};
}

void HowToManager::on_startup() {
    if (!Instance) Instance = this;
    legendView = engine::Application::is_mobile() ? Legend_View_Touch : Legend_View_Mouse;
    showLegend = false;
    // Both are hidden so that the scene agrees with showLegend, whatever state the views started
    // in.
    for (auto* view : {Legend_View_Mouse.get(), Legend_View_Touch.get()})
        if (view) view->set_active(false);
}

void HowToManager::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void HowToManager::ShowLegend() {
    showLegend = !showLegend;
    if (Legend_Icon) Legend_Icon->set_color(showLegend ? shown_tint : engine::ui::Color::white());
    if (legendView) legendView->set_active(showLegend);
}
