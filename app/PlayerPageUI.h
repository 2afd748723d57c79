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
    engine::Ref<engine::ui::Text> TimerView;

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
};

// What a reset does to the simulation: the camera to the map's view, the obstacles to their
// layout, the robot to the map's start with its parts at rest.
void reset_simulation();
