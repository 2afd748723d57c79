#pragma once
// Marks a part of a simulated robot with its kind and the controller port it sits on.
#include <string>

#include "ComponentType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class RobotComponent : public engine::Component {
public:
    ComponentType Type = ComponentType::NONE;
    // One hexadecimal digit: "A", "B", "C", "1" to "4"; empty for parts on no port.
    std::string Port;
    // A port chosen on the configuration page and not yet accepted.
    std::string PreferredPort;
    // The user forced this sensor on; its own detection pauses.
    bool isManuallyTriggered = false;
    // The floating label that shows the port; may be absent.
    engine::Ref<engine::SceneObject> portTextMesh;

    // The slot of the port table: the label read as a hexadecimal digit, or -1 when it is not one.
    int port_slot() const;

    // Shows the port label; an IR part also shows its threshold label and its ray.
    void DisplayInfo(bool resetState);
    void HideInfo();
    void ClearPreferredSettings();
};
