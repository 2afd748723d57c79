/*
 * Shows the robot's last live-data reply as text, marks, colours and states of the 3D model. Each
 * analyzed reply runs SetUIValues, which fills the panel, then the port modules and, if the
 * simulator view is visible, the model; SetColorFromSensor then serves a waiting colour request.
 * All values are read from Dataset::per_internal, which has to be filled before the event comes.
 * The start of live readings shows the view and the model's marks, and a disconnect hides them and
 * clears what the model displayed. Widgets and model parts that are not there are skipped.
 */
#include "LWX_LiveReadings.h"

#include <algorithm>
#include <cstdio>

#include "LWXManager.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "link/Helper.h"
#include "link/PortReadings.h"
#include "sim/ReadingWidget.h"
#include "sim/world/Quillan_ColourSensorController.h"
#include "sim/world/Quillan_IRSensorController.h"
#include "sim/world/Quillan_LightsController.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/UltrasonicController.h"

namespace {

// The numbers by which an attached module names its port; a module with another number is shown in
// neither port group.
constexpr std::uint8_t PORT_A = 1, PORT_B = 10;
const std::string SEPARATOR = std::string(77, '-') + "\n";

// Bit k counted from the lowest, which is 0: the value 18 is binary 10010, so bits 1 and 4 are
// true and the others false.
bool bit(std::uint8_t value, int k) { return (value >> k) & 1; }

void show(engine::SceneObject* object, bool visible) {
    if (object) object->set_active(visible);
}

void set_text(engine::ui::Text* text, const std::string& value) {
    if (text) text->set_text(value);
}

// The image keeps its hue and saturation and takes this brightness (0 to 1).
void set_brightness(engine::ui::Image* image, float brightness) {
    if (!image) return;
    engine::Color c = image->color();
    const float high = std::max({c.r, c.g, c.b});
    // The strongest channel is brought to the brightness and the others follow in proportion:
    // (0.5, 0.25, 0) at 0.8 has the scale 1.6 and becomes (0.8, 0.4, 0). The test for zero avoids
    // a division by zero.
    const float scale = high > 0 ? std::clamp(brightness, 0.0f, 1.0f) / high : 0;
    // Black has no hue to scale, so it becomes a grey of the wanted brightness. Alpha is kept
    // either way.
    if (high == 0) c.r = c.g = c.b = std::clamp(brightness, 0.0f, 1.0f);
    else c = {c.r * scale, c.g * scale, c.b * scale, c.a};
    image->set_color(c);
}

// The field's last two children are its marks, first the one for not detected, then the one for
// detected. With three children, child 1 shows for FALSE and child 2 for TRUE; with fewer than two
// only the text changes.
void detected_state(engine::ui::Text* field, bool detected) {
    if (!field) return;
    field->set_text(detected ? "TRUE" : "FALSE");
    engine::SceneObject& object = field->object();
    const std::size_t n = object.child_count();
    if (n < 2) return;
    object.child(n - 2).set_active(!detected);
    object.child(n - 1).set_active(detected);
}

// Children 0, 3 and 6 hold the numbers and the last child the colour sample. At least 8 children
// are required so that the sample is never the child with the blue number.
void colour_group(engine::SceneObject* group, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (!group || group->child_count() < 8) return;
    set_text(group->child(0).get_component<engine::ui::Text>(), std::to_string(r));
    set_text(group->child(3).get_component<engine::ui::Text>(), std::to_string(g));
    set_text(group->child(6).get_component<engine::ui::Text>(), std::to_string(b));
    if (auto* image = group->child(group->child_count() - 1).get_component<engine::ui::Image>())
        image->set_color(engine::Color::rgba8(r, g, b));
}

// Six digits and the closing zero take 7 of the 8 bytes; 255, 128, 0 gives "FF8000".
std::string hex_colour(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", r, g, b);
    return text;
}

// A module as the port panel reads one of its kind, or none for a kind the panel has no view for.
std::optional<PortReading> reading_of(const RJs_periph_data& m) {
    using Type = Constants::type_values;
    PortReading reading;
    // Any nonzero first byte counts as on, so the widgets get only 0 or 1.
    const int state = m.RJ_data[0] != 0 ? 1 : 0;
    switch (m.type) {
        case PER_TYPE_TOUCH: reading.type = Type::TOUCH, reading.touchStatus = state; break;
        case PER_TYPE_LED: reading.type = Type::LED, reading.ledStatus = state; break;
        case PER_TYPE_IR_V1: reading.type = Type::IR_OBSTACLE, reading.IRstatus = state; break;
        case per_type_distance_v1: reading.type = Type::ULTRASONIC, reading.ultrasoniDistance = m.RJ_int_data[0]; break;
        case per_type_IR_v3:
            reading.type = Type::COLOUR;
            // The colour starts at byte 1, not byte 0; SetColorFromSensor reads the same three
            // bytes.
            reading.colourRed = m.RJ_data[1], reading.colourGreen = m.RJ_data[2], reading.colourBlue = m.RJ_data[3];
            break;
        default: return std::nullopt;
    }
    return reading;
}

template <typename Part>
Part* part_of(Robot& model, ComponentType type) {
    for (RobotComponent* p : model.Parts)
        if (p->Type == type) return p->object().get_component<Part>();
    return nullptr;
}

// Does nothing for a part without a colour sensor, so it can be called on every part of the model.
void darken_patch(RobotComponent& part) {
    if (auto* colour = part.object().get_component<Quillan_ColourSensorController>()) colour->Set_IsSensed(0, 0, 0);
}

// A sensor's pulse and the distance sensor's text go with the readings they show.
void show_marks(RobotComponent& part, bool visible) {
    if (auto* ir = part.object().get_component<Quillan_IRSensorController>(); ir && ir->VisualAnimator)
        ir->VisualAnimator->object().set_active(visible);
    // The text's parent is switched, not the text alone, so whatever else hangs under that parent
    // goes with it.
    if (auto* sonar = part.object().get_component<UltrasonicController>(); sonar && sonar->myTextMesh)
        show(sonar->myTextMesh->parent(), visible);
}

}  // namespace

