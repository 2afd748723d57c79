// Port-panel blocks placed for loaded blocks and for the robot of the command line, and the
// Destroyer that removed blocks wait in.
#include <string>

#include "ProgramFileFixture.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/state/MainMenuLoader.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "editor/Arduino_Element.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/SceneObject.h"
#include "files/File_Browser_Functions_Editor.h"
#include "link/Manager.h"
#include "sim/SimulatorManager.h"

namespace {

// The port is at index 3, as in a line of a program file: name, parent, slot, then port. The other
// fields stay empty.
std::vector<std::string> line_with_port(const std::string& port) { return {"", "", "", port, ""}; }

class PortPanel : public ProgramFileFixture {
protected:
    void SetUp() override {
        on_board("VEKA");
        start_files();
    }
    // An empty port gives "", so a test can compare names without checking for null first.
    std::string held(const std::string& port) {
        engine::SceneObject* block = port_block(port);
        return block ? block->name() : "";
    }
};

// B is taken by the Led, so the motor finds no place, but the block counter still goes up by one.
// The same holds for the port "NULL", which names no slot: two calls after the reading make count
// + 2.
TEST_F(PortPanel, ABlockForAPortThatHoldsOneLeavesThePanelButCountsABlock) {
    files->Create_Block_In_Simulator(Flowcontrols::Led, line_with_port("B"), "Led-Block");
    const int count = Inventory_Blocks::count;
    files->Create_Block_In_Simulator(Flowcontrols::Motor, line_with_port("B"), "Motor-Block");
    EXPECT_EQ(held("B"), "Led-Block@Simulator");
    EXPECT_EQ(Inventory_Blocks::count, count + 1);
    files->Create_Block_In_Simulator(Flowcontrols::Motor, line_with_port("NULL"), "Motor-Block");
    EXPECT_EQ(Inventory_Blocks::count, count + 2);
}

// The panel knows components, not program blocks, so several kinds can share one panel block: a
// boolean touch sensor places a SimpleTouch and an LWX motor an ordinary Motor. Each case uses its
// own port, as a taken one would refuse the block.
TEST_F(PortPanel, KindsPlaceTheBlockOfTheirComponent) {
    struct Case {
        Flowcontrols kind;
        std::string template_name, port, placed;
    };
    const Case cases[] = {
        {Flowcontrols::BooleanTouchSensor, "BooleanTouchSensor-Block", "1", "SimpleTouch-Block@Simulator"},
        {Flowcontrols::BooleanIRSensor, "BooleanIRSensor-Block", "2", "IRObject-Block@Simulator"},
        {Flowcontrols::LWX_Motor, "LWX_Motor-Block", "4", "Motor-Block@Simulator"},
        {Flowcontrols::Servo180, "Servo180-Block", "C", "Servo180-Block@Simulator"},
    };
    for (const Case& c : cases) {
        files->Create_Block_In_Simulator(c.kind, line_with_port(c.port), c.template_name);
        EXPECT_EQ(held(c.port), c.placed) << c.template_name;
    }
    EXPECT_EQ(port_block("1")->get_component<SimulatorBlock_DragHandler>()->blockID, SimulatorBlock_ID::SimpleTouchSensor);
    // Blocks that use no port place nothing.
    files->Create_Block_In_Simulator(Flowcontrols::Wait, line_with_port("A"), "Wait-Block");
    // A wait has no port. The "A" passed in its port field must be ignored, which the empty port A
    // shows.
    EXPECT_EQ(held("A"), "");
}

// A block made by a load has to carry the same data as one from the palette: the ports it may be
// dragged to, and the home it returns to. The mark createdFromLoadFile tells it apart.
TEST_F(PortPanel, PlacedBlocksAreThePanelsOwnAndIgnoreSlotsUntilDragged) {
    files->Create_Block_In_Simulator(Flowcontrols::Motor, line_with_port("A"), "Motor-Block");
    auto* motor = port_block("A")->get_component<SimulatorBlock_DragHandler>();
    EXPECT_EQ(motor->AllowedPorts, port_panel::allowed_ports(SimulatorBlock_ID::Motor, BoardFlags{}));
    EXPECT_TRUE(motor->createdFromLoadFile);
    EXPECT_EQ(motor->initialParent.get(), SimulatorManager::instance->ReturnInitialParent("Motor-Block@Simulator"));
}

// The sensor is moved and not copied: its home goes from 1 child to 0 when it takes port 3. A
// second request for port 4 then finds none left and places nothing.
TEST_F(PortPanel, ASensorThatExistsOnceMovesFromItsHomeAndGoesBackOnAClear) {
    engine::SceneObject* home = SimulatorManager::instance->ReturnInitialParent("Ultrasonic-Block@Simulator");
    ASSERT_EQ(home->child_count(), 1u);
    files->Create_Block_In_Simulator(Flowcontrols::Ultrasonic, line_with_port("3"), "Ultrasonic-Block");
    EXPECT_EQ(held("3"), "Ultrasonic-Block@Simulator");
    EXPECT_EQ(home->child_count(), 0u);
    files->Create_Block_In_Simulator(Flowcontrols::Ultrasonic, line_with_port("4"), "Ultrasonic-Block");
    EXPECT_EQ(held("4"), "") << "there is only one";

    files->Clear_Simulator_BLocks();
    // Gives the clear time to finish. A sensor that had been marked for destruction like other
    // blocks would be gone by the time its home is checked.
    harness.step(0.2);
    EXPECT_EQ(held("3"), "");
    ASSERT_EQ(home->child_count(), 1u);
    EXPECT_EQ(home->child(0).name(), "Ultrasonic-Block@Simulator") << "back home, not destroyed";
}

// While the device plays its program the sensors that exist once wait in the backup holder, not
// in their palette homes: a clear of the panel puts them there and a load takes them from there.
TEST_F(PortPanel, WhileTheDevicePlaysASensorThatExistsOnceWaitsInTheBackupHolder) {
    engine::SceneObject* home = SimulatorManager::instance->ReturnInitialParent("Ultrasonic-Block@Simulator");
    files->Create_Block_In_Simulator(Flowcontrols::Ultrasonic, line_with_port("3"), "Ultrasonic-Block");
    // The state is set before the clear, because the clear looks at it to choose between the
    // holder and the palette home.
    manager->currentDeviceState = DeviceState::PLAY;
    files->Clear_Simulator_BLocks();
    harness.step(0.2);
    engine::SceneObject& holder = SimulatorManager::instance->backup_holder();
    EXPECT_FALSE(holder.active_self()) << "out of sight";
    ASSERT_EQ(holder.child_count(), 1u);
    EXPECT_EQ(holder.child(0).name(), "Ultrasonic-Block@Simulator") << "kept, not destroyed";
    EXPECT_EQ(holder.child(0).transform().local_position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(home->child_count(), 0u);

    // The home is empty at this point, so the sensor on port 4 can only have come from the holder,
    // whose count drops to 0.
    files->Create_Block_In_Simulator(Flowcontrols::Ultrasonic, line_with_port("4"), "Ultrasonic-Block");
    EXPECT_EQ(held("4"), "Ultrasonic-Block@Simulator");
    EXPECT_EQ(holder.child_count(), 0u);

    // With the device idle a clear sends it home, and a new program's clear does so always.
    manager->currentDeviceState = DeviceState::IDLE;
    files->Clear_Simulator_BLocks();
    EXPECT_EQ(home->child_count(), 1u);
    files->Create_Block_In_Simulator(Flowcontrols::Ultrasonic, line_with_port("3"), "Ultrasonic-Block");
    manager->currentDeviceState = DeviceState::PLAY;
    // Clear_Blocks sends the sensor home although the device is in PLAY, unlike
    // Clear_Simulator_BLocks above, which would have put it in the holder.
    files->Clear_Blocks(0.1);
    EXPECT_EQ(home->child_count(), 1u);
    EXPECT_EQ(holder.child_count(), 0u);
}

// A pair is handled port by port. For "A-B" both are empty and each gets a motor; for "B-C" the
// Led already holds C, so only B gets one and the Led is not replaced.
TEST_F(PortPanel, AMoveFillsBothPortsOfItsPairThatAreEmpty) {
    files->Create_Block_In_Simulator(Flowcontrols::MoveForward, line_with_port("A-B"), "MoveForward-Block");
    EXPECT_EQ(held("A"), "Motor-Block@Simulator");
    EXPECT_EQ(held("B"), "Motor-Block@Simulator");

    files->Clear_Simulator_BLocks();
    files->Create_Block_In_Simulator(Flowcontrols::Led, line_with_port("C"), "Led-Block");
    files->Create_Block_In_Simulator(Flowcontrols::MoveLeft, line_with_port("B-C"), "MoveLeft-Block");
    EXPECT_EQ(held("B"), "Motor-Block@Simulator");
    EXPECT_EQ(held("C"), "Led-Block@Simulator");
}

// For single ports the robot's labels are shifted: A becomes the panel's 1, and B becomes A. The
// pair "B-C" is not shifted, so its first motor stands on B; shifted, it would have met the Led on
// A.
TEST_F(PortPanel, OnTheRobotPortsAAndBAreThePanelsOneAndA) {
    on_board("Quillan");
    files->Create_Block_In_Simulator(Flowcontrols::Motor, line_with_port("A"), "Motor-Block");
    files->Create_Block_In_Simulator(Flowcontrols::Led, line_with_port("B"), "Led-Block");
    EXPECT_EQ(held("1"), "Motor-Block@Simulator");
    EXPECT_EQ(held("A"), "Led-Block@Simulator");
    // Moves keep their labels.
    files->Create_Block_In_Simulator(Flowcontrols::MoveForward, line_with_port("B-C"), "MoveForward-Block");
    EXPECT_EQ(held("B"), "Motor-Block@Simulator");
}

// Cleared blocks leave the panel at once but wait in the Destroyer for the given 0.5 seconds.
// After 0.3 seconds both are still there; after another 0.3, 0.6 in all, they are gone.
TEST_F(PortPanel, ClearedBlocksAreDestroyedAfterTheirWait) {
    files->Create_Block_In_Simulator(Flowcontrols::Led, line_with_port("1"), "Led-Block");
    tree.program({testing_support::block("Stop-Block")});
    files->Clear_Blocks(0.5);
    EXPECT_EQ(held("1"), "") << "out of the panel at once";
    EXPECT_EQ(files->Destroyer->child_count(), 2u) << "the Led on the panel and the Stop block";
    harness.step(0.3);
    EXPECT_EQ(files->Destroyer->child_count(), 2u);
    harness.step(0.3);
    EXPECT_EQ(files->Destroyer->child_count(), 0u);
    EXPECT_EQ(tree.canvas().child(0).name(), "Start-Block") << "the Start block stays";
}

TEST_F(PortPanel, TheRobotsOfTheCommandLinePlaceTheirParts) {
    auto& menu = engine::SceneObject::create("MainMenuLoader").add_component<MainMenuLoader>();
    harness.frames(1);
    // The type has to be set before InitializeRobots, which reads it to choose the parts. This one
    // fills six ports: motors on A, B and C, object sensors on 1 and 2, and a touch sensor on 3.
    menu._orbisaRobotType = OrbisaRobotType::Lifton;
    menu.InitializeRobots();
    for (const char* port : {"A", "B", "C"}) EXPECT_EQ(held(port), "Motor-Block@Simulator") << port;
    for (const char* port : {"1", "2"}) EXPECT_EQ(held(port), "IRObject-Block@Simulator") << port;
    EXPECT_EQ(held("3"), "SimpleTouch-Block@Simulator");

    // Empties the panel between the two robots. Otherwise the first robot's motor would still be
    // on B, where the second one must leave the port empty.
    files->Clear_Simulator_BLocks();
    menu._orbisaRobotType = OrbisaRobotType::QuilLanWriter;
    menu.InitializeRobots();
    EXPECT_EQ(held("A"), "Motor-Block@Simulator");
    EXPECT_EQ(held("B"), "");
}

}  // namespace
