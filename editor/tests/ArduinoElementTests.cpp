// The block record: creation defaults, block names, the accessors the generators read and the
// record's own operations.
#include <gtest/gtest.h>

#include <functional>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "editor/Arduino_Element.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace {

using engine::SceneObject;
using testing_support::block;
using testing_support::BlockTree;

// Fixture for tests that need real blocks in a scene; those that work on a bare record use plain
// TEST or a parameter fixture instead.
class Record : public ::testing::Test {
protected:
    // Declared before the tree because members are built in this order and destroyed in reverse,
    // so the harness exists for the tree's whole life.
    testing_support::EngineHarness harness;
    BlockTree tree;
};

// One row of the creation table: a template and the values its record must hold straight after it
// is made.
struct KindDefaults {
    const char* template_name;
    const char* previous_type;
    bool container;
    const char* duration;
};

// Takes WithParamInterface rather than TestWithParam, since Record already derives from
// testing::Test and a second such base would be ambiguous.
class CreationDefaults : public Record, public ::testing::WithParamInterface<KindDefaults> {};

TEST_P(CreationDefaults, KindSetsGroupingContainerAndDuration) {
    const KindDefaults& want = GetParam();
    const Arduino_Element& e = BlockTree::record(tree.make(want.template_name));
    EXPECT_EQ(e.PreviousType(), want.previous_type);
    EXPECT_EQ(e._is_Block_Container, want.container);
    EXPECT_EQ(e.DurationTime(), want.duration);
    EXPECT_EQ(e.loop_variable, "false");
    EXPECT_TRUE(e.Knob_Visible());
}

