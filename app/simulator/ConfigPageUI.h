#pragma once
// The simulator's configuration page: the robot alone under a spotlight on a dark floor, its parts
// labelled with their ports and their IR sensors with their ranges; a click on a part selects it for
// a new port or range, and the message console below lists ports that two parts share.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

class Map;
class MessagingPageUI;
class RobotComponent;

namespace engine::ui {
class Dropdown;
class InputField;
class Text;
}  // namespace engine::ui
namespace engine::world {
class Light;
}

class ConfigPageUI : public engine::Component {
public:
    static ConfigPageUI* Instance;

    engine::Ref<Map> Configuration_Map;
    // The lamp over the robot on the configuration map; its cone opens as the page shows.
    engine::Ref<engine::world::Light> spotlight;
    // The world's ambient light, put out while the page shows.
    engine::Ref<engine::world::Light> ambientLight;
    engine::Ref<engine::ui::Text> partName;
    // The selected part's port, chosen from the ports its kind may use; hidden until a part is chosen.
    engine::Ref<engine::SceneObject> configEditor;
    engine::Ref<engine::ui::Dropdown> assignedPort;
    // The range row of the editor, shown for an IR sensor only.
    engine::Ref<engine::SceneObject> IRRangeEdit;
    engine::Ref<engine::ui::InputField> partIRRange;
    engine::Ref<RobotComponent> currentlySelectedPart;
    engine::Ref<MessagingPageUI> console;

    // The spotlight's cone opens from minIntensity to maxIntensity degrees in turnOnDuration seconds.
    float minIntensity = 0;
    float maxIntensity = 65;
    float turnOnDuration = 2;
    double spotlightStartTime = 0;

    void Start_Configuration();
    void Exit_Configuration();
    void OnClick_SelectPart(RobotComponent& part);
    void OnClick_EditPort();
    void OnClick_EditIRRange();
    // With no port shared, the parts take their new ports and ranges and the player page opens.
    void OnClick_AcceptChanges();
    void OnClick_DeclineChanges();
    // True when no two parts share a port; otherwise the console lists the shared ports.
    bool CheckConfigValidity();

    // A typed IR range as the page keeps it: a number held to 0.1..1, or "0.5" for anything else;
    // always written with ".".
    static std::string ClampedIRRange(const std::string& typed);

    void on_startup() override;
    void on_destroy() override;
    void on_enable() override { Start_Configuration(); }
    void on_disable() override { Exit_Configuration(); }

private:
    // The world's lights and sky as the player page had them, put back exactly on leaving.
    struct Lighting {
        float ambient_intensity = 1;
        engine::Color ambient_colour = engine::Color::white();
        float sun_intensity = 1;
        engine::Color sky = engine::Color::white();
    };
    Lighting saved_;
    bool darkened_ = false;

    void darken_world();
    void restore_world();
    engine::Routine open_spotlight();
};
