// Modules placed on the robot scene's port panel are what the robot's write data says is plugged
// into its connectors A and B.
#include <gtest/gtest.h>

#include "robot/Dataset.h"
#include "sim/tests/PortPanelFixture.h"

namespace {

using port_panel_test::PortPanel;
using testing_support::EditorBoard;

TEST_F(PortPanel, ModulesOnTheRobotsPanelGoIntoItsWriteData) {
    open(EditorBoard::Quillan);
    drag_to_slot("IRObject-Block@Simulator", "A");
    drag_to_slot("Led-Block@Simulator", "B");
    const std::vector<std::uint8_t> payload = Dataset::ConstructCommand();
    ASSERT_EQ(payload.size(), 35u + 3 + 2);
    EXPECT_EQ(payload[34], 2);
    // Connector A is number 10 and takes the IR module with its starting threshold of 60;
    // connector B is number 1.
    EXPECT_EQ(std::vector<std::uint8_t>(payload.begin() + 35, payload.end()),
              (std::vector<std::uint8_t>{0x3A, 0, 60, 0x21, 0}));
    Dataset::per_internal = {};
}

}  // namespace
