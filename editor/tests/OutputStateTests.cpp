// The output state of actuator blocks: each state shows the tabs it uses, hides the others and
// resets the values it does not use; direction and duration follow the state.
#include <functional>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "editor/PropertyTab.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace {

using State = PropertyTab::TabState;

// Picks states and types values in block panels, then checks the tabs, the fields and the block's
// record. Two tables drive most of it: StateCase lists states to pick in order, DurationCase lists
// texts to type, and the checks look at the result after the last step. tab_state() finds a tab by
// a part of its object's name, so a case can say "speed". The tests open the panel before they
// read its tabs, because the tabs wake at that moment.
PropertyTab::TabState tab_state(const engine::SceneObject& block, const std::string& part) {
    for (const auto& tab : block.get_component<Block_ID>()->PropertyTabs) {
        std::string name = tab->object().name();
        // Lower-casing the object's name means part must be given in lower case too. The cast to
        // unsigned char is needed because tolower is undefined for negative char values.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The first match in PropertyTabs order wins, so part has to be distinctive enough to fit
        // one tab of the block.
        if (name.find(part) != std::string::npos) return tab->state;
    }
    // The failure is recorded here because the HIDDEN returned below would otherwise satisfy a
    // case that expects the tab hidden.
    ADD_FAILURE() << block.name() << " has no " << part << " tab";
    return State::HIDDEN;
}

struct StateCase {
    const char* template_name;
    std::vector<const char*> picks;  // states chosen in order
    // A tab named in neither list is not checked.
    std::vector<const char*> shown, hidden;
    // Called for each case, so it may not be left empty: calling an empty std::function throws.
    std::function<void(engine::SceneObject&)> check;
};

class StateDropdown : public PanelTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateDropdown, ShowsTheTabsOfTheStateAndResetsWhatItDoesNotUse) {
    const StateCase& c = GetParam();
    engine::SceneObject& block = tree.make(c.template_name);
    block.get_component<Block_ID>()->open_panel();  // the panel opens; its tabs wake
    // Every pick goes through the dropdown, so earlier states leave their marks. "Off" before "On
    // Forever" checks that values zeroed by the first come back with the second.
    for (const char* state : c.picks) pick(*panel_of(block).State_Dropdown, state);
    for (const char* tab : c.shown) EXPECT_EQ(tab_state(block, tab), State::EXPANDED) << tab;
    for (const char* tab : c.hidden) EXPECT_EQ(tab_state(block, tab), State::HIDDEN) << tab;
    c.check(block);
}

// The checks in the table are plain lambdas outside the fixture and cannot use its protected
// helpers, so R() and P() give them the record and the panel.
Arduino_Element& R(engine::SceneObject& block) { return testing_support::BlockTree::record(block); }
BlockProperties& P(engine::SceneObject& block) {
    return *block.get_component<Block_ID>()->open_panel();
}

