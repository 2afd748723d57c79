// A value plugged into a plain block's input pushes what follows it on the row: later inputs and
// the panel beside the block move right, the block and its next-block slot widen, and an emptied
// input gives the built places back. Programs come from the tree builder; the places a block was
// built with come from a fresh copy of its template.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "BlockTree.h"
#include "EditorGestures.h"
#include "EngineHarness.h"
#include "editor/Start_Flow_Arduino.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

using engine::SceneObject;
using engine::Vec2;
using testing_support::block;
using testing_support::BlockDescription;
using testing_support::BlockTree;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using S = SlotType;

namespace {

Vec2 size_of(const SceneObject& o) { return engine::ui::rect_of(o).size_delta(); }
Vec2 position_of(const SceneObject& o) { return engine::ui::rect_of(o).anchored_position(); }

struct Place {
    std::string name;
    Vec2 at, size;
    bool operator==(const Place&) const = default;
};

// The block's own size, then the place of each of its parts.
// The block and its parts; its panel comes and goes as it opens and closes.
std::vector<Place> places(const SceneObject& host) {
    std::vector<Place> all{{host.name(), {}, size_of(host)}};
    for (const SceneObject* part : host.children())
        if (part->name() != "Properties") all.push_back({part->name(), position_of(*part), size_of(*part)});
    return all;
}

std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << p.name << " at (" << p.at.x << ", " << p.at.y << ") size (" << p.size.x << ", " << p.size.y << ")";
}

SceneObject* held(const SceneObject& slot) { return slot.child_count() > 1 ? &slot.child(1) : nullptr; }

// The input row of a value slot type ("Input_30") and the slot on it.
SceneObject& input_row(const SceneObject& host, S type) {
    return *host.find_child("Input_" + std::to_string(static_cast<int>(type)));
}
SceneObject& input_slot(const SceneObject& host, S type) { return input_row(host, type).child(1); }

// How much of the row a plugged block takes: the block and the button beside it that opens its
// panel.
float reach(const SceneObject& value) {
    const SceneObject* button = value.find_child("Expand_Button");
    if (!button) return size_of(value).x;
    const auto& rect = engine::ui::rect_of(*button);
    return rect.anchor_max().x * size_of(value).x + rect.offset_max().x;
}

class PluggedInputs : public ::testing::Test {
protected:
    PluggedInputs() {
        tree.canvas().parent()->parent()->add_component<engine::ui::Canvas>();
        layout = &tree.canvas().add_component<Start_Flow_Arduino>();
    }
    void lay_out() {
        tree.relink();
        layout->lay_out();
    }
    // A host under the Start block with its values plugged in.
    SceneObject& host(const BlockDescription& description) { return *tree.program({description})[0]; }
    // How much more of the row than the empty input the block an input holds takes.
    static float widening(const SceneObject& host, S type) {
        const SceneObject& slot = input_slot(host, type);
        const SceneObject* value = held(slot);
        return value ? reach(*value) - size_of(slot).x : 0;
    }

    testing_support::EngineHarness harness;
    BlockTree tree;
    Start_Flow_Arduino* layout = nullptr;
};

enum class Width {
    Kept,     // the room the block's least width left holds the plugged value
    Widened,  // the block's contents fill it: it widens by the whole widening
    Grown,    // the spare room is used up and the block grows past it
};

struct PlugCase {
    const char* name;
    const char* host;
    std::vector<S> inputs;  // the host's inputs, left to right
    std::vector<std::pair<S, const char*>> plugged;
    Width width;
};

void PrintTo(const PlugCase& c, std::ostream* out) { *out << c.name; }

class PluggedValues : public PluggedInputs, public ::testing::WithParamInterface<PlugCase> {};

