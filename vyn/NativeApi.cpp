// The C entry points the simulator's bridge looks up by name in libnative.so. Texts returned
// stay owned by the library until the next load.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "Machine.h"
#include "Parser.h"

// Exported by the version script native.map.
#define VYN_API extern "C"

namespace {

// The C entry points hand out pointers into source and message, so these texts live beside the
// machine and not in a local that would be gone before the caller reads them.
struct Library {
    vyn::Machine machine;
    std::string source;
    std::string message;
};

// Built at the first call and kept until the process ends. No entry point takes a lock around it,
// so calls from several threads must not overlap.
Library& library() {
    static Library instance;
    return instance;
}

vyn::Machine& machine() { return library().machine; }

// The port is added to the first index of its kind, so one out of range would reach an entry of
// another kind. Setters ignore such a port and getters answer 0.
bool valid_slot(int port) { return port >= 0 && port < vyn::kSlots; }

// At most one byte more than a script may have, so that a huge file is refused without reading it all.
bool read_script(const char* path, std::string& text) {
    // Binary mode hands the bytes over as they stand; the parser drops the carriage return of a
    // line end itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    text.resize(vyn::kMaxScriptBytes + 1);
    // A file shorter than the buffer sets the fail and end flags, which is the normal case here.
    // Only bad() below counts as a read error.
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) return false;
    // A file of exactly kMaxScriptBytes keeps its size, while a longer one leaves kMaxScriptBytes
    // + 1 bytes, which the parser's size check refuses.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return true;
}

}  // namespace

// Loads the script at path (or, when path is empty, source_string) and prepares it to run from
// its start. 0 on success; otherwise API_VYN_GetLoadMessage names the line that failed.
VYN_API int API_VYN_load_program(const char* path, const char* source_string, const char* /*str_message*/) {
    Library& lib = library();
    std::string text;
    // A path that is given wins over source_string. With neither, an empty text is loaded.
    if (path != nullptr && *path != '\0') {
        if (!read_script(path, text)) {
            // The earlier program goes too, so after a failed read the iterations answer finished
            // and no old source text is shown.
            lib.machine.unload();
            lib.source.clear();
            lib.message = std::string("cannot read the script file ") + path;
            return 1;
        }
    } else if (source_string != nullptr) {
        text = source_string;
    }
    // Kept even when the load fails, so that the line named in the message can be looked up in the
    // text.
    lib.source = text;
    // An empty message is the success flag, so message must hold nothing but the result of the
    // latest load.
    lib.message = lib.machine.load(text);
    return lib.message.empty() ? 0 : 1;
}

// Gives an empty text, not null, after a good load and before the first one.
VYN_API const char* API_VYN_GetLoadMessage() { return library().message.c_str(); }

VYN_API const char* API_GetSourceText() { return library().source.c_str(); }

// Set the time before each iteration, which runs at the time set last. An int of 32 bits holds
// about 24.8 days of milliseconds.
VYN_API void API_set_time_VYN(int time) { machine().set_time(time); }

// Both answers are literals, so the pointer stays valid for good, unlike the texts that a load
// replaces.
VYN_API const char* API_ExecuteIteration() { return machine().iterate() ? "finished" : "running"; }

VYN_API void API_SetTouchState(int port, int value) {
    if (valid_slot(port)) machine().set_input(vyn::input::kTouch + port, value);
}

VYN_API void API_SetIRState(int port, int value) {
    if (valid_slot(port)) machine().set_input(vyn::input::kIr + port, value);
}

VYN_API void API_SetUltrasonicState(double value) { machine().set_input(vyn::input::kUltrasonic, value); }

VYN_API void API_SetColourSensorState(double red, double green, double blue) {
    machine().set_colour(vyn::input::kColour, red, green, blue);
}

VYN_API void API_SetCompassState(double value) { machine().set_input(vyn::input::kCompass, value); }

VYN_API void API_SetInternalUltrasonicState(double value) { machine().set_input(vyn::input::kInternalUltrasonic, value); }

VYN_API void API_SetInternalIRBackState(int value) { machine().set_input(vyn::input::kInternalIrBack, value); }

VYN_API void API_SetInternalIRFrontRightState(int value) { machine().set_input(vyn::input::kInternalIrFrontRight, value); }

VYN_API void API_SetInternalIRFrontLeftState(int value) { machine().set_input(vyn::input::kInternalIrFrontLeft, value); }