// Most cases that switch on start from "Off", where the values are at zero. The Led case goes from
// one lit state to another instead: its duration must become "1" there as well.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StateDropdown,
    ::testing::Values(
        StateCase{"Motor-Block", {"Off"}, {}, {"speed", "direction", "duration"},
                  [](engine::SceneObject& b) {
                      // Off clears the record and the visible field alike; checking one alone
                      // would miss a panel that still shows the old speed.
                      EXPECT_EQ(R(b).MotorSpeed(), "0");
                      EXPECT_EQ(P(b).Speed_Inputfield->text(), "0");
                      EXPECT_EQ(R(b).DurationTime(), "0");
                      EXPECT_EQ(R(b).MotorStage(), "BRAKE");
                      EXPECT_EQ(R(b).State(), "Off");
                  }},
        StateCase{"Motor-Block", {"Off", "On Forever"}, {"speed", "direction"}, {"duration"},
                  [](engine::SceneObject& b) {
                      // Off left speed "0" and stage "BRAKE", so "100" and "CLOCKWISE" here come
                      // from switching on. Duration stays "0" because this state does not use it.
                      EXPECT_EQ(R(b).MotorSpeed(), "100");
                      EXPECT_EQ(R(b).MotorStage(), "CLOCKWISE");
                      EXPECT_EQ(P(b).Direction_Dropdown->value(), 0);
                      EXPECT_EQ(R(b).DurationTime(), "0");
                  }},
        StateCase{"Motor-Block", {"Off", "On For Duration"}, {"speed", "direction", "duration"}, {},
                  [](engine::SceneObject& b) {
                      // The "0" that Off stored must not survive into a state that runs for a
                      // time, so it becomes "1".
                      EXPECT_EQ(R(b).DurationTime(), "1");
                      EXPECT_EQ(P(b).Duration_Inputfield->text(), "1");
                  }},
        StateCase{"RGB-Block", {"Off"}, {}, {"hue", "duration"},
                  [](engine::SceneObject& b) {
                      // The accessors return strings and + joins them: "000" is three zeros, and
                      // "255255255" in the next case is three times 255, not a sum.
                      EXPECT_EQ(R(b).Red() + R(b).Green() + R(b).Blue(), "000");
                      EXPECT_EQ(P(b).Blue_Inputfield->text(), "0");
                  }},
        StateCase{"RGB-Block", {"Off", "On Forever"}, {"hue"}, {"duration"},
                  [](engine::SceneObject& b) { EXPECT_EQ(R(b).Red() + R(b).Green() + R(b).Blue(), "255255255"); }},
        StateCase{"Buzzer-Block", {"Off", "On Forever"}, {"frequency"}, {"duration"},
                  [](engine::SceneObject& b) {
                      EXPECT_EQ(R(b).BuzzerFrequency(), "500");
                      EXPECT_EQ(P(b).Frequency_Inputfield->text(), "500");
                  }},
        StateCase{"Buzzer-Block", {"Off"}, {}, {"frequency", "duration"},
                  [](engine::SceneObject& b) { EXPECT_EQ(R(b).BuzzerFrequency(), "0"); }},
        StateCase{"LWX_TurnRight-Block", {"Off", "On For Degrees"}, {"degrees", "speed"}, {"duration"},
                  [](engine::SceneObject& b) {
                      EXPECT_EQ(R(b).TurnDegrees(), "90");
                      EXPECT_EQ(R(b).MotorSpeed(), "100");
                  }},
        StateCase{"LWX_MoveForward-Block", {"Off", "On For Steps"}, {"steps", "speed"}, {"duration"},
                  [](engine::SceneObject& b) {
                      EXPECT_EQ(R(b).MoveSteps(), "1");
                      EXPECT_EQ(P(b).Steps_Inputfield->text(), "1");
                  }},
        StateCase{"Led-Block", {"On Forever", "On For Duration"}, {"duration"}, {},
                  [](engine::SceneObject& b) { EXPECT_EQ(R(b).DurationTime(), "1"); }}));

// Switching on turns a colour left at 0,0,0 by Off into white, as the RGB case above shows. One
// channel above zero is enough to keep the colour: red 10 typed while off gives 10,0,0, not
// 255,255,255.
TEST_F(PanelTest, ColourSetByHandSurvivesSwitchingOn) {
    engine::SceneObject& rgb = tree.make("RGB-Block");
    pick(*panel_of(rgb).State_Dropdown, "Off");
    type_into(*panel_of(rgb).Red_Inputfield, "10");
    pick(*panel_of(rgb).State_Dropdown, "On Forever");
    EXPECT_EQ(record_of(rgb).Red() + "," + record_of(rgb).Green() + "," + record_of(rgb).Blue(), "10,0,0");
}

TEST_F(PanelTest, RobotMovesAndTurnsStartWithTheirDurationTabHidden) {
    for (const char* name : {"LWX_MoveForward-Block", "LWX_MoveBackward-Block", "LWX_TurnRight-Block", "LWX_TurnLeft-Block"}) {
        engine::SceneObject& block = tree.make(name);
        block.get_component<Block_ID>()->open_panel();
        // No state is picked first, so this is what a new block shows as soon as its panel opens.
        EXPECT_EQ(tab_state(block, "duration"), State::HIDDEN) << name;
        EXPECT_EQ(tab_state(block, "speed"), State::EXPANDED) << name;
    }
}

