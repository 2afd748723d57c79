// Connecting from the editor's Connect control with more than one board on the machine: a board
// of another edition on an earlier port does not end the search.
#include <gtest/gtest.h>

#include "LinkScene.h"
#include "engine/ui/Image.h"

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
    ASSERT_TRUE(step_until([] { return Functions::Instance->isConnected_USB(); }, 10));
    EXPECT_EQ(usb->Port_Name(), pty.slave_path());
    EXPECT_EQ(other.count(0x01), 1u);
    EXPECT_EQ(other.count(0x25), 0u);
    EXPECT_TRUE(step_until([this] { return fake.configuration().size() == 14; }, 3));
    EXPECT_TRUE(step_until([this] { return usb->GreenOn->object().active_self(); }, 2));
}

}  // namespace