// A bare record reads "AFTER" and "1" (see RecordDefaults), so the rows with "WITH" or "0" show
// that creation by template changed the value. REPEAT-Block and RepeatUntil-Block differ in
// duration although both are containers.
INSTANTIATE_TEST_SUITE_P(Kinds, CreationDefaults,
                         ::testing::Values(KindDefaults{"IF-Block", "WITH", true, "0"},
                                           KindDefaults{"IFELSE-Block", "WITH", true, "0"},
                                           KindDefaults{"WHILE-Block", "WITH", true, "0"},
                                           KindDefaults{"REPEAT-Block", "AFTER", true, "1"},
                                           KindDefaults{"RepeatUntil-Block", "AFTER", true, "0"},
                                           KindDefaults{"Start-Block", "AFTER", false, "0"},
                                           KindDefaults{"Function-Block", "AFTER", false, "0"},
                                           KindDefaults{"SetVariable-Block", "AFTER", false, "0"},
                                           KindDefaults{"DigitalWrite-Block", "AFTER", false, "0"},
                                           KindDefaults{"DigitalRead-Block", "WITH", false, "0"},
                                           KindDefaults{"Wait-Block", "AFTER", false, "1"},
                                           KindDefaults{"Led-Block", "AFTER", false, "1"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // text is cut at the hyphen: "RepeatUntil-Block" becomes
                             // "RepeatUntil". Two templates with the same text before the hyphen
                             // would give duplicate names.
                             std::string name = info.param.template_name;
                             return name.substr(0, name.find('-'));
                         });

// An unset State reads "On For Duration", so the two robot blocks show that creation stored a
// state of their own, and a different one for turning than for moving.
TEST_F(Record, ColourAndRobotBlocksStartWithTheirOwnValues) {
    const Arduino_Element& colour = BlockTree::record(tree.make("ColorSensor-Block"));
    EXPECT_EQ(colour.ColorSensorRedValue(), "244");
    EXPECT_EQ(colour.ColorSensorGreenValue(), "38");
    EXPECT_EQ(colour.ColorSensorBlueValue(), "42");

    const Arduino_Element& turn = BlockTree::record(tree.make("LWX_TurnLeft-Block"));
    EXPECT_EQ(turn.State(), "On For Degrees");
    EXPECT_EQ(turn.DurationTime(), "0");
    const Arduino_Element& move = BlockTree::record(tree.make("LWX_MoveForward-Block"));
    EXPECT_EQ(move.State(), "On For Steps");
}

TEST_F(Record, BlocksAreNamedOnceWithTheGlobalCounter) {
    // The counter is shared by the whole process, so the test sets it instead of relying on what
    // earlier tests left. The number is used before it is advanced: 41 and 42 are handed out and
    // 43 remains.
    Inventory_Blocks::count = 41;
    SceneObject& first = tree.make("Led-Block");
    SceneObject& second = tree.make("Led-Block");
    EXPECT_EQ(first.name(), "Led-Block#41");
    EXPECT_EQ(second.name(), "Led-Block#42");
    EXPECT_EQ(Inventory_Blocks::count, 43);

    Inventory_Blocks::number_block(first);  // a later drag keeps the name
    EXPECT_EQ(first.name(), "Led-Block#41");
    EXPECT_EQ(Inventory_Blocks::count, 43);

    // A negative counter loses its sign in the name: -7 gives "#7", not "#-7".
    Inventory_Blocks::count = -7;
    EXPECT_EQ(tree.make("Motor-Block").name(), "Motor-Block#7");
}

// The record here belongs to no scene object, so these are the values before a template has had
// its say. A kind that needs another value has it checked in CreationDefaults.
TEST(RecordDefaults, FieldsTheGeneratorsReadStartAsDocumented) {
    const Arduino_Element e;
    EXPECT_EQ(e.Flowcontrol, Flowcontrols::Null);
    EXPECT_EQ(e.block_type, Block_Type::Plugable);
    EXPECT_EQ(e.PreviousType(), "AFTER");
    EXPECT_EQ(e.DurationTime(), "1");
    EXPECT_EQ(e.IdleTime(), "0");
    EXPECT_EQ(e.DelayTime(), "1");
    EXPECT_EQ(e.MotorSpeed(), "100");
    EXPECT_EQ(e.BuzzerFrequency(), "200");
    EXPECT_EQ(e.ServoAngle180(), "180");
    EXPECT_EQ(e.RepeatTime(), "10");
    EXPECT_EQ(e.RepeatDuration(), "2");
    EXPECT_EQ(e.MoveSteps(), "1");
    EXPECT_EQ(e.TurnDegrees(), "90");
    EXPECT_EQ(e.IRLineThreshold(), "40");
    EXPECT_EQ(e.IRObjectThreshold(), "100");
    EXPECT_EQ(e.VariableTypeSet(), "int");
    EXPECT_EQ(e.FunctionName(), "function");
    EXPECT_EQ(e.LogicalOperator(), "AND");
    EXPECT_EQ(e.Arithmetic_Check_Operator(), ">=");
    EXPECT_EQ(e.ArithmeticOperator(), "+");
    EXPECT_EQ(e.ColorSensorSpecificValue(), "red");
    EXPECT_EQ(e.Generalport(), "NULL");
    EXPECT_FALSE(e.Run_In_Parallel());
    EXPECT_EQ(e.Control_Level, 0);
}

// One accessor by name, as a pair of set and get.
struct Accessor {
    // Used in the failure message, because the instantiated cases carry no readable names.
    const char* name;
    std::function<void(Arduino_Element&, std::string)> set;
    // Takes a const record so that the reading overload is called, and returns a copy as
    // std::string whatever the getter itself returns.
    std::function<std::string(const Arduino_Element&)> get;
};
// Setter and getter share one name, so a plain member pointer would need a cast to choose between
// them; inside the lambdas the arguments choose. ACCESSOR(Ledport) yields the text "Ledport", a
// lambda calling e.Ledport(v) and one calling e.Ledport().
#define ACCESSOR(Name)                                                          \
    Accessor {                                                                  \
        #Name, [](Arduino_Element& e, std::string v) { e.Name(std::move(v)); }, \
            [](const Arduino_Element& e) { return std::string(e.Name()); }      \
    }

// A text goes in through the setter and comes out through the getter. The case checks the pair
// together, so it does not tell which of the two did the normalising.
struct ReadCase {
    Accessor accessor;
    const char* stored;
    const char* read;
};

class Normalising : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Normalising, StoredTextReadsAsTheRuleSays) {
    Arduino_Element e;
    GetParam().accessor.set(e, GetParam().stored);
    EXPECT_EQ(GetParam().accessor.get(e), GetParam().read) << GetParam().accessor.name << " holding \""
                                                           << GetParam().stored << "\"";
}

