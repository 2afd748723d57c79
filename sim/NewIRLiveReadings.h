#pragma once
// The sensitivity control of an IR sensor on an ESP32 controller's port, beside its slot: three
// levels (low, medium, high sent as 20, 60, 100). A change goes into the controller's records and
// is written to it at once; the sensitivity the controller reports in its live data moves the
// control to match, and a level the control does not have is answered with the control's own.
#include <cstdint>

#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

class NewIRLiveReadings final : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> SensitivitySlider;
    engine::Ref<engine::ui::Image> SensitivityIcon;
    engine::Ref<engine::ui::Text> SensitivityText;
    std::uint8_t sensitivityValue = 60;
    // The port of the controller's records this control sets.
    int portID = 0;

    // Builds the control (hidden) in a port slot, where the slot's reading shows.
    static NewIRLiveReadings& build(engine::SceneObject& slot);

    void on_enable() override;
    void on_disable() override;

    void UpdateSensitivity();
    void SetSliderValue();

private:
    EventSubscriptions subscriptions_;
};
