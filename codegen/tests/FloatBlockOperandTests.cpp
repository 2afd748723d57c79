// A Float block plugged into a field stands for the decimal number typed into it, in the script,
// the timed sketch and the Arduino-mode sketch alike; anything but a number is refused.
#include <string>

#include "ArduinoModeFixture.h"
#include "PluggedOperands.h"
#include "SketchFixture.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"

using testing_support::block;
using testing_support::BlockDescription;
using E = Arduino_Element;

namespace {

// The text is captured by value, so the setter still holds it when it runs after this function has
// returned.
BlockDescription decimal(std::string typed) {
    return block("Float-Block").with([typed](E& e) { e.InputFieldFloat(typed); });
}

BlockDescription count_at_least(std::string typed) { return plugged::count_at_least(decimal(std::move(typed))); }

using plugged::led_on_1;

class FloatBlockOperand : public SketchFixture {};

TEST_F(FloatBlockOperand, AComparisonWithATypedDecimalWritesThatNumber) {
    // The Float block sits two levels deep: it fills the right side of the comparison, which in
    // turn fills the IF block's slot. The typed 2.5 has to pass through both to come out as (count
    // >= 2.5).
    tree.program({block("IF-Block").in(SlotType::TYPE_20, count_at_least("2.5")).body({led_on_1()})});
    generate();
    // A stale result means the outputs were not replaced, so comparing their text would say
    // nothing about this program.
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    EXPECT_EQ(script(),
              "start:\n"
              "IF: (count >= 2.5)\n"
              "LED: 1,ON FOR DURATION,0,1,AFTER\n"
              "ENDIF: \n");
    EXPECT_NE(sketch().find("if((count >= 2.5)){"), std::string::npos) << sketch();
}

// A decimal field read from a shared file can hold anything: it must not reach either output.
TEST_F(FloatBlockOperand, AHostileDecimalTextIsRefusedNamingTheBlockAndTheLastGoodScriptStays) {
    const auto made = tree.program({block("IF-Block").in(SlotType::TYPE_20, count_at_least("0.5")).body({led_on_1()})});
    Arduino_Element* typed = nullptr;
    // The plugged block is found by its kind, so the test does not depend on where nested blocks
    // land in the returned list.
    for (engine::SceneObject* object : made)
        if (testing_support::BlockTree::record(*object).Flowcontrol == Flowcontrols::Float)
            typed = &testing_support::BlockTree::record(*object);
    ASSERT_NE(typed, nullptr);
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    const std::string good = send_file();
    // Each text fails in its own way: a number followed by a line break and a command, a comma
    // that would split a script field, a parenthesis that would close the condition, a second
    // decimal point, and no text at all. The empty field is refused too, not read as zero.
    for (const char* hostile : {"1.5)\nSTOP: ", "1,WITH", "x); exit(0); (", "1.2.3", ""}) {
        typed->InputFieldFloat(hostile);
        generate();
        EXPECT_TRUE(program->outputs_stale()) << hostile;
        EXPECT_EQ(program->stale_block_name(), typed->object().name()) << hostile;
        // No round writes the file, so the text saved before the loop stays the reference for all
        // five.
        EXPECT_EQ(send_file(), good) << hostile;
    }
}

class FloatBlockInArduinoMode : public ArduinoModeFixture {};

TEST_F(FloatBlockInArduinoMode, AComparisonWithATypedDecimalWritesThatNumber) {
    tree.root(block("InitVar-Block").with([](E& e) { e.VariableNameSet("count"); }));
    tree.program({block("IF-Block").in(SlotType::TYPE_20, count_at_least("2.5")).body({block("Led-Block")})});
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    // This mode indents with a tab and puts a space after the if, where the timed sketch writes
    // if( without one.
    EXPECT_NE(sketch().find("\tif ((count >= 2.5)){\n"), std::string::npos) << sketch();
    EXPECT_NE(python().find("count >= 2.5"), std::string::npos) << python();
}

}  // namespace
