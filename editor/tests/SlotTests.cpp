// Slots: accepted tags, fullness, the slot picture and the port-panel threshold sliders; the port
// option lists a block's Port dropdown gets per board.
#include <gtest/gtest.h>

#include <vector>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "link/Manager.h"

namespace {

using engine::SceneObject;
namespace ui = engine::ui;
using Texts = std::vector<std::string>;

// The tests go from the smallest setup to the largest. The Slot tests put a Drop_Slot on bare UI
// objects, the PortLists tests ask Block_ID for a list without any scene, and the PortDropdown
// tests make real blocks and read the dropdown that the same lists fill. Board flags on the hub
// and the Arduino mode have to be set before a block is made, because the dropdown is filled when
// the block starts and keeps its options afterwards.
class Slot : public ::testing::Test {
protected:
    // A slot object with its picture as child 0 (named name_of_picture), started.
    Drop_Slot& make_slot(const std::string& name_of_picture = "Picture") {
        SceneObject& slot_object = ui::create_ui_object("Slot");
        // The slot and its picture get different colours, so a test can tell which of the two
        // images was remembered and restored.
        slot_object.add_component<ui::Image>().set_color(ui::Color::rgba8(10, 20, 30));
        SceneObject& picture = ui::create_ui_object(name_of_picture, &slot_object);
        picture.add_component<ui::Image>().set_color(ui::Color::rgba8(200, 0, 0));
        // The Drop_Slot is added last, so the picture and both colours are already in place when
        // it starts and looks for them.
        return slot_object.add_component<Drop_Slot>();
    }

