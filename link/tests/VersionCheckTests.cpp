// Firmware and screen versions against the version files of a firmware server on loopback, and
// the firmware package kept only when it arrived whole and sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "EngineHarness.h"
#include "HttpTestServer.h"
#include "LinkScene.h"
#include "StoredZip.h"
#include "engine/core/Settings.h"
#include "link/HexText.h"
#include "link/Manager.h"
#include "link/UsbSerialLink.h"
#include "link/VersionCheck.h"
#include "link/VersionCheck_Package.h"

namespace {

using version_check::Order;
namespace fs = std::filesystem;

// Checks the order of an installed version against the published one. The result is seen from the
// installed side: Older means that an update is on offer.
TEST(VersionCompare, DottedNumbersAfterTheirPrefix) {
    struct Case {
        const char* installed;
        const char* online;
        Order order;
    };
    // Parts compare as numbers, so 1.10 is above 1.9 although it sorts below it as text. A missing
    // part counts as zero, which makes V1.3 equal to V1.3.0. The case of the prefix and white
    // space at the end do not matter. A suffix does not mark an earlier release: V1.3.0-rc comes
    // out newer than V1.3.0.
    const Case cases[] = {
        {"V1.10.0", "V1.9.0", Order::Newer},   {"V1.9.0", "V1.10.0", Order::Older},  {"V1.2.0", "V1.3.0", Order::Older},
        {"v1.3.0 ", "V1.3.0", Order::Equal},   {"V1.3", "V1.3.0", Order::Equal},     {"V2.0.0", "V1.99.99", Order::Newer},
        {"Vs1.10", "Vs1.9", Order::Newer},     {"vs2.1", "Vs2.1\r", Order::Equal},   {"0", "V0.0.1", Order::Older},
        {"V9999.0.0", "V1.3.0", Order::Newer}, {"Vbeta", "Valpha", Order::Newer},    {"V1.3.0-rc", "V1.3.0", Order::Newer},
    };
    for (const Case& c : cases) EXPECT_EQ(version_check::compare(c.installed, c.online), c.order) << c.installed << " / " << c.online;
}

// Lines count from 1. The result for a missing or blank line is nullopt rather than an empty
// string, so a caller cannot take it for a version.
TEST(VersionFile, LinesAreTrimmedAndABlankOrMissingLineSaysNothing) {
    EXPECT_EQ(version_check::line_of("V1.3.0\nVs2.1\n", 1), "V1.3.0");
    EXPECT_EQ(version_check::line_of("V1.3.0\r\nVs2.1\r\n", 2), "Vs2.1");
    EXPECT_EQ(version_check::line_of("V1.3.0\n", 2), std::nullopt);
    EXPECT_EQ(version_check::line_of("V1.3.0", 2), std::nullopt);
    EXPECT_EQ(version_check::line_of("V1.3.0\n  \n", 2), std::nullopt);
    EXPECT_EQ(version_check::line_of("", 1), std::nullopt);
}

using testing_support::zip_of;

// Order and sizes matter to the tests that flip byte 200. In plain stored entries the manifest
// takes 30 + 13 + 72 = 115 bytes and the next header 37, so the contents of app.bin run from byte
// 152 for 3000 bytes. A longer manifest or another order could move byte 200 into a header.
const std::vector<std::pair<std::string, std::string>> kPackage = {
    {"manifest.json", R"({"manifest":{"application":{"bin_file":"app.bin","dat_file":"app.dat"}}})"},
    {"app.bin", std::string(3000, '\x5A')},
    {"app.dat", "init packet"},
};

TEST(FirmwarePackage, OnlyAWholeArchiveWithItsManifestPasses) {
    const auto good = zip_of(kPackage);
    EXPECT_EQ(firmware_package::problem(good), std::nullopt);
    // One changed byte leaves the size and the structure of the archive as they were, so only a
    // check of the contents can find it.
    auto flipped = good;
    flipped[200] ^= 0xFF;  // inside app.bin
    auto cut = good;
    // A zip keeps its directory at the end, so the first half has lost it.
    cut.resize(good.size() / 2);
    const std::pair<const char*, std::vector<std::uint8_t>> bad[] = {
        {"empty", {}},
        {"an error page", std::vector<std::uint8_t>(std::begin("<html>Not found</html>"), std::end("<html>Not found</html>"))},
        {"cut in half", cut},
        {"a changed byte", flipped},
        {"no manifest", zip_of({{"app.bin", "image"}})},
    };
    // problem() returns a reason or nullopt. Any reason will do here; its wording is not part of
    // the test.
    for (const auto& [what, package] : bad) EXPECT_NE(firmware_package::problem(package), std::nullopt) << what;
}

// Puts a text into the form in which the hub takes a board's reply: hex digits with the byte pairs
// reversed. Passing the plain text to Check_Received_Command would not be read as a version.
std::string reply_hex(const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return *HexText::reverse_pairs(HexText::from_bytes(bytes));
}

// Drives the hub as a board's version reply would, with the version files and the package served
// by a thread of the test's own. What the hub made of the answer is read from the update panel,
// the log and the stored file.
class OnlineVersions : public ::testing::Test {
protected:
    void SetUp() override {
        harness.register_scene(0, "Editor", [this] {
            scene.build(link_test::Edition::Veka);
            // The update panel: a title, then the offer, downloading, downloaded and failed views.
            auto& panel = engine::SceneObject::create("Update_FW_Panel");
            // The title must stay child 0 and the views child 1, because view_shown looks them up
            // by position.
            engine::SceneObject::create("Title", &panel);
            auto& views = engine::SceneObject::create("Views", &panel);
            // The order is part of the tests, which use positions: 1 is the offer, 2 downloading,
            // 3 downloaded and 4 failed. A new view belongs at the end.
            for (const char* name : {"Caption", "Offer", "Downloading", "Downloaded", "Download_Failed", "Needs_Cable"})
                engine::SceneObject::create(name, &views).set_active(false);
            // Starts closed, so an open panel can only come from the check under test.
            panel.set_active(false);
            scene.panels->Update_FW_Panel = &panel.add_component<engine::ui::PanelAnimator>();
            engine::SceneObject::create("USBsend").add_component<UsbSerialLink>();
        });
        harness.load(0);
        harness.frames(1);
        // The firmware installs over the USB cable: a board is on it.
        scene.functions->isConnected_USB(true);
        // Points the check at the loopback server, so no test needs the network.
        engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
        // The revision picks the folder on the server: TUSKOS reads firmware_REV_B, the path the
        // tests below answer on. It is static and would outlive the scene, so TearDown resets it.
        Manager::HARDWARE_VERSION = _hardware_revision::TUSKOS;
    }
    void TearDown() override { Manager::HARDWARE_VERSION = _hardware_revision::NULL_; }

