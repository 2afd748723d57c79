#pragma once
// The interpreter library as its users see it: opened with dlopen and every entry point looked
// up by name. The simulator's bridge opens it by its name, the tests by the path of this build.
#include <cstdint>
#include <memory>
#include <string>

namespace vyn {

struct NativeLibrary {
    int (*load_program)(const char* path, const char* source_string, const char* str_message);
    const char* (*load_message)();
    const char* (*source_text)();
    void (*set_time)(int time);
    const char* (*execute_iteration)();
    void (*set_touch)(int port, int value);
    void (*set_ir)(int port, int value);
    void (*set_ultrasonic)(double value);
    void (*set_colour)(double red, double green, double blue);
    void (*set_compass)(double value);
    void (*set_internal_ultrasonic)(double value);
    void (*set_internal_ir_back)(int value);
    void (*set_internal_ir_front_right)(int value);
    void (*set_internal_ir_front_left)(int value);
    void (*set_internal_ir_bottom_left)(int value);
    void (*set_internal_ir_bottom_right)(int value);
    void (*set_internal_colour_bottom_left)(double red, double green, double blue);
    void (*set_internal_colour_bottom_right)(double red, double green, double blue);
    std::int8_t (*motor)(int port);
    int (*led)(int port);
    int (*servo)(int port);
    int (*servo_commanded)(int port);
    std::uint16_t (*buzzer)();
    int (*rgb_red)();
    int (*rgb_green)();
    int (*rgb_blue)();
    int (*front_red)();
    int (*front_green)();
    int (*front_blue)();
    int (*rear_red)();
    int (*rear_green)();
    int (*rear_blue)();
    int (*encoder_state)();
    int (*encoder_command)();
    int (*motion_value)();
    int (*encoder2_set_position)();
    int (*encoder3_set_position)();
    void (*set_encoder2_live_position)(int value);
    void (*set_encoder3_live_position)(int value);
    int (*variables_count)();
    const char* (*variable_name)(int varIndex);
    double (*variable_value)(const char* varName);

    // Opens file (a bare name is searched where dlopen searches) and binds every entry point.
    // Null, with the reason in error, when the library cannot be opened or lacks an entry point.
    // The library stays loaded for the rest of the run.
    static std::unique_ptr<NativeLibrary> open(const std::string& file, std::string& error);
    // An entry point looked up by its exact name, or null.
    void* symbol(const char* name) const;

private:
    void* handle_ = nullptr;
};

}  // namespace vyn