TEST_P(PluggedValues, LaterPartsGiveWayAndTakeTheirPlacesBackWhenTheInputEmpties) {
    const PlugCase& c = GetParam();
    BlockDescription description = block(c.host);
    for (const auto& [type, value] : c.plugged) description.in(type, block(value));
    SceneObject& plugged = host(description);
    const SceneObject& built = tree.make(c.host);
    lay_out();

    float total = 0;
    for (S type : c.inputs) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_FLOAT_EQ(position_of(input_row(plugged, type)).x, position_of(input_row(built, type)).x + total);
        EXPECT_FLOAT_EQ(position_of(input_row(plugged, type)).y, position_of(input_row(built, type)).y);
        total += widening(plugged, type);
    }
    const float width = size_of(plugged).x, built_width = size_of(built).x;
    switch (c.width) {
        case Width::Kept:
            EXPECT_FLOAT_EQ(width, built_width);
            break;
        case Width::Widened:
            EXPECT_FLOAT_EQ(width, built_width + total);
            break;
        case Width::Grown: {
            EXPECT_GT(width, built_width);
            EXPECT_LT(width, built_width + total);
            const SceneObject& last = input_row(plugged, c.inputs.back());
            const SceneObject* value = held(last.child(1));
            const float contents_end = position_of(last).x + (value ? reach(*value) : size_of(last).x);
            EXPECT_GE(width, contents_end + 32) << "the contents keep a margin inside the right edge";
            break;
        }
    }
    EXPECT_FLOAT_EQ(size_of(plugged).y, size_of(built).y);
    if (const SceneObject* next = plugged.find_child("Slot_10"))
        EXPECT_FLOAT_EQ(size_of(*next).x, width) << "the next-block slot spans the block";
    for (const char* beside : {"Expand_Button", "Shrink_Button", "Properties"}) {
        SCOPED_TRACE(beside);
        const SceneObject* part = plugged.find_child(beside);
        ASSERT_EQ(part != nullptr, built.find_child(beside) != nullptr);
        if (part) EXPECT_FLOAT_EQ(position_of(*part).x - width, position_of(*built.find_child(beside)).x - built_width);
    }
    const std::vector<Place> laid_out = places(plugged);
    lay_out();
    EXPECT_EQ(places(plugged), laid_out) << "a second pass moves nothing";

    for (const auto& [type, value] : c.plugged) SceneObject::destroy_immediate(*held(input_slot(plugged, type)));
    lay_out();
    std::vector<Place> expected = places(built);
    expected.front().name = plugged.name();
    EXPECT_EQ(places(plugged), expected);
}

constexpr S motor_inputs[] = {S::TYPE_30, S::TYPE_31, S::TYPE_32};
constexpr S light_inputs[] = {S::TYPE_30, S::TYPE_31, S::TYPE_32, S::TYPE_33, S::TYPE_34};
std::vector<S> inputs(std::span<const S> types) { return {types.begin(), types.end()}; }

INSTANTIATE_TEST_SUITE_P(
    Editor, PluggedValues,
    ::testing::Values(
        PlugCase{
            "NumberInAWaitFitsItsSpareRoom", "Wait-Block", {S::TYPE_30}, {{S::TYPE_30, "Number-Block"}}, Width::Kept},
        PlugCase{"OperatorInAWaitGrowsIt",
                 "Wait-Block",
                 {S::TYPE_30},
                 {{S::TYPE_30, "ArithmeticOperators-Block"}},
                 Width::Grown},
        PlugCase{"OperatorInAMotorsFirstInputPushesTheOthers",
                 "Motor-Block",
                 inputs(motor_inputs),
                 {{S::TYPE_30, "ArithmeticOperators-Block"}},
                 Width::Widened},
        PlugCase{"VariableInABuzzersLastInput",
                 "Buzzer-Block",
                 inputs(motor_inputs),
                 {{S::TYPE_32, "Variable-Block"}},
                 Width::Widened},
        PlugCase{"ValuesInTwoInputsAddUp",
                 "RGB-Block",
                 inputs(light_inputs),
                 {{S::TYPE_31, "Number-Block"}, {S::TYPE_33, "ArithmeticCheck-Block"}},
                 Width::Widened},
        PlugCase{
            "NumberInAValuesInput", "AnalogRead-Block", {S::TYPE_30}, {{S::TYPE_30, "Number-Block"}}, Width::Widened}),
    [](const auto& info) { return std::string(info.param.name); });

