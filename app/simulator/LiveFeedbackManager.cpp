/*
 * Shows the active robot's parts and the script's variables as rows of live text. Opening the
 * overlay assigns each part a row, writes its label and icon, and records the row numbers; after
 * that each frame refreshes only values and swatches through those numbers. Variables fill the
 * rows after their heading and are refreshed only while the simulation plays. Closing hides every
 * row and forgets the numbers, so the next opening can serve another robot. Texts, colours and
 * active states are compared before they are set in the per-frame path, so unchanged rows cost no
 * rebuild.
 */
#include "app/simulator/LiveFeedbackManager.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sim/world/BuzzerController.h"
#include "sim/world/ColourSensorController.h"
#include "sim/world/CompassController.h"
#include "sim/world/IRSensorController.h"
#include "sim/world/LedController.h"
#include "sim/world/MotorController.h"
#include "sim/world/Quillan_LightsController.h"
#include "sim/world/RGBLightController.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/Servo180Controller.h"
#include "sim/world/SimulationCompiler.h"
#include "sim/world/SimulationManager.h"
#include "sim/world/TouchSensorController.h"
#include "sim/world/UltrasonicController.h"

LiveFeedbackManager* LiveFeedbackManager::Instance = nullptr;

namespace {

using T = ComponentType;

constexpr engine::ui::Color kOn = engine::ui::Color::rgba8(255, 235, 4);
constexpr engine::ui::Color kOff = engine::ui::Color::white();

// Numbers as a general format writes them: no trailing zeros, no needless point.
std::string general(double value, int digits = 7) {
    // With 7 digits 0.50 gives "0.5" and 3.0 gives "3", but 12345678 turns to exponent form,
    // "1.234568e+07". The buffer easily holds the 15 digits, sign, point and exponent of the
    // longest request made here.
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}
// Cuts toward zero rather than rounding: 2.9 gives "2" and -2.9 gives "-2". The value must fit in
// a long.
std::string whole(double value) { return std::to_string(static_cast<long>(std::trunc(value))); }
const char* flag(bool on) { return on ? "True" : "False"; }

std::string rgb(double r, double g, double b, bool whole_numbers) {
    const auto write = [whole_numbers](double v) { return whole_numbers ? whole(v) : general(v); };
    return "r: " + write(r) + ", g: " + write(g) + ", b: " + write(b);
}

// The parts of a row: its icon, the label, the value and the swatch it may have.
struct Row {
    engine::SceneObject* object = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* label = nullptr;
    engine::ui::Text* value = nullptr;
    engine::ui::Image* swatch = nullptr;
};

// Follows the nesting the overlay builder makes: row, icon, group, then label, value and swatch by
// position. Whatever is missing stays null, so callers test each field, and an index out of range
// gives a Row with no object.
Row row_at(engine::SceneObject& view, int index) {
    Row row;
    if (index < 0 || static_cast<std::size_t>(index) >= view.child_count()) return row;
    row.object = &view.child(static_cast<std::size_t>(index));
    if (row.object->child_count() == 0) return row;
    engine::SceneObject& icon = row.object->child(0);
    row.icon = icon.get_component<engine::ui::Image>();
    if (icon.child_count() == 0) return row;
    engine::SceneObject& group = icon.child(0);
    const auto text_at = [&group](std::size_t i) {
        return i < group.child_count() ? group.child(i).get_component<engine::ui::Text>() : nullptr;
    };
    row.label = text_at(0);
    row.value = text_at(1);
    if (group.child_count() > 2) row.swatch = group.child(2).get_component<engine::ui::Image>();
    return row;
}

// Callers run every frame, so an equal text is left alone; a null text is ignored.
void write(engine::ui::Text* text, const std::string& value) {
    if (text && text->text() != value) text->set_text(value);
}

// Accepts null, which lets callers pass a reference's pointer without testing it first.
void show(engine::SceneObject* object, bool on) {
    if (object && object->active_self() != on) object->set_active(on);
}

// The row's swatch in the colour of 0 to 255 channels, or hidden without one. Set once a frame,
// only when it differs: a switch off and on again would rebuild every list of the window.
void show_swatch(const Row& row, const std::optional<std::array<double, 3>>& colour) {
    if (!row.swatch) return;
    if (colour) {
        const auto& [r, g, b] = *colour;
        // Channels are scaled to 0 to 1, so 51 becomes 0.2; alpha is always full.
        const engine::ui::Color wanted{static_cast<float>(r / 255), static_cast<float>(g / 255), static_cast<float>(b / 255), 1};
        if (row.swatch->color() != wanted) row.swatch->set_color(wanted);
    }
    show(&row.swatch->object(), colour.has_value());
}

bool is_quillan_colour(T type) { return type == T::i_quil_COLOR_BOTTOM_LEFT || type == T::i_quil_COLOR_BOTTOM_RIGHT; }
bool is_quillan_lights(T type) { return type == T::o_quil_FRONT_LIGHTS || type == T::o_quil_REAR_LIGHTS; }

}  // namespace

