/*
 * Runs one iteration of the loaded script per physics step and carries values between the script
 * library and the robot's parts. CompileProgram() has to open the library first; the step and the
 * variable queries only use the kept handle and do nothing, or answer with zero or empty text,
 * while there is none. Within a step the order is time, port and internal sensor readings, the
 * iteration, then outputs, so the outputs answer the readings of the same step. On Quillan the
 * motors go through encoder_step(), whose state lasts between steps in members that
 * CompileProgram() clears.
 */
#include "SimulationCompiler.h"

#include <cmath>
#include <memory>

#include "Robot.h"
#include "RobotComponent.h"
#include "RobotManager.h"
#include "SimulationManager.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/localization/PhraseStore.h"
#include "codegen/ScriptFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "vyn/NativeLibrary.h"

SimulationCompiler* SimulationCompiler::Instance = nullptr;

namespace {

// Slots are port labels read as hexadecimal digits, so wheel B is 11 and wheel C is 12.
constexpr int kWheelB = 11, kWheelC = 12;

struct OpenedLibrary {
    std::string file;
    std::unique_ptr<vyn::NativeLibrary> library;
};

// A function-local static: created on first use and shared by every caller, so the variable
// queries see the library that the last run opened.
OpenedLibrary& opened() {
    static OpenedLibrary kept;
    return kept;
}

// Opened at the first run and kept; a failed open is tried again at the next run.
const vyn::NativeLibrary* script_library(const std::string& file, std::string& error) {
    OpenedLibrary& kept = opened();
    // Another file name replaces the library and destroys the former one, so a pointer obtained
    // earlier must not be kept across a call that may reopen it.
    if (!kept.library || kept.file != file) {
        kept.library = vyn::NativeLibrary::open(file, error);
        kept.file = file;
    }
    return kept.library.get();
}

// The library once a run has opened it; null before.
const vyn::NativeLibrary* opened_library() { return opened().library.get(); }

// Readings go to the library as ints rounded to the nearest, halves to even.
int to_int(double value) { return static_cast<int>(std::nearbyint(value)); }

std::string phrase(const char* name, const char* english) { return PhraseStore::instance().text(name, english); }

}  // namespace

// The first instance wins: a later one destroys its own scene object, and on_destroy() clears the
// pointer only for the instance that owns it.
void SimulationCompiler::on_startup() {
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
    robotManager = RobotManager::Instance;
}

void SimulationCompiler::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

std::string SimulationCompiler::CompileProgram() {
    // A new run starts its encoder moves afresh: a state left by the last run would skip the
    // set-up of the first target or keep the wheels held.
    encoders_state = 0;
    encoder_command = 0;
    isNewState = false;
    stopImmediate = false;
    std::string error;
    const vyn::NativeLibrary* lib = script_library(libraryFile, error);
    if (!lib) {
        engine::Log::error("The script library cannot be opened: " + error);
        return phrase("Sim_Library_Missing", "The simulator cannot run programs: its script library is missing.");
    }
    const std::string path = codegen::ScriptFiles::simulator_file().string();
    // Kept in a local so that the pointer from c_str() stays valid during load_program().
    const std::string source = lib->source_text();
    // Zero means loaded. The empty string is what SimulationManager::PlayPressed() takes as leave
    // to start; any other text keeps the run from starting.
    if (lib->load_program(path.c_str(), source.c_str(), "") == 0) return "";
    return phrase("Sim_Script_Refused", "The program cannot run:") + " " + lib->load_message();
}

void SimulationCompiler::RunningProgram() {
    const SimulationManager* simulation = SimulationManager::Instance;
    if (!simulation || simulation->playbackState != PlaybackState::PLAYING) return;
    // A scene that starts everything at once may start this before the registry.
    if (!robotManager) robotManager = RobotManager::Instance;
    if (!robotManager) return;
    const vyn::NativeLibrary* lib = opened_library();
    if (!lib) return;
    // Default flags stand in while there are no current ones. The object lives to the end of the
    // step because edition may refer to it.
    const BoardFlags none;
    const BoardFlags& edition = BoardFlags::Current ? *BoardFlags::Current : none;

    lib->set_time(simulation->run_time_ms());
    give_inputs(*lib, edition._isQuillan);
    // This ends PLAYING, but the step still goes on and applies the outputs of the last iteration;
    // the next step returns at the top.
    if (std::string(lib->execute_iteration()) == "finished" && SimulationManager::Instance)
        SimulationManager::Instance->OnProgramFinished();
    if (!edition._isDorv) robotManager->SetBuzzer(lib->buzzer());
    if (edition._isSarvento) {
        const int r = lib->rgb_red(), g = lib->rgb_green(), b = lib->rgb_blue();
        robotManager->SetRGB(r, g, b);
    }
    if (edition._isQuillan) {
        const int fr = lib->front_red(), fg = lib->front_green(), fb = lib->front_blue();
        const int rr = lib->rear_red(), rg = lib->rear_green(), rb = lib->rear_blue();
        robotManager->SetQuillanFrontLightsRGB(fr, fg, fb);
        robotManager->SetQuillanRearLightsRGB(rr, rg, rb);
        // Handed over after the iteration, so the next iteration is the first that can use these
        // positions.
        lib->set_encoder2_live_position(to_int(robotManager->GetEncoderLivePosition(kWheelB)));
        lib->set_encoder3_live_position(to_int(robotManager->GetEncoderLivePosition(kWheelC)));
    }
    apply_outputs(*lib, edition._isQuillan);
}