void LWX_LiveReadings::on_startup() {
    // The panel is brought up to date first, then a waiting colour request is answered from the
    // same reply.
    subscriptions_.add(EventManager::OnLiveReadingsAnalyzed.add([this] {
        SetUIValues();
        SetColorFromSensor();
    }));
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] { HideReadings(); }));
    subscriptions_.add(EventManager::OnLiveReadingsStarted.add([this] { EnableReadings(); }));
    // The colour patches under the model stay dark until the robot reports a colour.
    if (Model)
        for (RobotComponent* part : Model->Parts)
            darken_patch(*part);
}

void LWX_LiveReadings::on_disable() { subscriptions_.clear(); }

// Builds the rich-text dump of the write and read fields, with the hub's own description of the
// reply at the end.
std::string LWX_LiveReadings::DebugText(const std::string& hub_description) {
    const internal_periph_data_t& p = Dataset::per_internal;
    auto state = [&](int k) { return bit(p.IRs_Digital_Values, k) ? "<color=green>TRUE</color>" : "<color=red>FALSE</color>"; };
    auto n = [](int value) { return std::to_string(value); };
    std::string t = "Device Status :: " + n(p.Device_Status) + "\n";
    // Names, values and the sensors' digital bits share one order: rear, front left, front right,
    // bottom left, bottom right, for bits 0 to 4. An entry moved in one array has to move in the
    // other, or it gets another sensor's state.
    const char* names[] = {"Rear Value :: ", "Front Left Value :: ", "Front Right Value :: ", "Bottom Left Value :: ",
                           "Bottom Right Value :: "};
    const int values[] = {p.IR_BACK_Value, p.IR_FL_Value, p.IR_FR_Value, p.IR_LINE_L_Value, p.IR_LINE_R_Value};
    for (int k = 0; k < 5; ++k) t += names[k] + n(values[k]) + " - " + state(k) + "\n";
    t += SEPARATOR;
    auto colour = [&](const char* side, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        // The three lines are printed in the very colour they report, as the tag takes the same
        // values in hex.
        t += "<color=#" + hex_colour(r, g, b) + ">";
        t += std::string("Color Bottom ") + side + " Red Value :: " + n(r) + "\n";
        t += std::string("Color Bottom ") + side + " Green Value :: " + n(g) + "\n";
        t += std::string("Color Bottom ") + side + " Blue Value :: " + n(b) + "\n";
        t += "</color>" + SEPARATOR;
    };
    colour("Left", p.COLOR_LINE_L_Red_Value, p.COLOR_LINE_L_Green_Value, p.COLOR_LINE_L_Blue_Value);
    colour("Right", p.COLOR_LINE_R_Red_Value, p.COLOR_LINE_R_Green_Value, p.COLOR_LINE_R_Blue_Value);
    t += "Rechargeable Battery Voltage Value :: " + n(p.Rechargeable_Battery_Voltage) + "\n";
    t += "Rechargeable Battery Status Value :: " + n(p.Rechargeable_Battery_Status) + "\n";
    t += "Alcaline Battery Voltage Value :: " + n(p.Alcaline_Battery_Voltage) + "\n";
    t += "Buttons State Value :: " + n(p.Buttons_State) + "\n" + SEPARATOR;
    // A frequency that matches no note leaves the value blank.
    t += SEPARATOR + "Speaker Value :: " + Helper::Frequency_To_Note(p.Speaker).value_or("") + "\n" + SEPARATOR;
    t += "RJs Connected :: " + n(p.RJs_Attached) + "\n";
    // The count comes from the robot's data, so the array's size bounds the loop as well.
    for (std::size_t k = 0; k < p.RJs_Attached && k < p.per_RJs.size(); ++k) {
        const RJs_periph_data& m = p.per_RJs[k];
        t += "RJs Type :: " + n(m.type) + "\nRJs Port :: " + n(m.port) + "\n";
        // An IR module keeps its state in byte 0 and its threshold in byte 1; the LED and touch
        // modules use byte 0 alone. Other kinds get only their type and port.
        if (m.type == PER_TYPE_IR_V1) t += "RJs IR State :: " + n(m.RJ_data[0]) + "\nRJs IR Threshold :: " + n(m.RJ_data[1]) + "\n";
        if (m.type == PER_TYPE_LED) t += "RJs LED State :: " + n(m.RJ_data[0]) + "\n";
        if (m.type == PER_TYPE_TOUCH) t += "RJs Touch State :: " + n(m.RJ_data[0]) + "\n";
        t += std::string(20, '-') + "\n";
    }
    return t + SEPARATOR + SEPARATOR + SEPARATOR + hub_description;
}

