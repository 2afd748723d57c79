#pragma once
// The robot scene's live readings: after every live-data reply the hub has read, the robot's
// proximity, line and colour sensors, its distance sensor and the modules on its connectors A
// and B are shown on the 2D panel, with a developer text of every raw value; while the robot's
// 3D view is open the same values go onto the 3D model in mirror mode (sensor rays, colour
// patches, lights). It also tells whether the robot's program runs, and answers a colour-sensor
// block that waits for the robot's colour. Everything is redrawn from Dataset on each reply.
#include <string>

#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "sim/world/Robot.h"

namespace engine {
class SceneObject;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class LWX_LiveReadings final : public engine::Component {
public:
    // The panel (set by the scene that builds it). A detected-state field has its not-detected
    // marker as its second-last child and its detected marker as its last.
    engine::ui::CanvasGroup* myCanvasGroup = nullptr;
    engine::ui::Text *Prox_Rear_Value = nullptr, *Prox_FrontLeft_Value = nullptr, *Prox_FrontRight_Value = nullptr,
                     *Prox_BottomLeft_Value = nullptr, *Prox_BottomRight_Value = nullptr;
    engine::ui::Text *Prox_BottomLeft_Analog_Value = nullptr, *Prox_BottomRight_Analog_Value = nullptr;
    engine::ui::Image *Prox_BottomLeft_Analog_Image_Value = nullptr, *Prox_BottomRight_Analog_Image_Value = nullptr;
    // Red, green and blue texts as children 0, 3 and 6, the colour image as the last child.
    engine::SceneObject *Color_BottomLeft_Value = nullptr, *Color_BottomRight_Value = nullptr;
    engine::ui::Text* Ultrasonic_Value = nullptr;
    engine::ui::Text* DebugStringInputfield = nullptr;
    engine::SceneObject* RJPortsTitle = nullptr;
    // One element per module type (child index = type - 1), each with a "ValueText" text and a
    // "TrueValueImage" mark, an LED's "OnOffSwitch" toggle, the colour module's "colorIcon".
    engine::SceneObject *PortAParent = nullptr, *PortBParent = nullptr;
    // The 3D robot view and the robot model it shows in mirror mode; the model takes the readings
    // only while the view is open and keeps its last values while it is closed.
    engine::Ref<engine::SceneObject> Simulator_3D;
    engine::Ref<Robot> Model;

    void on_startup() override;
    void on_disable() override;

    void SetUIValues();
    void SetColorFromSensor();
    void HideReadings();
    void EnableReadings();
    // The developer text of the current record.
    static std::string DebugText(const std::string& hub_description);

private:
    void show_view(bool shown);
    void SetModules();
    void SetModelValues(Robot& model);
    EventSubscriptions subscriptions_;
};
