/*
 * Shows account error messages by setting a text and running a fade routine on the canvas group.
 * While enabled it is subscribed to the error event, whose handler calls ShowMessage. A fade still
 * running is stopped first, so that two routines never change the opacity together; fading_ holds
 * the current handle, or 0.
 */
#include "files/backend/ErrorMessageHandling.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "files/backend/EventManager.h"

void ErrorMessageHandling::on_enable() {
    subscriptions_.add(TolvarBackend::EventManager::OnErrorMessageRequest.add([this](const std::string& message) { ShowMessage(message); }));
}

void ErrorMessageHandling::on_disable() { subscriptions_.clear(); }

void ErrorMessageHandling::ShowMessage(const std::string& message) {
    if (textBox) {
        textBox->set_rich_text(false);
        textBox->set_text(message);
    }
    if (fading_) stop_routine(fading_);
    fading_ = start_routine(fade());
}

void ErrorMessageHandling::step_opacity(float by) {
    // A fade restarted at 0.6 reaches 1 after four steps, and the clamp holds it there for the
    // other six.
    if (myCanvasGroup) myCanvasGroup->set_alpha(std::clamp(myCanvasGroup->alpha() + by, 0.0f, 1.0f));
}

engine::Routine ErrorMessageHandling::fade() {
    for (int step = 0; step < 10; ++step) {
        step_opacity(0.1f);
        co_await engine::wait_seconds(0.05);
    }
    co_await engine::wait_seconds(3.0);
    for (int step = 0; step < 10; ++step) {
        step_opacity(-0.1f);
        co_await engine::wait_seconds(0.05);
    }
    // Ten float steps of 0.1 may leave a small remainder, so the end is set to exactly 0.
    if (myCanvasGroup) myCanvasGroup->set_alpha(0);
    fading_ = 0;
}
