#include "RobotKeysController.h"

#include "SimulationManager.h"
#include "engine/ui/EventSystem.h"

using engine::ui::Key;

void RobotKeysController::on_frame() {
    if (!Left_Wheel || !Right_Wheel) return;
    if (SimulationManager::Instance && SimulationManager::Instance->playbackState == PlaybackState::PLAYING) return;
    int left = 0, right = 0;
    float speed = 0;
    if (auto* events = engine::ui::EventSystem::current_or_null()) {
        // A later key in this order wins over an earlier one.
        struct Drive {
            Key key;
            int left, right;
        };
        for (Drive d : {Drive{Key::W, -1, -1}, Drive{Key::S, 1, 1}, Drive{Key::A, 1, -1}, Drive{Key::D, -1, 1}})
            if (events->input().key_held(d.key)) {
                left = d.left;
                right = d.right;
                speed = 100;
            }
    }
    Left_Wheel->Motor_Direction = left;
    Right_Wheel->Motor_Direction = right;
    Left_Wheel->Motor_Speed = speed;
    Right_Wheel->Motor_Speed = speed;
}
