// The runtime calls a component's repeating hooks (frame, late frame, fixed step) only when the
// component overrides them, and keeps doing so correctly while components come and go mid-frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "EngineHarness.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

using engine::RepeatingHook;
using engine::SceneObject;
using testing_support::EngineHarness;

namespace {

using Calls = std::vector<int>;

// Overrides only the frame hook; what it does there is up to the test.
struct FrameOnly : engine::Copyable<FrameOnly> {
    FrameOnly(std::shared_ptr<Calls> calls, int id) : calls(std::move(calls)), id(id) {}
    void on_frame() override {
        calls->push_back(id);
        // Runs after the id is noted, so a component that disables or destroys something is still
        // seen to have been called itself.
        if (action) action();
    }
    std::shared_ptr<Calls> calls;
    int id;
    std::function<void()> action;
};

struct FixedOnly : engine::Component {
    int steps = 0;
    void on_fixed_step() override { ++steps; }
};

struct NoRepeatingHooks : engine::Copyable<NoRepeatingHooks> {
    int first_frames = 0;
    void on_first_frame() override { ++first_frames; }
};

struct HookDispatch : ::testing::Test {
    EngineHarness h{0.02};
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    engine::Engine& engine() { return h.engine(); }

    // The id is noted at each call, so calls shows the order of the components as well as how
    // often each ran.
    FrameOnly& frame_only(int id) { return SceneObject::create("F" + std::to_string(id)).add_component<FrameOnly>(calls, id); }
    // Ids are the indexes 0 to n - 1 in order of creation. A pointer in the result is usable only
    // until its object is destroyed.
    std::vector<FrameOnly*> frame_only_many(int n) {
        std::vector<FrameOnly*> out;
        for (int i = 0; i < n; ++i) out.push_back(&frame_only(i));
        return out;
    }
};

TEST_F(HookDispatch, AComponentThatOverridesOnlyTheFrameHookIsCalledThereAndNowhereElse) {
    frame_only(1);
    auto& fixed = SceneObject::create("Fixed").add_component<FixedOnly>();
    h.frame(0.02);
    h.frame(0.02);
    EXPECT_EQ(*calls, (Calls{1, 1}));
    // Two frames of 0.02 at the default fixed delta of 0.02 make two steps.
    EXPECT_EQ(fixed.steps, 2);
    EXPECT_EQ(engine().hook_callee_count(RepeatingHook::Frame), 1u);
    EXPECT_EQ(engine().hook_callee_count(RepeatingHook::LateFrame), 0u);
    EXPECT_EQ(engine().hook_callee_count(RepeatingHook::FixedStep), 1u);
}

TEST_F(HookDispatch, AComponentThatOverridesNoRepeatingHookIsNeverCalledAgainNorAreOthersOfItsType) {
    auto& first = SceneObject::create("A").add_component<NoRepeatingHooks>();
    h.frame(0.02);
    EXPECT_EQ(first.first_frames, 1) << "the one-time hooks still run";
    for (auto hook : {RepeatingHook::Frame, RepeatingHook::LateFrame, RepeatingHook::FixedStep})
        EXPECT_EQ(engine().hook_callee_count(hook), 0u);

    // Later components of that type, made or copied, do not join any list at all.
    auto& later = SceneObject::create("B");
    later.add_component<NoRepeatingHooks>();
    SceneObject::instantiate(later);
    // No frame has run since the two were made, so 0 means they were never listed, not that they
    // were listed and then dropped.
    for (auto hook : {RepeatingHook::Frame, RepeatingHook::LateFrame, RepeatingHook::FixedStep})
        EXPECT_EQ(engine().hook_callee_count(hook), 0u);
    h.frame(0.02);
    EXPECT_EQ(later.get_component<NoRepeatingHooks>()->first_frames, 1);
}

TEST_F(HookDispatch, AComponentDisabledByAnEarlierOneInTheSameFrameIsNotCalled) {
    auto many = frame_only_many(3);
    // Component 2 is still enabled when the frame begins; what 0 does must keep it from the call
    // that would have followed.
    many[0]->action = [&] { many[2]->set_enabled(false); };
    h.frame(0.02);
    EXPECT_EQ(*calls, (Calls{0, 1}));

    // Enabled again it is called once per frame, now after the others.
    many[0]->action = nullptr;
    many[2]->set_enabled(true);
    // Enabling puts a component at the end of the order: 0, 1, 2 after the line above, then 1, 2,
    // 0 once 0 has gone out and come back.
    many[0]->set_enabled(false);
    many[0]->set_enabled(true);
    calls->clear();
    h.frame(0.02);
    EXPECT_EQ(*calls, (Calls{1, 2, 0}));
}

TEST_F(HookDispatch, AComponentEnabledDuringAFrameWaitsForTheNextFrame) {
    auto many = frame_only_many(2);
    many[1]->set_enabled(false);
    h.frame(0.02);
    // Component 1 comes after 0 in the order, so it could still be reached in the frame that
    // enables it; the test settles that it is not.
    many[0]->action = [&] { many[1]->set_enabled(true); };
    calls->clear();
    h.frame(0.02);
    EXPECT_EQ(*calls, (Calls{0}));
    many[0]->action = nullptr;
    calls->clear();
    h.frame(0.02);
    EXPECT_EQ(*calls, (Calls{0, 1}));
}

TEST_F(HookDispatch, DestroyingDuringAFrame) {
    auto many = frame_only_many(4);
    h.frame(0.02);
    // An immediate destroy takes effect at once; a deferred one after this frame.
    many[0]->action = [&] {
        SceneObject::destroy_immediate(many[1]->object());
        SceneObject::destroy(many[2]->object());
    };
    calls->clear();
    h.frame(0.02);
    // Component 1 is gone before its turn, while 2, only due for destruction, still gets this
    // frame's call.
    EXPECT_EQ(*calls, (Calls{0, 2, 3}));
    // Run again, the action would go through pointers whose components are gone.
    many[0]->action = nullptr;
    calls->clear();
    h.frame(0.02);
    EXPECT_EQ(*calls, (Calls{0, 3}));
}

TEST_F(HookDispatch, AComponentDestroyingItselfInItsHookIsNotCalledAgain) {
    auto many = frame_only_many(2);
    many[0]->action = [&] { SceneObject::destroy_immediate(many[0]->object()); };
    h.frame(0.02);
    calls->clear();
    h.frame(0.02);
    EXPECT_EQ(*calls, (Calls{1}));
    // The destroyed component has left the list and is not merely passed over.
    EXPECT_EQ(engine().hook_callee_count(RepeatingHook::Frame), 1u);
}

TEST_F(HookDispatch, TheSurvivorsOfAMassDestroyAreStillCalledOnceEachAndInOrder) {
    auto many = frame_only_many(10);
    h.frame(0.02);
    // Leaves 0, 4 and 8, with seven holes among the ten entries.
    for (int i = 0; i < 10; ++i)
        if (i % 4 != 0) SceneObject::destroy_immediate(many[i]->object());
    h.frame(0.02);  // the holes are closed after this frame
    frame_only(99);
    // Takes 4 out through its object instead of its own enabled flag. Coming back below puts it
    // behind 99, just as enabling a component again does.
    many[4]->object().set_active(false);
    calls->clear();
    h.frame(0.02);
    EXPECT_EQ(*calls, (Calls{0, 8, 99}));
    many[4]->object().set_active(true);
    calls->clear();
    h.frame(0.02);
    EXPECT_EQ(*calls, (Calls{0, 8, 99, 4}));
    // The entries are 0, 8, 99 and 4, one each: reactivating added no duplicate.
    EXPECT_EQ(engine().hook_callee_count(RepeatingHook::Frame), 4u);
}

}  // namespace
