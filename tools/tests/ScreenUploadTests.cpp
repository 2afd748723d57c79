// The screen-module upload: the HEX text checked whole, the framed transfer against a fake screen
// bootloader on a pty byte for byte, and the panel's flow from a loopback download.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <numeric>

#include "EngineHarness.h"
#include "FakeScreenBootloader.h"
#include "HttpTestServer.h"
#include "PtyPair.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "link/HexText.h"
#include "link/Manager.h"
#include "link/VersionCheck.h"
#include "platform/SerialPort.h"
#include "tools/Protocol.h"
#include "tools/ScreenBootloaderLink.h"
#include "tools/ScreenHexImage.h"
#include "tools/tests/ScreenHexText.h"

namespace {

using testing_support::FakeScreenBootloader;

// Follows a screen image through three layers: HEX text to bytes, bytes over a serial link, and
// the panel that joins a download to both. The bytes made here differ from their neighbours, so a
// lost or shifted piece shows up in a comparison. The transfer tests drive the link directly on a
// pty, with the fake screen at the other end. The panel tests only click the button and run frames
// until the upload is no longer busy, then read the visible page and what the screen received.
std::vector<std::uint8_t> pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

using screen_test::hex_of;
using screen_test::record;

TEST(ScreenHexImage, OnlyAWholeTextWithEveryChecksumRightBecomesAnImage) {
    const std::vector<std::uint8_t> image = pattern(40);
    // Forty bytes make records of 16, 16 and 8 bytes before the end record, so a short last record
    // is covered too.
    EXPECT_EQ(ScreenHexImage::from_text(hex_of(image)).bytes, image);
    EXPECT_EQ(ScreenHexImage::from_text(hex_of(image, "\r\n")).bytes, image);
    const std::string good = hex_of(image);
    std::string bad_sum = good;
    // Position 12 is the low digit of the second data byte: the colon, eight header digits and the
    // first byte's two digits fill 0 to 10. That byte is 1 * 7 + 3 = 0x0A, so it becomes 0x00
    // while the checksum stays as it was.
    bad_sum[12] = bad_sum[12] == '0' ? '1' : '0';
    std::string no_colon = good;
    no_colon[0] = ';';
    const struct {
        const char* name;
        std::string text;
    } refused[] = {
        {"a data digit changed", bad_sum},
        {"cut before its end record", good.substr(0, good.rfind(':'))},
        {"a record cut short", good.substr(0, 20) + "\n" + record(0, 1, {}) + "\n"},
        {"a line that is no record", no_colon},
        {"a blank line holding a carriage return", record(0, 0, {1, 2, 3, 4}) + "\r\n\r\n" + record(0, 1, {}) + "\r\n"},
        {"a record going back", record(16, 0, {1, 2}) + "\n" + record(0, 0, {3}) + "\n" + record(0, 1, {}) + "\n"},
        {"no data at all", record(0, 1, {}) + "\n"},
    };
    // Each refusal must leave no bytes behind, so a caller cannot pick up the part that was read
    // before the problem.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const ScreenHexImage result = ScreenHexImage::from_text(c.text);
        EXPECT_TRUE(result.problem);
        EXPECT_TRUE(result.bytes.empty());
    }
    // A gap between records is the erased value.
    const ScreenHexImage gapped = ScreenHexImage::from_text(record(0, 0, {1}) + "\n" + record(3, 0, {2}) + "\n" + record(0, 1, {}) + "\n");
    // The records cover address 0 and address 3, so addresses 1 and 2 are filled with 0xFF.
    EXPECT_EQ(gapped.bytes, (std::vector<std::uint8_t>{1, 0xFF, 0xFF, 2}));
}

class ScreenTransfer : public ::testing::Test {
protected:
    // The body runs after all members are built, so the pty and the screen on it exist before the
    // port is opened.
    ScreenTransfer() { port.open(pty.slave_path(), 115200); }

    bool upload(const std::vector<std::uint8_t>& image) {
        ScreenBootloaderLink link(port, cancelled, 300);
        link.startBootloader();
        return link.fwUpload(image, share);
    }

    testing_support::EngineHarness harness;
    testing_support::PtyPair pty;
    platform::SerialPort port;
    FakeScreenBootloader screen{pty};
    std::atomic<bool> cancelled{false};
    std::atomic<float> share{0};
};

TEST_F(ScreenTransfer, TheScreenHoldsTheImageByteForByte) {
    // 372 is an exact multiple of 124, 125 goes one byte past it and 1 stays far below it. The
    // same screen takes all three in turn, so each upload must replace the image before it.
    for (const std::size_t size : {std::size_t{124 * 3}, std::size_t{125}, std::size_t{1}}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> image = pattern(size);
        ASSERT_TRUE(upload(image));
        EXPECT_TRUE(screen.started());
        EXPECT_EQ(screen.image(), image);
        EXPECT_FLOAT_EQ(share.load(), 1.0f);
    }
}