// The texts that count as unset differ between accessors, so a row for one says nothing about
// another. "--" becomes "On For Duration" in State but stays "--" in Servo360Stage, where an empty
// text reads "NULL"; MotorStage turns even "NULL" into "Clockwise". A new accessor needs a row for
// each unset text it handles.
INSTANTIATE_TEST_SUITE_P(
    Rules, Normalising,
    ::testing::Values(
        // Ports: unset reads "NULL".
        ReadCase{ACCESSOR(Ledport), "", "NULL"}, ReadCase{ACCESSOR(Ledport), "--", "NULL"},
        ReadCase{ACCESSOR(Ledport), "NULL", "NULL"}, ReadCase{ACCESSOR(Ledport), "B", "B"},
        ReadCase{ACCESSOR(Motorport), "--", "NULL"}, ReadCase{ACCESSOR(Generalport), "--", "NULL"},
        ReadCase{ACCESSOR(ServoPort180), "", "NULL"}, ReadCase{ACCESSOR(Servo360Port), "", "NULL"},
        ReadCase{ACCESSOR(TouchPort), "--", "NULL"}, ReadCase{ACCESSOR(IRObjectPort), "", "NULL"},
        ReadCase{ACCESSOR(IRLinePort), "--", "NULL"}, ReadCase{ACCESSOR(ProxColorPort), "", "NULL"},
        ReadCase{ACCESSOR(UltrasonicPort), "--", "NULL"}, ReadCase{ACCESSOR(MPU6050Port), "", "NULL"},
        ReadCase{ACCESSOR(ColorSensorPort), "--", "NULL"}, ReadCase{ACCESSOR(LedPWMport), "", "NULL"},
        ReadCase{ACCESSOR(DigitalWritePin), "", "NULL"}, ReadCase{ACCESSOR(AnalogReadPin), "--", "NULL"},
        ReadCase{ACCESSOR(DigitalReadPin), "7", "7"}, ReadCase{ACCESSOR(AnalogWritePin), "--", "NULL"},
        ReadCase{ACCESSOR(SensorPort), "", "NULL"},
        // Tested values: unset reads "true".
        ReadCase{ACCESSOR(TouchvValue), "", "true"}, ReadCase{ACCESSOR(IRLineValue), "--", "true"},
        ReadCase{ACCESSOR(IRObjectValue), "false", "false"}, ReadCase{ACCESSOR(ProxColorValue), "--", "true"},
        ReadCase{ACCESSOR(ProximityBooleanValue), "", "true"},
        // Colours: empty reads "255"; "--" is a value.
        ReadCase{ACCESSOR(Red), "", "255"}, ReadCase{ACCESSOR(Red), "0", "0"}, ReadCase{ACCESSOR(Green), "", "255"},
        ReadCase{ACCESSOR(Blue), "12", "12"},
        // Times: "," reads ".".
        ReadCase{ACCESSOR(DurationTime), "1,5", "1.5"}, ReadCase{ACCESSOR(IdleTime), "0,25", "0.25"},
        // Words.
        ReadCase{ACCESSOR(State), "--", "On For Duration"}, ReadCase{ACCESSOR(State), "", "On For Duration"},
        ReadCase{ACCESSOR(State), "OFF", "OFF"}, ReadCase{ACCESSOR(MotorStage), "NULL", "Clockwise"},
        ReadCase{ACCESSOR(MotorStage), "", "Clockwise"}, ReadCase{ACCESSOR(Servo360Stage), "", "NULL"},
        ReadCase{ACCESSOR(Servo360Stage), "--", "--"},
        // Delay: an empty text stores "0".
        ReadCase{ACCESSOR(DelayTime), "", "0"}, ReadCase{ACCESSOR(DelayTime), "2.5", "2.5"}));

