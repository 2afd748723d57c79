#pragma once
// Picks the port-panel slot set of the chosen board and holds the shared sliding panels, among
// them the error-message panel (its child 1 carries the message).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class PanelAnimator;
}
}  // namespace engine

class Panel_Animation : public engine::Component {
public:
    static Panel_Animation* Instance;

    engine::Ref<engine::ui::PanelAnimator> error_message_Panel;
    engine::Ref<engine::ui::PanelAnimator> Update_FW_Panel;
    engine::Ref<engine::ui::PanelAnimator> Compass_Calibration_Panel;
    engine::Ref<engine::ui::PanelAnimator> Firmware_Bluetooth_Updates;
    engine::Ref<engine::ui::PanelAnimator> Screen_Bluetooth_Updates;
    engine::Ref<engine::ui::PanelAnimator> NoInternet_Panel;
    // The slot set of the board in use; its children are the port slots.
    engine::Ref<engine::SceneObject> slots;
    engine::Ref<engine::SceneObject> slots_readings;
    engine::Ref<engine::SceneObject> slots_Sarvento;
    engine::Ref<engine::SceneObject> slots_Dorv;
    engine::Ref<engine::SceneObject> slots_Veka;
    engine::Ref<engine::SceneObject> slots_Quillan;
    engine::Ref<engine::SceneObject> Scroll_Content;

    void on_destroy() override;
    void on_startup() override;

    static void Play_Open_Panel(engine::ui::PanelAnimator& animator);
    static void Play_Close_Panel(engine::ui::PanelAnimator& animator);
    void Set_Error_Message_Text(const std::string& text);
    // Shows the phrase in the current language, or fallback when it has no text.
    void Set_Error_Message_Text(const std::string& fallback, const std::string& phrase);
};