struct TallCase {
    const char* name;
    const char* host;
    std::vector<std::pair<S, BlockDescription>> plugged;
    S tallest;  // the input holding the tallest value
    bool deeper;
};

void PrintTo(const TallCase& c, std::ostream* out) { *out << c.name; }

class TallValues : public PluggedInputs, public ::testing::WithParamInterface<TallCase> {};

// The face of a plain block is the band its label fills. A plugged block is centred on its input;
// one taller than the face deepens the block just enough, the row staying in the middle and the
// next-block slot at the bottom.
TEST_P(TallValues, APluggedBlockTallerThanTheFaceDeepensTheBlock) {
    const TallCase& c = GetParam();
    BlockDescription description = block(c.host);
    for (const auto& [type, value] : c.plugged) description.in(type, value);
    SceneObject& plugged = host(description);
    const SceneObject& built = tree.make(c.host);
    lay_out();

    for (const auto& [type, value] : c.plugged) {
        const SceneObject& slot = input_slot(plugged, type);
        EXPECT_FLOAT_EQ(position_of(*held(slot)).y, (size_of(slot).y - size_of(*held(slot)).y) / 2)
            << "centred on the input";
    }
    const float deepening = size_of(plugged).y - size_of(built).y;
    const float face = size_of(*built.find_child("Label")).y;
    const float tallest = size_of(*held(input_slot(plugged, c.tallest))).y;
    if (c.deeper) {
        EXPECT_FLOAT_EQ(tallest, face + deepening);
    } else {
        EXPECT_FLOAT_EQ(deepening, 0);
        EXPECT_LE(tallest, face);
    }
    for (const char* part : {"Label", "Icon", "Input_30", "Properties"}) {
        SCOPED_TRACE(part);
        if (const SceneObject* moved = plugged.find_child(part))
            EXPECT_FLOAT_EQ(position_of(*moved).y, position_of(*built.find_child(part)).y + deepening / 2);
    }
    if (const SceneObject* next = plugged.find_child("Slot_10"))
        EXPECT_FLOAT_EQ(position_of(*next).y + size_of(*next).y, size_of(plugged).y)
            << "the next-block slot stays at the bottom";

    for (const auto& [type, value] : c.plugged) SceneObject::destroy_immediate(*held(input_slot(plugged, type)));
    lay_out();
    std::vector<Place> expected = places(built);
    expected.front().name = plugged.name();
    EXPECT_EQ(places(plugged), expected);
}

// A comparison with a sum in it is 210 high, a Number 120.
BlockDescription tall_comparison() {
    return block("ArithmeticCheck-Block")
        .in(S::TYPE_21, block("ArithmeticOperators-Block").in(S::TYPE_21, block("Number-Block")));
}

