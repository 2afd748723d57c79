// A fresh machine, with no server set: the program comes from the splash to the main menu without
// a single attempt to reach the network. The guard linked first into this test counts and refuses
// every such attempt in the whole process.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "EngineHarness.h"
#include "NetworkGuard.h"
#include "app/SceneFlow.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "tools/Updater_Custom.h"

namespace {

class FreshMachine : public ::testing::Test {
protected:
    void SetUp() override {
        PhraseStore::instance().clear();
        testing_support::reset_network_attempts();
        register_application_scenes(harness.engine());
    }
    void TearDown() override { PhraseStore::instance().clear(); }
    bool reaches_main_menu() {
        harness.load(Splash_Scene);
        harness.step(2.0);
        return harness.step_until([] { return engine::Scenes::active_name() == "MainMenu"; }, 1.0);
    }
    testing_support::EngineHarness harness;
};

TEST_F(FreshMachine, StartsToTheMainMenuWithoutNetworkTraffic) {
    ASSERT_FALSE(engine::Settings::has_key("firmware_server"));
    ASSERT_TRUE(reaches_main_menu());
    harness.step(3.0);
    EXPECT_EQ(testing_support::network_attempts(), 0);
}

// The guard sees what the program does: with a server set, the update check's request is caught
// (and refused, so the program still goes on).
TEST_F(FreshMachine, TheGuardCatchesTheUpdateCheckOnceAServerIsSet) {
    engine::Settings::set_string("firmware_server", "http://127.0.0.1:9");
    harness.load(Splash_Scene);
    ASSERT_TRUE(harness.step_until([] { return Updater_Custom::instance && !Updater_Custom::instance->version_url.empty(); }, 3.0));
    // The request runs on its own thread: wait for it without moving the program's clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (testing_support::network_attempts() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_TRUE(harness.step_until([] { return engine::Scenes::active_name() == "MainMenu"; }, 5.0));
    std::string logs;
    for (const std::string& line : harness.logs()) logs += line + "\n";
    EXPECT_GT(testing_support::network_attempts(), 0) << logs;
}

}  // namespace
