#pragma once
// An editor scene with the Wi-Fi link, its hub and the panels it drives, and a fake controller
// listening on a loopback port as the board's access point. The link's host and port settings
// point at the fake in every test, and the fixture refuses any host outside 127.0.0.0/8. Time
// moves on the virtual clock; the only waits on real time are for the connect thread, with a
// deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "EngineHarness.h"
#include "FakeController.h"
#include "LinkScene.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "link/LinkPanels.h"
#include "link/WifiTcpLink.h"

namespace wifi_test {

using link_test::Edition;
using testing_support::FakeController;

// Polls the fake once per frame, before the link reads.
class FakePoller : public engine::Component {
public:
    // The fixture's fake, which a test may replace.
    std::unique_ptr<FakeController>* fake = nullptr;
    void on_frame() override {
        if (fake && *fake) (*fake)->poll();
    }
};

class WifiLinkFixture : public ::testing::Test {
protected:
    // The access point's entry in the neighbour table the link reads.
    static std::string table_with(const std::string& address) {
        return "IP address       HW type     Flags       HW address            Mask     Device\n"
               "127.0.0.1        0x1         0x2         " + address + "     *        wlan0\n";
    }

    void build(Edition edition = Edition::Veka) {
        fake = FakeController::listen_on_loopback();
        harness.register_scene(0, "Editor", [this, edition] {
            scene.build(edition);
            auto& link_object = engine::SceneObject::create("WIFISend");
            wifi = &link_object.add_component<WifiTcpLink>();
            wifi->GreenOn = &engine::SceneObject::create("GreenOn", &link_object).add_component<engine::ui::Image>();
            wifi->RedOn = &engine::SceneObject::create("RedOn", &link_object).add_component<engine::ui::Image>();
            wifi->GreenOn->object().set_active(false);
            wifi->neighbour_table = [this] { return neighbour_table; };
            engine::SceneObject::create("Peers").add_component<FakePoller>().fake = &fake;
        });
        harness.load(0);
        harness.frames(1);
        point_at(fake->port());
        Manager::HARDWARE_VERSION = _hardware_revision::NULL_;
    }

    void TearDown() override { Manager::HARDWARE_VERSION = _hardware_revision::NULL_; }

    // The link's settings: this machine only.
    void point_at(std::uint16_t port, const std::string& host = "127.0.0.1") {
        ASSERT_EQ(host.rfind("127.", 0), 0u) << "tests only reach this machine";
        engine::Settings::set_string(WifiTcpLink::HOST_SETTING, host);
        engine::Settings::set_int(WifiTcpLink::PORT_SETTING, port);
    }

    // Starts an attempt after checking where it goes.
    void start_attempt() {
        const std::string host = engine::Settings::get_string(WifiTcpLink::HOST_SETTING, "");
        ASSERT_EQ(host.rfind("127.", 0), 0u) << "the host setting must point at this machine, not at " << host;
        wifi->setupSocket();
    }

    // Waits, on real time with a deadline, for the connect thread to finish its attempt.
    bool connect_thread_done(std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (wifi->Connect_Pending()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::yield();
        }
        return true;
    }

    // Steps the virtual clock until the condition holds, at most limit seconds.
    bool step_until(const std::function<bool()>& condition, double limit) { return harness.step_until(condition, limit); }

    // Connects and waits until the board reported its revision.
    bool connect() {
        start_attempt();
        if (!connect_thread_done()) return false;
        return step_until([this] { return wifi->isConnected && functions()->isConnected_WIFI() &&
                                          Manager::HARDWARE_VERSION != _hardware_revision::NULL_; },
                          10);
    }

    void write_script(const std::string& text) {
        std::ofstream(engine::Paths::persistent_data() / "send.txt", std::ios::binary) << text;
    }

    Functions* functions() const { return scene.functions; }
    bool connecting_panel_up() const { return scene.inventory->Connecting_Panel->active_self(); }

    testing_support::EngineHarness harness;
    link_test::LinkScene scene;
    std::unique_ptr<FakeController> fake;
    WifiTcpLink* wifi = nullptr;
    std::string neighbour_table = table_with("aa:bb:cc:dd:ee:01");
};

}  // namespace wifi_test
