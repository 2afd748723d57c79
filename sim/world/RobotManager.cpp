/*
 * Connects numbered ports and sensor indexes to the parts of the active robot. AutoConfig has to
 * run after ActiveRobot changes: it files parts into Ports by slot or into InternalSensors in
 * model order, and the readers and setters work from those tables. The colour light, the light
 * bars and the buzzer are found by searching the robot's parts instead. Where no fitting part is
 * found, a read gives 0 or no value and a write does nothing, so callers need not know which robot
 * is active.
 */
#include "RobotManager.h"

#include "BuzzerController.h"
#include "ColourSensorController.h"
#include "CompassController.h"
#include "IRSensorController.h"
#include "LedController.h"
#include "MotorController.h"
#include "Quillan_LightsController.h"
#include "RGBLightController.h"
#include "Robot.h"
#include "RobotComponent.h"
#include "Servo180Controller.h"
#include "SimulationManager.h"
#include "TouchSensorController.h"
#include "UltrasonicController.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/state/EventManager.h"
#include "foundation/services/File_Browser_Functions.h"
#include "engine/core/Log.h"
#include "foundation/services/PortPanelBlocks.h"

RobotManager* RobotManager::Instance = nullptr;

namespace {
// Ties a kind of part to the block that stands for it. A kind without a row gets neither a block
// nor a slot in Ports.
struct Placement {
    ComponentType part;
    Flowcontrols block;
    const char* template_name;
    const char* fifth_field;
};
// The LWX motor shares the plain motor's template but keeps its own block kind. Only the infrared
// row fills the fifth field.
constexpr Placement placements[] = {
    {ComponentType::o_MOTOR, Flowcontrols::Motor, "Motor-Block", ""},
    {ComponentType::o_LED, Flowcontrols::Led, "Led-Block", ""},
    {ComponentType::i_TOUCH, Flowcontrols::SimpleTouchSensor, "SimpleTouch-Block", ""},
    {ComponentType::i_IR, Flowcontrols::IRObject, "IRObject-Block", "50"},
    {ComponentType::o_SERVO180, Flowcontrols::Servo180, "Servo180-Block", ""},
    {ComponentType::i_ULTRASONIC, Flowcontrols::Ultrasonic, "Ultrasonic-Block", ""},
    {ComponentType::i_COLOUR, Flowcontrols::ColorSensor, "ColorSensor-Block", ""},
    {ComponentType::i_COMPASS, Flowcontrols::Compass, "Compass-Block", ""},
    {ComponentType::o_LWX_MOTOR, Flowcontrols::LWX_Motor, "Motor-Block", ""},
};

// The result points into the constant table, so it stays valid; null means the kind is not placed
// on a port.
const Placement* placement_of(ComponentType type) {
    for (const Placement& p : placements)
        if (p.part == type) return &p;
    return nullptr;
}
}  // namespace

void RobotManager::on_startup() {
    // The first manager stays. A later one destroys its own object and leaves both shared pointers
    // alone.
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
    SimulatedRobot::Instance = this;
}

void RobotManager::on_destroy() {
    // A duplicate turned away at start-up must not clear the pointers of the manager that stays.
    if (Instance != this) return;
    Instance = nullptr;
    // Tested on its own, since another object may have been put in this place meanwhile.
    if (SimulatedRobot::Instance == this) SimulatedRobot::Instance = nullptr;
}

// Goes by controller class, not by Type, and returns the first match in the order of Parts; null
// without an active robot or a match.
template <class Part>
Part* RobotManager::first_part() const {
    if (!ActiveRobot) return nullptr;
    for (RobotComponent* part : ActiveRobot->Parts)
        if (auto* found = part->get_component<Part>()) return found;
    return nullptr;
}

