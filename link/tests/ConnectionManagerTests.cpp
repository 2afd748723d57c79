// The event-driven link's frame decoder on chunks as a transport hands them over: what each reply
// does to the device state and which event it raises, CRC and address checks, several frames in
// one chunk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <chrono>

#include "EngineHarness.h"
#include "FakeController.h"
#include "HttpTestServer.h"
#include "LinkScene.h"
#include "foundation/state/EventManager.h"
#include "link/ConnectionManager.h"
#include "link/Helper.h"
#include "link/VersionCheck.h"
#include "engine/core/Settings.h"

namespace {

using testing_support::FakeController;
using link_test::Edition;
using Bytes = std::vector<std::uint8_t>;

// The bytes carry no closing zero; a case that wants padding after the text appends it explicitly.
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes frame(std::uint16_t address, std::uint8_t command, const Bytes& data) { return FakeController::frame(address, command, data); }
// The first argument is taken by value and extended, so the shared constants passed in stay
// unchanged.
Bytes joined(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The events the decoder raises, in order.
struct Raised {
    // The names of several events go into one list, so a comparison checks their order across
    // events as well as their number. The handlers keep a pointer to this object, which must
    // therefore stay where it was built. The list is declared before the subscriptions, so it is
    // destroyed after them.
    std::vector<std::string> names;
    EventSubscriptions subscriptions;
    Raised() {
        for (OnEvent* e : {&EventManager::OnQVTType_Received, &EventManager::OnHWVersion_Received,
                           &EventManager::OnDeviceConnected, &EventManager::OnBatteryPercentage_Received})
            subscriptions.add(e->add([this, e] { names.push_back(e->name()); }));
    }
};

// An empty event list means that none of the four recorded events may be raised. The check is
// optional: an empty function is skipped, otherwise it runs after the chunk has been decoded.
struct DecodeCase {
    const char* label;
    Edition edition;
    Bytes chunk;
    std::vector<std::string> events;
    std::function<void()> check;
};

// Builds a scene with the edition of the case and a decoder in it. The decoder pointer stays null
// until the scene is loaded, because the registered function creates the component.
class DecodeChunk : public ::testing::TestWithParam<DecodeCase> {
protected:
    void SetUp() override {
        // These fields are static and keep their values from one test to the next. Battery zero,
        // for instance, lets the short-reply case see that nothing was stored.
        Helper::BatteryPercentage = 0;
        Helper::ConnectedDeviceType = QVT_Device::DORV;
        Helper::ConnectedDeviceHWVersion = Hardware_Version::NULL_;
        Helper::ConnectedDeviceFWVersion.reset();
        harness.register_scene(0, "Editor", [this] {
            scene.build(GetParam().edition);
            decoder = &engine::SceneObject::create("ConnectionManager").add_component<ConnectionManager>();
        });
        harness.load(0);
        harness.frames(1);
    }
    // The scene type is static too and follows the edition of the last case, so it is put back for
    // the tests that run afterwards.
    void TearDown() override { Helper::SceneType = SceneLoaded_Type::PELTA; }

    testing_support::EngineHarness harness;
    link_test::LinkScene scene;
    ConnectionManager* decoder = nullptr;
};

// The recorder is created after the scene has loaded, so the list holds just what this one Decode
// call raises, with no frame run in between.
TEST_P(DecodeChunk, SetsTheDeviceStateAndRaises) {
    Raised raised;
    decoder->Decode(GetParam().chunk);
    EXPECT_EQ(raised.names, GetParam().events);
    if (GetParam().check) GetParam().check();
}

// Inverts the last byte, the high half of the CRC. Header, length and data stay intact, so a
// refusal can come from the CRC check alone.
Bytes with_bad_crc(Bytes f) {
    f.back() ^= 0xFF;
    return f;
}

// Address 2 is the USB one, the address this decoder accepts; the same kind of frame with address
// 1, 3 or 5 raises nothing.
const Bytes dorv_name = frame(2, 0x01, text("QVT DORV"));
// The value is sent high byte first: 0x0F * 256 + 0xA0 = 3840 + 160 = 4000.
const Bytes heartbeat_4000 = frame(2, 0x4D, {0x0F, 0xA0});

// A board of another edition still has its type stored, but raises no event. An unknown revision
// does raise its event and leaves the version at NULL_, while a battery reply with one byte
// instead of two changes nothing. The labels become test names, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Replies, DecodeChunk,
    ::testing::Values(
        DecodeCase{"DorvBoardInDorvEdition", Edition::Dorv, dorv_name, {"OnQVTType_Received"},
                   [] { EXPECT_EQ(Helper::ConnectedDeviceType, QVT_Device::DORV); }},
        DecodeCase{"DorvBoardInVekaEdition", Edition::Veka, dorv_name, {},
                   [] { EXPECT_EQ(Helper::ConnectedDeviceType, QVT_Device::DORV); }},
        DecodeCase{"SarventoBoardInSarventoEdition", Edition::Sarvento, frame(2, 0x01, text("QVT SARVENTO")),
                   {"OnQVTType_Received"}, [] { EXPECT_EQ(Helper::ConnectedDeviceType, QVT_Device::SARVENTO); }},
        DecodeCase{"RevisionWithTrailingZeros", Edition::Veka, frame(2, 0x02, joined(text("REV_B.0"), {0, 0, 0})),
                   {"OnHWVersion_Received"}, [] { EXPECT_EQ(Helper::ConnectedDeviceHWVersion, Hardware_Version::YQ); }},
        DecodeCase{"UnknownRevision", Edition::Veka, frame(2, 0x02, text("REV_Z.9")), {"OnHWVersion_Received"},
                   [] { EXPECT_EQ(Helper::ConnectedDeviceHWVersion, Hardware_Version::NULL_); }},
        DecodeCase{"FirmwareVersion", Edition::Veka, frame(2, 0x03, text("V1.2.3")), {"OnDeviceConnected"},
                   [] { EXPECT_EQ(Helper::ConnectedDeviceFWVersion.value_or(""), "V1.2.3"); }},
        DecodeCase{"Battery", Edition::Veka, heartbeat_4000, {"OnBatteryPercentage_Received"},
                   [] { EXPECT_EQ(Helper::BatteryPercentage, 4000); }},
        DecodeCase{"ShortBattery", Edition::Veka, frame(2, 0x4D, {0x0F}), {}, [] { EXPECT_EQ(Helper::BatteryPercentage, 0); }},
        DecodeCase{"WrongCrcIsNotBelieved", Edition::Dorv, with_bad_crc(dorv_name), {}, {}},
        DecodeCase{"EveryFrameOfAChunk", Edition::Veka, joined(frame(2, 0x03, text("V2.0.0")), heartbeat_4000),
                   {"OnDeviceConnected", "OnBatteryPercentage_Received"},
                   [] {
                       // Both effects are checked, since a decoder that stopped after the first
                       // frame would leave the battery at zero.
                       EXPECT_EQ(Helper::ConnectedDeviceFWVersion.value_or(""), "V2.0.0");
                       EXPECT_EQ(Helper::BatteryPercentage, 4000);
                   }},
        DecodeCase{"GarbageBeforeAFrame", Edition::Veka, joined({0x13, 0x37, 0x00}, heartbeat_4000),
                   {"OnBatteryPercentage_Received"}, {}},
        DecodeCase{"BluetoothAddressIgnored", Edition::Veka, frame(3, 0x4D, {0x0F, 0xA0}), {}, {}},
        DecodeCase{"WifiAddressIgnored", Edition::Veka, frame(1, 0x4D, {0x0F, 0xA0}), {}, {}},
        DecodeCase{"UnknownAddressRefused", Edition::Veka, frame(5, 0x4D, {0x0F, 0xA0}), {},
                   [] { EXPECT_EQ(Helper::BatteryPercentage, 0); }}),
    [](const auto& info) { return std::string(info.param.label); });

// The same reply, QVT VEKA, is decoded in each edition, so a scene type that differs between rows
// can come from the edition alone and not from the board's name.
TEST(ConnectionManagerSceneType, FollowsTheHubsEdition) {
    testing_support::EngineHarness harness;
    struct Row {
        Edition edition;
        SceneLoaded_Type expected;
    };
    for (const Row& row : {Row{Edition::Dorv, SceneLoaded_Type::PELTA}, Row{Edition::Veka, SceneLoaded_Type::TIRN},
                           Row{Edition::Sarvento, SceneLoaded_Type::WUMB}}) {
        link_test::LinkScene scene;
        ConnectionManager* decoder = nullptr;
        // The function captures this round's scene and decoder by reference, so it has to be
        // registered again before each load; the one from the round before refers to objects that
        // are gone.
        harness.register_scene(0, "Editor", [&] {
            scene.build(row.edition);
            decoder = &engine::SceneObject::create("ConnectionManager").add_component<ConnectionManager>();
        });
        harness.load(0);
        harness.frames(1);
        decoder->Decode(frame(2, 0x01, text("QVT VEKA")));
        EXPECT_EQ(Helper::SceneType, row.expected);
    }
    Helper::SceneType = SceneLoaded_Type::PELTA;
}

// The installed text is what the board reports, the status and the published text are what the
// server answers, and the last field says whether an update must be offered.
struct OnlineCase {
    const char* label;
    std::string installed;
    int status;
    std::string published;
    bool update;
};

class OnlineFirmware : public ::testing::TestWithParam<OnlineCase> {
protected:
    void SetUp() override {
        // The published version is static; clearing it keeps the result of an earlier case out of
        // this one.
        Helper::OnlineFWVersion.reset();
        harness.register_scene(0, "Editor", [this] {
            scene.build(Edition::Veka);
            decoder = &engine::SceneObject::create("ConnectionManager").add_component<ConnectionManager>();
        });
        harness.load(0);
        harness.frames(1);
        // Points the version check at the local test server. This has to come before the first
        // reply is decoded, as the replies set off the check.
        engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
    }
    void TearDown() override {
        Helper::SceneType = SceneLoaded_Type::PELTA;
        Helper::OnlineFWVersion.reset();
    }
    // The server answers on its own thread: the deadline is the wall clock's, no frame waits.
    void frames_until(const std::function<bool()>& condition) {
        // The frames keep running while the server works, so the scene can pick up the answer. At
        // the deadline the loop simply returns, and the expectations of the test decide the
        // outcome.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) harness.frame(1.0 / 60.0);
    }