VYN_API void API_SetInternalIRBottomLeftState(int value) { machine().set_input(vyn::input::kInternalIrBottomLeft, value); }

VYN_API void API_SetInternalIRBottomRightState(int value) {
    machine().set_input(vyn::input::kInternalIrBottomRight, value);
}

VYN_API void API_SetInternalColorBottomLeftState(double red, double green, double blue) {
    machine().set_colour(vyn::input::kBottomLeftColour, red, green, blue);
}

VYN_API void API_SetInternalColorBottomRightState(double red, double green, double blue) {
    machine().set_colour(vyn::input::kBottomRightColour, red, green, blue);
}

// The cast keeps -128 to 127. The 0 for an invalid port looks the same as a motor whose output is
// 0.
VYN_API std::int8_t API_GetMotorState(int port) {
    return valid_slot(port) ? static_cast<std::int8_t>(machine().output(vyn::channel::kMotor + port)) : 0;
}

VYN_API int API_GetLedState(int port) { return valid_slot(port) ? machine().output(vyn::channel::kLed + port) : 0; }

VYN_API int API_GetServo180State(int port) {
    return valid_slot(port) ? machine().output(vyn::channel::kServo + port) : 0;
}

// 1 once a line of the run has set the servo of the port: until then it keeps the angle it has.
VYN_API int API_GetServo180Commanded(int port) {
    // && binds tighter than ?:, so an invalid port answers 0 without asking the machine.
    return valid_slot(port) && machine().commanded(vyn::channel::kServo + port) ? 1 : 0;
}

// The cast wraps at 65536: an output of -1 would read as 65535.
VYN_API std::uint16_t API_GetBuzzerState() { return static_cast<std::uint16_t>(machine().output(vyn::channel::kBuzzer)); }

VYN_API int API_GetRGBState_Red() { return machine().output(vyn::channel::kRgb, 0); }
VYN_API int API_GetRGBState_Green() { return machine().output(vyn::channel::kRgb, 1); }
VYN_API int API_GetRGBState_Blue() { return machine().output(vyn::channel::kRgb, 2); }
VYN_API int API_GetRGBFrontLightsState_Red() { return machine().output(vyn::channel::kFrontLights, 0); }
VYN_API int API_GetRGBFrontLightsState_Green() { return machine().output(vyn::channel::kFrontLights, 1); }
VYN_API int API_GetRGBFrontLightsState_Blue() { return machine().output(vyn::channel::kFrontLights, 2); }
VYN_API int API_GetRGBRearLightsState_Red() { return machine().output(vyn::channel::kRearLights, 0); }
VYN_API int API_GetRGBRearLightsState_Green() { return machine().output(vyn::channel::kRearLights, 1); }
VYN_API int API_GetRGBRearLightsState_Blue() { return machine().output(vyn::channel::kRearLights, 2); }

VYN_API int API_GetMotorEncoderState() { return machine().encoder().state; }
VYN_API int API_GetOrbisaEncoderCommand() { return machine().encoder().command; }
VYN_API int API_GetOrbisaMotionValue() { return machine().encoder().motion; }
// Encoder 2 is index 0, wheel B, and encoder 3 is index 1, wheel C; the live positions below use
// the same numbering.
VYN_API int API_GetMotorEncoder2SetPosition() { return machine().encoder().set_position[0]; }
VYN_API int API_GetMotorEncoder3SetPosition() { return machine().encoder().set_position[1]; }
VYN_API void API_SetMotorEncoder2LivePosition(int value) { machine().set_live_position(0, value); }
VYN_API void API_SetMotorEncoder3LivePosition(int value) { machine().set_live_position(1, value); }

VYN_API int API_GetVariablesCount() { return static_cast<int>(machine().variables().size()); }

// Variables are numbered from 1.
VYN_API const char* API_GetVariableName(int varIndex) {
    const auto& variables = machine().variables();
    // The test for less than 1 comes first, since a negative number cast to size_t would turn
    // huge. Number 1 is entry 0.
    if (varIndex < 1 || static_cast<std::size_t>(varIndex) > variables.size()) return "";
    return variables[static_cast<std::size_t>(varIndex) - 1].name.c_str();
}

VYN_API double API_GetVariableValue(const char* varName) {
    // A null name must be caught here, because building a string_view from a null pointer is
    // undefined.
    return varName == nullptr ? 0 : machine().variable_value(varName);
}