INSTANTIATE_TEST_SUITE_P(
    Editor, TallValues,
    ::testing::Values(
        TallCase{"ANumberFitsAStatementsFace", "Wait-Block", {{S::TYPE_30, block("Number-Block")}}, S::TYPE_30, false},
        TallCase{
            "ANumberFitsAValuesFace", "AnalogRead-Block", {{S::TYPE_30, block("Number-Block")}}, S::TYPE_30, false},
        TallCase{"ATallComparisonDeepensAWait", "Wait-Block", {{S::TYPE_30, tall_comparison()}}, S::TYPE_30, true},
        TallCase{"TheTallestOfTwoDecides",
                 "Motor-Block",
                 {{S::TYPE_30, block("Number-Block")}, {S::TYPE_32, tall_comparison()}},
                 S::TYPE_32,
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// Values inside values: the pass visits what is inside a block first, so the host widens by the
// final width of the value it holds.
TEST_F(PluggedInputs, NestedValuesWidenInnermostFirst) {
    struct Nested {
        const char* name;
        BlockDescription value;
    };
    const Nested cases[] = {
        {"VariableInAnOperator", block("ArithmeticOperators-Block").in(S::TYPE_20, block("Variable-Block"))},
        {"OperatorInAnOperator",
         block("ArithmeticOperators-Block")
             .in(S::TYPE_21, block("ArithmeticOperators-Block").in(S::TYPE_20, block("Number-Block")))},
        {"NumberInAReadingInAnOperator",
         block("ArithmeticOperators-Block")
             .in(S::TYPE_20, block("AnalogRead-Block").in(S::TYPE_30, block("Number-Block")))},
    };
    const SceneObject& built = tree.make("Motor-Block");
    for (const Nested& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& motor = host(block("Motor-Block").in(S::TYPE_30, c.value));
        lay_out();
        const SceneObject& value = *held(input_slot(motor, S::TYPE_30));
        EXPECT_GT(size_of(value).x, 631) << "the operator grew around what it holds";
        EXPECT_FLOAT_EQ(
            position_of(input_row(motor, S::TYPE_31)).x,
            position_of(input_row(built, S::TYPE_31)).x + reach(value) - size_of(input_slot(built, S::TYPE_30)).x);
        EXPECT_FLOAT_EQ(position_of(input_row(motor, S::TYPE_32)).x - position_of(input_row(motor, S::TYPE_31)).x,
                        position_of(input_row(built, S::TYPE_32)).x - position_of(input_row(built, S::TYPE_31)).x);
    }
}

// A copy of a block that shows a plugged value (a duplicate, a recording's blocks) goes on from
// its own places: emptying the copy's input restores the copy and leaves the original as it is.
TEST_F(PluggedInputs, ACopyGivesBackItsOwnPlaces) {
    SceneObject& original = host(block("Motor-Block").in(S::TYPE_31, block("Number-Block")));
    lay_out();
    const std::vector<Place> original_places = places(original);
    SceneObject& copy = SceneObject::instantiate(original, &tree.canvas());
    copy.set_name(original.name());
    EXPECT_EQ(places(copy), original_places);

    SceneObject::destroy_immediate(*held(input_slot(copy, S::TYPE_31)));
    lay_out();
    std::vector<Place> expected = places(tree.make("Motor-Block"));
    expected.front().name = copy.name();
    EXPECT_EQ(places(copy), expected);
    EXPECT_EQ(places(original), original_places);
}

// With the mouse in the editor: a drop hangs the block from its slot's corner, and the layout
// pass that follows gives it its place on the row.
TEST(PluggedByMouse, AnOperatorDroppedIntoAMotorPushesTheRestUntilItGoesToTheBin) {
    testing_support::EngineHarness harness;
    EditorGestures editor(harness, EditorBoard::Dorv);
    SceneObject& motor = editor.drop_new("Motor-Block", EditorGestures::slot_of(editor.start(), S::TYPE_10));
    editor.settle();
    const std::vector<Place> built = places(motor);

    // The operator's head is wider than an input: aimed at the first, it may take the second.
    SceneObject& sum = editor.drop_new("ArithmeticOperators-Block", input_slot(motor, S::TYPE_30));
    editor.settle();
    const S holder = held(input_slot(motor, S::TYPE_30)) == &sum ? S::TYPE_30 : S::TYPE_31;
    ASSERT_EQ(held(input_slot(motor, holder)), &sum);
    const S next = holder == S::TYPE_30 ? S::TYPE_31 : S::TYPE_32;
    EXPECT_FLOAT_EQ(position_of(sum).y, (size_of(input_slot(motor, holder)).y - size_of(sum).y) / 2);
    const auto built_x = [&](S type) {
        const std::string name = input_row(motor, type).name();
        return std::find_if(built.begin(), built.end(), [&](const Place& p) { return p.name == name; })->at.x;
    };
    EXPECT_FLOAT_EQ(position_of(input_row(motor, next)).x,
                    built_x(next) + reach(sum) - size_of(input_slot(motor, holder)).x);

    editor.drop_in_bin(sum);
    editor.settle();
    EXPECT_EQ(places(motor), built);
}

}  // namespace