// The digits 1 to 4 keep their value, A to C continue as 5 to 7, and 0 means no single port.
// Matching is on the whole text and its case: "b" and "A-B" give 0 rather than the code of a
// letter they resemble or contain.
TEST(RecordOperations, LedPortCodes) {
    Arduino_Element e;
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"A", 5}, {"B", 6},
                                                 {"C", 7}, {"b", 0}, {"", 0},  {"--", 0}, {"NULL", 0}, {"A-B", 0}};
    // One record serves the whole table, so a port that is not recognised must give 0 and not the
    // code of the port before it: "b" follows "C", which gave 7.
    for (const auto& [port, code] : cases) {
        e.Ledport(port);
        EXPECT_EQ(e.GetLedPort(), code) << "port \"" << port << "\"";
    }
}

// Parsing returns an empty optional for text that is no number, which keeps a failure distinct
// from a parsed zero.
TEST(RecordOperations, NumbersUseThePointWhateverTheLocale) {
    EXPECT_EQ(Arduino_Element::FloatParse("1.5"), 1.5f);
    // The comma is refused outright, not read as 1 with a remainder. Text with a comma has to pass
    // through an accessor such as DurationTime, which reads it with a point.
    EXPECT_EQ(Arduino_Element::FloatParse("1,5"), std::nullopt);
    EXPECT_EQ(Arduino_Element::FloatParse("Forever"), std::nullopt);
    EXPECT_EQ(Arduino_Element::IntParse("12"), 12);
    EXPECT_EQ(Arduino_Element::IntParse("twelve"), std::nullopt);
    EXPECT_EQ(Arduino_Element::ToStringCult(0.5f), "0.5");
    EXPECT_EQ(Arduino_Element::ToStringCult(-3), "-3");
}

// Uses a block from the tree rather than a bare record, because the report is looked up by the
// name of the block's object.
TEST_F(Record, DurationOfForeverAndOfWordsThatAreNoNumber) {
    Arduino_Element& e = BlockTree::record(tree.make("Led-Block"));
    e.DurationTime("Forever");
    // -1 stands for no end and so stays distinct from 0, which counts as no time.
    EXPECT_EQ(e.GetDurationTime(), -1);
    e.DurationTime("1,5");
    // FloatParse alone would refuse "1,5"; the result is 1.5 because the text is read with its
    // comma turned into a point.
    EXPECT_EQ(e.GetDurationTime(), 1.5);
    // A translated word must not stop regeneration: it counts as no time and is reported.
    e.DurationTime("Siempre");
    EXPECT_EQ(e.GetDurationTime(), 0);
    EXPECT_TRUE(harness.logged(e.object().name()));
}

