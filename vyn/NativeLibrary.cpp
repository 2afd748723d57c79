/*
 * Opens a shared library at run time and fills a table of function pointers from its exported C
 * names. open either returns an object with all its pointers bound or returns null with the reason
 * in error. Each binding goes through symbol, which needs the handle, so the handle is stored
 * before the first one. Missing names are collected over the whole list and judged once at the
 * end, which lets one message name them all.
 */
#include "NativeLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace vyn {

std::unique_ptr<NativeLibrary> NativeLibrary::open(const std::string& file, std::string& error) {
    // RTLD_NOW resolves the library's own undefined functions at once, so a broken one fails here
    // and not in a later call. RTLD_LOCAL keeps its names from serving libraries loaded
    // afterwards.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // Reading dlerror clears it, so it is called once and the result kept. A null must not
        // reach the string below.
        const char* reason = dlerror();
        error = reason ? reason : "cannot open " + file;
        return nullptr;
    }
    auto lib = std::make_unique<NativeLibrary>();
    lib->handle_ = handle;
    std::string missing;
    const auto bind = [&](auto& target, const char* name) {
        // decltype(target) is a reference to the pointer, so the reference is removed to get the
        // type to cast to. Only the name is looked up: each member's signature must match the
        // exported function, as nothing checks it.
        target = reinterpret_cast<std::remove_reference_t<decltype(target)>>(lib->symbol(name));
        // Two missing names read as "API_GetLedState, API_GetBuzzerState".
        if (target == nullptr) missing += std::string(missing.empty() ? "" : ", ") + name;
    };
    bind(lib->load_program, "API_VYN_load_program");
    bind(lib->load_message, "API_VYN_GetLoadMessage");
    bind(lib->source_text, "API_GetSourceText");
    bind(lib->set_time, "API_set_time_VYN");
    bind(lib->execute_iteration, "API_ExecuteIteration");
    bind(lib->set_touch, "API_SetTouchState");
    bind(lib->set_ir, "API_SetIRState");
    bind(lib->set_ultrasonic, "API_SetUltrasonicState");
    bind(lib->set_colour, "API_SetColourSensorState");
    bind(lib->set_compass, "API_SetCompassState");
    bind(lib->set_internal_ultrasonic, "API_SetInternalUltrasonicState");
    bind(lib->set_internal_ir_back, "API_SetInternalIRBackState");
    bind(lib->set_internal_ir_front_right, "API_SetInternalIRFrontRightState");
    bind(lib->set_internal_ir_front_left, "API_SetInternalIRFrontLeftState");
    bind(lib->set_internal_ir_bottom_left, "API_SetInternalIRBottomLeftState");
    bind(lib->set_internal_ir_bottom_right, "API_SetInternalIRBottomRightState");
    bind(lib->set_internal_colour_bottom_left, "API_SetInternalColorBottomLeftState");
    bind(lib->set_internal_colour_bottom_right, "API_SetInternalColorBottomRightState");
    bind(lib->motor, "API_GetMotorState");
    bind(lib->led, "API_GetLedState");
    bind(lib->servo, "API_GetServo180State");
    bind(lib->servo_commanded, "API_GetServo180Commanded");
    bind(lib->buzzer, "API_GetBuzzerState");
    bind(lib->rgb_red, "API_GetRGBState_Red");
    bind(lib->rgb_green, "API_GetRGBState_Green");
    bind(lib->rgb_blue, "API_GetRGBState_Blue");
    bind(lib->front_red, "API_GetRGBFrontLightsState_Red");
    bind(lib->front_green, "API_GetRGBFrontLightsState_Green");
    bind(lib->front_blue, "API_GetRGBFrontLightsState_Blue");
    bind(lib->rear_red, "API_GetRGBRearLightsState_Red");
    bind(lib->rear_green, "API_GetRGBRearLightsState_Green");
    bind(lib->rear_blue, "API_GetRGBRearLightsState_Blue");
    bind(lib->encoder_state, "API_GetMotorEncoderState");
    bind(lib->encoder_command, "API_GetOrbisaEncoderCommand");
    bind(lib->motion_value, "API_GetOrbisaMotionValue");
    bind(lib->encoder2_set_position, "API_GetMotorEncoder2SetPosition");
    bind(lib->encoder3_set_position, "API_GetMotorEncoder3SetPosition");
    bind(lib->set_encoder2_live_position, "API_SetMotorEncoder2LivePosition");
    bind(lib->set_encoder3_live_position, "API_SetMotorEncoder3LivePosition");
    bind(lib->variables_count, "API_GetVariablesCount");
    bind(lib->variable_name, "API_GetVariableName");
    bind(lib->variable_value, "API_GetVariableValue");
    if (!missing.empty()) {
        // The pointers bound so far die with lib on return, so none is left pointing into the
        // closed library.
        dlclose(handle);
        error = file + " lacks " + missing;
        return nullptr;
    }
    return lib;
}

void* NativeLibrary::symbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace vyn
