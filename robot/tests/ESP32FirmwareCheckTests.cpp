// The firmware check after each ESP32 who-am-I, against the firmware server on loopback: versions
// compared as numbers, error pages and unreadable files offer nothing, and with no server set
// nothing is fetched.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "EngineHarness.h"
#include "HttpTestServer.h"
#include "foundation/state/EventManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "link/VersionCheck.h"
#include "robot/ESP32FrameDecoder.h"

namespace {

// Loads a scene with the decoder and writes an edition and a version, 2.10, straight into its
// record, so no who-am-I bytes are needed. A test then raises the who-am-I event itself and reads
// the result from the logs and from offered.
class ESP32FirmwareCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // Set through a static call, not through the harness, so it is emptied before each test
        // and again in TearDown; otherwise the address of one test's server could reach the next
        // test.
        engine::Settings::set_string(version_check::SERVER_SETTING, "");
        harness.register_scene(1, "ESP32", [] { engine::SceneObject::create("ESP32Manager").add_component<ESP32FrameDecoder>(); });
        harness.load(1);
        harness.frames(1);
        esp32_who_am_i_data& who = ESP32Manager::instance->ESP32WhoAmIData;
        who.deviceType = ESP32DeviceType::VEKA;
        who.firmwareVersion = 2;
        who.firmwareSubVersion = 10;
        subscription = EventManager::OnESP32FWUpdateExists.add([this] { ++offered; });
    }
    void TearDown() override { engine::Settings::set_string(version_check::SERVER_SETTING, ""); }

    // Frames until the check has logged its outcome; the server answers on its own thread, so the
    // deadline is the wall clock's.
    bool checked(std::size_t logs_before) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        auto done = [&] {
            // Starts at the count taken before the event, so the outcome logged for an earlier
            // case does not end the wait for this one.
            for (std::size_t i = logs_before; i < harness.logs().size(); ++i)
                if (harness.logs()[i].find("ESP32 firmware") != std::string::npos || harness.logs()[i].find("Update Available") != std::string::npos)
                    return true;
            return false;
        };
        while (!done() && std::chrono::steady_clock::now() < deadline) harness.frame(1.0 / 60.0);
        // Looks once more, so an outcome logged by the very last frame before the deadline still
        // counts.
        return done();
    }

    testing_support::EngineHarness harness;
    testing_support::HttpTestServer server;
    EventSubscription subscription;
    int offered = 0;
};

// 2.9 against the running 2.10 is the telling case: as a decimal or as text it would look newer,
// but as numbers 9 is below 10, so nothing is offered.
TEST_F(ESP32FirmwareCheck, NewerFirmwareIsOfferedComparedAsNumbers) {
    engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
    struct Case {
        int status;
        const char* body;
        bool offered;
    };
    // The controller runs 2.10.
    const Case cases[] = {{200, "2.11", true}, {200, "3.0\n", true}, {200, "2.10", false}, {200, "2.9", false},
                          {200, " 2.10\r\n", false}, {200, "Not Found", false}, {404, "9.9", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server.answer("/apps/esp32/veka/firmware/version", c.status, c.body);
        offered = 0;
        // Counted before the event is raised, so that an outcome logged while it is being raised
        // is found too.
        const std::size_t logs = harness.logs().size();
        EventManager::Raise_OnWhoAmIReceived();
        // Without this the cases that expect no offer would also pass when the check had not
        // finished.
        ASSERT_TRUE(checked(logs));
        EXPECT_EQ(offered > 0, c.offered);
    }
    EXPECT_EQ(ESP32FrameDecoder::VersionPath(ESP32DeviceType::SARVENTO), "/apps/esp32/sarvento/firmware/version");
}

// SetUp left the server setting empty. The server would still answer 99.0, so a fetch made anyway
// would show up as an offer.
TEST_F(ESP32FirmwareCheck, WithNoServerSetNothingIsFetched) {
    server.answer("/apps/esp32/veka/firmware/version", 200, "99.0");
    EventManager::Raise_OnWhoAmIReceived();
    harness.frames(60);
    EXPECT_EQ(offered, 0);
    EXPECT_TRUE(harness.logged("No firmware server is set"));
}

}  // namespace
