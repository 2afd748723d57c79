/*
 * Checks how the engine clock turns wall time into scaled time, fixed steps and timed waits, by
 * running harness frames of known length. The first test carries one component and one waiting
 * routine through a slowed, a paused and a normal clock, so each stage builds on the time gathered
 * before it.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

using engine::SceneObject;
using engine::Time;
using testing_support::EngineHarness;

namespace {

struct Stepper : engine::Component {
    int steps = 0;
    double seen_delta = 0;
    void on_fixed_step() override {
        ++steps;
        seen_delta = Time::delta_time();
    }
};

TEST(Time, TimeScaleSlowsScaledTimeFixedStepsAndWaitsButNotUnscaledTime) {
    EngineHarness h{0.125};
    Stepper* stepper = nullptr;
    // The pointer is set when the scene is built, so the load must come before its first use.
    h.register_scene(0, "Main", [&] { stepper = &SceneObject::create("S").add_component<Stepper>(); });
    h.load(0);
    bool woke = false;
    auto wait = [&]() -> engine::Routine {
        co_await engine::wait_seconds(0.5);
        woke = true;
    };
    stepper->start_routine(wait());

    Time::set_time_scale(0.5);
    h.frames(4);  // 0.5 s of wall time is 0.25 s of scaled time
    EXPECT_DOUBLE_EQ(Time::time(), 0.25);
    EXPECT_DOUBLE_EQ(Time::unscaled_time(), 0.5);
    EXPECT_EQ(Time::frame_count(), 4u);
    EXPECT_EQ(stepper->steps, 12);  // 0.25 / 0.02, rounding down
    EXPECT_DOUBLE_EQ(stepper->seen_delta, 0.02) << "inside a fixed step the delta is the fixed delta";
    EXPECT_FALSE(woke);

    Time::set_time_scale(0);
    // Eight frames are a full second of wall time, longer than the wait, yet add no scaled time.
    h.frames(8);
    EXPECT_FALSE(woke) << "a paused clock holds timed waits";
    EXPECT_EQ(stepper->steps, 12);

    Time::set_time_scale(1);
    // Two frames add 0.25 s to the 0.25 s already gathered, which reaches the 0.5 s wait exactly.
    h.frames(2);
    EXPECT_TRUE(woke);
}

TEST(Time, ALongFrameIsCappedSoTheProgramCatchesUpGently) {
    EngineHarness h;
    h.register_scene(0, "Main", [] {});
    h.load(0);
    h.frame(5.0);  // e.g. the window was dragged for five seconds
    EXPECT_LT(Time::time(), 0.5);
}

}  // namespace