// Either manager may still be null here if it starts later, so open and fill_variables fetch them
// again when needed.
void LiveFeedbackManager::on_startup() {
    if (!Instance) Instance = this;
    robotManager = RobotManager::Instance;
    simulationCompiler = SimulationCompiler::Instance;
    show_icons();
}

void LiveFeedbackManager::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

// The port alone fixes the row, wherever the part stands in the robot's list: "A" gives 1, "C"
// gives 3 and "4" gives 7. A part with an empty or other port name uses its list position, so
// position 0 gives row 8, and the two ranges cannot meet.
int LiveFeedbackManager::row_of(const RobotComponent& part, std::size_t position) {
    static constexpr const char* ports[] = {"A", "B", "C", "1", "2", "3", "4"};
    for (int i = 0; i < 7; ++i)
        if (part.Port == ports[i]) return i + 1;
    return static_cast<int>(position) + 8;
}

// Reads the controller that sits on the part's own object. If the expected controller is absent,
// the case breaks out to the empty string at the end, and the row shows no value. A new component
// type needs a case both here and in icon_of.
std::string LiveFeedbackManager::value_of(const RobotComponent& part) {
    const engine::SceneObject& o = part.object();
    switch (part.Type) {
        case T::o_MOTOR:
        case T::o_LWX_MOTOR:
            if (auto* motor = o.get_component<MotorController>())
                return "Direction: " + motor->GetDirectionMapping() + ", Speed: " + general(motor->Motor_Speed);
            break;
        case T::o_BUZZER:
            // The controller's figure is scaled by 1000, so 0.44 reads "Frequency: 440".
            if (auto* buzzer = o.get_component<BuzzerController>()) return "Frequency: " + general(buzzer->BuzzerFrequency * 1000.0, 6);
            break;
        case T::o_LED:
            if (auto* led = o.get_component<LedController>()) return std::string("State: ") + flag(led->LedState);
            break;
        case T::i_TOUCH:
            if (auto* touch = o.get_component<TouchSensorController>()) return "State: " + std::to_string(touch->isTouched);
            break;
        case T::i_IR:
            if (auto* ir = o.get_component<IRSensorController>())
                return "State: " + std::to_string(ir->isSensed) + ", Threshold: " + general(ir->IR_Threshold);
            break;
        case T::o_RGB:
            if (auto* light = o.get_component<RGBLightController>()) return rgb(light->RedValue, light->GreenValue, light->BlueValue, false);
            break;
        case T::o_SERVO180:
            if (auto* servo = o.get_component<Servo180Controller>()) return "Degrees: " + general(servo->Servo180_Degrees) + "\u00B0";
            break;
        case T::i_ULTRASONIC:
        case T::i_quil_ULTRASONIC:
            if (auto* sonar = o.get_component<UltrasonicController>()) return "Distance: " + whole(sonar->isSensedDistanced);
            break;
        case T::i_COLOUR:
        case T::i_quil_COLOR_BOTTOM_LEFT:
        case T::i_quil_COLOR_BOTTOM_RIGHT:
            if (auto* colour = o.get_component<ColourSensorController>()) {
                const auto& c = colour->isSensedColour;
                // Sensor channels are cut to whole numbers, while the lights keep their fractions.
                return rgb(c[0], c[1], c[2], true);
            }
            break;
        case T::i_COMPASS:
            if (auto* compass = o.get_component<CompassController>()) return "Degrees: " + whole(compass->isCompassValue) + "\u00B0";
            break;
        case T::o_quil_FRONT_LIGHTS:
        case T::o_quil_REAR_LIGHTS:
            if (auto* lights = o.get_component<Quillan_LightsController>())
                return rgb(lights->RedValue, lights->GreenValue, lights->BlueValue, false);
            break;
        case T::i_quil_IR_REAR:
        case T::i_quil_IR_FRONT_RIGHT:
        case T::i_quil_IR_FRONT_LEFT:
        case T::i_quil_IR_BOTTOM_LEFT:
        case T::i_quil_IR_BOTTOM_RIGHT:
            if (auto* ir = o.get_component<IRSensorController>()) return "State: " + std::to_string(ir->isSensed);
            break;
        case T::NONE: break;
    }
    return "";
}

