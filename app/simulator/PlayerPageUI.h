#pragma once
// The simulator's player page: the chosen robot on the chosen map, with play, pause and stop,
// the camera's three buttons, the eraser on BrushMap, the run time and the compass, the speed
// of the simulated time, the view's legend and the record button.
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class RobotComponent;

namespace engine::ui {
class Graphic;
class Text;
}

enum class RecordState { IDLE = 0, RECORDING = 1 };

class PlayerPageUI : public engine::Component {
public:
    static PlayerPageUI* Instance;

    engine::Ref<engine::SceneObject> EraserButton, Record_Icon, Play_Icon, Pause_Icon, GlobalCompass;
    // Recording is not offered: the state stays IDLE.
    RecordState recordState = RecordState::IDLE;
    // The speed buttons with the factor each one passes; the chosen one is highlighted.
    std::vector<std::pair<float, engine::Ref<engine::ui::Graphic>>> TimeScaleButtons;
    engine::Color TimeScale_Chosen, TimeScale_Other;
    // The run time, and why a run could not start.
    engine::Ref<engine::ui::Text> TimerView, MessageView;

    void Start_SimulatorPlayer();
    void Exit_SimulatorPlayer();
    void OnClick_PlayPauseBtn();
    void OnClick_StopBtn();
    void OnProgramFinished_ResetUI();
    void OnClick_TriggerPart(RobotComponent& part);
    void OnClick_EraserButton();
    // Runs the simulated world at that many times its own speed.
    void OnClick_ChangeTimeScale(float time);
    void OnClick_ShowLegendBtn();
    void OnClick_RecordBtn() {}
    // Loads the example program of the chosen robot and map in place of the canvas program.
    void Open_Example_Program();

    void on_startup() override;
    void on_destroy() override;
    void on_enable() override { Start_SimulatorPlayer(); }
    void on_disable() override { Exit_SimulatorPlayer(); }
    // The icons, the run time and the compass follow the playback.
    void on_frame() override;

private:
    void show_playback();
    void show_time_scale();
};
