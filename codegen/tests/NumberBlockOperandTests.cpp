// A Number block plugged into a field stands for the number typed into it, in the script and in
// the timed sketch alike; a field holding one is never left empty.
#include <string>

#include "PluggedOperands.h"
#include "SketchFixture.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"

using testing_support::block;
using testing_support::BlockDescription;
using E = Arduino_Element;

namespace {

BlockDescription number(std::string typed) {
    return block("Number-Block").with([typed](E& e) { e.InputFieldNumber(typed); });
}

BlockDescription count_at_least(std::string typed) { return plugged::count_at_least(number(std::move(typed))); }

using plugged::led_on_1;

class NumberBlockOperand : public SketchFixture {};

TEST_F(NumberBlockOperand, AComparisonWithATypedNumberWritesThatNumber) {
    tree.program({block("IF-Block").in(SlotType::TYPE_20, count_at_least("10")).body({led_on_1()})});
    generate();
    EXPECT_EQ(script(),
              "start:\n"
              "IF: (count >= 10)\n"
              "LED: 1,ON FOR DURATION,0,1,AFTER\n"
              "ENDIF: \n");
    EXPECT_NE(sketch().find("if((count >= 10)){"), std::string::npos) << sketch();
}

TEST_F(NumberBlockOperand, ARepeatCountedByATypedNumberRepeatsThatOften) {
    tree.program({block("REPEAT-Block")
                      .with([](E& e) { e.RepeatTime("7"); })
                      .in(SlotType::TYPE_20, number("3"))
                      .body({led_on_1()})});
    generate();
    EXPECT_EQ(script(),
              "start:\n"
              "REPEATT: 3,AFTER\n"
              "LED: 1,ON FOR DURATION,0,1,AFTER\n"
              "ENDREPEATT: \n");
    // The plugged number counts, not the count the block held before it.
    EXPECT_NE(sketch().find("_count < 3){"), std::string::npos) << sketch();
    EXPECT_EQ(sketch().find("_count < 7){"), std::string::npos) << sketch();
}

TEST_F(NumberBlockOperand, TheListingShowsTheNumberToo) {
    tree.program({block("REPEAT-Block").in(SlotType::TYPE_20, number("4")).body({led_on_1()})});
    generate();
    EXPECT_NE(listing().find("4"), std::string::npos) << listing();
}

// A number field read from a shared file can hold anything: it must not reach either output.
TEST_F(NumberBlockOperand, AHostileNumberTextIsRefusedAndTheLastGoodScriptStays) {
    const auto made = tree.program({block("REPEAT-Block").in(SlotType::TYPE_20, number("2")).body({led_on_1()})});
    Arduino_Element& typed = testing_support::BlockTree::record(*made[1]);
    ASSERT_EQ(typed.Flowcontrol, Flowcontrols::Number);
    generate();
    ASSERT_FALSE(program->outputs_stale());
    const std::string good = send_file();
    for (const char* hostile : {"3\nSTOP: ", "1,WITH", "x); exit(0); (", ""}) {
        typed.InputFieldNumber(hostile);
        generate();
        EXPECT_TRUE(program->outputs_stale()) << hostile;
        EXPECT_EQ(program->stale_block_name(), made[1]->name()) << hostile;
        EXPECT_EQ(send_file(), good) << hostile;
    }
}

}  // namespace
