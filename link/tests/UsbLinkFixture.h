#pragma once
// An editor scene with the USB link, its hub and the panels it drives, and fake controllers on
// pty pairs as the serial ports it sweeps. The peers are polled once per frame; waits for the
// kernel to hand pty bytes over have deadlines, and time moves only on the virtual clock.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "FakeController.h"
#include "PtyPair.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/services/ProgramOutputs.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "link/Battery.h"
#include "link/LinkMessage.h"
#include "link/Manager.h"
#include "link/UsbSerialLink.h"
#include "LinkScene.h"
#include "platform/SerialPort.h"

namespace usb_test {

using testing_support::FakeController;
using testing_support::PtyPair;

using link_test::Edition;

// One serial port of the machine: a pty pair with a fake controller on its master side.
struct Port {
    PtyPair pty;
    FakeController fake{pty};
};

// Polls every peer once per frame, before the link reads.
class PeerPoller : public engine::Component {
public:
    // The fixture's ports: a test may plug a new one in.
    std::vector<std::unique_ptr<Port>>* ports = nullptr;
    UsbSerialLink* link = nullptr;
    void on_frame() override {
        for (auto& port : *ports) {
            // What the link wrote may still be on its way through the kernel.
            if (link && link->Port_Name() == port->pty.slave_path()) port->pty.wait_master_readable(1);
            if (port->fake.poll()) port->pty.wait_slave_readable(1000);
        }
    }
};

class UsbLinkFixture : public ::testing::Test {
protected:
    void build(Edition edition, std::size_t port_count) {
        for (std::size_t i = 0; i < port_count; ++i) ports.push_back(std::make_unique<Port>());
        harness.register_scene(0, "Editor", [this, edition] {
            scene.build(edition);

            auto& link_object = engine::SceneObject::create("USBsend");
            usb = &link_object.add_component<UsbSerialLink>();
            usb->GreenOn = &engine::SceneObject::create("GreenOn", &link_object).add_component<engine::ui::Image>();
            usb->RedOn = &engine::SceneObject::create("RedOn", &link_object).add_component<engine::ui::Image>();
            usb->GreenOn->object().set_active(false);
            usb->list_ports = [this] {
                std::vector<std::string> names;
                for (const auto& port : ports) names.push_back(port->pty.slave_path());
                return names;
            };
            auto& poller = engine::SceneObject::create("Peers").add_component<PeerPoller>();
            poller.ports = &ports;
            poller.link = usb;
        });
        harness.load(0);
        harness.frames(1);
        Manager::HARDWARE_VERSION = _hardware_revision::NULL_;
    }

    void TearDown() override {
        ProgramOutputs::set_stale_query({});
        Manager::HARDWARE_VERSION = _hardware_revision::NULL_;
    }

    // Steps the virtual clock until the condition holds, at most limit seconds.
    bool step_until(const std::function<bool()>& condition, double limit) { return harness.step_until(condition, limit); }

    bool connect() {
        usb->Connect();
        return step_until([this] { return usb->isConnected && Manager::HARDWARE_VERSION != _hardware_revision::NULL_; }, 10);
    }

    void write_script(const std::string& text) {
        std::ofstream(engine::Paths::persistent_data() / "send.txt", std::ios::binary) << text;
    }

    std::string message() const { return scene.message(); }
    FakeController& fake(std::size_t i) { return ports.at(i)->fake; }

    testing_support::EngineHarness harness;
    std::vector<std::unique_ptr<Port>> ports;
    link_test::LinkScene scene;
    // Short names for the scene's objects, set once it is built.
    Manager*& hub = scene.hub;
    Panel_Animation*& panels = scene.panels;
    Inventory*& inventory = scene.inventory;
    Functions*& functions = scene.functions;
    Battery*& battery = scene.battery;
    engine::SceneObject*& searching = scene.searching;
    engine::SceneObject*& not_found = scene.not_found;
    engine::ui::Text*& error_text = scene.error_text;
    TolvarCommon::ProgressBarUI*& progress = scene.progress;
    engine::ui::Image*& progress_fill = scene.progress_fill;
    std::vector<std::string>& animations = scene.animations;
    UsbSerialLink* usb = nullptr;
};

}  // namespace usb_test