void LWX_LiveReadings::SetUIValues() {
    const internal_periph_data_t& p = Dataset::per_internal;
    // Sent on each reply, whether or not the battery values differ from the last ones.
    EventManager::Raise_OnBatteryPercentageReceived();
    set_text(DebugStringInputfield, DebugText(LWXManager::instance ? LWXManager::instance->livereadingsString : ""));
    // Bit 1 of the status says the program runs, whatever the higher bits hold.
    Dataset::VYN_PROGRAM_IS_RUNNING(bit(p.Device_Status, 1));

    // Bits 0 to 4 stand for the sensors in the order DebugText uses.
    detected_state(Prox_Rear_Value, bit(p.IRs_Digital_Values, 0));
    detected_state(Prox_FrontLeft_Value, bit(p.IRs_Digital_Values, 1));
    detected_state(Prox_FrontRight_Value, bit(p.IRs_Digital_Values, 2));
    detected_state(Prox_BottomLeft_Value, bit(p.IRs_Digital_Values, 3));
    detected_state(Prox_BottomRight_Value, bit(p.IRs_Digital_Values, 4));
    set_text(Prox_BottomLeft_Analog_Value, std::to_string(p.IR_LINE_L_Value));
    // The reading is taken as a percentage: 45 gives brightness 0.45, and a value above 100 is
    // held at 1 by set_brightness. The divisor is a float because whole-number division would give
    // 0 for everything below 100.
    set_brightness(Prox_BottomLeft_Analog_Image_Value, p.IR_LINE_L_Value / 100.0f);
    set_text(Prox_BottomRight_Analog_Value, std::to_string(p.IR_LINE_R_Value));
    set_brightness(Prox_BottomRight_Analog_Image_Value, p.IR_LINE_R_Value / 100.0f);

    colour_group(Color_BottomRight_Value, p.COLOR_LINE_R_Red_Value, p.COLOR_LINE_R_Green_Value, p.COLOR_LINE_R_Blue_Value);
    colour_group(Color_BottomLeft_Value, p.COLOR_LINE_L_Red_Value, p.COLOR_LINE_L_Green_Value, p.COLOR_LINE_L_Blue_Value);
    // Whole-number division drops the remainder: 237 shows as "23 cm".
    set_text(Ultrasonic_Value, std::to_string(p.Ultrasonic_Distance / 10) + " cm");

    SetModules();
    // Every block of the script loses its executed mark with each reply.
    if (Tusko_Code* script = Tusko_Code::instance)
        for (auto& block : script->blocksInOrder)
            if (block) block->IsExecuted(false);

    // The model is left alone while its view is hidden, so after opening it gets its values with
    // the next reply.
    if (Simulator_3D && Simulator_3D->active_in_hierarchy() && Model) SetModelValues(*Model);
}