void RobotManager::AutoConfig() {
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    // Without the file functions no blocks are made, but the tables are still filled, so the robot
    // can be read and driven.
    if (files) files->Clear_Simulator_BLocks();
    InternalSensors.clear();
    // The table starts empty: slots of the robot chosen before must not be read or driven.
    Ports.fill(nullptr);
    // Comes after the clearing, so that having no robot leaves the tables empty and no old part
    // within reach.
    if (!ActiveRobot) return;
    for (RobotComponent* part : ActiveRobot->Parts) {
        if (is_internal_sensor(part->Type)) {
            // The place in this list is the index the internal checks take: for a motor, a sonar,
            // another motor and an infrared sensor, all but the motors built in, the sonar is 0
            // and the infrared sensor 1.
            InternalSensors.push_back(part);
            continue;
        }
        const Placement* placement = placement_of(part->Type);
        if (!placement) continue;
        const int slot = part->port_slot();
        if (slot < 0) {
            engine::Log::warning("The robot part " + part->object().name() + " has no valid port: \"" + part->Port + "\"");
            continue;
        }
        // The slot is the port's hexadecimal value, so "2" goes to 2 and "B" to 11. If two parts
        // name the same port, the later one holds the slot.
        Ports[static_cast<std::size_t>(slot)] = part;
        if (files) files->Create_Block_In_Simulator(placement->block, {"", "", "", part->Port, placement->fifth_field},
                                                    placement->template_name);
    }
    // The panel's sliders, counts and configuration follow the parts placed, and the sketch, which
    // sets the board up with the panel's ports, is written again for the new ones.
    if (PortPanelBlocks::Current) PortPanelBlocks::Current->slots_changed();
    else EventManager::Raise_OnGenerateProgram();
}

std::vector<std::string> RobotManager::GetAvailablePorts(ComponentType type) const {
    const BoardFlags* flags = BoardFlags::Current;
    // Without board flags the longer lists are offered.
    const bool small = flags && (flags->_isKalmo || flags->_isDorv);
    switch (type) {
        case ComponentType::o_MOTOR:
            return small ? std::vector<std::string>{"A", "B"} : std::vector<std::string>{"A", "B", "C"};
        case ComponentType::i_ULTRASONIC:
        case ComponentType::i_COLOUR:
        case ComponentType::i_COMPASS: return {"1", "2", "3", "4"};
        case ComponentType::o_LWX_MOTOR: return {"A"};
        default:
            return small ? std::vector<std::string>{"A", "B", "1", "2"}
                         : std::vector<std::string>{"A", "B", "C", "1", "2", "3", "4"};
    }
}

// An empty slot and a true reading of 0 look the same to the caller. Colour sensors give 0 here,
// because their three values come from CheckColourSensor.
double RobotManager::CheckSensor(int portIndex) const {
    RobotComponent* part = in_slot(portIndex);
    if (!part) return 0;
    switch (part->Type) {
        case ComponentType::i_TOUCH: {
            auto* touch = part->get_component<TouchSensorController>();
            return touch ? touch->isTouched : 0;
        }
        case ComponentType::i_IR: {
            auto* ir = part->get_component<IRSensorController>();
            return ir ? ir->isSensed : 0;
        }
        case ComponentType::i_ULTRASONIC: {
            auto* sonar = part->get_component<UltrasonicController>();
            return sonar ? sonar->isSensedDistanced : 0;
        }
        case ComponentType::i_COMPASS: {
            auto* compass = part->get_component<CompassController>();
            return compass ? compass->isCompassValue : 0;
        }
        default: return 0;
    }
}

// No value means there is no colour sensor in the slot, which keeps that case apart from a reading
// of three zeros.
std::optional<std::array<double, 3>> RobotManager::CheckColourSensor(int portIndex) const {
    RobotComponent* part = in_slot(portIndex);
    auto* sensor = part && part->Type == ComponentType::i_COLOUR ? part->get_component<ColourSensorController>() : nullptr;
    if (!sensor) return std::nullopt;
    return sensor->isSensedColour;
}

// Takes a place in InternalSensors, not a port. An index outside the list, or one that belongs to
// a colour sensor, gives 0.
double RobotManager::CheckInternalSensors(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= InternalSensors.size()) return 0;
    RobotComponent* part = InternalSensors[static_cast<std::size_t>(index)];
    if (part->Type == ComponentType::i_quil_ULTRASONIC) {
        auto* sonar = part->get_component<UltrasonicController>();
        return sonar ? sonar->isSensedDistanced : 0;
    }
    // Relies on the enum keeping the built-in infrared kinds together, from the rear one to the
    // bottom right one; another kind placed between them would be read as infrared.
    if (part->Type >= ComponentType::i_quil_IR_REAR && part->Type <= ComponentType::i_quil_IR_BOTTOM_RIGHT) {
        auto* ir = part->get_component<IRSensorController>();
        return ir ? ir->isSensed : 0;
    }
    return 0;
}

