#include "app/simulator/LiveFeedbackManager.h"

#include <sstream>

#include "engine/ui/Text.h"
#include "sim/world/IRSensorController.h"
#include "sim/world/LedController.h"
#include "sim/world/MotorController.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/Servo180Controller.h"
#include "sim/world/SimulationCompiler.h"
#include "sim/world/TouchSensorController.h"
#include "sim/world/UltrasonicController.h"

LiveFeedbackManager* LiveFeedbackManager::Instance = nullptr;

void LiveFeedbackManager::on_startup() {
    if (!Instance) Instance = this;
}

void LiveFeedbackManager::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

namespace {

const char* flag(bool on) { return on ? "True" : "False"; }

// The live state of a part, by the controller it carries.
std::string state_of(const RobotComponent& part) {
    std::ostringstream out;
    const engine::SceneObject& o = part.object();
    if (auto* motor = o.get_component<MotorController>())
        out << "Direction: " << motor->GetDirectionMapping() << ", Speed: " << motor->Motor_Speed;
    else if (auto* ir = o.get_component<IRSensorController>())
        out << "State: " << flag(ir->isSensed != 0) << ", Threshold: " << ir->IR_Threshold;
    else if (auto* touch = o.get_component<TouchSensorController>())
        out << "State: " << flag(touch->isTouched != 0);
    else if (auto* sonar = o.get_component<UltrasonicController>())
        out << "Distance: " << static_cast<long>(sonar->isSensedDistanced);
    else if (auto* led = o.get_component<LedController>())
        out << "State: " << flag(led->LedState);
    else if (auto* servo = o.get_component<Servo180Controller>())
        out << "Degrees: " << servo->Servo180_Degrees << "\u00B0";
    return out.str();
}

}  // namespace

std::string LiveFeedbackManager::describe(const Robot& robot) {
    std::string text;
    int rows = 0;
    for (const RobotComponent* part : robot.Parts) {
        if (++rows > last_row) return text;
        text += part->object().name();
        if (!part->Port.empty()) text += " : <color=cyan>" + part->Port + "</color>";
        text += "   " + state_of(*part) + "\n";
    }
    // Never more rows than the overlay has: a script with many variables shows the first ones.
    if (auto* compiler = SimulationCompiler::Instance) {
        const int count = compiler->GetVariablesCount();
        for (int i = 1; i <= count && rows < last_row; ++i, ++rows) {
            const std::string name = compiler->GetVariableName(i);
            std::ostringstream value;
            value << compiler->GetVariableValue(name);
            text += name + " = " + value.str() + "\n";
        }
    }
    return text;
}

void LiveFeedbackManager::ShowTextFeedback() {
    isTextFeedback = !isTextFeedback;
    if (TextFeedback_View) TextFeedback_View->set_active(isTextFeedback);
    on_frame();
}

void LiveFeedbackManager::ShowVisualFeedback() {
    isVisualFeedback = !isVisualFeedback;
    if (RobotManager::Instance) RobotManager::Instance->visual_feedback = isVisualFeedback;
}

void LiveFeedbackManager::on_frame() {
    if (!isTextFeedback || !feedback_text || !RobotManager::Instance || !RobotManager::Instance->ActiveRobot) return;
    std::string text = describe(*RobotManager::Instance->ActiveRobot);
    if (feedback_text->text() != text) feedback_text->set_text(std::move(text));
}