    // Frames until the condition holds; the server answers on its own thread, so the deadline is
    // the wall clock's, and no frame waits for it.
    bool frames_until(const std::function<bool()>& condition) {
        // Ten seconds of real time. The frames only move the virtual clock by 1/60 s each and may
        // run much faster than the server answers.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) harness.frame(1.0 / 60.0);
        // Asked once more, so a run into the deadline returns false unless the condition has come
        // true by then.
        return condition();
    }
    engine::SceneObject& panel() const { return scene.panels->Update_FW_Panel->object(); }
    bool view_shown(std::size_t i) const { return panel().child(1).child(i).active_self(); }
    bool view_shown(const char* name) const { return panel().child(1).find_child(name)->active_self(); }

    testing_support::EngineHarness harness;
    testing_support::HttpTestServer server;
    link_test::LinkScene scene;
};

TEST_F(OnlineVersions, ANewerPublishedFirmwareOpensTheUpdatePanel) {
    struct Case {
        const char* installed;
        const char* file;
        bool opens;
    };
    // Only a higher published version opens the panel. The pair 1.9.0 and 1.10.0 is tried both
    // ways round, so a comparison as text would fail in both.
    const Case cases[] = {
        {"V1.2.0", "V1.3.0\n", true},
        {"V1.9.0", "V1.10.0\n", true},
        {"V1.10.0", "V1.9.0\n", false},
        {"v1.3.0 ", "V1.3.0\n", false},
        {"V1.4.0", "V1.3.0\nVs2.0\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed + std::string(" against ") + c.file);
        // The panel stays open after a case that opened it, so it is closed before the next one.
        panel().set_active(false);
        server.answer("/tolvarzuzadozo/firmware_REV_B/veka/version", 200, c.file);
        // Marks the end of the log, so that a verdict from an earlier case does not end this wait.
        const std::size_t logged = harness.logs().size();
        scene.hub->Check_Received_Command(reply_hex(c.installed), 0x03);
        // Waits for the verdict in the log rather than for the panel. In the cases that must not
        // open it, a closed panel would look right before the answer had even arrived.
        ASSERT_TRUE(frames_until([&] {
            for (std::size_t i = logged; i < harness.logs().size(); ++i)
                if (harness.logs()[i].find("UPDATE") != std::string::npos || harness.logs()[i].find("version") != std::string::npos &&
                    (harness.logs()[i].find("equal") != std::string::npos || harness.logs()[i].find("bigger") != std::string::npos))
                    return true;
            return false;
        }));
        EXPECT_EQ(panel().active_self(), c.opens);
        if (c.opens) EXPECT_TRUE(view_shown(1));
    }
}

TEST_F(OnlineVersions, AFailedRequestOnlyLogs) {
    // The body names a far newer version, so the panel would open if the status were ignored.
    server.answer("/tolvarzuzadozo/firmware_REV_B/veka/version", 500, "V9.9.9\n");
    scene.hub->Check_Received_Command(reply_hex("V1.0.0"), 0x03);
    ASSERT_TRUE(frames_until([&] { return harness.logged("Error .. "); }));
    EXPECT_FALSE(panel().active_self());
}

TEST_F(OnlineVersions, WithoutAServerTheCheckIsSkippedWithOneLogLine) {
    engine::Settings::set_string(version_check::SERVER_SETTING, "");
    const std::size_t before = harness.logs().size();
    scene.hub->Check_Received_Command(reply_hex("V1.0.0"), 0x03);
    harness.frames(5);
    // Only the lines logged since the reply, so set-up messages do not count.
    std::vector<std::string> said(harness.logs().begin() + static_cast<std::ptrdiff_t>(before), harness.logs().end());
    const auto skipped = std::count_if(said.begin(), said.end(), [](const std::string& line) {
        return line.find("No firmware server is set") != std::string::npos;
    });
    EXPECT_EQ(skipped, 1);
    for (const std::string& line : said) EXPECT_EQ(line.find("Error"), std::string::npos) << line;
    // The board's version is still taken over; only the comparison is skipped.
    EXPECT_EQ(scene.hub->fw_version_string, "V1.0.0");
    EXPECT_FALSE(panel().active_self());
}

TEST_F(OnlineVersions, TheDevelopmentSwitchUsesTheTestFolderAndCountsAnyVersionNewer) {
    scene.hub->Force_Update_FW = true;
    // V0.0.1 is lower than the installed V5.0.0 and would not open the panel by the usual
    // comparison. The answer is set only for the folder ending in _TEST, so the open panel proves
    // both the folder and the switch.
    server.answer("/tolvarzuzadozo/firmware_REV_B_TEST/veka/version", 200, "V0.0.1\n");
    scene.hub->Check_Received_Command(reply_hex("V5.0.0"), 0x03);
    ASSERT_TRUE(frames_until([&] { return panel().active_self(); }));
}

TEST_F(OnlineVersions, AReportedPlaceholderVersionIsShownAsOneZeroZero) {
    server.answer("/tolvarzuzadozo/firmware_REV_B/veka/version", 200, "V1.0.0\n");
    scene.hub->Check_Received_Command(reply_hex("V9999.0.0"), 0x03);
    // The shown text has no V in front, whereas an ordinary report such as V1.0.0 is kept as it
    // came.
    ASSERT_TRUE(frames_until([&] { return scene.hub->fw_version_string == "1.0.0"; }));
}

TEST_F(OnlineVersions, TheDownloadIsKeptOnlyWhenWholeAndSound) {
    const fs::path kept = Manager::Firmware_Folder() / "fw.zip";
    fs::create_directories(kept.parent_path());
    // An earlier package lies in place, so each refused download can be seen to leave it
    // untouched.
    std::ofstream(kept, std::ios::binary) << "older package";
    const auto good = zip_of(kPackage);
    auto flipped = good;
    flipped[200] ^= 0xFF;
    struct Case {
        const char* what;
        int status;
        std::string body;
    };
    // Each case fails for one reason. The 404 carries a good archive, so the status alone must
    // refuse it, while the changed byte comes with status 200 and only the check of the package
    // can catch it.
    const Case refused[] = {
        {"not found", 404, std::string(good.begin(), good.end())},
        {"a changed byte", 200, std::string(flipped.begin(), flipped.end())},
        {"an empty answer", 200, ""},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        server.answer("/tolvarzuzadozo/firmware_REV_B/veka/fw.zip", c.status, c.body);
        scene.hub->Download_FW();
        // Checked before any frame has run: the view changes within the call, not when the answer
        // comes.
        EXPECT_TRUE(view_shown(2));
        ASSERT_TRUE(frames_until([&] { return view_shown(4); }));
        std::ifstream in(kept, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "older package");
    }

    server.answer("/tolvarzuzadozo/firmware_REV_B/veka/fw.zip", 200, std::string(good.begin(), good.end()));
    scene.hub->Download_FW();
    ASSERT_TRUE(frames_until([&] { return view_shown(3); }));
    EXPECT_EQ(scene.hub->fw_path, kept.string());
    std::ifstream in(kept, std::ios::binary);
    // The whole file is compared, so a rest of the older package or a missing end would show.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(good.begin(), good.end()));
}

// Over Bluetooth the update is only told about: it is installed over the cable, and the panel
// says so with its way out; nothing is downloaded.
TEST_F(OnlineVersions, AnUpdateOfferedWithoutTheCableSaysItNeedsTheCable) {
    // Takes back the cable connection that SetUp made.
    scene.functions->isConnected_USB(false);
    scene.functions->isConnected_BT(true);
    server.answer("/tolvarzuzadozo/firmware_REV_B/veka/version", 200, "V1.3.0\n");
    scene.hub->Check_Received_Command(reply_hex("V1.2.0"), 0x03);
    ASSERT_TRUE(frames_until([&] { return panel().active_self(); }));
    EXPECT_TRUE(view_shown("Needs_Cable"));
    EXPECT_FALSE(view_shown("Offer"));
    // Called directly, past the panel that offers no download here, to show that the hub itself
    // holds back. The request count below proves that nothing reached the server.
    scene.hub->Download_FW();
    harness.frames(5);
    EXPECT_TRUE(view_shown("Needs_Cable"));
    EXPECT_FALSE(view_shown("Downloading"));
    EXPECT_EQ(server.requests("/tolvarzuzadozo/firmware_REV_B/veka/fw.zip"), 0);
}

TEST_F(OnlineVersions, APlainHttpServerElsewhereIsRefused) {
    // Plain http is refused for a host elsewhere, while the tests above use the server on
    // loopback.
    engine::Settings::set_string(version_check::SERVER_SETTING, "http://firmware.invalid");
    EXPECT_EQ(version_check::server_address(), std::nullopt);
    // An address without a scheme gets https in front and loses its closing slash, so joining a
    // path to it gives no double slash.
    engine::Settings::set_string(version_check::SERVER_SETTING, "firmware.invalid/");
    EXPECT_EQ(version_check::server_address(), "https://firmware.invalid");
    // ORVAN has the plain firmware folder, without the revision suffix that TUSKOS uses.
    EXPECT_EQ(version_check::address_of(_hardware_revision::ORVAN, "dorv", false, "version"),
              "https://firmware.invalid/tolvarzuzadozo/firmware/dorv/version");
    // Until the board has told its revision there is no folder to choose, so the result is no
    // address rather than a default one.
    EXPECT_EQ(version_check::address_of(_hardware_revision::NULL_, "dorv", false, "version"), std::nullopt);
}

}  // namespace