// Shares its numbering with CheckInternalSensors: if the first colour sensor is fourth in the
// list, its index is 3, not 0.
std::optional<std::array<double, 3>> RobotManager::CheckInternalColorSensors(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= InternalSensors.size()) return std::nullopt;
    RobotComponent* part = InternalSensors[static_cast<std::size_t>(index)];
    const bool colour = part->Type == ComponentType::i_quil_COLOR_BOTTOM_LEFT || part->Type == ComponentType::i_quil_COLOR_BOTTOM_RIGHT;
    auto* sensor = colour ? part->get_component<ColourSensorController>() : nullptr;
    if (!sensor) return std::nullopt;
    return sensor->isSensedColour;
}

double RobotManager::GetEncoderLivePosition(int port) const {
    RobotComponent* part = in_slot(port);
    auto* motor = part ? part->get_component<MotorController>() : nullptr;
    return motor ? motor->clicks : 0;
}

// Stores the target on the motor and does not start it; SetMotor gives the command.
void RobotManager::SetSetPosition(int port, int value) {
    RobotComponent* part = in_slot(port);
    if (auto* motor = part ? part->get_component<MotorController>() : nullptr) motor->setPosition = value;
}

void RobotManager::SetClicks(int port, int value) {
    RobotComponent* part = in_slot(port);
    if (auto* motor = part ? part->get_component<MotorController>() : nullptr) motor->clicks = value;
}

bool RobotManager::GetPositionReached() const { return ActiveRobot && ActiveRobot->positionReached; }

// Whatever the argument, this ends both encoder moves and clears the mark. They go together: with
// a move still on, reach_test would raise the mark again on the next step while the robot stands
// within the window.
void RobotManager::SetPositionReached(bool) {
    if (!ActiveRobot) return;
    ActiveRobot->encoderMove = false;
    ActiveRobot->encoderRotate = false;
    ActiveRobot->positionReached = false;
}

void RobotManager::SetMotor(int port, int value) {
    RobotComponent* part = in_slot(port);
    auto* motor = part ? part->get_component<MotorController>() : nullptr;
    if (motor) motor->command(value);
}

void RobotManager::SetLed(int port, int value) {
    RobotComponent* part = in_slot(port);
    // The LED is on or off: 1 and 255 light it alike, 0 and below turn it off.
    if (auto* led = part ? part->get_component<LedController>() : nullptr) led->Set_LedState(value > 0);
}

void RobotManager::SetServo180(int port, int servo180Degrees) {
    RobotComponent* part = in_slot(port);
    if (auto* servo = part ? part->get_component<Servo180Controller>() : nullptr)
        servo->Servo180_Degrees = static_cast<float>(servo180Degrees);
}

// Takes no port, since this light has no slot; on a robot with several, the first in Parts is set.
void RobotManager::SetRGB(int redValue, int greenValue, int blueValue) {
    if (auto* rgb = first_part<RGBLightController>()) rgb->Set_RGBState(redValue, greenValue, blueValue);
}

void RobotManager::SetQuillanFrontLightsRGB(int redValue, int greenValue, int blueValue) {
    if (auto* lights = first_part<Quillan_FrontLightsController>()) lights->Set_RGBState(redValue, greenValue, blueValue);
}

void RobotManager::SetQuillanRearLightsRGB(int redValue, int greenValue, int blueValue) {
    if (auto* lights = first_part<Quillan_RearLightsController>()) lights->Set_RGBState(redValue, greenValue, blueValue);
}

// Switches the buzzer on whatever the frequency, 0 included; Robot::ResetComponents is what passes
// false.
void RobotManager::SetBuzzer(int frequency) {
    if (auto* buzzer = first_part<BuzzerController>()) buzzer->Set_BuzzerState(true, static_cast<float>(frequency));
}

// False when there is no simulation manager, so that case does not count as stopped.
bool RobotManager::stopped() const {
    return SimulationManager::Instance && SimulationManager::Instance->playbackState == PlaybackState::STOPPED;
}

// True in any state but INACTIVE, so a stopped simulation still counts as showing.
bool RobotManager::player_page_showing() {
    return SimulationManager::Instance && SimulationManager::Instance->playbackState != PlaybackState::INACTIVE;
}