TEST_F(PanelTest, DegreesStateOnARobotMoveChangesOnlyTheStoredState) {
    engine::SceneObject& block = tree.make("LWX_MoveForward-Block");
    // A separate dropdown carries the option, so the record's handler can be given "On For
    // Degrees" without relying on the block's own panel to offer it.
    auto& other = engine::ui::create_ui_object("Other", &tree.canvas()).add_component<engine::ui::Dropdown>();
    other.add_options(std::vector<std::string>{"On For Degrees"});
    // Set without notifying, so the handler runs once, through the direct call below.
    other.set_value_without_notify(0);
    // Plants "0" so that a reset would show: on a turning block this state sets the degrees to
    // "90", on a moving block they must stay.
    record_of(block).TurnDegrees("0");
    record_of(block).Set_State_Arduino(other);
    EXPECT_EQ(record_of(block).State(), "On For Degrees");
    EXPECT_EQ(record_of(block).TurnDegrees(), "0");
    EXPECT_EQ(record_of(block).MoveSteps(), "1");
}

struct DurationCase {
    const char* typed;
    const char* record;
    const char* shown;
};

class DurationField : public PanelTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(DurationField, FollowsTheDurationState) {
    const DurationCase& c = GetParam();
    engine::SceneObject& led = tree.make("Led-Block");
    // The first text gives the field a known earlier duration. It differs from the default "1", so
    // a case that ends with "2" proves the old value was kept rather than the default taken.
    type_into(*panel_of(led).Duration_Inputfield, "2");
    type_into(*panel_of(led).Duration_Inputfield, c.typed);
    EXPECT_EQ(record_of(led).DurationTime(), c.record);
    // Record and field are compared apart because they may differ: "1.50" is stored as "1.5" while
    // the field keeps what was typed.
    EXPECT_EQ(panel_of(led).Duration_Inputfield->text(), c.shown);
}

// Zero is raised to the smallest duration, 0.01, but a negative or empty text falls back to 1.
INSTANTIATE_TEST_SUITE_P(Texts, DurationField,
                         ::testing::Values(DurationCase{"0", "0.01", "0.01"}, DurationCase{"-3", "1", "1"},
                                           DurationCase{"", "1", "1"}, DurationCase{"1.50", "1.5", "1.50"},
                                           // No number: the previous duration stays and shows again.
                                           DurationCase{"-", "2", "2"}));

TEST_F(PanelTest, DurationOfABlockWithoutTheDurationStateIsZero) {
    engine::SceneObject& led = tree.make("Led-Block");
    pick(*panel_of(led).State_Dropdown, "On Forever");
    // The typed 5 is discarded: in "On Forever" the record holds "0" whatever the field is given.
    type_into(*panel_of(led).Duration_Inputfield, "5");
    EXPECT_EQ(record_of(led).DurationTime(), "0");
}

TEST_F(PanelTest, DirectionWhileTheSpeedIsZeroIsBrake) {
    engine::SceneObject& motor = tree.make("Motor-Block");
    type_into(*panel_of(motor).Speed_Inputfield, "0");
    // With speed 0 the chosen direction does not reach the record, which stays at "BRAKE".
    pick(*panel_of(motor).Direction_Dropdown, "Anticlockwise");
    EXPECT_EQ(record_of(motor).MotorStage(), "BRAKE");
    type_into(*panel_of(motor).Speed_Inputfield, "40");
    // The dropdown still stands at "Anticlockwise", so option 0 is a real change. This route
    // stores "Clockwise", while the state change tested above stores "CLOCKWISE", so the
    // comparison is sensitive to case.
    panel_of(motor).Direction_Dropdown->set_value(0);
    EXPECT_EQ(record_of(motor).MotorStage(), "Clockwise");
}

}  // namespace