// Offers the library a reading for each sensor found in the port table, then for the internal ones
// on Quillan. Touch and infrared readings carry their slot; the ultrasonic, colour and compass
// setters take none, so with two parts of such a kind the higher slot is written last.
void SimulationCompiler::give_inputs(const vyn::NativeLibrary& lib, bool quillan) {
    RobotManager& robots = *robotManager;
    for (int slot = 0; slot < 16; ++slot) {
        const RobotComponent* part = robots.Ports[static_cast<std::size_t>(slot)];
        if (!part) continue;
        switch (part->Type) {
            case ComponentType::i_TOUCH: lib.set_touch(slot, to_int(robots.CheckSensor(slot))); break;
            case ComponentType::i_IR: lib.set_ir(slot, to_int(robots.CheckSensor(slot))); break;
            case ComponentType::i_ULTRASONIC: lib.set_ultrasonic(robots.CheckSensor(slot)); break;
            case ComponentType::i_COLOUR:
                // An empty result makes no call, so the library is not given a made-up colour.
                if (auto colour = robots.CheckColourSensor(slot)) lib.set_colour((*colour)[0], (*colour)[1], (*colour)[2]);
                break;
            case ComponentType::i_COMPASS: lib.set_compass(robots.CheckSensor(slot)); break;
            default: break;
        }
    }
    if (!quillan) return;
    for (std::size_t i = 0; i < robots.InternalSensors.size(); ++i) {
        const int index = static_cast<int>(i);
        // A lambda, so that the sensor is queried only in the infrared cases and not for colour or
        // ultrasonic parts.
        const auto ir = [&] { return to_int(robots.CheckInternalSensors(index)); };
        switch (robots.InternalSensors[i]->Type) {
            case ComponentType::i_quil_ULTRASONIC: lib.set_internal_ultrasonic(robots.CheckInternalSensors(index)); break;
            case ComponentType::i_quil_IR_REAR: lib.set_internal_ir_back(ir()); break;
            case ComponentType::i_quil_IR_FRONT_RIGHT: lib.set_internal_ir_front_right(ir()); break;
            case ComponentType::i_quil_IR_FRONT_LEFT: lib.set_internal_ir_front_left(ir()); break;
            case ComponentType::i_quil_IR_BOTTOM_LEFT: lib.set_internal_ir_bottom_left(ir()); break;
            case ComponentType::i_quil_IR_BOTTOM_RIGHT: lib.set_internal_ir_bottom_right(ir()); break;
            case ComponentType::i_quil_COLOR_BOTTOM_LEFT:
                if (auto c = robots.CheckInternalColorSensors(index)) lib.set_internal_colour_bottom_left((*c)[0], (*c)[1], (*c)[2]);
                break;
            case ComponentType::i_quil_COLOR_BOTTOM_RIGHT:
                if (auto c = robots.CheckInternalColorSensors(index)) lib.set_internal_colour_bottom_right((*c)[0], (*c)[1], (*c)[2]);
                break;
            default: break;
        }
    }
}

void SimulationCompiler::apply_outputs(const vyn::NativeLibrary& lib, bool quillan) {
    RobotManager& robots = *robotManager;
    for (int slot = 0; slot < 16; ++slot) {
        const RobotComponent* part = robots.Ports[static_cast<std::size_t>(slot)];
        if (!part) continue;
        switch (part->Type) {
            case ComponentType::o_MOTOR:
                // On Quillan this runs for each motor slot, and during an encoder move a single
                // call sets both wheels, whatever slot it was given.
                if (quillan) encoder_step(lib, slot);
                else robots.SetMotor(slot, lib.motor(slot));
                break;
            case ComponentType::o_LED: robots.SetLed(slot, lib.led(slot)); break;
            // A servo no line has set yet keeps its angle, as on the board.
            case ComponentType::o_SERVO180:
                if (lib.servo_commanded(slot)) robots.SetServo180(slot, lib.servo(slot));
                break;
            case ComponentType::o_LWX_MOTOR: {
                const int value = lib.motor(slot);
                engine::Log::debug("motor output " + std::to_string(value));
                robots.SetMotor(slot, value);
                break;
            }
            default: break;
        }
    }
}

