/*
 * Checks that scene changes are requested at once but carried out by the next frame, when the old
 * scene's objects are destroyed and the new scene's are built. Each numbered scene holds one root
 * with a recorder labelled after its index, so the journal tells which scenes were torn down and
 * built, and in what order.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "Recorder.h"
#include "engine/core/Scenes.h"

using namespace core_tests;
using engine::SceneObject;
using engine::Scenes;
using testing_support::EngineHarness;

namespace {

struct SceneLoads : ::testing::Test {
    EngineHarness h;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    void SetUp() override {
        // The index is captured by value because the builder runs later, whenever its scene is
        // loaded, and again on a reload.
        for (int i = 0; i < 3; ++i)
            h.register_scene(i, "Scene" + std::to_string(i), [this, i] {
                SceneObject::create("Root" + std::to_string(i)).add_component<Recorder>(journal, "s" + std::to_string(i));
            });
        h.load(0);
    }
};

TEST_F(SceneLoads, LoadHappensAtTheEndOfTheFrameAndDestroysWhatIsNotKept) {
    auto& keeper = SceneObject::create("Keeper");
    keeper.add_component<Recorder>(journal, "k");
    Scenes::keep_across_loads(keeper);
    Scenes::load(1);
    EXPECT_NE(h.find("Root0"), nullptr) << "nothing changes before the frame ends";
    journal->clear();
    h.frames(1);
    EXPECT_EQ(Scenes::active_index(), 1);
    EXPECT_EQ(Scenes::active_name(), "Scene1");
    EXPECT_EQ(h.find("Root0"), nullptr);
    EXPECT_NE(h.find("Root1"), nullptr);
    EXPECT_EQ(h.find("Keeper"), &keeper);
    Journal expected_tail{"s0:disable", "s0:destroy", "s1:startup", "s1:enable"};
    // The frame's ordinary hooks come first in the journal, so only the last four entries are
    // compared: the old scene is fully torn down before the new one starts up.
    Journal tail(journal->end() - 4, journal->end());
    EXPECT_EQ(tail, expected_tail);
    EXPECT_TRUE(only(*journal, "k:destroy").empty());
}

TEST_F(SceneLoads, RelativeLoadAndReloadOfTheActiveScene) {
    h.engine().scenes().load_relative(2);
    h.frames(1);
    EXPECT_EQ(Scenes::active_index(), 2);
    // Offsets count from the active scene: 0 + 2 = 2, then 2 - 1 = 1.
    h.engine().scenes().load_relative(-1);
    h.frames(1);
    EXPECT_EQ(Scenes::active_index(), 1);
    auto* before = h.find("Root1");
    Scenes::reload_active();
    h.frames(1);
    EXPECT_EQ(Scenes::active_index(), 1);
    EXPECT_NE(h.find("Root1"), nullptr);
    // One startup comes from the relative load, the second from the reload.
    EXPECT_EQ(only(*journal, "s1:startup").size(), 2u) << "a reload builds the scene anew";
    (void)before;
}

TEST_F(SceneLoads, AsynchronousLoadCompletesOnTheNextFrame) {
    auto load = Scenes::load_async(2);
    int completed = 0;
    // Registered before the frame that completes the load; the counter also catches a callback
    // that runs twice.
    load->on_completed([&] { ++completed; });
    EXPECT_FALSE(load->is_done());
    EXPECT_EQ(Scenes::active_index(), 0) << "nothing is built while the request is made";
    h.frames(1);
    EXPECT_TRUE(load->is_done());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Scenes::active_index(), 2);
}

TEST_F(SceneLoads, UnknownSceneIsRefusedWithALogLine) {
    // The fixture registers indices 0 to 2, so 7 is unknown and the active scene stays as it was.
    Scenes::load(7);
    h.frames(1);
    EXPECT_EQ(Scenes::active_index(), 0);
    EXPECT_TRUE(h.logged("no scene with build index 7"));
}

}  // namespace
