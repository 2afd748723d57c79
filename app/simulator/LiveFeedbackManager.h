#pragma once
// The player page's feedback: an overlay listing every part of the active robot with its icon,
// port and live state under the heading "Modules" and, under "Variables", the running script's
// variables with their values; and the switch that makes the sensors show their rays and pulses
// in the scene.
//
// The overlay's children are its rows, addressed by index: each row's child 0 carries its icon,
// whose child 0 groups the label (0), the value (1) and, where the row has one, a colour swatch
// (2). Rows 1 to 7 belong to ports A, B, C, 1, 2, 3, 4, rows from 8 on to the parts without a
// port (8 + their place in the parts list), and the variable rows follow Variables_Separator, up
// to row 31.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "sim/world/ComponentType.h"

class RobotComponent;
class RobotManager;
class SimulationCompiler;

namespace engine::ui {
class Graphic;
struct Sprite;
}

class LiveFeedbackManager : public engine::Component {
public:
    static LiveFeedbackManager* Instance;
    static constexpr int last_row = 31;

    engine::Ref<engine::SceneObject> TextFeedback_View, Modules_Separator, Variables_Separator;
    // The two buttons' glyphs: yellow while their feedback is on.
    engine::Ref<engine::ui::Graphic> TextFeedback_Icon, VisualFeedback_Icon;
    std::shared_ptr<const engine::ui::Sprite> Motor_Icon, Led_Icon, Servo180_Icon, Buzzer_Icon, RGBLight_Icon, Touch_Icon,
        IR_Icon, Ultrasonic_Icon, Compass_Icon, Colour_Icon, Front_Lights_Icon, Rear_Lights_Icon;
    // The sensors' indicators start shown, as the robot manager has them.
    bool isTextFeedback = false, isVisualFeedback = true;
    int varStartIndex = 12;
    // Per part of the active robot, the row it was given when the overlay opened.
    std::vector<int> sortedPartsIndeces;
    RobotManager* robotManager = nullptr;
    SimulationCompiler* simulationCompiler = nullptr;

    void ShowTextFeedback();
    void ShowVisualFeedback();
    // Writes the parts' values, and the variables' while a program plays.
    void CheckTextFeedback();

    // The row of a part: by its port, or after the ports by its place among the parts.
    static int row_of(const RobotComponent& part, std::size_t position);
    // What a part's row says of it; empty for a part of no kind.
    static std::string value_of(const RobotComponent& part);

    void on_startup() override;
    void on_destroy() override;
    void on_frame() override;

private:
    void open();
    void close();
    void fill_variables();
    void show_icons();
    std::shared_ptr<const engine::ui::Sprite> icon_of(ComponentType type) const;
};
