#pragma once
// The plain-text tip panel of a scene: controls announce the pointer entering and leaving them
// through one shared notification; the panel shows the text one second later, above the pointer,
// until the control reports the pointer leaving. Hidden, it is parked outside the screen.
#include <string>

#include "engine/core/HubEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

// What a control tells the panel: shown, and then the text and the control's rectangle.
struct ToolTipMessage {
    bool shown = false;
    std::string text;
    engine::Ref<engine::SceneObject> rect;  // the control's object, whose rectangle it is
};

class ToolTipManager : public engine::Component {
public:
    static HubEvent<const ToolTipMessage&> OnToolTip;
    static constexpr double delay = 1.0;

    engine::Ref<engine::ui::Text> toolTipTextBox;
    engine::Ref<engine::SceneObject> myRectTransform;  // the object whose rectangle it is
    engine::RoutineHandle positionToolTip{};
    engine::Vec3 defaultPosition{5000, 5000, 0};

    static void RaiseOnToolTip(const ToolTipMessage& message);
    void SetToolTip(const ToolTipMessage& message);

    void on_startup() override;
    void on_first_frame() override;
    void on_enable() override;
    void on_disable() override;

private:
    engine::Routine place_after_delay();
    EventSubscription subscription_;
};
