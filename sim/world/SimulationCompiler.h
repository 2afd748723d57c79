#pragma once
// The bridge between the simulated robot and the script interpreter library "native": a run
// loads the script the generators keep in "sendEnv.txt"; then each physics step while PLAYING
// gives the library the time and the robot's sensor readings, runs one iteration of the script
// and puts its outputs onto the robot's parts. On the Quillan robot it also drives the encoder
// moves and turns the script asks for, until the robot's reach test reports the target.
#include <string>

#include "engine/core/Component.h"

class RobotManager;
namespace vyn {
struct NativeLibrary;
}

class SimulationCompiler : public engine::Component {
public:
    static SimulationCompiler* Instance;

    RobotManager* robotManager = nullptr;
    // The interpreter library, found where dlopen looks.
    std::string libraryFile = "libnative.so";
    // The encoder state the library last reported and the command read when it changed; a new
    // state sets up its target on the next encoder step; a stopped move holds the wheels.
    int encoders_state = 0;
    int encoder_command = 0;
    bool isNewState = false;
    bool stopImmediate = false;

    void on_startup() override;
    void on_destroy() override;
    void on_fixed_step() override { RunningProgram(); }

    // Has the library load the script from its start. Empty when it loaded; otherwise the message
    // to show: the library's, naming the line, or why the library could not be opened.
    std::string CompileProgram();
    // One simulation step; nothing unless PLAYING.
    void RunningProgram();

    int GetVariablesCount();
    std::string GetVariableName(int index);
    double GetVariableValue(const std::string& varName);

private:
    void give_inputs(const vyn::NativeLibrary& lib, bool quillan);
    void apply_outputs(const vyn::NativeLibrary& lib, bool quillan);
    void encoder_step(const vyn::NativeLibrary& lib, int slot);
};
