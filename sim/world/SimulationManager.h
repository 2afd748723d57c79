#pragma once
// The run state of the 3D simulator: playing, paused or stopped, the run timer the player page
// shows, the on-screen compass that follows the camera, and the one reset of camera, timer,
// compass and robot. The step loop runs the script only while PLAYING; the keypad drives the
// robot only while STOPPED; the player page drives the transitions and shows timerText,
// globalCompassRotation and message.
#include <string>

#include "PlaybackState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class SimulationManager : public engine::Component {
public:
    static SimulationManager* Instance;

    PlaybackState playbackState = PlaybackState::INACTIVE;
    // Set in the scene: the object the camera orbits, the camera and the main light.
    engine::Ref<engine::SceneObject> CameraTarget, VirtualCamera, DirectionalLight;
    // Seconds since the run started, and its parts as the player page shows them.
    double timer = 0;
    std::string timerText = "00:00:000";
    int mins = 0, secs = 0;
    double millis = 0;
    engine::Quat globalCompassRotation;
    // What the player page's text shows when a run could not start (the script's error naming its
    // line, or the missing script library); empty otherwise.
    std::string message;

    void on_startup() override;
    void on_destroy() override;
    // The timer step, once per frame while PLAYING.
    void on_frame() override;

    // The run time given to the script: the timer in whole milliseconds.
    int run_time_ms() const;

    // The transitions, as the player page causes them.
    void PlayerShown();
    void PlayPressed();
    void StopPressed();
    void OnProgramFinished();
    void PlayerLeft();

    void ResetSimulation();
    void Reset_Timer();
    void Reset_GlobalCompass();
    // The compass turns with the camera target's heading, about the screen's normal.
    void Update_GlobalCompass();

    // "mm:ss:mmm" of a run time.
    static std::string format_time(double seconds);
};
