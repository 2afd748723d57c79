#pragma once
// The real editor scene of a board with a fake controller on a pty pair for the USB link and,
// when a test wants one, a second fake on a loopback port for the Wi-Fi link. Blocks go onto the
// port panel and the canvas with the mouse; the links are driven through the scene's own
// controls. Time moves on the virtual clock; the only waits on real time are for the Wi-Fi
// connect thread and a builder child, each with a deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeController.h"
#include "FakeControllerPoller.h"
#include "PtyPair.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "link/Manager.h"
#include "link/UsbSerialLink.h"
#include "link/WifiTcpLink.h"
#include "sim/SimulatorManager.h"

namespace controller_test {

using testing_support::EditorBoard;
using testing_support::FakeController;

// Polls a loopback fake once per frame.
class LoopbackPoller : public engine::Component {
public:
    FakeController* fake = nullptr;
    void on_frame() override { fake->poll(); }
};

// The connecting panel holds every press while it shows: a child acts once it has closed.
inline bool connecting_panel_closed() {
    return !Inventory::Instance || !Inventory::Instance->Connecting_Panel || !Inventory::Instance->Connecting_Panel->active_self();
}

class LinkScene : public ::testing::Test {
protected:
    void open(EditorBoard board) {
        Manager::HARDWARE_VERSION = _hardware_revision::NULL_;
        editor = std::make_unique<testing_support::EditorGestures>(harness, board);
        usb = UsbSerialLink::Current();
        ASSERT_NE(usb, nullptr);
        usb->list_ports = [this] { return std::vector<std::string>{pty.slave_path()}; };
        auto& poller = engine::SceneObject::create("Fake").add_component<testing_support::FakeControllerPoller>();
        poller.pty = &pty;
        poller.fake = &fake;
    }

    void TearDown() override {
        if (WifiTcpLink* wifi = WifiTcpLink::Current()) wifi->Close_Connection();
        Manager::HARDWARE_VERSION = _hardware_revision::NULL_;
    }

    bool connect_usb(FakeController::Answers answers) {
        fake.answers = std::move(answers);
        Functions::Instance->USBConnect();
        return step_until([] { return Functions::Instance->isConnected_USB() && connecting_panel_closed(); }, 10);
    }

    bool connect_wifi(FakeController::Answers answers) {
        board = FakeController::listen_on_loopback();
        board->answers = std::move(answers);
        engine::Settings::set_string(WifiTcpLink::HOST_SETTING, "127.0.0.1");
        engine::Settings::set_int(WifiTcpLink::PORT_SETTING, board->port());
        wifi = WifiTcpLink::Current();
        if (!wifi) return false;
        wifi->neighbour_table = [] { return std::string("127.0.0.1 0x1 0x2 aa:bb:cc:dd:ee:01 * wlan0\n"); };
        engine::SceneObject::create("Board").add_component<LoopbackPoller>().fake = board.get();
        wifi->setupSocket();
        // The connect thread hands over through a flag; its wait has a deadline of real time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (wifi->Connect_Pending() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        return step_until([this] { return wifi->isConnected && connecting_panel_closed(); }, 10);
    }

    bool step_until(const std::function<bool()>& condition, double limit) { return harness.step_until(condition, limit); }

    // Frames of 1/60 s until the condition holds, with a deadline of real time: for a child
    // process (the builder) that runs beside the virtual clock.
    bool run_until(const std::function<bool()>& condition, double seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness.frame(1.0 / 60.0);
        }
        return true;
    }

    engine::SceneObject& slot(const std::string& label) const {
        engine::SceneObject* found = port_panel::slot_named(*Panel_Animation::Instance->slots, label);
        if (!found) throw std::logic_error("no slot " + label);
        return *found;
    }
    static engine::Vec2 centre(const engine::SceneObject& object) {
        const auto rect = engine::ui::rect_of(object).screen_rect();
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    // Drags the block waiting in a palette home of the port panel onto a slot with the mouse.
    void drag_to_slot(const std::string& home_name, const std::string& label) {
        engine::SceneObject* from = SimulatorManager::instance->ReturnInitialParent(home_name);
        ASSERT_TRUE(from && from->child_count() > 0) << home_name << " holds no block";
        editor->pointer().drag(centre(from->child(0)), centre(slot(label)));
        harness.step(0.1);
    }
    // Clicks a control of the scene where it is drawn.
    void click(const std::string& name) { click(engine::SceneObject::find(name, false)); }
    void click(engine::SceneObject* control) {
        ASSERT_TRUE(control && control->active_in_hierarchy()) << "the control is not shown";
        editor->pointer().click(centre(*control));
        harness.frames(1);
    }
    std::string shown_message() const {
        const auto* panel = Panel_Animation::Instance->error_message_Panel.get();
        const auto* text = panel ? panel->object().child(1).get_component<engine::ui::Text>() : nullptr;
        return text && panel->get_bool("Open") ? text->text() : "";
    }

    testing_support::EngineHarness harness;
    std::unique_ptr<testing_support::EditorGestures> editor;
    testing_support::PtyPair pty;
    FakeController fake{pty};
    std::unique_ptr<FakeController> board;
    UsbSerialLink* usb = nullptr;
    WifiTcpLink* wifi = nullptr;
};

// The commands a fake received from the first frame with command `from` on, in order.
inline std::vector<std::uint8_t> commands_since(const FakeController& fake, std::uint8_t from) {
    std::vector<std::uint8_t> commands;
    bool started = false;
    for (const FakeController::Frame& f : fake.received()) {
        started = started || f.command == from;
        if (started) commands.push_back(f.command);
    }
    return commands;
}

}  // namespace controller_test
