// The panels of the operator, comparison, compass-calibration, wireless and robot sensor blocks:
// a stored block shows its values in its panel, and what is typed or chosen there goes back into
// the block; the robot info button opens the robot picture for the block's part.
#include <functional>
#include <string>

#include "PanelTestSupport.h"
#include "foundation/state/Inventory.h"
#include "foundation/services/LWX_Info.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace {

using engine::SceneObject;
namespace ui = engine::ui;
using E = Arduino_Element;

// Two table-driven suites check the tie between a block's record and its panel in opposite
// directions: PanelFill writes the record, calls Set_Properties and reads a widget, while
// PanelEdit works a widget and reads the record. A case carries a template name and two small
// functions, so one test body serves many kinds of block. The PanelTest fixture supplies the tree
// that makes blocks and the record_of and panel_of lookups. The single tests after the tables
// cover starting values, the empty wireless choice, the address length limit and the robot info
// button.
std::string caption(const BlockProperties::Dropdown& d) { return d->caption_text()->text(); }

// The user types and leaves the field, or picks an option, as the panel tests do.
void enter(ui::InputField& field, const std::string& text) {
    field.set_text(text);
    // The event is raised by hand because the test gives the field no focus to lose. It passes
    // field.text() rather than text, so listeners get what the field holds after set_text, even if
    // the field filtered or shortened it.
    field.on_end_edit.invoke(field.text());
}
void choose(ui::Dropdown& dropdown, const std::string& option) {
    // The first option whose text matches exactly wins, and its index goes to set_value. The
    // return leaves the function there, so the failure below is reached only when no option
    // matched.
    for (std::size_t i = 0; i < dropdown.options().size(); ++i)
        if (dropdown.options()[i].text == option) return dropdown.set_value(static_cast<int>(i));
    // This failure does not stop the test: the dropdown keeps its old value and the caller's own
    // checks still run.
    ADD_FAILURE() << "no option " << option;
}

// ---- Record -> panel ----

struct FillCase {
    const char* template_name;
    // Puts one value into the record before the panel is filled.
    std::function<void(E&)> stored;
    // Reads the value back from a widget, never from the record, so a panel that was not filled
    // cannot pass by accident.
    std::function<std::string(BlockProperties&)> shown;
    const char* expected;
};

// PanelTest is a plain fixture, so the parameter interface is mixed in here. Each case gets a
// fixture object of its own.
class PanelFill : public PanelTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(PanelFill, AStoredBlockShowsItsValues) {
    const FillCase& c = GetParam();
    SceneObject& made = tree.make(c.template_name);
    // The value must be in the record before Set_Properties runs, as that call is what brings the
    // panel up to date with it.
    c.stored(record_of(made));
    made.get_component<Block_ID>()->Set_Properties();
    EXPECT_EQ(c.shown(panel_of(made)), c.expected);
}

