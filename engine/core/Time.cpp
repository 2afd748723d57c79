/*
 * Each call fetches the current engine's clock afresh, so no time is kept here.
 */
#include "Time.h"

#include "Engine.h"

namespace engine {
namespace {
Clock& clock() { return Engine::current().clock(); }
}  // namespace

// Code shared by frame and fixed hooks gets matching values: while in_fixed_step is set, this and
// delta_time() both switch to the fixed pair.
double Time::time() { return clock().in_fixed_step ? clock().fixed_time : clock().time; }
double Time::delta_time() { return clock().in_fixed_step ? clock().fixed_delta : clock().delta; }
double Time::fixed_time() { return clock().fixed_time; }
double Time::fixed_delta_time() { return clock().fixed_delta; }
void Time::set_fixed_delta_time(double seconds) { clock().fixed_delta = seconds; }
double Time::unscaled_time() { return clock().unscaled_time; }
double Time::unscaled_delta_time() { return clock().unscaled_delta; }
double Time::time_scale() { return clock().time_scale; }
// A negative scale is stored as 0: -2 becomes 0, 0.5 stays.
void Time::set_time_scale(double scale) { clock().time_scale = scale < 0 ? 0 : scale; }
std::uint64_t Time::frame_count() { return clock().frame_count; }

}  // namespace engine
