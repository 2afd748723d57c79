/*
 * Drives an engine through a harness with scripted frame lengths and checks the exact order in
 * which components receive their hooks, from startup to destroy and quit. Scenes place recorders
 * that append "label:hook" entries to one journal owned jointly with the fixture, so comparing the
 * whole journal also catches hooks that should not have come. A test registers a scene, loads it,
 * steps frames and compares, clearing the journal first where the entries from loading would get
 * in the way.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "Recorder.h"
#include "engine/core/SceneObject.h"

using namespace core_tests;
using engine::SceneObject;
using testing_support::EngineHarness;

namespace {

// The harness argument is the time that frames() advances per frame. At 0.02 it equals the fixed
// step, so one such frame brings one fixed hook; frame(seconds) sets its own length instead.
struct HookOrder : ::testing::Test {
    EngineHarness h{0.02};
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    // Every recorder gets the same journal, so entries of different objects interleave in true
    // call order. The component is returned so that a scene builder can still change it before the
    // startups run.
    Recorder& record(SceneObject& o, const std::string& label) { return o.add_component<Recorder>(journal, label); }
};

TEST_F(HookOrder, EveryStartupOfASceneRunsBeforeAnyFirstFrame) {
    h.register_scene(0, "Main", [&] {
        auto& a = SceneObject::create("A");
        record(a, "a");
        auto& b = SceneObject::create("B", &a);
        record(b, "b");
        record(SceneObject::create("C"), "c");
    });
    h.load(0);
    // Loading goes over the scene in passes: all startups first, then all enables, so an enable
    // hook can rely on objects created later in the scene having started up.
    EXPECT_EQ(*journal, (Journal{"a:startup", "b:startup", "c:startup", "a:enable", "b:enable", "c:enable"}));
    journal->clear();
    h.frame(0.01);  // shorter than a fixed step: no fixed hook yet
    EXPECT_EQ(*journal, (Journal{"a:first_frame", "b:first_frame", "c:first_frame", "a:frame", "b:frame", "c:frame",
                                 "a:late", "b:late", "c:late"}));
}

TEST_F(HookOrder, StartupsOfAnInstantiatedSubtreeRunTogetherAfterTheCopyIsComplete) {
    h.register_scene(0, "Main", [] {});
    h.load(0);
    auto& proto = SceneObject::create("Proto");
    proto.set_active(false);
    record(proto, "p");
    record(SceneObject::create("Child", &proto), "c");
    auto& copy = SceneObject::instantiate(proto);
    EXPECT_TRUE(journal->empty()) << "the copy keeps the inactive flag of its original";
    copy.set_active(true);
    // Unlike a scene load, switching on a subtree finishes each object before going down: the
    // parent is enabled before its child starts up.
    EXPECT_EQ(*journal, (Journal{"p:startup", "p:enable", "c:startup", "c:enable"}));

    journal->clear();
    proto.set_active(true);
    // The prefix "p:" leaves out the children. Startup and enable for the original plus the same
    // two for the copy give 4.
    auto& second = SceneObject::instantiate(proto);
    // The original's own start-ups, then the copy's.
    EXPECT_EQ(only(*journal, "p:").size(), 4u);
    EXPECT_EQ(second.name(), "Proto(Clone)");
    EXPECT_EQ(second.child(0).name(), "Child");
}

TEST_F(HookOrder, FixedStepsRunByTheVirtualClock) {
    h.register_scene(0, "Main", [&] { record(SceneObject::create("A"), "a"); });
    h.load(0);
    h.frame(0.05);  // two and a half steps owed: two run now
    EXPECT_EQ(only(*journal, "a:fixed").size(), 2u);
    h.frame(0.01);  // the half step left over completes the third
    EXPECT_EQ(only(*journal, "a:fixed").size(), 3u);
}

TEST_F(HookOrder, ActivationChangesDeliverEnableAndDisableToTheWholeSubtree) {
    h.register_scene(0, "Main", [&] {
        auto& a = SceneObject::create("A");
        record(a, "a");
        record(SceneObject::create("B", &a), "b");
    });
    h.load(0);
    // Uses up the first_frame entry, so that later frames could log nothing but regular hooks.
    h.frames(1);
    journal->clear();
    // The hooks run inside set_active, before it returns; no frame is needed to deliver them.
    h.require("A").set_active(false);
    EXPECT_EQ(*journal, (Journal{"a:disable", "b:disable"}));
    journal->clear();
    h.frames(1);
    EXPECT_TRUE(journal->empty()) << "inactive objects get no frame hooks";
    h.require("A").set_active(true);
    EXPECT_EQ(*journal, (Journal{"a:enable", "b:enable"}));
}

TEST_F(HookOrder, DisabledComponentGetsStartupButNoEnableOrFrames) {
    h.register_scene(0, "Main", [&] { record(SceneObject::create("A"), "a").set_enabled(false); });
    h.load(0);
    h.frames(2);
    EXPECT_EQ(*journal, (Journal{"a:startup"}));
    h.require("A").get_component<Recorder>()->set_enabled(true);
    h.frames(1);
    // The first_frame hook was held back through the two disabled frames and is delivered once the
    // component is enabled, ahead of that frame's fixed step.
    EXPECT_EQ(*journal, (Journal{"a:startup", "a:enable", "a:first_frame", "a:fixed", "a:frame", "a:late"}));
}

TEST_F(HookOrder, ObjectCreatedInactiveStartsUpOnlyWhenActivated) {
    h.register_scene(0, "Main", [&] {
        auto& a = SceneObject::create("A");
        // Switched off before the recorder is added, so the load finds an inactive object and
        // passes over its startup.
        a.set_active(false);
        record(a, "a");
    });
    h.load(0);
    h.frames(1);
    EXPECT_TRUE(journal->empty());
    h.require("A").set_active(true);
    EXPECT_EQ(*journal, (Journal{"a:startup", "a:enable"}));
}

TEST_F(HookOrder, DestroyIsDeferredToTheEndOfTheFrameAndRunsDisableThenDestroy) {
    struct Killer : engine::Component {
        void on_frame() override {
            if (auto* victim = SceneObject::find("Victim")) SceneObject::destroy(*victim);
        }
    };
    h.register_scene(0, "Main", [&] {
        // The killer is created first so that its frame hook runs before the victim's; otherwise
        // v:frame would prove nothing about deferral.
        SceneObject::create("Killer").add_component<Killer>();
        record(SceneObject::create("Victim"), "v");
    });
    h.load(0);
    journal->clear();
    // Shorter than the fixed step of 0.02, which keeps a fixed entry out of the expected list.
    h.frame(0.01);
    EXPECT_EQ(*journal, (Journal{"v:first_frame", "v:frame", "v:late", "v:disable", "v:destroy"}))
        << "the victim still ran its frame and late hooks in the frame it was destroyed";
    EXPECT_EQ(h.find("Victim"), nullptr);
}

TEST_F(HookOrder, ImmediateDestroyTakesEffectAtOnceAndRefsBecomeNull) {
    h.register_scene(0, "Main", [&] { record(SceneObject::create("A"), "a"); });
    h.load(0);
    engine::Ref<SceneObject> ref(&h.require("A"));
    engine::Ref<Recorder> comp(ref->get_component<Recorder>());
    SceneObject::destroy_immediate(*ref);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(only(*journal, "a:"), (Journal{"a:startup", "a:enable", "a:disable", "a:destroy"}));
    // Has no expectation of its own: it runs the frame loop once more over a scene whose object is
    // already gone.
    h.frames(1);
}

TEST_F(HookOrder, DestroyingOneComponentLeavesItsObject) {
    h.register_scene(0, "Main", [&] { record(SceneObject::create("A"), "a"); });
    h.load(0);
    auto& a = h.require("A");
    SceneObject::destroy(*a.get_component<Recorder>());
    EXPECT_NE(a.get_component<Recorder>(), nullptr) << "still there until the frame ends";
    h.frames(1);
    EXPECT_EQ(a.get_component<Recorder>(), nullptr);
    EXPECT_EQ(h.find("A"), &a);
}

TEST_F(HookOrder, QuitFiltersMayRefuseAndOnQuitRunsOnce) {
    h.register_scene(0, "Main", [&] { record(SceneObject::create("A"), "a"); });
    h.load(0);
    // The filter captures this by reference, so its answer changes between the two requests
    // without registering another filter.
    bool allow = false;
    h.engine().add_quit_filter([&] { return allow; });
    EXPECT_FALSE(h.engine().request_quit());
    EXPECT_TRUE(only(*journal, "a:quit").empty());
    allow = true;
    EXPECT_TRUE(h.engine().request_quit());
    EXPECT_TRUE(h.engine().quitting());
    // No frame has run since the request, so the quit hook was delivered within request_quit
    // itself.
    EXPECT_EQ(only(*journal, "a:quit").size(), 1u);
}

TEST_F(HookOrder, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
    h.register_scene(0, "Main", [] {});
    h.load(0);
    std::atomic<bool> ran{false};
    std::thread worker([&] { engine::Engine::post_to_main([&] { ran = true; }); });
    // Joining first makes sure the work is already queued, so the check below shows that posting
    // does not run it.
    worker.join();
    EXPECT_FALSE(ran);
    h.frames(1);
    EXPECT_TRUE(ran);
}

}  // namespace
