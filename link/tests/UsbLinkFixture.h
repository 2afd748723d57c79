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
#include "app/shared/Functions.h"
#include "app/shared/Inventory.h"
#include "app/shared/Panel_Animation.h"
#include "app/shared/ProgramOutputs.h"
#include "app/shared/ProgressBarUI.h"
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
#include "platform/SerialPort.h"

namespace usb_test {

using testing_support::FakeController;
using testing_support::PtyPair;

enum class Edition { Dorv, Veka, Sarvento };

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
            hub = &engine::SceneObject::create("Manager").add_component<Manager>();
            hub->_isDorv = edition == Edition::Dorv;
            hub->_isVeka = edition == Edition::Veka;
            hub->_isSarvento = edition == Edition::Sarvento;

            auto& panel_object = engine::SceneObject::create("Panel_Animation");
            panels = &panel_object.add_component<Panel_Animation>();
            auto& slot_set = engine::SceneObject::create("Slots", &panel_object);
            for (const char* port : {"A", "B", "C", "1", "2", "3", "4"})
                engine::SceneObject::create(std::string("port") + port, &slot_set).add_component<engine::ui::Text>();
            panels->slots = &slot_set;
            auto& error = engine::SceneObject::create("Error_Message_Panel", &panel_object);
            engine::SceneObject::create("Icon", &error);
            error_text = &engine::SceneObject::create("Message", &error).add_component<engine::ui::Text>();
            panels->error_message_Panel = &error.add_component<engine::ui::PanelAnimator>();

            auto& registry = engine::SceneObject::create("Inventory");
            inventory = &registry.add_component<Inventory>();
            auto& connecting = engine::SceneObject::create("Connecting_Panel", &registry);
            engine::SceneObject::create("Text", &connecting);
            searching = &engine::SceneObject::create("Searching", &connecting);
            not_found = &engine::SceneObject::create("Not_Found", &connecting);
            connecting.set_active(false);
            inventory->Connecting_Panel = &connecting;
            auto& sending = engine::SceneObject::create("Sending_Panel", &registry);
            progress = &engine::SceneObject::create("Progress", &sending).add_component<TolvarCommon::ProgressBarUI>();
            progress_fill = &engine::SceneObject::create("Fill", &sending).add_component<engine::ui::Image>();
            progress->sliderImage = progress_fill;
            sending.set_active(false);
            inventory->Sending_Panel = &sending;
            inventory->Update_Firmware_Panel = &engine::SceneObject::create("Update_Firmware_Panel", &registry);
            inventory->Update_Firmware_Panel->set_active(false);
            inventory->Disconnect_Button = &engine::SceneObject::create("Disconnect", &registry);

            functions = &engine::SceneObject::create("Functions").add_component<Functions>();

            auto& icon = engine::SceneObject::create("Battery");
            battery = &icon.add_component<Battery>();
            battery->image = &icon.add_component<engine::ui::Image>();
            battery->animator = &icon.add_component<engine::ui::PanelAnimator>();
            for (const char* state : {"BatteryIdleHigh", "BatteryWarning", "Disconnected"})
                battery->animator->add_state(state, 0.5, [this, state](engine::SceneObject&, float progress) {
                    if (progress == 0) animations.push_back(state);
                });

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
    bool step_until(const std::function<bool()>& condition, double limit) {
        const double frame = 1.0 / 60.0;
        for (double t = 0; t < limit; t += frame) {
            if (condition()) return true;
            harness.frame(frame);
        }
        return condition();
    }

    bool connect() {
        usb->Connect();
        return step_until([this] { return usb->isConnected && Manager::HARDWARE_VERSION != _hardware_revision::NULL_; }, 10);
    }

    void write_script(const std::string& text) {
        std::ofstream(engine::Paths::persistent_data() / "send.txt", std::ios::binary) << text;
    }

    std::string message() const { return error_text->text(); }
    FakeController& fake(std::size_t i) { return ports.at(i)->fake; }

    testing_support::EngineHarness harness;
    std::vector<std::unique_ptr<Port>> ports;
    Manager* hub = nullptr;
    Panel_Animation* panels = nullptr;
    Inventory* inventory = nullptr;
    Functions* functions = nullptr;
    Battery* battery = nullptr;
    UsbSerialLink* usb = nullptr;
    engine::SceneObject* searching = nullptr;
    engine::SceneObject* not_found = nullptr;
    engine::ui::Text* error_text = nullptr;
    TolvarCommon::ProgressBarUI* progress = nullptr;
    engine::ui::Image* progress_fill = nullptr;
    std::vector<std::string> animations;
};

}  // namespace usb_test
