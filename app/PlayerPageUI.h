#pragma once
// The simulator's player page: the chosen robot on the chosen map, with play, pause and stop,
// the camera's three buttons, the eraser on BrushMap, the run time and the compass.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class RobotComponent;

namespace engine::ui {
class Text;
}

class PlayerPageUI : public engine::Component {
public:
    static PlayerPageUI* Instance;

    engine::Ref<engine::SceneObject> EraserButton, Play_Icon, Pause_Icon, GlobalCompass;
    // The run time, and why a run could not start.
    engine::Ref<engine::ui::Text> TimerView, MessageView;

    void Start_SimulatorPlayer();
    void Exit_SimulatorPlayer();
    void OnClick_PlayPauseBtn();
    void OnClick_StopBtn();
    void OnProgramFinished_ResetUI();
    void OnClick_TriggerPart(RobotComponent& part);
    void OnClick_EraserButton();

    void on_startup() override;
    void on_destroy() override;
    void on_enable() override { Start_SimulatorPlayer(); }
    void on_disable() override { Exit_SimulatorPlayer(); }
    // The icons, the run time and the compass follow the playback.
    void on_frame() override;

private:
    void show_playback();
};
