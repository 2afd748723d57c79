// Connecting from the editor's Connect control with more than one board on the machine: a board
// of another edition on an earlier port does not end the search, and a port a link holds is
// left alone by every other link; the connecting panel's views.
#include <gtest/gtest.h>

#include "LinkScene.h"
#include "foundation/state/Inventory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "link/LinkMessage.h"
#include "robot/ESP32SerialPortCommunication.h"

namespace {

using controller_test::LinkScene;
using testing_support::EditorBoard;
using testing_support::FakeController;

TEST_F(LinkScene, ABoardOfAnotherEditionIsPassedAndTheChosenBoardOnALaterPortIsFound) {
    open(EditorBoard::Veka);
    testing_support::PtyPair other_pty;
    FakeController other{other_pty};
    other.answers = FakeController::sarvento();
    auto& poller = engine::SceneObject::create("Other").add_component<testing_support::FakeControllerPoller>();
    poller.pty = &other_pty;
    poller.fake = &other;
    usb->list_ports = [&] { return std::vector<std::string>{other_pty.slave_path(), pty.slave_path()}; };

    click("Connect");
    ASSERT_TRUE(step_until([] { return Functions::Instance->isConnected_USB() && controller_test::connecting_panel_closed(); }, 10));
    EXPECT_EQ(usb->Port_Name(), pty.slave_path());
    EXPECT_EQ(other.count(0x01), 1u);
    EXPECT_EQ(other.count(0x25), 0u);
    EXPECT_TRUE(step_until([this] { return fake.configuration().size() == 14; }, 3));
    EXPECT_TRUE(step_until([this] { return usb->GreenOn->object().active_self(); }, 2));
}

// While the USB link holds its board's port, another link's search (the ESP32 controller's probe)
// neither opens nor writes it: the board hears only its own link.
TEST_F(LinkScene, NothingButTheHoldingLinkWritesAConnectedPort) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    ESP32SerialPortCommunication* esp32 = ESP32SerialPortCommunication::instance;
    ASSERT_TRUE(esp32) << "the editor has no ESP32 link";
    esp32->list_ports = [this] { return std::vector<std::string>{pty.slave_path()}; };
    esp32->Connect();
    harness.step(2 * ESP32SerialPortCommunication::ANSWER_WINDOW);
    EXPECT_FALSE(esp32->PortOpen());
    EXPECT_TRUE(fake.stray().empty()) << std::string(fake.stray().begin(), fake.stray().end());
    for (const FakeController::Frame& frame : fake.received()) EXPECT_EQ(frame.address, 2) << "a frame not of the USB link";
}

}  // namespace

namespace {

// Every shown part of the connecting panel lies inside it, and the view's message is not drawn
// over the panel's title.
void expect_tidy(const engine::SceneObject& panel, const engine::SceneObject& view) {
    const engine::ui::Rect outer = engine::ui::rect_of(panel).screen_rect();
    const engine::SceneObject& title = panel.child(0);
    for (const engine::ui::Text* text : view.get_components_in_children<engine::ui::Text>(false)) {
        if (!text->object().active_in_hierarchy() || !title.active_in_hierarchy()) continue;
        EXPECT_FALSE(engine::ui::rect_of(text->object()).screen_rect().overlaps(engine::ui::rect_of(title).screen_rect()))
            << text->text() << " is drawn over the title";
    }
    for (const engine::ui::Image* image : panel.get_components_in_children<engine::ui::Image>(false)) {
        if (!image->object().active_in_hierarchy()) continue;
        const engine::ui::Rect r = engine::ui::rect_of(image->object()).screen_rect();
        EXPECT_TRUE(r.x >= outer.x && r.y >= outer.y && r.right() <= outer.right() && r.y + r.height <= outer.y + outer.height)
            << image->object().path() << " sticks out of the panel";
    }
}

TEST_F(LinkScene, TheConnectingPanelsViewsStayInsideItAndApart) {
    open(EditorBoard::Veka);
    engine::SceneObject& panel = *Inventory::Instance->Connecting_Panel;
    usb->list_ports = [] { return std::vector<std::string>{}; };
    click("Connect");
    ASSERT_TRUE(step_until([&] { return panel.active_self() && panel.child(2).active_self(); }, 3));
    EXPECT_FALSE(panel.child(1).active_self());
    expect_tidy(panel, panel.child(2));
    click(panel.child(2).find_child("Close"));
    EXPECT_FALSE(panel.active_self());

    // Over Wi-Fi, with a board that never says who it is: the connecting view and its Cancel.
    board = FakeController::listen_on_loopback();
    board->faults.silent = true;
    engine::Settings::set_string(WifiTcpLink::HOST_SETTING, "127.0.0.1");
    engine::Settings::set_int(WifiTcpLink::PORT_SETTING, board->port());
    click("Wifi_Connect");
    ASSERT_TRUE(panel.active_self() && panel.child(1).active_self());
    expect_tidy(panel, panel.child(1));
    click(panel.child(1).find_child("Cancel"));
    EXPECT_FALSE(panel.active_self());
}

// Each link's failure view says what failed on it, and nothing turns in it.
TEST_F(LinkScene, TheFailureViewSaysWhatFailedOnEachLink) {
    open(EditorBoard::Veka);
    engine::SceneObject& panel = *Inventory::Instance->Connecting_Panel;
    const auto words = [&] { return panel.child(2).find_child("Not_Found")->get_component<engine::ui::Text>()->text(); };
    const auto spinning = [&] { return panel.find_child("Connecting")->find_child("Spinner")->active_in_hierarchy(); };

    // Over Wi-Fi, a board that never says who it is.
    board = FakeController::listen_on_loopback();
    board->faults.silent = true;
    engine::Settings::set_string(WifiTcpLink::HOST_SETTING, "127.0.0.1");
    engine::Settings::set_int(WifiTcpLink::PORT_SETTING, board->port());
    engine::SceneObject::create("Board").add_component<controller_test::LoopbackPoller>().fake = board.get();
    click("Wifi_Connect");
    EXPECT_TRUE(spinning());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (WifiTcpLink::Current()->Connect_Pending() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    ASSERT_TRUE(step_until([&] { return panel.active_self() && panel.child(2).active_self(); }, 5));
    EXPECT_EQ(words(), link_message::english(link_message::wifi_no_answer));
    EXPECT_FALSE(spinning());
    click(panel.child(2).find_child("Close"));

    // Over USB, no board on any port.
    usb->list_ports = [] { return std::vector<std::string>{}; };
    click("Connect");
    ASSERT_TRUE(step_until([&] { return panel.active_self() && panel.child(2).active_self(); }, 3));
    EXPECT_EQ(words(), link_message::english(link_message::usb_no_board));
    EXPECT_FALSE(spinning());
}

}  // namespace
