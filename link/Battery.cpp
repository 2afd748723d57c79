/*
 * Drives the battery icon from two events: a level report, which AnalyzeBatteryPercentage turns
 * into a BatteryState and hands to SetBattery, and a disconnect, which goes to SetDisconnected.
 * The state field links them: SetBattery acts only when the level differs from it, and the warning
 * coroutine rereads it after each wait to decide whether to go on. Dimming is kept apart, as
 * SetBattery preserves the alpha and SetConnected restores it.
 */
#include "Battery.h"

#include "Helper.h"
#include "Manager.h"
#include "foundation/state/EventManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"

Battery* Battery::instance = nullptr;

namespace {
constexpr engine::ui::Color warning_red{1, 0, 0, 1};
}

// Lower bounds are inclusive and tested from the top: 4000 is FULL, 3999 and 3701 are HALF, 3700
// is LOW, and 3100 or less is EMPTY.
BatteryState Battery::Band_Of(int millivolts) {
    if (millivolts >= 4000) return BatteryState::FULL;
    if (millivolts >= 3701) return BatteryState::HALF;
    if (millivolts >= 3101) return BatteryState::LOW;
    return BatteryState::EMPTY;
}

void Battery::on_startup() { instance = this; }

void Battery::on_enable() {
    subscriptions_.add(EventManager::OnBatteryPercentage_Received.add([this] { AnalyzeBatteryPercentage(); }));
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] { SetDisconnected(); }));
}

void Battery::on_disable() { subscriptions_.clear(); }

void Battery::on_destroy() {
    if (instance == this) instance = nullptr;
}

void Battery::AnalyzeBatteryPercentage() {
    const Manager* hub = Manager::Instance;
    if (hub && hub->_isQuillan && quillan_battery_status) {
        // The robot reports its rechargeable battery as a status, not in millivolts.
        switch (quillan_battery_status()) {
            case 4: SetBattery(BatteryState::FULL); break;
            case 3: SetBattery(BatteryState::HALF); break;
            case 2: SetBattery(BatteryState::LOW); break;
            default: SetBattery(BatteryState::EMPTY); break;
        }
        return;
    }
    SetBattery(Band_Of(Helper::BatteryPercentage));
}

void Battery::SetBattery(BatteryState level) {
    // A repeated level returns here, so it neither restarts the animation nor starts another
    // warning cycle; DISCONNECTED is refused because SetDisconnected handles that change.
    if (level == BatteryState::DISCONNECTED || state == level) return;
    state = level;
    const bool warning = level == BatteryState::LOW || level == BatteryState::EMPTY;
    if (image) {
        switch (level) {
            case BatteryState::FULL: image->set_sprite(Battery_Full_Img); break;
            case BatteryState::HALF: image->set_sprite(Battery_Half_Img); break;
            case BatteryState::LOW: image->set_sprite(Battery_Low_Img); break;
            default: image->set_sprite(Battery_Empty_Img); break;
        }
        // Keeps the dimming of a disconnected icon until SetConnected lifts it.
        const float alpha = image->color().a;
        image->set_color((warning ? warning_red : engine::ui::Color::white()).with_alpha(alpha));
    }
    if (warning) start_routine(warning_cycle());
    else play("BatteryIdleHigh");
}

void Battery::SetConnected() {
    isConnected = true;
    if (image) image->set_color(image->color().with_alpha(1));
}

void Battery::SetDisconnected() {
    if (state == BatteryState::DISCONNECTED) return;
    state = BatteryState::DISCONNECTED;
    // Cycles waiting in warning_cycle see the changed generation when they wake and return without
    // counting down, so the counter is zeroed here for them.
    ++cycle_generation_;
    warning_cycles_ = 0;
    play("Disconnected");
    isConnected = false;
    if (image) {
        image->set_sprite(Battery_Empty_Img);
        image->set_color(engine::ui::Color::white().with_alpha(0.2f));
    }
}

engine::Routine Battery::warning_cycle() {
    const int generation = cycle_generation_;
    ++warning_cycles_;
    for (;;) {
        play("BatteryWarning");
        co_await engine::wait_seconds(WARNING_PERIOD);
        if (generation != cycle_generation_) co_return;
        // Leaving the low levels is noticed only after the current wait, so a cycle can outlast
        // the change by up to WARNING_PERIOD.
        if (state != BatteryState::LOW && state != BatteryState::EMPTY) break;
    }
    --warning_cycles_;
}

void Battery::play(const char* state_name) {
    if (animator && animator->has_state(state_name)) animator->play(state_name);
}