void LWX_LiveReadings::SetModules() {
    const internal_periph_data_t& p = Dataset::per_internal;
    show(RJPortsTitle, p.RJs_Attached != 0);
    // Both groups are hidden before the modules are walked, so a port whose module was unplugged
    // since the last reply stays hidden.
    show(PortAParent, false);
    show(PortBParent, false);
    for (std::size_t k = 0; k < p.RJs_Attached && k < p.per_RJs.size(); ++k) {
        const RJs_periph_data& m = p.per_RJs[k];
        engine::SceneObject* group = m.port == PORT_A ? PortAParent : m.port == PORT_B ? PortBParent : nullptr;
        if (!group) continue;
        group->set_active(true);
        // Clears the view of the module shown before. Should two modules name the same port, the
        // later one in the list is what remains.
        for (std::size_t c = 0; c < group->child_count(); ++c) group->child(c).set_active(false);
        // Types count from 1 and children from 0, so type 3 is child 2. Type 0 is refused because
        // subtracting 1 would wrap to a huge index, and a type above the child count has no child;
        // the group then stays visible with nothing in it.
        if (m.type == 0 || m.type > group->child_count()) {
            engine::Log::info("RJChild doesnt exist");
            continue;
        }
        engine::SceneObject& element = group->child(m.type - 1u);
        element.set_active(true);
        // The port panel's reading widget; a type it has no view for shows without values.
        if (const std::optional<PortReading> reading = reading_of(m)) reading_widget::show(element, *reading);
        else reading_widget::show_kind(element, std::nullopt, false);
    }
}

// Each part is looked up by type on every call, and a model without that part simply skips it.
void LWX_LiveReadings::SetModelValues(Robot& model) {
    const internal_periph_data_t& p = Dataset::per_internal;
    // The order has to match bits 0 to 2 of the digital values, because k picks both the sensor
    // and its bit.
    const std::pair<ComponentType, int> analog[] = {{ComponentType::i_quil_IR_REAR, p.IR_BACK_Value},
                                                    {ComponentType::i_quil_IR_FRONT_LEFT, p.IR_FL_Value},
                                                    {ComponentType::i_quil_IR_FRONT_RIGHT, p.IR_FR_Value}};
    for (int k = 0; k < 3; ++k)
        if (auto* ir = part_of<Quillan_IRSensorController>(model, analog[k].first)) {
            ir->EnableLineRenderer(true);
            ir->Set_Analog_Value(analog[k].second);
            ir->Set_IsSensed(bit(p.IRs_Digital_Values, k));
        }
    // These two follow with bits 3 and 4, hence 3 + k. They get only the detected state, not the
    // analog reading.
    const ComponentType bottom[] = {ComponentType::i_quil_IR_BOTTOM_LEFT, ComponentType::i_quil_IR_BOTTOM_RIGHT};
    for (int k = 0; k < 2; ++k)
        if (auto* ir = part_of<Quillan_IRSensorController>(model, bottom[k])) {
            ir->EnableLineRenderer(true);
            ir->Set_IsSensed(bit(p.IRs_Digital_Values, 3 + k));
        }
    if (auto* sonar = part_of<UltrasonicController>(model, ComponentType::i_quil_ULTRASONIC)) {
        // Converted as in the panel, so the model and the panel show the same whole centimetres.
        const int cm = p.Ultrasonic_Distance / 10;
        sonar->Set_Analog_Value(cm);
        if (sonar->myTextMesh)
            if (auto* text = sonar->myTextMesh->get_component<engine::world::TextMesh>()) text->text = std::to_string(cm) + " cm";
    }
    // The colour sensors take fractions from 0 to 1, so bytes are divided by 255 and 51 becomes
    // 0.2. The lights further down take the bytes as they are.
    if (auto* left = part_of<Quillan_ColourSensorController>(model, ComponentType::i_quil_COLOR_BOTTOM_LEFT))
        left->Set_IsSensed(p.COLOR_LINE_L_Red_Value / 255.0f, p.COLOR_LINE_L_Green_Value / 255.0f, p.COLOR_LINE_L_Blue_Value / 255.0f);
    if (auto* right = part_of<Quillan_ColourSensorController>(model, ComponentType::i_quil_COLOR_BOTTOM_RIGHT))
        right->Set_IsSensed(p.COLOR_LINE_R_Red_Value / 255.0f, p.COLOR_LINE_R_Green_Value / 255.0f, p.COLOR_LINE_R_Blue_Value / 255.0f);
    if (auto* front = part_of<Quillan_FrontLightsController>(model, ComponentType::o_quil_FRONT_LIGHTS))
        front->Set_RGBState(p.RGB_Front_R, p.RGB_Front_G, p.RGB_Front_B);
    if (auto* rear = part_of<Quillan_RearLightsController>(model, ComponentType::o_quil_REAR_LIGHTS))
        rear->Set_RGBState(p.RGB_Back_R, p.RGB_Back_G, p.RGB_Back_B);
}

