#pragma once
// The simulator's configuration page: the robot alone under a spotlight on a dark floor, its parts
// labelled with their ports; a click on a part selects it, and the message console below lists
// ports that two parts share.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Map;
class MessagingPageUI;
class RobotComponent;

namespace engine::ui {
class Dropdown;
class Text;
}

class ConfigPageUI : public engine::Component {
public:
    static ConfigPageUI* Instance;

    engine::Ref<Map> Configuration_Map;
    engine::Ref<engine::ui::Text> partName;
    // The selected part's port, chosen from the ports its kind may use; hidden until a part is chosen.
    engine::Ref<engine::SceneObject> configEditor;
    engine::Ref<engine::ui::Dropdown> assignedPort;
    engine::Ref<RobotComponent> currentlySelectedPart;
    engine::Ref<MessagingPageUI> console;

    void Start_Configuration();
    void Exit_Configuration();
    void OnClick_SelectPart(RobotComponent& part);
    void OnClick_EditPort();
    // With no port shared, the parts take their new ports and the player page opens.
    void OnClick_AcceptChanges();
    void OnClick_DeclineChanges();
    // True when no two parts share a port; otherwise the console lists the shared ports.
    bool CheckConfigValidity();

    void on_startup() override;
    void on_destroy() override;
    void on_enable() override { Start_Configuration(); }
    void on_disable() override { Exit_Configuration(); }
};
