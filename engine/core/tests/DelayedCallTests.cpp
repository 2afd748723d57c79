/*
 * Checks the calls a component schedules by name: one-time, repeating, cancelled, and left behind
 * by a destroyed owner. Each test schedules on host, steps the harness in frames of 0.125 seconds
 * and reads what the calls changed by reference. A call runs in the first frame whose time has
 * reached its due time, so the expected frame counts follow from the delays.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

using engine::SceneObject;
using testing_support::EngineHarness;

namespace {

struct DelayedCalls : ::testing::Test {
    EngineHarness h{0.125};  // exact in binary, so due times are exact
    engine::Component* host = nullptr;
    void SetUp() override {
        h.register_scene(0, "Main", [&] { host = &SceneObject::create("Host").add_component<engine::Component>(); });
        h.load(0);
    }
};

TEST_F(DelayedCalls, RunOnceWhenDueAndReportPendingUntilThen) {
    int calls = 0;
    host->invoke("Close_Panel", 0.3, [&] { ++calls; });
    EXPECT_TRUE(host->is_invoking("Close_Panel"));
    EXPECT_FALSE(host->is_invoking("Other"));
    // Two frames reach 0.25, short of 0.3; the third reaches 0.375.
    h.frames(2);
    EXPECT_EQ(calls, 0);
    h.frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host->is_invoking("Close_Panel"));
    h.frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCalls, CancelByNameLeavesTheOthers) {
    int a = 0, b = 0;
    host->invoke("A", 0.1, [&] { ++a; });
    host->invoke("B", 0.1, [&] { ++b; });
    host->cancel_invoke("A");
    h.frames(2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    host->invoke("A", 0.1, [&] { ++a; });
    host->cancel_invoke();
    EXPECT_FALSE(host->is_invoking());
}

TEST_F(DelayedCalls, RepeatingCallsKeepTheirPeriodUntilCancelled) {
    std::vector<int> frames;
    host->invoke_repeating("Heartbeat", 0.25, 0.375, [&] { frames.push_back(static_cast<int>(engine::Time::frame_count())); });
    h.frames(9);  // due at 0.25, 0.625, 1.0
    // Frame 2 stands at 0.25, frame 5 at 0.625 and frame 8 at 1.0.
    EXPECT_EQ(frames, (std::vector<int>{2, 5, 8}));
    host->cancel_invoke("Heartbeat");
    h.frames(5);
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(DelayedCalls, ACallMayCancelItselfOrScheduleAnother) {
    int repeats = 0, follow = 0;
    host->invoke_repeating("Poll", 0.1, 0.1, [&] {
        if (++repeats == 2) {
            host->cancel_invoke("Poll");
            // Poll runs at 0.125 and 0.25; Follow is then due at 0.35 and runs in the third frame,
            // at 0.375.
            host->invoke("Follow", 0.1, [&] { ++follow; });
        }
    });
    h.frames(6);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(follow, 1);
}

TEST_F(DelayedCalls, DestroyingTheOwnerCancelsItsCalls) {
    int calls = 0;
    host->invoke("Later", 0.1, [&] { ++calls; });
    SceneObject::destroy_immediate(h.require("Host"));
    // Three frames reach 0.375, past the due time of 0.1, so a surviving call would show.
    h.frames(3);
    EXPECT_EQ(calls, 0);
}

}  // namespace
