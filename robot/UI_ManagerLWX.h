#pragma once
// The robot scene's panels and settings: it turns the settings panel's controls into robot
// requests (the manual-drive amounts, the step distance, the IR thresholds, the colour
// calibration, the nickname) and shows what the robot reports and acknowledges. It never talks to
// a link: it raises the robot events and sets Dataset's write fields, and the link the robot is
// on sends them.
#include <string>
#include <vector>

#include "app/shared/EventSubscription.h"
#include "engine/core/Component.h"

namespace manual_program {
struct StepBlock;
}
namespace engine {
class SceneObject;
namespace ui {
class Button;
class CanvasGroup;
class Dropdown;
class InputField;
class Toggle;
}  // namespace ui
}  // namespace engine

class UI_ManagerLWX final : public engine::Component {
public:
    static UI_ManagerLWX* instance;
    static constexpr int PLAY_CAPABLE_FIRMWARE = 9;
    static constexpr int DEFAULT_THRESHOLD = 50;
    static constexpr int MIN_STEP_DISTANCE = 10;

    // The settings panel (set by the scene that builds it).
    engine::ui::CanvasGroup* ChangeDefaultStepDistancePanel = nullptr;
    engine::ui::CanvasGroup* ChangeDefaultDegreesPanel = nullptr;
    engine::ui::CanvasGroup* Calibrate_Quillan_Colors_CanvasGroup = nullptr;
    engine::ui::CanvasGroup* Nickname_CanvasGroup = nullptr;
    engine::ui::InputField* Nickname_InputField = nullptr;
    engine::ui::Toggle* ManualDegreesToggle = nullptr;
    engine::ui::Dropdown* ManualStepsDropdown = nullptr;
    engine::ui::InputField* Step_Distance_Inputfield = nullptr;
    // Children: 0 the idle label, 1 the busy mark, 2 the success mark, 3 the failure mark.
    engine::ui::Button* Calibrate_Quillan_Color_Sensors = nullptr;

    // Play and stop of the program stored on the robot: the one that applies is shown.
    engine::SceneObject* PlayVynProgramButton = nullptr;
    engine::SceneObject* StopVynProgramButton = nullptr;

    UI_ManagerLWX();
    ~UI_ManagerLWX() override;
    void on_startup() override;
    void on_enable() override;
    void on_disable() override;

    // Bound to the settings panel's controls.
    void OnSettingsPanelOpen_UI();
    void SetManualDegrees(bool on);
    void SetManualSteps(int option);
    void Set_Step_Distance();
    void Calibrate_Color_Sensors();
    void ChangeNickname();
    // The name the nickname field holds, as the links send it.
    std::string NicknameTyped() const;

    void OnSetThresholds();
    void OnManualStepsAndDegreesReceived();
    // The program the robot reported, in place of the canvas's.
    void ConstructManualProgram();

private:
    void OnConnected_UI();
    void OnDisconnected_UI();
    void OnVYNProgramIsPlaying(bool playing);
    void OnWriteAcknowledged();
    void OnWriteFailed();
    void show_calibration(int mark, bool usable);
    bool connected() const;
    static void write();
    engine::Routine _constructManualProgram(std::vector<manual_program::StepBlock> blocks);

    EventSubscriptions subscriptions_;
};
