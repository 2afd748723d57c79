// Connecting from the editor's Connect control with more than one board on the machine: a board
// of another edition on an earlier port does not end the search.
#include <gtest/gtest.h>

#include "LinkScene.h"
#include "foundation/state/Inventory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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

}  // namespace