// Either passes the script's plain motor value to the slot or carries on an encoder move. A move
// runs only in library state 2 with a wheel B output of 0 and an active robot. It is set up once
// after a state change, then drives both wheels each step until the robot's positionReached is
// true.
void SimulationCompiler::encoder_step(const vyn::NativeLibrary& lib, int slot) {
    RobotManager& robots = *robotManager;
    Robot* robot = robots.ActiveRobot.get();
    const int state = lib.encoder_state();
    const int wheel_b = lib.motor(kWheelB);
    const int target2 = lib.encoder2_set_position(), target3 = lib.encoder3_set_position();
    robots.SetSetPosition(kWheelB, target2);
    robots.SetSetPosition(kWheelC, target3);
    // The command is read only when the state changes and kept for the later steps of the move.
    // isNewState stays true until a move is actually set up, even if plain motor steps come
    // between.
    if (state != encoders_state) {
        encoder_command = lib.encoder_command();
        encoders_state = state;
        isNewState = true;
    }
    if (state != 2 || wheel_b != 0 || !robot) {
        robots.SetMotor(slot, lib.motor(slot));
        return;
    }
    struct Move {
        bool turn;
        int b, c;  // wheel outputs while running
        int sense;
    };
    // Indexed by command minus one: 1 and 2 go straight, 3 and 4 turn. Opposite outputs go
    // straight and equal ones turn, because a right-hand motor turns the other way for the same
    // value.
    static constexpr Move moves[] = {{false, 100, -100, 1}, {false, -100, 100, 1}, {true, -100, -100, 1}, {true, 100, 100, -1}};
    // Keeps the index inside the table; for another command the wheels keep their present output.
    if (encoder_command < 1 || encoder_command > 4) return;
    const Move& move = moves[encoder_command - 1];
    (move.turn ? robot->encoderRotate : robot->encoderMove) = true;
    if (isNewState) {
        const int motion = lib.motion_value();
        if (move.turn) {
            const engine::Quat rotation = robot->transform().local_rotation();
            // A negative w takes the heading one full turn lower: 270 becomes -90. The target is
            // counted from there, so command 4 with a motion of 90 has desiredAngle -90 and
            // finalAngle -180.
            robot->firstAngle = rotation.w < 0 ? robot->heading() - 360 : robot->heading();
            robot->totalRotation = 0;
            robot->desiredAngle = static_cast<float>(move.sense * motion);
            robot->finalAngle = robot->firstAngle + robot->desiredAngle;
        } else {
            robot->startingPoint = robot->transform().local_position();
            // Scales the script's motion by the step setting: at 14, a motion of 10 gives 140.
            robot->finalDistance = static_cast<float>(motion * engine::Settings::get_int("MANUAL_STEPS_MOVEMENT", 14));
        }
        isNewState = false;
        stopImmediate = false;
        // Clears a reach left by an earlier move, which would otherwise end this one before the
        // wheels turn.
        robots.SetPositionReached(false);
    }
    if (robot->positionReached) {
        robots.SetMotor(kWheelB, 0);
        robots.SetMotor(kWheelC, 0);
        // The clicks take the requested targets, not the position at which the wheels happened to
        // stop.
        robots.SetClicks(kWheelB, target2);
        robots.SetClicks(kWheelC, target3);
        robot->StopMovement(move.turn ? 2 : 1);
        robots.SetPositionReached(false);
        // From the next step neither branch runs, so the wheels stay at 0 until a new state sets
        // up another move.
        stopImmediate = true;
    } else if (!stopImmediate) {
        robots.SetMotor(kWheelB, move.b);
        robots.SetMotor(kWheelC, move.c);
    }
}

// Like the two queries below, this never opens the library: before the first run there are 0
// variables, names are empty and values are 0.
int SimulationCompiler::GetVariablesCount() {
    const vyn::NativeLibrary* lib = opened_library();
    return lib ? lib->variables_count() : 0;
}

std::string SimulationCompiler::GetVariableName(int index) {
    const vyn::NativeLibrary* lib = opened_library();
    const char* name = lib ? lib->variable_name(index) : nullptr;
    // A null name becomes empty text, since a std::string must not be built from a null pointer.
    return name ? name : "";
}

double SimulationCompiler::GetVariableValue(const std::string& varName) {
    const vyn::NativeLibrary* lib = opened_library();
    return lib ? lib->variable_value(varName.c_str()) : 0;
}