// Answers one request for a sensor's colour from the present reply. Without a request it leaves at
// once, so ordinary replies do not regenerate the code.
void LWX_LiveReadings::SetColorFromSensor() {
    if (!Helper::waitingColorFromLiveReading) return;
    // Cleared before the colour is looked for, so a request is used up by this reply even if no
    // colour is found.
    Helper::waitingColorFromLiveReading = false;
    const internal_periph_data_t& p = Dataset::per_internal;
    // Stays empty for a choice that is not listed or a port with no module, and the image then
    // keeps its colour.
    std::optional<engine::Color> colour;
    switch (Helper::colorSensorChoice) {
        case 0: colour = engine::Color::rgba8(p.COLOR_LINE_L_Red_Value, p.COLOR_LINE_L_Green_Value, p.COLOR_LINE_L_Blue_Value); break;
        case 1: colour = engine::Color::rgba8(p.COLOR_LINE_R_Red_Value, p.COLOR_LINE_R_Green_Value, p.COLOR_LINE_R_Blue_Value); break;
        case 3:
        case 4: {
            // Choice 3 reads port A and choice 4 port B. The module is matched by port alone, not
            // by type, and the last match in the list wins.
            const std::uint8_t port = Helper::colorSensorChoice == 3 ? PORT_A : PORT_B;
            for (std::size_t k = 0; k < p.RJs_Attached && k < p.per_RJs.size(); ++k)
                if (p.per_RJs[k].port == port)
                    colour = engine::Color::rgba8(p.per_RJs[k].RJ_data[1], p.per_RJs[k].RJ_data[2], p.per_RJs[k].RJ_data[3]);
            break;
        }
        default: break;
    }
    if (colour && Helper::colorSensorImage) Helper::colorSensorImage->set_color(*colour);
    // Runs for every request answered, also when no colour was found.
    if (Generate_Arduino_Code* generator = Generate_Arduino_Code::Instance) generator->Generate_Code();
}

// A view that is shown takes the presses that land on it; a hidden one lets them through.
void LWX_LiveReadings::show_view(bool shown) {
    if (!myCanvasGroup) return;
    myCanvasGroup->set_alpha(shown ? 1.0f : 0.0f);
    myCanvasGroup->set_blocks_raycasts(shown);
}

// No reply will overwrite the last values once the robot is gone, so sensors, marks, colour
// patches and lights are all put back to their idle look here. The view is hidden even when there
// is no model.
void LWX_LiveReadings::HideReadings() {
    show_view(false);
    if (!Model) return;
    for (RobotComponent* part : Model->Parts) {
        if (auto* ir = part->object().get_component<Quillan_IRSensorController>()) {
            ir->Set_IsSensed(false);
            ir->EnableLineRenderer(false);
        }
        if (auto* sonar = part->object().get_component<UltrasonicController>()) sonar->EnableLineRenderer(false);
        show_marks(*part, false);
        darken_patch(*part);
        if (auto* lights = part->object().get_component<Quillan_LightsController>()) lights->Set_RGBState(0, 0, 0);
    }
}

// Brings back the beams and marks that HideReadings took away, but no values: detected states,
// patches and lights stay idle until a reply reaches SetModelValues.
void LWX_LiveReadings::EnableReadings() {
    show_view(true);
    if (!Model) return;
    for (RobotComponent* part : Model->Parts) {
        if (auto* ir = part->object().get_component<Quillan_IRSensorController>()) ir->EnableLineRenderer(true);
        if (auto* sonar = part->object().get_component<UltrasonicController>()) sonar->EnableLineRenderer(true);
        show_marks(*part, true);
    }
}