    // Objects can only be created while the engine is up, so the harness is a fixture member and
    // lives for the whole test.
    testing_support::EngineHarness harness;
};

TEST_F(Slot, AcceptsExactlyTheTagsItsFlagsAllow) {
    SceneObject& slot_object = ui::create_ui_object("Slot");
    ui::create_ui_object("Picture", &slot_object).add_component<ui::Image>();
    // Flags are template data, set before the slot starts.
    slot_object.set_active(false);
    auto& slot = slot_object.add_component<Drop_Slot>();
    // Two kinds are allowed and the other flags keep their defaults, so the test sees both
    // accepted and refused tags.
    slot.BlockNum = slot.BlockVar = true;
    slot_object.set_active(true);

    EXPECT_FALSE(slot.Check_For_Allowed_Slots("BlockM"));
    EXPECT_FALSE(slot.Check_For_Allowed_Slots("BlockBool"));
    EXPECT_TRUE(slot.Check_For_Allowed_Slots("BlockNum"));
    EXPECT_TRUE(slot.Check_For_Allowed_Slots("BlockVar"));
    EXPECT_FALSE(slot.Check_For_Allowed_Slots("BlockF"));
    // Tags are compared with case: "blocknum" is refused although "BlockNum" is allowed.
    EXPECT_FALSE(slot.Check_For_Allowed_Slots("blocknum"));
    // The thresholds are kept as text. A new slot starts with "28" for the line and "100" for the
    // obstacle, and the slider test below relies on both.
    EXPECT_EQ(slot.IR_Line_Value, "28");
    EXPECT_EQ(slot.IR_Object_Value, "100");
}

TEST_F(Slot, FullWhenItHoldsAnythingBesideItsPicture) {
    Drop_Slot& slot = make_slot();
    slot.Check_SlotF_for_children();
    // The picture itself is a child, yet it does not count towards fullness.
    EXPECT_FALSE(slot.isFull);
    // A bare object with no block component is enough to fill the slot, so the check counts
    // children and does not look at what they are.
    SceneObject& anything = SceneObject::create("not a block", &slot.object());
    slot.Check_SlotF_for_children();
    EXPECT_TRUE(slot.isFull);
    // Destroyed at once, so that the recount on the next line no longer finds it among the
    // children.
    SceneObject::destroy_immediate(anything);
    slot.Check_SlotF_for_children();
    EXPECT_FALSE(slot.isFull);
}

TEST_F(Slot, HighlightIsRemovedFromThePictureOrFromTheSlotBehindAPlaceholder) {
    Drop_Slot& pictured = make_slot();
    EXPECT_EQ(pictured.slot_image, pictured.object().child(0).get_component<ui::Image>());
    // White plays the part of the highlight, since it differs from both colours set in make_slot.
    pictured.slot_image->set_color(ui::Color::white());
    pictured.Disable_Slot_Color();
    EXPECT_EQ(pictured.slot_image->color(), ui::Color::rgba8(200, 0, 0));

    // A first child named "empty" is only a placeholder, so the slot highlights and restores its
    // own image instead of the child's.
    Drop_Slot& placeholder = make_slot("empty");
    EXPECT_EQ(placeholder.slot_image, placeholder.object().get_component<ui::Image>());
    placeholder.slot_image->set_color(ui::Color::white());
    placeholder.Disable_Slot_Color();
    EXPECT_EQ(placeholder.slot_image->color(), ui::Color::rgba8(10, 20, 30));
}

TEST_F(Slot, ThresholdSlidersReadLineAsHexadecimalAndObstacleAsDecimal) {
    Drop_Slot& slot = make_slot();
    auto make_slider = [&](const char* name) -> ui::Slider& {
        auto& slider = ui::create_ui_object(name, &slot.object()).add_component<ui::Slider>();
        // A maximum of 10 leaves room for a wrong reading to show. If "100" were read as
        // hexadecimal it would be 256 and give 2.56, which a maximum of 1 would cut down to the
        // expected value.
        slider.set_max_value(10);
        return slider;
    };
    ui::Slider& line = make_slider("Line");
    ui::Slider& obstacle = make_slider("Obstacle");
    slot.IR_Line_Slider = &line;
    slot.IR_Object_Slider = &obstacle;

    // The sliders work in hundredths: 40 becomes 0.4. Read as decimal, "28" would have given 0.28.
    slot.Set_IR_Line_Slider();  // "28" hexadecimal is 40
    EXPECT_FLOAT_EQ(line.value(), 0.4f);
    slot.Set_IR_Object_Slider();  // "100" is one hundred, not 256
    EXPECT_FLOAT_EQ(obstacle.value(), 1.0f);

    // "7F" is a valid hexadecimal number but not a decimal one. The obstacle slider therefore
    // stays at 1 and the rejected text is written to the log.
    slot.IR_Object_Value = "7F";
    slot.Set_IR_Object_Slider();
    EXPECT_FLOAT_EQ(obstacle.value(), 1.0f);
    EXPECT_TRUE(harness.logged("7F"));
}

struct PortCase {
    // Only "DORV" and "Quillan" are turned into flags. Other names, such as "VEKA" and "Sarvento",
    // set neither flag and so share the same lists.
    const char* board;
    Flowcontrols kind;
    bool arduino_mode;
    // Left empty to say that this kind has no port list, in which case a null pointer is expected.
    Texts options;
};

class PortLists : public ::testing::TestWithParam<PortCase> {};

TEST_P(PortLists, KindAndBoardChooseTheList) {
    const PortCase& c = GetParam();
    // Copied into a string so that the comparisons below compare the text and not two pointers.
    const std::string board = c.board;
    const auto* list = Block_ID::port_options_for(c.kind, board == "DORV", board == "Quillan", c.arduino_mode);
    if (c.options.empty()) {
        EXPECT_EQ(list, nullptr);
    } else {
        // Must stop the test when the list is missing, as the next line dereferences it.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(*list, c.options);
    }
}

// Seven ports after the "--" entry, so eight texts in all.
const Texts seven{"--", "A", "B", "C", "1", "2", "3", "4"};
// Lists are compared in order as well as content, so Quillan's "B" before "A" is part of what is
// checked. DORV's servo goes from two lettered and two numbered ports to the full seven plus PIN2
// to PIN9 once Arduino mode is on.
INSTANTIATE_TEST_SUITE_P(
    Boards, PortLists,
    ::testing::Values(PortCase{"DORV", Flowcontrols::Led, false, {"--", "A", "B", "1", "2"}},
                      PortCase{"DORV", Flowcontrols::Motor, false, {"--", "A", "B"}},
                      PortCase{"DORV", Flowcontrols::MoveForward, false, {"--", "A-B"}},
                      PortCase{"DORV", Flowcontrols::Ultrasonic, false, {"--", "A", "B", "1", "2"}},
                      PortCase{"Quillan", Flowcontrols::Led, false, {"--", "B", "A"}},
                      PortCase{"Quillan", Flowcontrols::Motor, false, {"--", "B"}},
                      PortCase{"Quillan", Flowcontrols::Compass, false, {"--", "A"}},
                      PortCase{"Quillan", Flowcontrols::MoveRight, false, {"--", "A-B", "B-C", "A-C"}},
                      PortCase{"VEKA", Flowcontrols::BooleanIRSensor, false, seven},
                      PortCase{"VEKA", Flowcontrols::Motor, false, {"--", "A", "B", "C"}},
                      PortCase{"VEKA", Flowcontrols::ColorSensor, false, {"--", "1", "2", "3", "4"}},
                      PortCase{"Sarvento", Flowcontrols::MoveLeft, false, {"--", "A-B", "B-C", "A-C"}},
                      PortCase{"Sarvento", Flowcontrols::Servo180, false, seven},
                      PortCase{"DORV", Flowcontrols::Servo180, true,
                               {"--", "A", "B", "C", "1", "2", "3", "4", "PIN2", "PIN3", "PIN4", "PIN5", "PIN6",
                                "PIN7", "PIN8", "PIN9"}},
                      PortCase{"VEKA", Flowcontrols::Buzzer, false, {}},
                      // The line sensor takes the obstacle sensor's ports, the continuous servo any port of the board.
                      PortCase{"VEKA", Flowcontrols::IRLine, false, seven},
                      PortCase{"DORV", Flowcontrols::IRLine, false, {"--", "A", "B", "1", "2"}},
                      PortCase{"VEKA", Flowcontrols::Servo360, false, seven},
                      PortCase{"DORV", Flowcontrols::Servo360, false, {"--", "A", "B", "1", "2"}}));

TEST(PortLists, EveryListStartsWithNoPort) {
    // Pointers are used so that the shared lists are looked at in place and not copied.
    for (const Texts* list : {&Block_ID::option_1, &Block_ID::option_2, &Block_ID::option_3, &Block_ID::option_4,
                              &Block_ID::option_5, &Block_ID::option_6, &Block_ID::option_7, &Block_ID::option_8,
                              &Block_ID::option_9, &Block_ID::option_QuillanBoth, &Block_ID::option_QuillanB,
                              &Block_ID::option_QuillanA})
        EXPECT_EQ(list->front(), "--");
    EXPECT_EQ(Block_ID::option_6, (Texts{"--", "1", "2"}));
}

class PortDropdown : public ::testing::Test {
protected:
    // Reduces the options to their texts, in order, so a whole dropdown can be compared with a
    // list in one check.
    static Texts texts(const ui::Dropdown& dropdown) {
        Texts out;
        for (const auto& option : dropdown.options()) out.push_back(option.text);
        return out;
    }
    // The Port list of the block's panel, opened; nullptr for a kind without one.
    static ui::Dropdown* port_of(const SceneObject& b) {
        // Either step may come up empty: the block may have no panel, or its panel no port
        // dropdown. Both give nullptr.
        BlockProperties* panel = b.get_component<Block_ID>()->open_panel();
        return panel ? panel->Port_Dropdown.get() : nullptr;
    }

