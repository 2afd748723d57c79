// The port panel in the real editor scene: drops a child makes with the mouse, the reasons a drop
// is refused, what a slot already held, the palette homes, the counts after a load and a clear,
// the configuration codes, the port dropdowns and the IR threshold slider.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PortPanelFixture.h"
#include "foundation/services/BeginDragState.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "foundation/widgets/ToolTipHandler.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "link/Manager.h"
#include "sim/SimulatorManager.h"
#include "sim/Simulator_Buttons.h"

namespace {

using engine::SceneObject;
using testing_support::EditorBoard;
using port_panel_test::PortPanel;


// One row of the drop table: which board to open, which home to drag from and which port to drop
// on.
struct DropCase {
    EditorBoard board;
    const char* home;
    const char* port;
    SimulatorBlock_ID expected;  // Empty: refused
    // Compared for refused rows alone, so accepted rows leave it empty.
    const char* message;         // shown when refused
};

class PortPanelDrops : public PortPanel, public ::testing::WithParamInterface<DropCase> {};

// Runs once for each row of the table below, each time in a freshly opened scene.
TEST_P(PortPanelDrops, AcceptOrRefuseWithTheReason) {
    const DropCase& c = GetParam();
    open(c.board);
    drag_to_slot(c.home, c.port);
    EXPECT_EQ(port_panel::component_in(slot(c.port)), c.expected);
    // Empty does double duty: it is what the slot must hold and the sign that the row expects a
    // refusal.
    if (c.expected == SimulatorBlock_ID::Empty) {
        EXPECT_EQ(shown_message(), c.message);
        // The refused block went back to its home.
        ASSERT_NE(home(c.home), nullptr);
        // Exactly one block shows that the refused one is back and that no second copy was left
        // beside it.
        EXPECT_EQ(home(c.home)->child_count(), 1u);
    }
}

// The motor on port 1 appears for both boards because the wording of the refusal depends on the
// board. The sensor on B and the motor on 1 test the two port groups from opposite sides.
INSTANTIATE_TEST_SUITE_P(
    ComponentByPort, PortPanelDrops,
    ::testing::Values(DropCase{EditorBoard::Veka, "Motor-Block@Simulator", "C", SimulatorBlock_ID::Motor, ""},
                      DropCase{EditorBoard::Veka, "Motor-Block@Simulator", "1", SimulatorBlock_ID::Empty,
                               "Motors go on the ports A, B and C."},
                      DropCase{EditorBoard::Veka, "Led-Block@Simulator", "4", SimulatorBlock_ID::Led, ""},
                      DropCase{EditorBoard::Veka, "Ultrasonic-Block@Simulator", "3", SimulatorBlock_ID::Ultrasonic, ""},
                      DropCase{EditorBoard::Veka, "ColorSensor-Block@Simulator", "B", SimulatorBlock_ID::Empty,
                               "This sensor goes on the ports 1 to 4."},
                      DropCase{EditorBoard::Sarvento, "IRObject-Block@Simulator", "2", SimulatorBlock_ID::IRObject, ""},
                      DropCase{EditorBoard::Dorv, "Led-Block@Simulator", "A", SimulatorBlock_ID::Led, ""},
                      DropCase{EditorBoard::Dorv, "Motor-Block@Simulator", "B", SimulatorBlock_ID::Motor, ""},
                      // The DORV has no port C to name.
                      DropCase{EditorBoard::Dorv, "Motor-Block@Simulator", "1", SimulatorBlock_ID::Empty,
                               "Motors go on the ports A and B."},
                      DropCase{EditorBoard::Dorv, "Servo180-Block@Simulator", "2", SimulatorBlock_ID::Servo180, ""}));

// An unavailable part still has a home object, so home() finds it; what changes is the home's own
// active flag.
TEST_F(PortPanel, TheDorvBoardOffersNoColourDistanceOrMotionSensor) {
    open(EditorBoard::Dorv);
    for (const char* name : {"ColorSensor-Block@Simulator", "Ultrasonic-Block@Simulator", "MPU6050-Block@Simulator",
                             "Compass-Block@Simulator"})
        EXPECT_FALSE(home(name)->active_self()) << name;
    // Guards against a palette that is hidden as a whole, which would pass the loop above.
    EXPECT_TRUE(home("Led-Block@Simulator")->active_self());
}

// The servo limit counts both kinds together: four Servo180 blocks are enough to have a Servo360
// refused on a free port.
TEST_F(PortPanel, AFifthServoAndASecondMotionSensorAreRefused) {
    open(EditorBoard::Veka);
    // Each round needs a new block waiting in the same home, because drag_from_home fails on an
    // empty one.
    for (const char* port : {"A", "B", "C", "1"}) drag_to_slot("Servo180-Block@Simulator", port);
    EXPECT_EQ(Functions::Instance->Servo_Counter, 4);
    drag_to_slot("Servo360-Block@Simulator", "2");
    EXPECT_EQ(port_panel::component_in(slot("2")), SimulatorBlock_ID::Empty);
    EXPECT_EQ(shown_message(), "At most four servos fit on the ports.");
    // One of the four still moves between slots.
    editor->pointer().drag(centre(slot("A").child(0)), centre(slot("3")));
    // A move must not be counted as a fifth servo. The servos go from A, B, C and 1 to B, C, 1 and
    // 3, and the counter stays at 4.
    harness.step(0.1);
    EXPECT_EQ(port_panel::component_in(slot("3")), SimulatorBlock_ID::Servo180);
    EXPECT_EQ(port_panel::component_in(slot("A")), SimulatorBlock_ID::Empty);
    EXPECT_EQ(Functions::Instance->Servo_Counter, 4);

    // The two motion sensors share one place: with the Compass on 4, the MPU6050 is refused
    // although it is another block and port 2 is free.
    drag_to_slot("Compass-Block@Simulator", "4");
    drag_to_slot("MPU6050-Block@Simulator", "2");
    EXPECT_EQ(port_panel::component_in(slot("2")), SimulatorBlock_ID::Empty);
    EXPECT_EQ(shown_message(), "This sensor is already on a port.");
}

// Follows one slot through three states: colour sensor, LED in its place, then empty. The homes
// and the used flag are checked along the way.
TEST_F(PortPanel, ABlockDroppedOnAFullSlotSendsTheOldOneAwayAndHomesRefill) {
    open(EditorBoard::Veka);
    drag_to_slot("ColorSensor-Block@Simulator", "2");
    EXPECT_TRUE(Functions::Instance->ColorSensor_used);
    // The colour sensor exists once: its home stays empty while it is on the panel.
    EXPECT_EQ(home("ColorSensor-Block@Simulator")->child_count(), 0u);
    drag_to_slot("Led-Block@Simulator", "2");
    EXPECT_EQ(port_panel::component_in(slot("2")), SimulatorBlock_ID::Led);
    // The flag must drop with the displaced block, not only when the user drags the sensor away.
    EXPECT_FALSE(Functions::Instance->ColorSensor_used);
    ASSERT_EQ(home("ColorSensor-Block@Simulator")->child_count(), 1u);
    // Checks the kind as well as the count, so another block landing in this home would not pass.
    EXPECT_EQ(port_panel::block_in(*home("ColorSensor-Block@Simulator"))->blockID, SimulatorBlock_ID::ColorSensor);
    // The LED home has its next block waiting.
    EXPECT_EQ(home("Led-Block@Simulator")->child_count(), 1u);
    // Dragged off the panel, the LED goes home (where a copy waits, so it waits in the pool).
    editor->pointer().drag(centre(slot("2").child(0)), {20, 700});
    harness.step(0.1);
    EXPECT_EQ(port_panel::component_in(slot("2")), SimulatorBlock_ID::Empty);
    // Still one, not two: the returning LED is not stacked on the copy already waiting.
    EXPECT_EQ(home("Led-Block@Simulator")->child_count(), 1u);
}

// Checks that the counters come from what the slots hold, by filling and emptying them without the
// mouse.
TEST_F(PortPanel, CountsFollowThePanelAfterALoadAndAClear) {
    open(EditorBoard::Veka);
    // A loaded program places blocks without a drag.
    auto place = [&](const char* home_name, const char* port) {
        SceneObject& block = home(home_name)->child(0);
        auto* handler = block.get_component<SimulatorBlock_DragHandler>();
        handler->createdFromLoadFile = true;
        handler->dropState = DropState::Slot;
        handler->SetFinalPosition(slot(port));
        SimulatorManager::instance->CheckParents(true, BeginDragState::Null);
    };
    place("Servo180-Block@Simulator", "A");
    place("Servo360-Block@Simulator", "B");
    place("Ultrasonic-Block@Simulator", "3");
    // One Servo180 and one Servo360 give 2, as both kinds feed the same counter.
    EXPECT_EQ(Functions::Instance->Servo_Counter, 2);
    EXPECT_TRUE(Functions::Instance->Ultrasonic_used);
    EXPECT_TRUE(Functions::Instance->Check_If_Anything_In_Slots());
    // A clear sends every block home.
    for (const char* port : {"A", "B", "3"}) port_panel::block_in(slot(port))->RemoveBlockFromSlot();
    SimulatorManager::instance->CheckParents(true, BeginDragState::Null);
    EXPECT_EQ(Functions::Instance->Servo_Counter, 0);
    EXPECT_FALSE(Functions::Instance->Ultrasonic_used);
    EXPECT_FALSE(Functions::Instance->Check_If_Anything_In_Slots());
}

// Fills all seven ports with different kinds, so that a code in the wrong place or of the wrong
// kind changes the joined text.
TEST_F(PortPanel, EveryKindGivesItsConfigurationCodeInWireOrder) {
    open(EditorBoard::Veka);
    drag_to_slot("Led-Block@Simulator", "A");
    drag_to_slot("Motor-Block@Simulator", "B");
    drag_to_slot("IRLine-Block@Simulator", "C");
    drag_to_slot("IRObject-Block@Simulator", "1");
    drag_to_slot("ColorSensor-Block@Simulator", "2");
    drag_to_slot("Servo180-Block@Simulator", "3");
    drag_to_slot("Ultrasonic-Block@Simulator", "4");
    // The obstacle threshold is kept decimal on the slot; any text still gives two hex digits.
    slot("1").get_component<Drop_Slot>()->IR_Object_Value = "250";
    // Called after the last drop and the threshold edit, because the codes are built from
    // Slots_Components.
    Simulator_Buttons::Instance->Set_Slots_Components();
    const std::string codes = Manager::Instance->Configuration_Codes(Simulator_Buttons::Instance->Slots_Components);
    // A LED, B motor, C IR line (40), 1 IR obstacle (held to 100), 3 servo, 2 colour, 4 ultrasonic.
    EXPECT_EQ(codes, "0000" "0900" "0228" "0164" "075A" "0501" "0400");
}

// Takes one port with the right part, one with a wrong part and one with none, and expects only
// the first to be offered.
TEST_F(PortPanel, AMotorBlocksPortDropdownOffersOnlyMotorPorts) {
    open(EditorBoard::Veka);
    drag_to_slot("Motor-Block@Simulator", "B");
    // Makes A an occupied port, so its grey row shows that the kind of part counts and not merely
    // that the slot is full.
    drag_to_slot("Led-Block@Simulator", "A");
    SceneObject& motor = editor->drop_new("Motor-Block", editor->slot_of(editor->start(), SlotType::TYPE_10));
    editor->settle();
    std::vector<bool> selectable;
    for (auto* toggle : open_port_list(motor)) {
        selectable.push_back(toggle->interactable());
        // A row not offered is greyed, yet covers what lies under the open list like the others.
        EXPECT_EQ(toggle->object().get_component<engine::ui::Image>()->draw_color().a, 1.0f) << toggle->object().path();
        // And it says why it is grey when the pointer rests on it.
        const auto* tip = toggle->object().get_component<ToolTipHandler>();
        // A row without a tooltip handler is treated as showing no tip, which is allowed for
        // offered rows only.
        const ToolTipMessage shown = tip ? tip->ReturnData(true) : ToolTipMessage{};
        // Ties the two together in both directions: a grey row must explain itself, and an offered
        // row must not.
        EXPECT_EQ(shown.shown, !toggle->interactable()) << toggle->object().path();
        if (shown.shown) EXPECT_EQ(shown.text, "First put the part on this port of the port panel.");
    }
    // "--", A, B, C: only B holds a motor.
    EXPECT_EQ(selectable, (std::vector<bool>{true, false, true, false}));
}

// Follows one slider value through the places that keep or use it: the slot's text, the lookup by
// port, the program block and the configuration code.
TEST_F(PortPanel, TheThresholdSliderSetsSlotBlocksAndTheScript) {
    open(EditorBoard::Veka);
    drag_to_slot("IRLine-Block@Simulator", "2");
    SceneObject& block = editor->drop_new("IRLine-Block", editor->slot_of(editor->start(), SlotType::TYPE_10));
    editor->settle();
    auto* element = block.get_component<Arduino_Element>();
    // Binds the program block to port 2, so that its threshold can be compared with that slot's
    // slider.
    element->IRLinePort("2");
    auto* port = slot("2").get_component<Drop_Slot>();
    ASSERT_TRUE(port->IR_Line_Slider);
    EXPECT_TRUE(slot("2").find_child("IR")->active_self());
    // The slider runs from 0 to 1 for 0 to 100: 0.4 stands for 40, kept on the slot as hex "28"
    // and given to the block as decimal "40".
    port->IR_Line_Slider->set_value(0.4f);
    harness.step(0.1);
    EXPECT_EQ(port->IR_Line_Value, "28");
    // The lookup takes a port index, so the label has to go through Return_Port_Index first.
    EXPECT_EQ(Functions::Instance->Find_IR_Threshold(Functions::Return_Port_Index("2")), "40");
    EXPECT_EQ(element->IRLineThreshold(), "40");
    Simulator_Buttons::Instance->Set_Slots_Components();
    // Port 2 is the sixth code in wire order, after A, B, C, 1 and 3. Five codes of four
    // characters put it at offset 20.
    EXPECT_EQ(Manager::Instance->Configuration_Codes(Simulator_Buttons::Instance->Slots_Components).substr(20, 4), "0228");
}

// The fill runs from the track's start to the value and the handle sits on the value, inside the
// slot at both ends.
TEST_F(PortPanel, TheThresholdSliderStaysInsideItsSlot) {
    open(EditorBoard::Veka);
    drag_to_slot("IRObject-Block@Simulator", "2");
    engine::ui::Slider& slider = *slot("2").get_component<Drop_Slot>()->IR_Object_Slider;
    const engine::ui::Rect slot_rect = engine::ui::rect_of(slot("2")).screen_rect();
    const engine::ui::Rect track = engine::ui::rect_of(slider.object()).screen_rect();
    // Both ends and the middle: the ends are where the handle could stick out of the slot.
    for (float value : {0.0f, 0.5f, 1.0f}) {
        slider.set_value_without_notify(value);
        // The rectangles are read right after the value changes, without a harness step, so the
        // layout has to be brought up to date here.
        engine::ui::refresh_layout();
        const engine::ui::Rect fill = engine::ui::rect_of(*slider.object().find_child("Fill")).screen_rect();
        const engine::ui::Rect handle = engine::ui::rect_of(*slider.object().find_child("Handle")).screen_rect();
        // The screen x that belongs to the value: a track starting at 100 and 80 wide has 0.5 at
        // 140.
        const float at = track.x + value * track.width;
        EXPECT_NEAR(fill.x, track.x, 0.5f) << value;
        EXPECT_NEAR(fill.x + fill.width, at, 0.5f) << value;
        EXPECT_NEAR(fill.height, track.height, 0.5f) << value;
        EXPECT_NEAR(handle.x + handle.width / 2, at, 0.5f) << value;
        EXPECT_LT(handle.height, 2 * track.height) << value;
        // At 0 the handle's centre is on the track's start, so half of it reaches past the track.
        // The bound is therefore the slot, not the track.
        EXPECT_GE(handle.x, slot_rect.x) << value;
        EXPECT_LE(handle.x + handle.width, slot_rect.x + slot_rect.width + 0.5f) << value;
    }
}

// A slider hidden while it is dragged never sees its release; the drag must not stay marked.
TEST_F(PortPanel, ASliderHiddenMidDragEndsTheDrag) {
    open(EditorBoard::Veka);
    drag_to_slot("IRObject-Block@Simulator", "2");
    engine::ui::Slider& slider = *slot("2").get_component<Drop_Slot>()->IR_Object_Slider;
    const engine::Vec2 from = centre(slider.object());
    editor->pointer().move(from);
    editor->pointer().press();
    // Twenty pixels to the left with the button still down, which makes the press a drag.
    editor->pointer().move({from.x - 20, from.y});
    harness.step(0.1);
    // The drag has to be marked at this point, or the check after hiding would prove nothing.
    ASSERT_TRUE(Functions::Instance->Slider_Dragging);
    slot("2").find_child("IR")->set_active(false);
    // Checked with no frame in between: deactivating the slider's parent has to clear the flag by
    // itself.
    EXPECT_FALSE(Functions::Instance->Slider_Dragging);
    // Lets go of the button so that the pointer does not end the test still pressed.
    editor->pointer().release();
}

}  // namespace