// Some cases check a translation rather than a plain copy. The operator stored as " != " with
// spaces is shown as "!=", the buzzer frequency "659" is shown as the key "E5", and "1000", which
// belongs to no offered key, is shown as "N/A".
INSTANTIATE_TEST_SUITE_P(
    Kinds, PanelFill,
    ::testing::Values(
        FillCase{"ArithmeticOperators-Block", [](E& e) { e.ArithmeticOperator("%"); },
                 [](BlockProperties& p) { return caption(p.Arithmetic_Operator_Dropdown); }, "%"},
        FillCase{"ArithmeticOperators-Block", [](E& e) { e.Arithmetic_Operator_Right_Value("9"); },
                 [](BlockProperties& p) { return p.Arithmetic_Operator_Right_Inputfield->text(); }, "9"},
        FillCase{"ArithmeticCheck-Block", [](E& e) { e.Arithmetic_Check_Operator(" != "); },
                 [](BlockProperties& p) { return caption(p.Arithmetic_Check_Operator_Dropdown); }, "!="},
        FillCase{"ArithmeticCheck-Block", [](E& e) { e.Arithmetic_Check_Left_Value("4.5"); },
                 [](BlockProperties& p) { return p.Arithmetic_Check_Operator_Left_Inputfield->text(); }, "4.5"},
        FillCase{"LogicalOperator-Block", [](E& e) { e.LogicalOperator("OR"); },
                 [](BlockProperties& p) { return caption(p.Logical_Operator_Dropdown); }, "OR"},
        FillCase{"LogicalOperator-Block", [](E& e) { e.Logical_Operator_Right_Value("true"); },
                 [](BlockProperties& p) { return caption(p.Logical_Operator_Right_Dropdown); }, "true"},
        FillCase{"BooleanCheck-Block", [](E& e) { e.Boolean_Check_Left_Value("true"); },
                 [](BlockProperties& p) { return caption(p.Boolean_Check_Operator_Left_Dropdown); }, "true"},
        FillCase{"ConfigCompass-Block", [](E& e) { e.OffsetY("-12"); },
                 [](BlockProperties& p) { return p.Offset_Y_Inputfield->text(); }, "-12"},
        FillCase{"ConfigCompass-Block", [](E& e) { e.RangeZ("300.5"); },
                 [](BlockProperties& p) { return p.Range_Z_Inputfield->text(); }, "300.5"},
        FillCase{"SetWirelessVariable-Block", [](E& e) { e.WirelessVariableNameSet("w3"); },
                 [](BlockProperties& p) { return caption(p.WirelessVariable_Dropdown); }, "w3"},
        FillCase{"SetWirelessVariable-Block", [](E& e) { e.VariableValue("2.5"); },
                 [](BlockProperties& p) { return p.VarFloat_Inputfield->text(); }, "2.5"},
        FillCase{"SetWirelessVariable-Block", [](E& e) { e.MacAddressValue("A0:B1:C2:D3:E4:F5"); },
                 [](BlockProperties& p) { return p.MACAddress_Inputfield->text(); }, "A0:B1:C2:D3:E4:F5"},
        FillCase{"WirelessVariable-Block", [](E& e) { e.WirelessVariableNameSet("w1"); },
                 [](BlockProperties& p) { return caption(p.WirelessVariable_Dropdown); }, "w1"},
        FillCase{"WirelessStartProgram-Block", [](E& e) { e.MacAddressValue("00:11:22:33:44:55"); },
                 [](BlockProperties& p) { return p.MACAddress_Inputfield->text(); }, "00:11:22:33:44:55"},
        FillCase{"LWX_Prox_FrontLeft-Block", [](E& e) { e.ProximityBooleanValue("false"); },
                 [](BlockProperties& p) { return caption(p.LWX_ProximityValue_Dropdown); }, "false"},
        FillCase{"LWX_Color_BottomLeft_Channel-Block", [](E& e) { e.ColorSensorSpecificValue("blue"); },
                 [](BlockProperties& p) { return caption(p.RGBValue_Dropdown); }, "blue"},
        FillCase{"Buzzer-Block", [](E& e) { e.BuzzerFrequency("659"); },
                 [](BlockProperties& p) { return caption(p.Key_Dropdown); }, "E5"},
        FillCase{"Buzzer-Block", [](E& e) { e.BuzzerFrequency("1000"); },
                 [](BlockProperties& p) { return caption(p.Key_Dropdown); }, "N/A"}));

// A new block's panel shows what the block holds before anyone touches it.
TEST_F(PanelTest, NewOperatorBlocksShowTheirStartingValues) {
    // Nothing is stored and Set_Properties is not called between making the block and reading the
    // caption, so the values come from the block's own start.
    BlockProperties& check = panel_of(tree.make("ArithmeticCheck-Block"));
    EXPECT_EQ(caption(check.Arithmetic_Check_Operator_Dropdown), ">=");
    BlockProperties& logic = panel_of(tree.make("LogicalOperator-Block"));
    EXPECT_EQ(caption(logic.Logical_Operator_Dropdown), "AND");
    EXPECT_EQ(caption(logic.Logical_Operator_Left_Dropdown), "false");
    BlockProperties& same = panel_of(tree.make("BooleanCheck-Block"));
    EXPECT_EQ(caption(same.Boolean_Check_Operator_Right_Dropdown), "false");
}

// ---- Panel -> record, for the blocks whose settings write no script line ----

struct EditCase {
    const char* template_name;
    // Works one widget through enter or choose, so the change reaches the record through the
    // panel's own listeners.
    std::function<void(BlockProperties&)> change;
    // Takes the record as const, so reading the result cannot alter it. The accessors share one
    // name for reading and writing, and calling without an argument picks the reading one.
    std::function<std::string(const E&)> stored;
    const char* expected;
};

class PanelEdit : public PanelTest, public ::testing::WithParamInterface<EditCase> {};

// The reverse of PanelFill. The test never writes the record itself, so the expected value can
// only have come through the panel.
TEST_P(PanelEdit, WhatIsTypedOrChosenGoesIntoTheBlock) {
    const EditCase& c = GetParam();
    SceneObject& made = tree.make(c.template_name);
    c.change(panel_of(made));
    EXPECT_EQ(c.stored(record_of(made)), c.expected);
}

