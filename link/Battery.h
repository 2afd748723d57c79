#pragma once
// The battery icon of the toolbar: full, half, low or empty from the level the controller reports,
// a warning that repeats every 10 s while the level is low or empty, and a dimmed empty icon while
// no device is connected. The icon object carries the image and an animator with the states
// "BatteryIdleHigh", "BatteryWarning" and "Disconnected".
#include <functional>
#include <memory>

#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class PanelAnimator;
struct Sprite;
}  // namespace engine::ui

enum class BatteryState : int { DISCONNECTED = 0, EMPTY = 1, LOW = 2, HALF = 3, FULL = 4 };

class Battery : public engine::Component {
public:
    static Battery* instance;

    // Millivolt bands shared with the reply dispatcher.
    static BatteryState Band_Of(int millivolts);
    // The Quillan robot's rechargeable-battery status from its internal readings (4 full, 3 half,
    // 2 low, anything else empty); the robot link sits above this one, so the shell installs it.
    static inline std::function<int()> quillan_battery_status;
    static constexpr double WARNING_PERIOD = 10.0;

    BatteryState state = BatteryState::DISCONNECTED;
    bool isConnected = false;
    std::shared_ptr<const engine::ui::Sprite> Battery_Empty_Img, Battery_Low_Img, Battery_Half_Img, Battery_Full_Img;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::PanelAnimator> animator;

    void on_startup() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    void AnalyzeBatteryPercentage();
    void SetBattery(BatteryState level);
    void SetBattery_Full() { SetBattery(BatteryState::FULL); }
    void SetBattery_Half() { SetBattery(BatteryState::HALF); }
    void SetBattery_Low() { SetBattery(BatteryState::LOW); }
    void SetBattery_Empty() { SetBattery(BatteryState::EMPTY); }
    void SetConnected();
    void SetDisconnected();

    // Warning cycles running now (each change into LOW or EMPTY starts one).
    int warning_cycles() const { return warning_cycles_; }

private:
    engine::Routine warning_cycle();
    void play(const char* state_name);

    EventSubscriptions subscriptions_;
    int warning_cycles_ = 0;
    // Bumped by SetDisconnected so that running cycles end at once.
    int cycle_generation_ = 0;
};