std::shared_ptr<const engine::ui::Sprite> LiveFeedbackManager::icon_of(ComponentType type) const {
    switch (type) {
        case T::o_MOTOR:
        case T::o_LWX_MOTOR: return Motor_Icon;
        case T::o_BUZZER: return Buzzer_Icon;
        case T::o_LED: return Led_Icon;
        case T::i_TOUCH: return Touch_Icon;
        case T::i_IR:
        case T::i_quil_IR_REAR:
        case T::i_quil_IR_FRONT_RIGHT:
        case T::i_quil_IR_FRONT_LEFT:
        case T::i_quil_IR_BOTTOM_LEFT:
        case T::i_quil_IR_BOTTOM_RIGHT: return IR_Icon;
        case T::o_RGB: return RGBLight_Icon;
        case T::o_SERVO180: return Servo180_Icon;
        case T::i_ULTRASONIC:
        case T::i_quil_ULTRASONIC: return Ultrasonic_Icon;
        case T::i_COLOUR:
        case T::i_quil_COLOR_BOTTOM_LEFT:
        case T::i_quil_COLOR_BOTTOM_RIGHT: return Colour_Icon;
        case T::i_COMPASS: return Compass_Icon;
        case T::o_quil_FRONT_LIGHTS: return Front_Lights_Icon;
        case T::o_quil_REAR_LIGHTS: return Rear_Lights_Icon;
        case T::NONE: break;
    }
    // The caller leaves the row's existing picture alone when it gets null.
    return nullptr;
}

// open leaves isTextFeedback false when there is no view, so the icons are refreshed afterwards
// from the flag's real state and not from the click.
void LiveFeedbackManager::ShowTextFeedback() {
    if (isTextFeedback) close();
    else open();
    show_icons();
}

void LiveFeedbackManager::ShowVisualFeedback() {
    isVisualFeedback = !isVisualFeedback;
    // The flag is passed on to RobotManager; without one, only the flag and the icon change.
    if (RobotManager::Instance) RobotManager::Instance->visual_feedback = isVisualFeedback;
    show_icons();
}

void LiveFeedbackManager::show_icons() {
    if (TextFeedback_Icon) TextFeedback_Icon->set_color(isTextFeedback ? kOn : kOff);
    if (VisualFeedback_Icon) VisualFeedback_Icon->set_color(isVisualFeedback ? kOn : kOff);
}

// Does the work needed once per opening: labels, icons and row numbers. The per-frame check relies
// on it having run for the same robot.
void LiveFeedbackManager::open() {
    if (!TextFeedback_View) return;
    isTextFeedback = true;
    show(TextFeedback_View.get(), true);
    show(Modules_Separator.get(), true);
    // The first variable goes in the row right after the heading; with the heading at child 21
    // this gives 22.
    if (Variables_Separator) varStartIndex = static_cast<int>(Variables_Separator->sibling_index()) + 1;
    sortedPartsIndeces.clear();
    if (!robotManager) robotManager = RobotManager::Instance;
    const Robot* robot = robotManager ? robotManager->ActiveRobot.get() : nullptr;
    if (robot) {
        for (std::size_t i = 0; i < robot->Parts.size(); ++i) {
            const RobotComponent& part = *robot->Parts[i];
            const int index = row_of(part, i);
            // One number is pushed for every part, even one whose row lacks some pieces, because
            // entry i must belong to Parts[i].
            sortedPartsIndeces.push_back(index);
            const Row row = row_at(*TextFeedback_View, index);
            show(row.object, true);
            std::string label = part.object().name();
            // The two internal wheels show no port even when they have one.
            const bool bare = part.Port.empty() || label == "Internal Right Wheel" || label == "Internal Left Wheel";
            label += bare ? "\n" : " : <color=cyan>" + part.Port + "</color>\n";
            write(row.label, label);
            // Rows are reused between robots, so the icon is set again at each opening.
            if (auto icon = icon_of(part.Type); icon && row.icon) row.icon->set_sprite(icon);
        }
    }
    // Called directly because CheckTextFeedback fills variables only during play; this way a
    // paused or stopped simulation shows them too. It must follow the varStartIndex step above.
    fill_variables();
    CheckTextFeedback();
}