    // Members are made in this order: the engine first, then the hub with the board flags, then
    // the tree that makes blocks.
    testing_support::EngineHarness harness;
    Manager& hub = SceneObject::create("Manager").add_component<Manager>();
    testing_support::BlockTree tree;
};

TEST_F(PortDropdown, FilledOnceWhenTheBlockStartsFromTheBoardOfTheLinkHub) {
    // Set before the block is made, as the list is chosen from this flag when the block starts.
    hub._isDorv = true;
    SceneObject& led = tree.make("Led-Block");
    ui::Dropdown* port = port_of(led);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(texts(*port), (Texts{"--", "A", "B", "1", "2"}));
    EXPECT_EQ(testing_support::BlockTree::record(led).port_dropdown, port);

    // A dropdown that has options keeps them.
    hub._isDorv = false;
    // The board flag has changed by now, so an unchanged list shows that the second call did not
    // fill the dropdown again.
    led.get_component<Block_ID>()->Set_Port_Dropdown_Options();
    EXPECT_EQ(texts(*port), (Texts{"--", "A", "B", "1", "2"}));
}

TEST_F(PortDropdown, TheLineSensorOffersPortsAndABuzzerHasNoDropdown) {
    SceneObject& line = tree.make("IRLine-Block");
    ui::Dropdown* port = port_of(line);
    ASSERT_NE(port, nullptr);
    // The "--" entry and seven ports.
    EXPECT_EQ(port->options().size(), 8u);
    EXPECT_EQ(testing_support::BlockTree::record(line).port_dropdown, port);
    EXPECT_EQ(port_of(tree.make("Buzzer-Block")), nullptr);
}

TEST_F(PortDropdown, ServoOffersThePinsInArduinoMode) {
    tree.functions().Arduino_Mode(true);
    ui::Dropdown* port = port_of(tree.make("Servo180-Block"));
    ASSERT_NE(port, nullptr);
    // "--", seven ports and the eight pins PIN2 to PIN9 make 1 + 7 + 8 = 16.
    EXPECT_EQ(port->options().size(), 16u);
    EXPECT_EQ(port->options().back().text, "PIN9");
}

}  // namespace
