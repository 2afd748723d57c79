// The Sarvento board's recovery: the USB link asks every port for a screen module waiting in its
// bootloader, and a screen found there gets its image while the recovery gives way; with no
// screen every board on the line is sent to its bootloader before the serial update tries the
// ports. The ports are ptys with a fake controller, a fake screen bootloader or a peer that
// answers garbage.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "FakeController.h"
#include "FakeFlashTool.h"
#include "FakeScreenBootloader.h"
#include "HttpTestServer.h"
#include "PtyPair.h"
#include "StoredZip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "link/Manager.h"
#include "link/UsbSerialLink.h"
#include "link/VersionCheck.h"
#include "tools/DFU_Update.h"
#include "tools/Protocol.h"
#include "tools/tests/ScreenHexText.h"

namespace {

using testing_support::FakeController;
using testing_support::FakeFlashTool;
using testing_support::FakeScreenBootloader;
using testing_support::PtyPair;

using screen_test::hex_of;

// A port whose peer answers every request with bytes that are no frame and hold no 0xAA.
struct GarbagePeer {
    PtyPair pty;
    int answered = 0;
    void poll() {
        if (pty.read_master().empty()) return;
        const std::uint8_t noise[] = {0x13, 0x37, 'h', 'e', 'l', 'l', 'o', 0x2A, 0x01, 0xFE};
        pty.write_master(noise);
        ++answered;
    }
};

class ScreenRecovery : public ::testing::Test {
protected:
    void SetUp() override {
        auto& recovery = engine::SceneObject::create("Recovery_Panel");
        for (const char* name : {"Recovery_Instructions", "Please_Wait_Panel", "Updating_Panel", "Recovery_Error_Panel",
                                 "Recovery_Done_Panel", "No_Devices_Found_Panel"})
            engine::SceneObject::create(name, &recovery);
        hub = &engine::SceneObject::create("Manager").add_component<Manager>();
        hub->_isSarvento = true;
        usb = &engine::SceneObject::create("USB").add_component<UsbSerialLink>();
        dfu = &engine::SceneObject::create("DFU_Update").add_component<DFU_Update>();
        dfu->Recovery_Panel = &recovery;
        auto& pages = engine::SceneObject::create("Screen_Pages");
        for (const char* name : {"Offer", "Downloading", "Uploading", "Finished", "Failed"})
            engine::SceneObject::create(name, &pages).set_active(false);
        upload = &engine::SceneObject::create("Protocol").add_component<Protocol>();
        upload->Firmware_Update_Panel = &pages;
        // A loaded machine may be slow to pass an answer on; no test here waits for a silent screen.
        upload->Answer_Timeout_Ms = 3000;
        upload->Bootloader_Pause_Ms = 0;
        engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
        engine::Settings::set_string(DFU_Update::kToolSetting, tool.path().string());
        Manager::HARDWARE_VERSION = _hardware_revision::ORVAN;
        harness.frames(1);
    }

    void TearDown() override {
        if (HasFailure())
            for (const std::string& line : harness.logs()) std::cerr << line << "\n";
    }

    // The ports the machine lists, in this order.
    void plug(const std::vector<const PtyPair*>& ports) {
        std::string extra;
        for (const PtyPair* port : ports) extra += (extra.empty() ? "" : ";") + port->slave_path();
        engine::Settings::set_string("serial_ports_extra", extra);
    }