void LiveFeedbackManager::close() {
    isTextFeedback = false;
    // Every row, not only the first ten: a robot with more parts leaves none shown for the next.
    if (TextFeedback_View)
        for (int i = 1; i <= last_row; ++i)
            if (engine::SceneObject* row = row_at(*TextFeedback_View, i).object; row && row != Variables_Separator.get())
                show(row, false);
    sortedPartsIndeces.clear();
    show(TextFeedback_View.get(), false);
    show(Modules_Separator.get(), false);
    show(Variables_Separator.get(), false);
}

void LiveFeedbackManager::CheckTextFeedback() {
    if (!TextFeedback_View || !robotManager || !robotManager->ActiveRobot) return;
    const Robot& robot = *robotManager->ActiveRobot;
    // The second bound guards against a robot with more parts than were counted at opening; the
    // extra ones have no row number.
    for (std::size_t i = 0; i < robot.Parts.size() && i < sortedPartsIndeces.size(); ++i) {
        const RobotComponent& part = *robot.Parts[i];
        const Row row = row_at(*TextFeedback_View, sortedPartsIndeces[i]);
        // A part of type NONE keeps its labelled row, but gets no value and no swatch.
        if (part.Type == T::NONE) continue;
        write(row.value, value_of(part));
        // Stays empty for parts that are neither Quillan lights nor Quillan colour sensors, which
        // makes show_swatch hide the square.
        std::optional<std::array<double, 3>> swatch;
        if (auto* lights = is_quillan_lights(part.Type) ? part.get_component<Quillan_LightsController>() : nullptr)
            swatch = std::array<double, 3>{lights->RedValue, lights->GreenValue, lights->BlueValue};
        if (auto* colour = is_quillan_colour(part.Type) ? part.get_component<ColourSensorController>() : nullptr)
            swatch = colour->isSensedColour;
        show_swatch(row, swatch);
    }
    // While paused or stopped the variables keep the values they last showed.
    const SimulationManager* simulation = SimulationManager::Instance;
    if (simulation && simulation->playbackState == PlaybackState::PLAYING) fill_variables();
}

// Never past the last row: a script with more variables shows the first ones.
void LiveFeedbackManager::fill_variables() {
    if (!simulationCompiler) simulationCompiler = SimulationCompiler::Instance;
    if (!simulationCompiler || !TextFeedback_View) return;
    const int count = simulationCompiler->GetVariablesCount();
    // With no variables the heading is not shown either.
    if (count <= 0) return;
    show(Variables_Separator.get(), true);
    // Variables are numbered from 1 while rows start at varStartIndex, hence the - 1: with
    // varStartIndex 22, variable 1 goes to row 22 and variable 3 to row 24.
    for (int k = 1; k <= count && varStartIndex + k - 1 <= last_row; ++k) {
        const Row row = row_at(*TextFeedback_View, varStartIndex + k - 1);
        // Stops if the view has fewer rows than last_row promises.
        if (!row.object) break;
        show(row.object, true);
        const std::string name = simulationCompiler->GetVariableName(k);
        write(row.label, name);
        // The value is looked up by name, not by number. Fifteen digits hide the last-place noise
        // of a double: 0.1 + 0.2 reads "0.3".
        write(row.value, general(simulationCompiler->GetVariableValue(name), 15));
    }
}

void LiveFeedbackManager::on_frame() {
    // While the overlay is closed this test is the only work done each frame.
    if (isTextFeedback) CheckTextFeedback();
}