TEST_F(Record, LinkerJoinsAWithBlockToTheBlockAbove) {
    auto made = tree.program({block("Led-Block"), block("Motor-Block")});
    Arduino_Element& second = BlockTree::record(*made[1]);
    // Both heights are set by hand, and differently, so the expected line length below can be
    // worked out and a mix-up of the two blocks with a fixed size would show.
    engine::ui::rect_of(*made[0]).set_size_delta({240, 100});
    engine::ui::rect_of(*made[1]).set_size_delta({240, 60});
    second.my_Parent = made[0];
    // Reads the size afresh at each call, since Set_Linker resizes the same line several times in
    // this test.
    const auto line = [&] { return engine::ui::rect_of(*second.linker).size(); };

    second.PreviousType("WITH");
    second.Set_Linker();
    EXPECT_FLOAT_EQ(line().x, 53);
    // Half the block's own height plus half its parent's, less 26: 30 + 50 - 26 = 54.
    EXPECT_FLOAT_EQ(line().y, 60 / 2 + 100 / 2 - 26);

    // The line was 54 high a moment ago, so Set_Linker has to shrink it actively and not merely
    // skip a block that is not "WITH".
    second.PreviousType("AFTER");
    second.Set_Linker();
    EXPECT_FLOAT_EQ(line().y, 0);

    second.PreviousType("WITH");
    // "WITH" alone is not enough: with no parent there is no height to measure against, and the
    // line stays collapsed.
    second.my_Parent = nullptr;
    second.Set_Linker();
    EXPECT_FLOAT_EQ(line().y, 0);

    BlockTree::record(tree.start()).Set_Linker();  // no line: nothing to size
    EXPECT_FALSE(BlockTree::record(tree.start()).linker);
}

// Three objects are called "target": the root, one nested under "a", and the last child. Depth
// first, the last child comes last; level by level, the nested one would, so the expected result
// also fixes the search order.
TEST_F(Record, FindTransformTakesTheLastMatchIncludingInactiveObjects) {
    SceneObject& root = engine::ui::create_ui_object("target");
    SceneObject& a = engine::ui::create_ui_object("a", &root);
    engine::ui::create_ui_object("target", &a);
    SceneObject& last = engine::ui::create_ui_object("target", &root);
    last.set_active(false);
    EXPECT_EQ(Arduino_Element::FindTransform(root, "target"), &last);
    // The starting object itself takes part in the search.
    EXPECT_EQ(Arduino_Element::FindTransform(a, "a"), &a);
    // Names are compared with their case, and no match gives a null pointer.
    EXPECT_EQ(Arduino_Element::FindTransform(root, "Target"), nullptr);
}

// Port "A" is looked up as the slot "portA", and the child "Led@12" counts as a Led there. The
// panel is made before the block, whose simulator_slots_parent must then point at it without the
// test setting it.
TEST_F(Record, CheckPortComparesWithTheComponentOnTheSimulatorSlot) {
    SceneObject& panel = tree.port_panel();
    SceneObject& port_a = SceneObject::create("portA", &panel);
    SceneObject::create("Led@12", &port_a);
    SceneObject::create("portB", &panel);

    const Arduino_Element& led = BlockTree::record(tree.make("Led-Block"));
    EXPECT_EQ(led.simulator_slots_parent, &panel);
    EXPECT_TRUE(led.Check_Port("A"));
    EXPECT_FALSE(led.Check_Port("B"));  // empty slot
    EXPECT_FALSE(led.Check_Port("C"));  // no such slot
    // The slot is occupied, but by a Led, so a Motor block does not match.
    EXPECT_FALSE(BlockTree::record(tree.make("Motor-Block")).Check_Port("A"));
}

TEST_F(Record, ExecutionHighlightShowsAndHidesTheOutlines) {
    Arduino_Element& e = BlockTree::record(tree.make("Led-Block"));
    SceneObject& outline = engine::ui::create_ui_object("Outline", &e.object());
    SceneObject& gone = engine::ui::create_ui_object("Gone", &e.object());
    // Hidden first, so that being active later can only come from IsExecuted(true).
    outline.set_active(false);
    e.OutlineImages = {&outline, &gone};
    // The list keeps its entry for the destroyed object, so both calls below must pass over it and
    // still reach the outline that is left.
    SceneObject::destroy_immediate(gone);

    e.IsExecuted(true);
    EXPECT_TRUE(e.IsExecuted());
    EXPECT_TRUE(outline.active_self());
    e.IsExecuted(false);
    EXPECT_FALSE(outline.active_self());
}

}  // namespace