    testing_support::EngineHarness harness;
    testing_support::HttpTestServer server;
    link_test::LinkScene scene;
    ConnectionManager* decoder = nullptr;
};

TEST_P(OnlineFirmware, OffersAnUpdateOnlyForANewerPublishedVersion) {
    const OnlineCase& c = GetParam();
    // The path names the revision REV_B and the edition veka, matching the name and revision
    // replies that are decoded ahead of the firmware version.
    server.answer("/tolvarzuzadozo/firmware_REV_B/veka/version", c.status, c.published);
    int updates = 0;
    EventSubscription counting = EventManager::OnDevice_UpdateExists.add([&] { ++updates; });
    decoder->Decode(frame(2, 0x01, text("QVT VEKA")));
    decoder->Decode(frame(2, 0x02, text("REV_B.0")));
    decoder->Decode(frame(2, 0x03, text(c.installed)));
    // Each of these log texts marks an end of the check. Waiting for the update event would not
    // do, because the cases without an update would have nothing to wait for.
    frames_until([&] {
        return harness.logged("UPDATE") || harness.logged("versions are equal") || harness.logged("current version is bigger") ||
               harness.logged("Error: ") || harness.logged("not checked");
    });
    EXPECT_EQ(updates, c.update ? 1 : 0);
}

// Versions are compared number by number: as text, V1.10.0 would sort before V1.9.0 and an older
// version would be offered. The padded text is built with its length, 6 characters and 2 zeros,
// since a plain literal would end at the first zero; its answer also shows that the first line,
// V1.0.1, is what counts. A small v is accepted, and with status 500 the body is ignored although
// V9.9.9 would be newer.
INSTANTIATE_TEST_SUITE_P(
    Versions, OnlineFirmware,
    ::testing::Values(OnlineCase{"NewerPatch", "V1.2.3", 200, "v1.2.4\n", true},
                      OnlineCase{"TenIsAfterNine", "V1.10.0", 200, "V1.9.0\n", false},
                      OnlineCase{"Equal", "V1.0.0", 200, "V1.0.0", false},
                      OnlineCase{"PaddedBoardText", std::string("V1.0.0\0\0", 8), 200, "V1.0.1\nVs2.0\n", true},
                      OnlineCase{"ServerError", "V1.0.0", 500, "V9.9.9\n", false}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