    // Frames until the condition holds. The clock stands while the link holds a port whose peer
    // has not yet heard its request, or while the tool runs: the link's worker thread, the screen
    // and the tool are never outrun.
    bool run_until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::string held;
        std::size_t heard_when_opened = 0;
        bool screen_answer_arrived = false;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            const std::string port = usb->Port_Name();
            if (port != held) {
                held = port;
                heard_when_opened = heard(port);
            }
            controller.poll();
            garbage.poll();
            bool waiting = false;
            if (port == screen_pty.slave_path() && !dfu->_is_recovering_screen) {
                waiting = screen.identifications() == 0;
                // Its answer may still be on its way through the kernel.
                if (!waiting && !screen_answer_arrived) screen_answer_arrived = screen_pty.wait_slave_readable(1000);
            } else if (!port.empty() && port != screen_pty.slave_path()) {
                waiting = heard(port) == heard_when_opened;
                if (waiting) (port == controller_pty.slave_path() ? controller_pty : garbage.pty).wait_master_readable(1);
            }
            harness.frame(waiting || dfu->Tool_Running() ? 0 : 1.0 / 60.0);
        }
        return true;
    }

    // How many requests the peer on that port has taken so far.
    std::size_t heard(const std::string& port) const {
        if (port == controller_pty.slave_path()) return controller.received().size();
        if (port == garbage.pty.slave_path()) return static_cast<std::size_t>(garbage.answered);
        return 0;
    }

    std::string recovery_view() const {
        engine::SceneObject& panel = harness.require("Recovery_Panel");
        for (std::size_t i = 0; i < panel.child_count(); ++i)
            if (panel.child(i).active_self()) return panel.child(i).name();
        return "";
    }

    std::string screen_page() const {
        engine::SceneObject& pages = harness.require("Screen_Pages");
        for (std::size_t i = 0; i < pages.child_count(); ++i)
            if (pages.child(i).active_self()) return pages.child(i).name();
        return "";
    }

    // The frames the fake controller received with this address and command.
    std::size_t received(std::uint16_t address, std::uint8_t command) {
        controller.poll();
        std::size_t count = 0;
        for (const FakeController::Frame& frame : controller.received())
            if (frame.crc_ok && frame.address == address && frame.command == command) ++count;
        return count;
    }

    static constexpr const char* kScreenPath = "/tolvarzuzadozo/firmware/sarvento/screenfw.hex";
    testing_support::EngineHarness harness;
    testing_support::HttpTestServer server;
    FakeFlashTool tool{harness.root_folder() / "tools", "nrfutil"};
    PtyPair controller_pty;
    FakeController controller{controller_pty};
    PtyPair screen_pty;
    FakeScreenBootloader screen{screen_pty};
    GarbagePeer garbage;
    Manager* hub = nullptr;
    UsbSerialLink* usb = nullptr;
    DFU_Update* dfu = nullptr;
    Protocol* upload = nullptr;
};

TEST_F(ScreenRecovery, AScreenWaitingOnTheSecondPortGetsItsImageAndTheRecoveryGivesWay) {
    std::vector<std::uint8_t> image(300);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 5 + 1);
    server.answer(kScreenPath, 200, hex_of(image));
    plug({&controller_pty, &screen_pty});
    dfu->Start_Recovery();
    ASSERT_TRUE(run_until([&] { return dfu->_is_recovering_screen && !upload->Busy(); }));
    EXPECT_EQ(screen_page(), "Finished");
    EXPECT_EQ(screen.image(), image);
    EXPECT_EQ(recovery_view(), "No_Devices_Found_Panel");
    EXPECT_FALSE(dfu->performing_recovery);
    // The first port was asked for a screen and nothing else: no board was sent to its
    // bootloader and the serial update never ran.
    EXPECT_EQ(received(0xFFFF, 0x01), 1u);
    EXPECT_EQ(received(0x0000, 0xFC), 0u);
    harness.step(5);
    EXPECT_EQ(tool.runs(), 0);
}

TEST_F(ScreenRecovery, APortAnsweringGarbageIsPassedOverForTheScreenBehindIt) {
    std::vector<std::uint8_t> image(130, 0x5A);
    server.answer(kScreenPath, 200, hex_of(image));
    plug({&garbage.pty, &screen_pty});
    dfu->Start_Recovery();
    ASSERT_TRUE(run_until([&] { return dfu->_is_recovering_screen && !upload->Busy(); }));
    EXPECT_EQ(garbage.answered, 1);
    EXPECT_EQ(screen_page(), "Finished");
    EXPECT_EQ(screen.image(), image);
}

TEST_F(ScreenRecovery, WithoutAScreenEveryBoardIsSentToItsBootloaderAndNothingIsFlashedWhereNoneAnswers) {
    const std::vector<std::uint8_t> zip = testing_support::zip_of(
        {{"manifest.json", R"({"manifest":{"application":{"bin_file":"app.bin","dat_file":"app.dat"}}})"},
         {"app.bin", std::string(2000, 'a')},
         {"app.dat", "init"}});
    const std::string package(zip.begin(), zip.end());
    server.answer("/tolvarzuzadozo/firmware/sarvento/fw.zip", 200, package);
    server.answer("/tolvarzuzadozo/firmware_REV_B/sarvento/fw.zip", 200, package);
    tool.behave(FakeFlashTool::prints_error("no ping response after opening COM port") + FakeFlashTool::exits(1));
    plug({&controller_pty, &garbage.pty});
    dfu->Start_Recovery();
    ASSERT_TRUE(run_until([&] { return !dfu->performing_recovery; }));
    EXPECT_EQ(recovery_view(), "No_Devices_Found_Panel");
    EXPECT_FALSE(dfu->_is_recovering_screen);
    EXPECT_EQ(received(0xFFFF, 0x01), 1u);
    EXPECT_EQ(received(0x0000, 0xFC), 1u);
    EXPECT_EQ(tool.runs(), 2);
    // No screen upload began, and the link holds no port afterwards.
    EXPECT_FALSE(upload->Busy());
    EXPECT_EQ(screen_page(), "");
    EXPECT_EQ(usb->Serial_Port(), nullptr);
}

}  // namespace
