/*
 * Checks when coroutines started on a component resume, and what ends them. A routine runs inside
 * start_routine up to its first wait, after which the engine resumes it from the frame loop
 * according to what it awaits. The tests read progress from the host's marks or from counters, and
 * the engine's routine count shows whether finished or stopped routines were let go.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

using engine::Routine;
using engine::SceneObject;
using testing_support::EngineHarness;

namespace {

struct Host : engine::Component {
    std::vector<std::string> marks;
    // Stamps each mark with the current frame number: a mark made after loading but before any
    // frame ends in "@0".
    void mark(const std::string& m) { marks.push_back(m + "@" + std::to_string(engine::Time::frame_count())); }
};

struct Routines : ::testing::Test {
    // Frames of 0.1 seconds each span five fixed steps of 0.02.
    EngineHarness h{0.1};
    Host* host = nullptr;
    void SetUp() override {
        // The scene object owns the host, so this pointer is valid after the load and dangles once
        // a test destroys "Host".
        h.register_scene(0, "Main", [&] { host = &SceneObject::create("Host").add_component<Host>(); });
        h.load(0);
    }
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitThenResumeOnTheVirtualClock) {
    // The host comes in as a parameter because parameters are kept in the coroutine's own frame.
    // Captures stay in the lambda object, so bodies that capture must be held in a variable that
    // outlives their routine.
    auto body = [](Host& self) -> Routine {
        self.mark("begin");
        co_await engine::wait_seconds(0.25);
        self.mark("after-seconds");
        co_await engine::next_frame();
        self.mark("next-frame");
    };
    host->start_routine(body(*host));
    EXPECT_EQ(host->marks, (std::vector<std::string>{"begin@0"}));
    // 0.2 is still short of 0.25, so the wait holds; the third frame reaches 0.3 and ends it.
    h.frames(2);  // t = 0.2
    EXPECT_EQ(host->marks.size(), 1u);
    h.frames(1);  // t = 0.3
    h.frames(1);
    // A next_frame awaited during frame 3 resumes in frame 4, not later in frame 3.
    EXPECT_EQ(host->marks, (std::vector<std::string>{"begin@0", "after-seconds@3", "next-frame@4"}));
}

TEST_F(Routines, EndOfFrameResumesInTheSameFrameAfterLateHooks) {
    struct Late : engine::Component {
        Host* host;
        explicit Late(Host* h) : host(h) {}
        void on_late_frame() override { host->mark("late"); }
    };
    h.require("Host").add_component<Late>(host);
    auto body = [](Host& self) -> Routine {
        co_await engine::next_frame();
        self.mark("frame-step");
        co_await engine::end_of_frame();
        self.mark("end");
    };
    host->start_routine(body(*host));
    h.frames(1);
    // All three marks carry frame 1: the next-frame wait resumes before the late hooks, the
    // end-of-frame wait after them.
    EXPECT_EQ(host->marks, (std::vector<std::string>{"frame-step@1", "late@1", "end@1"}));
}

TEST_F(Routines, WaitUntilAndNestedRoutines) {
    bool ready = false;
    auto inner = [](Host& self) -> Routine {
        self.mark("inner-start");
        co_await engine::next_frame();
        self.mark("inner-end");
    };
    auto outer = [&](Host& self) -> Routine {
        co_await engine::wait_until([&] { return ready; });
        self.mark("ready");
        co_await inner(self);
        self.mark("outer-end");
    };
    host->start_routine(outer(*host));
    h.frames(3);
    EXPECT_TRUE(host->marks.empty());
    ready = true;
    h.frames(1);
    // The nested routine starts in the frame in which the outer one wakes; awaiting it costs no
    // extra frame.
    EXPECT_EQ(host->marks, (std::vector<std::string>{"ready@4", "inner-start@4"}));
    h.frames(1);
    // The inner routine's end resumes the outer one within the same frame, so both finish in frame
    // 5.
    EXPECT_EQ(host->marks.back(), "outer-end@5");
    EXPECT_EQ(h.engine().routines().count(), 0u);
}

TEST_F(Routines, FixedStepWaitsFollowFixedSteps) {
    int steps = 0;
    auto body = [&]() -> Routine {
        // The await is what hands control back; a pass of this loop without one would never return
        // to the engine.
        for (;;) {
            co_await engine::next_fixed_step();
            ++steps;
        }
    };
    host->start_routine(body());
    h.frame(0.1);  // five fixed steps of 0.02
    EXPECT_EQ(steps, 5);
}

TEST_F(Routines, DeactivationAndDestroyStopRoutinesButDisablingTheComponentDoesNot) {
    int ticks = 0;
    auto body = [&]() -> Routine {
        for (;;) {
            co_await engine::next_frame();
            ++ticks;
        }
    };
    host->start_routine(body());
    h.frames(2);
    EXPECT_EQ(ticks, 2);
    host->set_enabled(false);
    h.frames(1);
    EXPECT_EQ(ticks, 3) << "a disabled component keeps its routines";
    host->set_enabled(true);
    h.require("Host").set_active(false);
    h.frames(2);
    EXPECT_EQ(ticks, 3);
    h.require("Host").set_active(true);
    h.frames(1);
    EXPECT_EQ(ticks, 3) << "a stopped routine does not come back";

    // Started anew because the first routine is gone for good. It stops at its first wait without
    // counting, so ticks stays at 3 when the host is destroyed.
    host->start_routine(body());
    SceneObject::destroy_immediate(h.require("Host"));
    h.frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(h.engine().routines().count(), 0u);
}

TEST_F(Routines, StopRoutineFromInsideItselfEndsItAtItsNextWait) {
    int after = 0;
    // Captured by reference because the value is known only after start_routine returns. The
    // body's first wait guarantees that the assignment has happened before stop_routine reads it.
    engine::RoutineHandle handle = 0;
    auto body = [&](Host& self) -> Routine {
        co_await engine::next_frame();
        self.stop_routine(handle);
        ++after;  // runs on to the next wait
        co_await engine::next_frame();
        ++after;
    };
    handle = host->start_routine(body(*host));
    h.frames(3);
    EXPECT_EQ(after, 1);
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithALogLine) {
    auto body = []() -> Routine {
        co_await engine::next_frame();
        throw std::runtime_error("port vanished");
    };
    host->start_routine(body());
    h.frames(1);
    EXPECT_TRUE(h.logged("port vanished"));
    EXPECT_EQ(h.engine().routines().count(), 0u);
}

TEST_F(Routines, TemporariesInAWaitAreReleasedExactlyOnce) {
    // A predicate that owns what it captures is a temporary of the co_await expression; some
    // compilers destroy such temporaries twice, which corrupts what they own.
    auto flag = std::make_shared<bool>(false);
    // Observes the flag without owning it, so it expires only when the test and the routine have
    // both released their copies.
    std::weak_ptr<bool> watch = flag;
    int woke = 0;
    // The routine's frame holds one copy of the pointer and each predicate another, passed once as
    // a bare lambda and once inside std::function.
    auto body = [](std::shared_ptr<bool> f, int& count) -> Routine {
        co_await engine::wait_until([f] { return *f; });
        ++count;
        co_await engine::wait_until(std::function<bool()>([f] { return !*f; }));
        ++count;
    };
    host->start_routine(body(flag, woke));
    *flag = true;
    // The first wait ends and the second begins with the flag still true, so it holds until the
    // flag is cleared for the next frame.
    h.frames(1);
    *flag = false;
    h.frames(1);
    EXPECT_EQ(woke, 2);
    flag.reset();
    h.frames(1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(watch.use_count(), 0);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    h.require("Host").set_active(false);
    auto body = []() -> Routine { co_return; };
    // A refusal is reported as handle 0 and a log line, not as an exception.
    EXPECT_EQ(host->start_routine(body()), 0u);
    EXPECT_TRUE(h.logged("not active"));
}

}  // namespace
