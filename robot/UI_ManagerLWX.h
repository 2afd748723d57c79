#pragma once
// The robot scene's panels and settings: it shows the connection's state (connecting, connected
// over USB or Wi-Fi, no robot found), walks the firmware update's pages, turns the settings
// panel's controls into robot requests (the manual-drive amounts, the step distance, the IR
// thresholds, the colour calibration, the nickname) and shows what the robot reports and
// acknowledges. It never talks to a link: it raises the robot events and sets Dataset's write
// fields, and the link the robot is on sends them.
#include <string>
#include <vector>

#include "robot/Dataset.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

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
    // The installing phase after the flash, in whole seconds: the robot restarts meanwhile.
    static constexpr int INSTALL_SECONDS = 20;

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
    // Which obstacle sensor (0 rear, 1 front left, 2 front right) and its sensitivity (low,
    // medium, high), and the recording of the moves made with the robot's own buttons.
    engine::ui::CanvasGroup* IRSensitivity_CanvasGroup = nullptr;
    engine::ui::Dropdown* IRSensorDropdown = nullptr;
    engine::ui::Dropdown* IRSensitivityDropdown = nullptr;
    engine::ui::CanvasGroup* RecordMode_CanvasGroup = nullptr;
    engine::ui::Toggle* RecordModeToggle = nullptr;
    // Says, over Wi-Fi, that only the name goes to the robot there.
    engine::SceneObject* Wifi_Note = nullptr;

    // Play and stop of the program stored on the robot: the one that applies is shown.
    engine::SceneObject* PlayVynProgramButton = nullptr;
    engine::SceneObject* StopVynProgramButton = nullptr;

    // The Wi-Fi control and its light, swapped for the disconnect control while on Wi-Fi.
    engine::SceneObject* WIFI_Btn = nullptr;
    engine::SceneObject* WIFI_redDot_On = nullptr;
    engine::SceneObject* WIFI_greenDot_On = nullptr;
    // The USB light sits beside the send control while connected and takes its place when not.
    engine::SceneObject* USB_Indicator = nullptr;
    engine::Vec2 USB_Indicator_Connected{}, USB_Indicator_Disconnected{};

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
    // The sensor the sensitivity control is for, with the sensitivity the robot was last given.
    void ShowIRSensitivity(int sensor);
    void ChangeNickname();
    // The name the nickname field holds, as the links send it.
    std::string NicknameTyped() const;

    // Bound to the firmware-update offer and its failure page.
    void LWX_FWBegin();
    void OnFWUpdateError_UI();

    // Play and stop as write-data commands, not as presses of the robot's buttons.
    void Play_Program_On_Device();
    void Stop_Program_On_Device();

    // The developer's trials of the robot's outputs and thresholds, each one write.
    void Debug_ForceFWExists();
    void Debug_OnSetThresholds(int value);
    void Debug_OnSetThresholdsOnLineIR(int value);
    void Debug_OnSetBuzzer(int frequency);
    void Debug_OnSetBuzzer(const std::string& note);
    void Debug_SetFrontLightsRed(int option);

    // What the panels show once the robot answered on the link Dataset names.
    void OnConnected_UI();
    void OnSetThresholds();
    void OnManualStepsAndDegreesReceived();
    // The program the robot reported, in place of the canvas's.
    void ConstructManualProgram();

private:
    void OnSerialPortConnect_UI();
    void OnSerialPortCantConnect_UI();
    void OnDisconnected_UI();
    void OnFWUpdateExists_UI();
    void OnFWUpdateBegin_UI();
    void OnFWUpdateRunning_UI();
    void OnFWUpdateFinished_UI();
    void OnFWUpdatePercentageChanged_UI(int percent);
    engine::Routine WaitToFakeInstall();
    void OnVYNProgramIsPlaying(bool playing);
    void OnWriteAcknowledged();
    void OnWriteFailed();
    void show_calibration(int mark, bool usable);
    // The manual turn and move as the amounts give them (stored ones, or a robot's report), without
    // a write.
    void show_manual_amounts(bool stored);
    bool connected() const;
    static void write();
    // Kept in the stored settings at once.
    static void store(const char* key, int value);
    engine::Routine _constructManualProgram(std::vector<manual_program::StepBlock> blocks);

    // The link whose connected state the panels show.
    Connection_Status shown_link_ = Connection_Status::NOT_CONNECTED;
    EventSubscriptions subscriptions_;
};