TEST_F(ScreenTransfer, ADroppedRefusedOrRepeatedChunkEndsTheUploadWithoutSuccess) {
    const struct {
        FakeScreenBootloader::Fault fault;
        const char* logged;
    } cases[] = {{FakeScreenBootloader::Fault::Drop, "Firmware uploading no answer"},
                 {FakeScreenBootloader::Fault::Refuse, "Firmware uploading error"},
                 {FakeScreenBootloader::Fault::Repeat, "Firmware uploading error"}};
    // Every case gets its own pty, port and screen, so a fault or unread bytes from one cannot
    // reach the next. The fixture's own port and screen take no part.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        testing_support::PtyPair own_pty;
        platform::SerialPort own_port;
        own_port.open(own_pty.slave_path(), 115200);
        FakeScreenBootloader own_screen(own_pty);
        // The image is four times 124 bytes, so the fault falls with more data still to send and
        // the upload has to stop early.
        own_screen.fault_at(1, c.fault);
        ScreenBootloaderLink link(own_port, cancelled, 300);
        EXPECT_FALSE(link.fwUpload(pattern(124 * 4), share));
        EXPECT_TRUE(harness.logged(c.logged));
        EXPECT_FALSE(own_screen.image());
    }
}

class ScreenPanel : public ::testing::Test {
protected:
    // The pages and settings are in place before the first frame runs, so the component finds them
    // from its first update on.
    void SetUp() override {
        auto& panel = engine::SceneObject::create("Screen_Panel");
        for (const char* name : {"Offer", "Downloading", "Uploading", "Finished", "Failed"}) engine::SceneObject::create(name, &panel);
        upload = &engine::SceneObject::create("Protocol").add_component<Protocol>();
        upload->Firmware_Update_Panel = &panel;
        upload->Answer_Timeout_Ms = 300;
        upload->Bootloader_Pause_Ms = 0;
        engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
        Manager::HARDWARE_VERSION = _hardware_revision::ORVAN;
        harness.frames(1);
    }

    // Gives the first active page in child order, or an empty name when none is active.
    std::string shown() const {
        engine::SceneObject& panel = harness.require("Screen_Panel");
        for (std::size_t i = 0; i < panel.child_count(); ++i)
            if (panel.child(i).active_self()) return panel.child(i).name();
        return "";
    }

    bool run_until(const std::function<bool()>& condition) {
        // The limit is real time while the engine's clock moves by 1/60 a frame, so a stuck upload
        // fails the test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness.frame(1.0 / 60.0);
        }
        return true;
    }

    static constexpr const char* kPath = "/tolvarzuzadozo/firmware/sarvento/screenfw.hex";
    testing_support::EngineHarness harness;
    testing_support::HttpTestServer server;
    testing_support::PtyPair pty;
    FakeScreenBootloader screen{pty};
    Protocol* upload = nullptr;
};

TEST_F(ScreenPanel, ASoundDownloadIsUploadedAndTheFinishedPageShows) {
    const std::vector<std::uint8_t> image = pattern(300);
    server.answer(kPath, 200, hex_of(image));
    upload->FwUploadButton_Click(pty.slave_path());
    // The condition is tested before any frame runs, so this wait relies on the click itself
    // making Busy() true.
    ASSERT_TRUE(run_until([&] { return !upload->Busy(); }));
    EXPECT_EQ(shown(), "Finished");
    EXPECT_EQ(screen.image(), image);
}

TEST_F(ScreenPanel, AFailedOrCorruptDownloadNeverStartsTheBootloader) {
    std::string corrupt = hex_of(pattern(300));
    // Position 20 is the low digit of data byte 5, which is 5 * 7 + 3 = 0x26; it turns into 0x2A
    // and no longer fits its checksum.
    corrupt[20] = corrupt[20] == 'A' ? 'B' : 'A';
    const struct {
        const char* name;
        int status;
        std::string body;
    } cases[] = {{"an error status", 404, hex_of(pattern(300))},
                 {"a corrupt record", 200, corrupt},
                 {"cut short", 200, hex_of(pattern(300)).substr(0, 200)}};
    // The 404 carries a sound body, so the status alone has to refuse it. A full line is 44
    // characters, so the cut at 200 falls inside the fifth record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(kPath, c.status, c.body);
        upload->FwUploadButton_Click(pty.slave_path());
        ASSERT_TRUE(run_until([&] { return !upload->Busy(); }));
        EXPECT_EQ(shown(), "Failed");
    }
    engine::Settings::set_string(version_check::SERVER_SETTING, "");
    upload->FwUploadButton_Click(pty.slave_path());
    ASSERT_TRUE(run_until([&] { return !upload->Busy(); }));
    EXPECT_EQ(shown(), "Failed");
    EXPECT_FALSE(screen.started());
}

}  // namespace
