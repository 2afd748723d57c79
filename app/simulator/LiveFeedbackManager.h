#pragma once
// The player page's feedback: a text overlay listing every part of the active robot with its port
// and live state and, below, the running script's variables with their values; and the switch
// that makes the sensors show their rays and pulses in the scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Robot;

namespace engine::ui {
class Text;
}

class LiveFeedbackManager : public engine::Component {
public:
    static LiveFeedbackManager* Instance;
    // Rows of the overlay, parts and variables together, as the view has room for.
    static constexpr int last_row = 31;

    engine::Ref<engine::SceneObject> TextFeedback_View;
    engine::Ref<engine::ui::Text> feedback_text;
    // The sensors' indicators start shown, as the robot manager has them.
    bool isTextFeedback = false, isVisualFeedback = true;

    void ShowTextFeedback();
    void ShowVisualFeedback();
    // The overlay's text as it stands for the robot and the running script.
    static std::string describe(const Robot& robot);

    void on_startup() override;
    void on_destroy() override;
    // Refreshes the values while the overlay is open.
    void on_frame() override;
};
