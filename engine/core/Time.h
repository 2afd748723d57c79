#pragma once
// The clock of the running program. Frames advance it by their delta (a real one in the program,
// a chosen one in tests); fixed steps advance fixed time by the fixed delta.
#include <cstdint>

namespace engine {

struct Clock {
    double time = 0;
    double delta = 0;
    double unscaled_time = 0;
    double unscaled_delta = 0;
    double fixed_time = 0;
    double fixed_delta = 0.02;
    double time_scale = 1;
    double maximum_delta = 1.0 / 3.0;
    std::uint64_t frame_count = 0;
    bool in_fixed_step = false;
};

class Time {
public:
    // Inside a fixed step these read the fixed clock, as step code expects.
    static double time();
    static double delta_time();
    static double fixed_time();
    static double fixed_delta_time();
    static void set_fixed_delta_time(double seconds);
    static double unscaled_time();
    static double unscaled_delta_time();
    static double time_scale();
    static void set_time_scale(double scale);
    static std::uint64_t frame_count();
};

}  // namespace engine