namespace {

struct BoardPicture {
    testing_support::EditorBoard board;
    // Part of the picture's file name, looked for inside the sprite's svg text.
    const char* file;
};

class PortPanelBoardPicture : public port_panel_test::PortPanel, public ::testing::WithParamInterface<BoardPicture> {};

// Requires the icon to be visible in the hierarchy as well as to carry the right picture, since a
// hidden icon could hold a correct sprite.
TEST_P(PortPanelBoardPicture, TheChosenBoardIsPictured) {
    open(GetParam().board);
    editor->harness().frames(2);
    const auto* icon = Inventory::Instance->Device_Icon_Image.get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->object().active_in_hierarchy());
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_NE(icon->sprite()->svg.find(GetParam().file), std::string::npos) << icon->sprite()->svg;
}

// Dorv and Kalmo share one picture, so the file name alone does not tell these two boards apart.
INSTANTIATE_TEST_SUITE_P(Editions, PortPanelBoardPicture,
                         ::testing::Values(BoardPicture{testing_support::EditorBoard::Veka, "board-veka.svg"},
                                           BoardPicture{testing_support::EditorBoard::Dorv, "board-dorv.svg"},
                                           BoardPicture{testing_support::EditorBoard::Kalmo, "board-dorv.svg"},
                                           BoardPicture{testing_support::EditorBoard::Sarvento, "board-sarvento.svg"}));

}  // namespace

