/*
 * Checks that an exception thrown by game code is logged with its source and does not stop the
 * engine's frame. The first half makes a gadget throw from one chosen hook at a time, with a table
 * of cases feeding one parameterized test. The second half throws from delayed calls, routines,
 * systems and posted work. In both, a well-behaved neighbour writes its hooks to a shared journal,
 * and its entries prove that the frames ran on after the fault.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineHarness.h"
#include "Recorder.h"
#include "engine/core/SceneObject.h"

using namespace core_tests;
using engine::Routine;
using engine::SceneObject;
using testing_support::EngineHarness;

namespace {

enum class Hook { Startup, Enable, FirstFrame, Frame, LateFrame, FixedStep, Disable, Destroy, Quit };

// Throws from the one hook it is told to and records the others, so a test sees whether the
// component itself goes on receiving hooks after its fault.
class FaultyGadget : public Recorder {
public:
    FaultyGadget(std::shared_ptr<Journal> journal, Hook faulty) : Recorder(std::move(journal), "faulty"), faulty_(faulty) {}

    // Each override names the Recorder method outright, since a virtual call here would come back
    // to the override without end.
    void on_startup() override { hook(Hook::Startup, [this] { Recorder::on_startup(); }); }
    void on_enable() override { hook(Hook::Enable, [this] { Recorder::on_enable(); }); }
    void on_first_frame() override { hook(Hook::FirstFrame, [this] { Recorder::on_first_frame(); }); }
    void on_frame() override { hook(Hook::Frame, [this] { Recorder::on_frame(); }); }
    void on_late_frame() override { hook(Hook::LateFrame, [this] { Recorder::on_late_frame(); }); }
    void on_fixed_step() override { hook(Hook::FixedStep, [this] { Recorder::on_fixed_step(); }); }
    void on_disable() override { hook(Hook::Disable, [this] { Recorder::on_disable(); }); }
    void on_destroy() override { hook(Hook::Destroy, [this] { Recorder::on_destroy(); }); }
    void on_quit() override { hook(Hook::Quit, [this] { Recorder::on_quit(); }); }

private:
    template <class Record>
    void hook(Hook which, Record record) {
        // Throws before recording, so the journal gets no entry for the faulty hook.
        if (which == faulty_) throw std::runtime_error("the gadget broke");
        record();
    }
    Hook faulty_;
};

// name serves twice, as the suffix of the test's name and as the hook name expected in the log, so
// it must match the engine's spelling.
struct HookCase {
    const char* name;
    Hook hook;
    // Makes the hook run (beyond loading the scene and stepping frames).
    void (*provoke)(EngineHarness&);
};

void nothing(EngineHarness&) {}
void deactivate(EngineHarness& h) { h.require("Workshop/Bench").set_active(false); }
// This destroy is deferred, so on_destroy comes during the frames stepped afterwards and not
// inside this call.
void destroy(EngineHarness& h) { SceneObject::destroy(h.require("Workshop/Bench")); }
void quit(EngineHarness& h) { h.engine().request_quit(); }

class ThrowingHook : public ::testing::TestWithParam<HookCase> {
protected:
    // A frame is as long as the clock's default fixed delta, so a fixed step falls due within the
    // frames the test runs.
    EngineHarness h{0.02};
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_P(ThrowingHook, IsLoggedWithPathAndTypeAndTheFrameGoesOn) {
    h.register_scene(0, "Main", [&] {
        auto& workshop = SceneObject::create("Workshop");
        SceneObject::create("Bench", &workshop).add_component<FaultyGadget>(journal, GetParam().hook);
        SceneObject::create("Neighbour").add_component<Recorder>(journal, "neighbour");
    });
    h.load(0);
    h.frames(1);
    // One frame has passed, so the object is already started and active when its disabling, its
    // destruction or the quit is provoked.
    GetParam().provoke(h);
    // With the frame above this makes the 3 that the neighbour must have seen.
    h.frames(2);

    // For on_frame this reads: on_frame of Workshop/Bench ((anonymous namespace)::FaultyGadget)
    // failed: the gadget broke. Moving the class to another namespace changes the expected text.
    const std::string line = std::string(GetParam().name) + " of Workshop/Bench (" + "(anonymous namespace)::FaultyGadget" +
                             ") failed: the gadget broke";
    EXPECT_TRUE(h.logged(line)) << "expected: " << line;
    // The neighbour got its hooks in every frame, the ones after the fault included.
    EXPECT_EQ(only(*journal, "neighbour:frame").size(), 3u);
    EXPECT_EQ(only(*journal, "neighbour:late").size(), 3u);
}

// Only disabling, destroying and quitting need a provocation. The lambda at the end names each
// test after its hook; gtest accepts letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    EveryHook, ThrowingHook,
    ::testing::Values(HookCase{"on_startup", Hook::Startup, nothing}, HookCase{"on_enable", Hook::Enable, nothing},
                      HookCase{"on_first_frame", Hook::FirstFrame, nothing}, HookCase{"on_frame", Hook::Frame, nothing},
                      HookCase{"on_late_frame", Hook::LateFrame, nothing},
                      HookCase{"on_fixed_step", Hook::FixedStep, nothing},
                      HookCase{"on_disable", Hook::Disable, deactivate}, HookCase{"on_destroy", Hook::Destroy, destroy},
                      HookCase{"on_quit", Hook::Quit, quit}),
    [](const auto& info) { return std::string(info.param.name); });

// A component whose failing hook keeps its place: the frame hooks keep coming.
TEST(ThrowingHooks, ComponentThatFailedToStartStillGetsItsFrames) {
    EngineHarness h{0.02};
    auto journal = std::make_shared<Journal>();
    h.register_scene(0, "Main", [&] { SceneObject::create("Bench").add_component<FaultyGadget>(journal, Hook::Startup); });
    h.load(0);
    h.frames(2);
    // Two frames, two entries: a fault in on_startup neither disables nor removes the component.
    EXPECT_EQ(only(*journal, "faulty:frame").size(), 2u);
}

// A failing on_destroy or on_quit must not leave the object half gone or the settings unsaved.
TEST(ThrowingHooks, DestroyAndQuitFinishTheirWork) {
    EngineHarness h{0.02};
    auto journal = std::make_shared<Journal>();
    h.register_scene(0, "Main", [&] {
        SceneObject::create("Bench").add_component<FaultyGadget>(journal, Hook::Destroy);
        SceneObject::create("Stool").add_component<FaultyGadget>(journal, Hook::Quit);
        SceneObject::create("Neighbour").add_component<Recorder>(journal, "neighbour");
    });
    h.load(0);
    h.frames(1);
    SceneObject::destroy_immediate(h.require("Bench"));
    // The object is gone at once although its on_destroy threw.
    EXPECT_EQ(h.find("Bench"), nullptr);
    EXPECT_TRUE(h.engine().request_quit());
    // The neighbour was created after Stool, whose on_quit throws, so its entry shows that the
    // round of quit hooks went on past the fault.
    EXPECT_EQ(only(*journal, "neighbour:quit").size(), 1u) << "later components still hear of the quit";
    EXPECT_TRUE(h.engine().quitting());
}

struct Host : engine::Component {};

// Covers code that is handed to the engine instead of overriding a hook. Both objects are made
// anew for each test.
class FaultsOutsideHooks : public ::testing::Test {
protected:
    void SetUp() override {
        h.register_scene(0, "Main", [&] {
            host = &SceneObject::create("Shelf").add_component<Host>();
            SceneObject::create("Neighbour").add_component<Recorder>(journal, "neighbour");
        });
        h.load(0);
    }
    // Runs two frames and checks that both ran to their end: the neighbour's late hook came in each.
    void expect_two_whole_frames() {
        // Compared as a difference, since one test calls this several times on the same engine and
        // journal.
        const auto lates = only(*journal, "neighbour:late").size();
        h.frames(2);
        EXPECT_EQ(only(*journal, "neighbour:late").size(), lates + 2);
    }
    EngineHarness h{0.1};
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Host* host = nullptr;
};

TEST_F(FaultsOutsideHooks, DelayedCallIsLoggedAndARepeatingOneKeepsItsSchedule) {
    int calls = 0;
    host->invoke_repeating("Blink", 0.1, 0.1, [&] {
        ++calls;
        throw std::runtime_error("no bulb");
    });
    expect_two_whole_frames();
    EXPECT_TRUE(h.logged("The delayed call Blink of Shelf ((anonymous namespace)::Host) failed: no bulb"));
    // Due at 0.1 and 0.2, once in each frame; the first throw does not cost the second call.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(host->is_invoking("Blink"));
}

TEST_F(FaultsOutsideHooks, RoutineThatThrowsEndsAndIsLogged) {
    struct Case {
        const char* name;
        // A plain function pointer, so the bodies can capture nothing. A coroutine keeps its
        // parameters in its own frame, so why, taken by value, lasts across waits; steps is a
        // reference to a counter that outlives the frames run here.
        Routine (*body)(int& steps, std::string why);
    };
    const Case cases[] = {
        {"at once", [](int& steps, std::string why) -> Routine {
             ++steps;
             throw std::runtime_error(why);
             // Never reached, but it makes the body a coroutine; without it the exception would
             // leave the call itself, before there is a routine to start.
             co_return;
         }},
        {"after a wait", [](int& steps, std::string why) -> Routine {
             ++steps;
             co_await engine::next_frame();
             ++steps;
             throw std::runtime_error(why);
         }},
        {"inside an awaited routine", [](int& steps, std::string why) -> Routine {
             auto inner = [](int& n, std::string reason) -> Routine {
                 ++n;
                 co_await engine::next_frame();
                 // Thrown after a wait, so the failure has to pass from the inner routine to the
                 // one awaiting it and end both.
                 throw std::runtime_error(reason);
             };
             ++steps;
             co_await inner(steps, why);
             ++steps;  // never reached: the inner failure passes on
         }},
        {"in its wait condition", [](int& steps, std::string why) -> Routine {
             ++steps;
             // Here the condition throws and not a statement of the body; the routine waiting on
             // it must end all the same.
             co_await engine::wait_until([why]() -> bool { throw std::runtime_error(why); });
             ++steps;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int steps = 0;
        // Different for each case, since the cases share one engine and its log.
        const std::string why = std::string("jammed ") + c.name;
        const auto handle = host->start_routine(c.body(steps, why));
        expect_two_whole_frames();
        EXPECT_FALSE(h.engine().routines().is_running(handle));
        // In the nested case the outer and the inner body count once each; an outer body that went
        // on would make 3.
        EXPECT_LE(steps, 2) << "nothing after the throw ran";
        EXPECT_TRUE(h.logged("routine of Shelf ((anonymous namespace)::Host) failed: " + why));
    }
}

TEST_F(FaultsOutsideHooks, SystemAndPostedWorkAreLoggedAndRunAgainNextTime) {
    int system_runs = 0;
    h.engine().add_system(engine::SystemPhase::BeforeFrame, [&] {
        ++system_runs;
        throw std::runtime_error("sensor lost");
    });
    engine::Engine::post_to_main([] { throw std::runtime_error("reply garbled"); });
    expect_two_whole_frames();
    // One run in each of the two frames: the system stays registered after it throws.
    EXPECT_EQ(system_runs, 2);
    EXPECT_TRUE(h.logged("A frame system failed: sensor lost"));
    EXPECT_TRUE(h.logged("Work handed to the main thread failed: reply garbled"));
}

TEST_F(FaultsOutsideHooks, ExceptionOfNoStandardTypeIsReportedToo) {
    // An int has no what() to quote, so the log falls back to fixed words. With a delay of 0 the
    // call is due within the two frames.
    host->invoke("Odd", 0, [] { throw 42; });
    expect_two_whole_frames();
    EXPECT_TRUE(h.logged("The delayed call Odd of Shelf ((anonymous namespace)::Host) failed: an unknown error"));
}

}  // namespace