// The two address cases belong together. A full address in small letters is stored as typed,
// without a change of case. From the pasted text, the line break, comma, quote, semicolon, space
// and the letters r and m are dropped, which leaves "A0:B1": a shortened address is stored, not
// refused.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PanelEdit,
    ::testing::Values(
        EditCase{"ConfigCompass-Block", [](BlockProperties& p) { enter(*p.Offset_X_Inputfield, "1.5"); },
                 [](const E& e) { return e.OffsetX(); }, "1.5"},
        EditCase{"ConfigCompass-Block", [](BlockProperties& p) { enter(*p.Offset_Z_Inputfield, "-40"); },
                 [](const E& e) { return e.OffsetZ(); }, "-40"},
        EditCase{"ConfigCompass-Block", [](BlockProperties& p) { enter(*p.Range_Y_Inputfield, "512"); },
                 [](const E& e) { return e.RangeY(); }, "512"},
        EditCase{"SetWirelessVariable-Block", [](BlockProperties& p) { choose(*p.WirelessVariable_Dropdown, "w2"); },
                 [](const E& e) { return e.WirelessVariableNameSet(); }, "w2"},
        EditCase{"SetWirelessVariable-Block", [](BlockProperties& p) { enter(*p.VarFloat_Inputfield, "3.25"); },
                 [](const E& e) { return e.VariableValue(); }, "3.25"},
        EditCase{"WirelessStartProgram-Block",
                 [](BlockProperties& p) { enter(*p.MACAddress_Inputfield, "a0:b1:c2:d3:e4:f5"); },
                 [](const E& e) { return e.MacAddressValue(); }, "a0:b1:c2:d3:e4:f5"},
        // An address keeps only what an address is made of, whatever else is pasted with it.
        EditCase{"WirelessStartProgram-Block",
                 [](BlockProperties& p) { enter(*p.MACAddress_Inputfield, "A0:B1\n,\"; rm"); },
                 [](const E& e) { return e.MacAddressValue(); }, "A0:B1"},
        EditCase{"LWX_Prox_Rear-Block", [](BlockProperties& p) { choose(*p.LWX_ProximityValue_Dropdown, "false"); },
                 [](const E& e) { return e.ProximityBooleanValue(); }, "false"}));

TEST_F(PanelTest, ChoosingNoWirelessVariableStoresNone) {
    SceneObject& made = tree.make("WirelessVariable-Block");
    BlockProperties& p = panel_of(made);
    // A real name is chosen first, so the empty result below shows that "--" clears a stored name
    // and is not just the starting value left untouched.
    pick(*p.WirelessVariable_Dropdown, "w4");
    pick(*p.WirelessVariable_Dropdown, "--");
    EXPECT_EQ(record_of(made).WirelessVariableNameSet(), "");
}

TEST_F(PanelTest, AnAddressFieldHoldsNoMoreThanAnAddress) {
    BlockProperties& p = panel_of(tree.make("SetWirelessVariable-Block"));
    // Six pairs of hexadecimal digits and the five colons between them make 6 * 2 + 5 = 17
    // characters.
    EXPECT_EQ(p.MACAddress_Inputfield->character_limit(), 17);
}

// ---- The robot info button ----

class RecordingInfo : public LWX_Info {
public:
    // Starts at -1 to mean that no part has been asked for yet.
    int shown_kind = -1;
    // Notes the requested part instead of drawing it, which lets the test compare the number the
    // button passed on.
    void Show_Info_Panel(int kind) override { shown_kind = kind; }
};

TEST_F(PanelTest, TheInfoButtonOfARobotSensorOpensTheRobotPictureForItsPart) {
    SceneObject& picture = ui::create_ui_object("LWX_Info_Panel");
    auto& info = picture.add_component<RecordingInfo>();
    picture.set_active(false);
    // The button finds the picture through this shared inventory entry, so it has to be set before
    // the first press.
    Inventory::Instance->LWX_Info_Panel = &picture;
    for (const char* name : {"LWX_Prox_BottomRight-Block", "LWX_FrontLights-Block", "LWX_Ultrasonic-Block"}) {
        SceneObject& made = tree.make(name);
        BlockProperties& p = panel_of(made);
        ASSERT_TRUE(p.LWX_Info_Button) << name;
        // Hidden again for every block. Otherwise the picture opened by the previous press would
        // still be active and the check below would prove nothing.
        picture.set_active(false);
        p.LWX_Info_Button->on_click.invoke();
        EXPECT_TRUE(picture.active_self()) << name;
        // The part is identified by the block's own Flowcontrol value as an integer, so three
        // different blocks must give their own three numbers.
        EXPECT_EQ(info.shown_kind, static_cast<int>(record_of(made).Flowcontrol)) << name;
    }
    // The inventory is reached through a static pointer, so the entry is cleared before this
    // test's picture goes away. The next test also requires it to be null at its start.
    Inventory::Instance->LWX_Info_Panel = nullptr;
}

TEST_F(PanelTest, WithoutTheRobotPictureTheInfoButtonDoesNothing) {
    // A precondition rather than a result: with a picture left over from elsewhere, the press
    // below would not exercise the missing-picture path.
    ASSERT_FALSE(Inventory::Instance->LWX_Info_Panel);
    BlockProperties& p = panel_of(tree.make("LWX_Prox_Rear-Block"));
    p.LWX_Info_Button->on_click.invoke();  // must not fail
    SUCCEED();
}

}  // namespace
