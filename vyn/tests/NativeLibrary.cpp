/*
 * Opens the library under test with dlopen and fills a table of typed function pointers from its
 * exports with dlsym. The handle, the table and the list of names not found are function-local
 * statics, each made on first use and kept for the whole process. Building the table also fills
 * that list, so the list means something only after the table exists.
 */
#include "NativeLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace vyn::testing {
namespace {

// RTLD_NOW resolves the library's undefined functions at once, so an unresolved one fails here and
// not in the middle of a test; RTLD_LOCAL keeps its symbols out of the lookup for libraries loaded
// later. If the open throws, the static stays unset and the next call tries again.
void* handle() {
    static void* h = [] {
        void* opened = dlopen(ZZ_VYN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (opened == nullptr) throw std::runtime_error(std::string("dlopen failed: ") + dlerror());
        return opened;
    }();
    return h;
}

std::string& missing_names() {
    static std::string names;
    return names;
}

// F is taken from the member, and the cast checks nothing: the member's declared signature must
// match the exported function, or calling it is undefined. A name not found leaves the pointer
// null and joins the list, as in "first, second".
template <typename F>
void bind(F& target, const char* name) {
    target = reinterpret_cast<F>(NativeLibrary::symbol(name));
    if (target == nullptr) missing_names() += std::string(missing_names().empty() ? "" : ", ") + name;
}

NativeLibrary open_library() {
    NativeLibrary l{};
    bind(l.load_program, "API_VYN_load_program");
    bind(l.load_message, "API_VYN_GetLoadMessage");
    bind(l.source_text, "API_GetSourceText");
    bind(l.set_time, "API_set_time_VYN");
    bind(l.execute_iteration, "API_ExecuteIteration");
    bind(l.set_touch, "API_SetTouchState");
    bind(l.set_ir, "API_SetIRState");
    bind(l.set_ultrasonic, "API_SetUltrasonicState");
    bind(l.set_colour, "API_SetColourSensorState");
    bind(l.set_compass, "API_SetCompassState");
    bind(l.set_internal_ultrasonic, "API_SetInternalUltrasonicState");
    bind(l.set_internal_ir_back, "API_SetInternalIRBackState");
    bind(l.set_internal_ir_front_right, "API_SetInternalIRFrontRightState");
    bind(l.set_internal_ir_front_left, "API_SetInternalIRFrontLeftState");
    bind(l.set_internal_ir_bottom_left, "API_SetInternalIRBottomLeftState");
    bind(l.set_internal_ir_bottom_right, "API_SetInternalIRBottomRightState");
    bind(l.set_internal_colour_bottom_left, "API_SetInternalColorBottomLeftState");
    bind(l.set_internal_colour_bottom_right, "API_SetInternalColorBottomRightState");
    bind(l.motor, "API_GetMotorState");
    bind(l.led, "API_GetLedState");
    bind(l.servo, "API_GetServo180State");
    bind(l.buzzer, "API_GetBuzzerState");
    bind(l.rgb_red, "API_GetRGBState_Red");
    bind(l.rgb_green, "API_GetRGBState_Green");
    bind(l.rgb_blue, "API_GetRGBState_Blue");
    bind(l.front_red, "API_GetRGBFrontLightsState_Red");
    bind(l.front_green, "API_GetRGBFrontLightsState_Green");
    bind(l.front_blue, "API_GetRGBFrontLightsState_Blue");
    bind(l.rear_red, "API_GetRGBRearLightsState_Red");
    bind(l.rear_green, "API_GetRGBRearLightsState_Green");
    bind(l.rear_blue, "API_GetRGBRearLightsState_Blue");
    bind(l.encoder_state, "API_GetMotorEncoderState");
    bind(l.encoder_command, "API_GetOrbisaEncoderCommand");
    bind(l.motion_value, "API_GetOrbisaMotionValue");
    bind(l.encoder2_set_position, "API_GetMotorEncoder2SetPosition");
    bind(l.encoder3_set_position, "API_GetMotorEncoder3SetPosition");
    bind(l.set_encoder2_live_position, "API_SetMotorEncoder2LivePosition");
    bind(l.set_encoder3_live_position, "API_SetMotorEncoder3LivePosition");
    bind(l.variables_count, "API_GetVariablesCount");
    bind(l.variable_name, "API_GetVariableName");
    bind(l.variable_value, "API_GetVariableValue");
    return l;
}

}  // namespace

void* NativeLibrary::symbol(const char* name) { return dlsym(handle(), name); }

// Calls get() first, since the list stays empty until the table has been bound.
const std::string& NativeLibrary::missing() {
    get();
    return missing_names();
}

// Binding happens once, so a missing name is not listed again on later calls.
const NativeLibrary& NativeLibrary::get() {
    static const NativeLibrary library = open_library();
    return library;
}

}  // namespace vyn::testing