namespace port_panel_test {
namespace {

// One program block with the palette component it needs and the port that component is put on.
struct DropdownCase {
    const char* label;
    const char* program_block;
    const char* component;
    const char* port;
};

class PortDropdownOffers : public PortPanel, public ::testing::WithParamInterface<DropdownCase> {};

// Each program block's port dropdown offers the ports holding its component, and only those.
TEST_P(PortDropdownOffers, ThePortsHoldingItsComponent) {
    const DropdownCase& c = GetParam();
    open(EditorBoard::Veka);
    drag_to_slot(c.component, c.port);
    SceneObject& block = editor->drop_new(c.program_block, editor->slot_of(editor->start(), SlotType::TYPE_10));
    editor->settle();
    std::vector<std::string> offered;
    // Collects the texts of the selectable rows in list order. A row without a text becomes "?",
    // which fails the comparison instead of going unnoticed.
    for (auto* toggle : open_port_list(block))
        if (toggle->interactable()) {
            const auto* text = toggle->object().get_component_in_children<engine::ui::Text>(true);
            offered.push_back(text ? text->text() : "?");
        }
    // The row for no port is offered too and comes first: an IR line sensor on 2 gives "--" and
    // "2".
    EXPECT_EQ(offered, (std::vector<std::string>{"--", c.port}));
}

// The labels name the test instances because googletest does not accept the hyphens and the @ of
// the block names there.
INSTANTIATE_TEST_SUITE_P(EveryKind, PortDropdownOffers,
                         ::testing::Values(DropdownCase{"IRLine", "IRLine-Block", "IRLine-Block@Simulator", "2"},
                                           DropdownCase{"IRObject", "IRObject-Block", "IRObject-Block@Simulator", "3"},
                                           DropdownCase{"Servo360", "Servo360-Block", "Servo360-Block@Simulator", "B"},
                                           DropdownCase{"Servo180", "Servo180-Block", "Servo180-Block@Simulator", "1"},
                                           DropdownCase{"Led", "Led-Block", "Led-Block@Simulator", "C"}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace port_panel_test

namespace port_panel_test {
namespace {

// Line thresholds 0x35 and 0x3B and obstacle thresholds 53 and 59 as a program keeps them: a
// load puts them on the port panel's slots and sliders, and a save writes them back unchanged.
TEST_F(PortPanel, IrThresholdsSurviveALoadAndASave) {
    open(EditorBoard::Veka);
    // A sensor line gives the block, its parent, the slot type, the port and the threshold.
    // Thresholds are decimal for both sensor kinds, so 53 on port 2 has to become hex "35" on the
    // slot (3 * 16 + 5).
    const std::string program =
        "Start-Block;\n"
        "WaitUntil-Block#1;Start-Block;TYPE_10;\n"
        "IRLine-Block#2;WaitUntil-Block#1;TYPE_20;2;53\n"
        "WaitUntil-Block#3;WaitUntil-Block#1;TYPE_10;\n"
        "IRLine-Block#4;WaitUntil-Block#3;TYPE_20;4;59\n"
        "WaitUntil-Block#5;WaitUntil-Block#3;TYPE_10;\n"
        "IRObject-Block#6;WaitUntil-Block#5;TYPE_20;1;53\n"
        "WaitUntil-Block#7;WaitUntil-Block#5;TYPE_10;\n"
        "IRObject-Block#8;WaitUntil-Block#7;TYPE_20;3;59\n"
        "END\n!--!\n";
    const auto path = harness.root_folder() / "thresholds.qvtr";
    // The temporary stream closes at the end of this statement, so the whole program is on disk
    // before Open_File reads it.
    std::ofstream(path, std::ios::binary) << program;
    ASSERT_TRUE(File_Browser_Functions::Instance->Open_File(path.string()));
    harness.step(2);
    // The line slots keep hex and the obstacle slots decimal, so the same 53 reads "35" on port 2
    // and "53" on port 1.
    EXPECT_EQ(slot("2").get_component<Drop_Slot>()->IR_Line_Value, "35");
    EXPECT_EQ(slot("4").get_component<Drop_Slot>()->IR_Line_Value, "3B");
    EXPECT_EQ(slot("1").get_component<Drop_Slot>()->IR_Object_Value, "53");
    EXPECT_EQ(slot("3").get_component<Drop_Slot>()->IR_Object_Value, "59");
    // The sliders hold the threshold divided by 100, whichever notation the slot's text uses.
    EXPECT_NEAR(slot("2").get_component<Drop_Slot>()->IR_Line_Slider->value(), 0.53f, 1e-4);
    EXPECT_NEAR(slot("3").get_component<Drop_Slot>()->IR_Object_Slider->value(), 0.59f, 1e-4);

    const auto saved = harness.root_folder() / "saved.qvtr";
    ASSERT_TRUE(File_Browser_Functions::Instance->Save_File(saved.string()));
    harness.step(1);
    std::ifstream in(saved, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Compares only slot type, port and threshold, so the blocks may be numbered differently in
    // the saved file. A line sensor written back in hex would fail here.
    for (const char* line : {"TYPE_20;2;53", "TYPE_20;4;59", "TYPE_20;1;53", "TYPE_20;3;59"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " missing in\n" << text;
}

}  // namespace
}  // namespace port_panel_test

namespace port_panel_test {
namespace {

// The obstacle slider shows its number from the start, and its band fills only to its value.
TEST_F(PortPanel, TheObstacleSliderShowsItsNumberAndABandOfItsValue) {
    open(EditorBoard::Veka);
    drag_to_slot("IRObject-Block@Simulator", "2");
    engine::ui::Slider& slider = *slot("2").get_component<Drop_Slot>()->IR_Object_Slider;
    // Read before any value is set: the number has to be right as soon as the block lands, not
    // after the first change.
    EXPECT_EQ(slider.object().child(3).get_component<engine::ui::Text>()->text(), "100");
    slider.set_value(0.5f);
    harness.step(0.1);
    EXPECT_EQ(slider.object().child(3).get_component<engine::ui::Text>()->text(), "50");
    // The band is the first child of the slider's parent, a sibling of the slider and not its own
    // fill.
    const auto& band = *slider.object().parent()->child(0).get_component<engine::ui::Image>();
    // The fill amount matters only for a filled image, so the type is checked first. At 0.5 the
    // band must not be full.
    EXPECT_EQ(band.type(), engine::ui::ImageType::Filled);
    EXPECT_LT(band.fill_amount(), 1.0f);
}

}  // namespace
}  // namespace port_panel_test
