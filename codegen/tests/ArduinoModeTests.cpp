// The Arduino-mode generator in the generation road: it takes the timed sketch's place only on
// the Sarvento board in Arduino mode, refuses what cannot go into the sketch while keeping the
// last good set, and shows both texts in the code view.
#include <cstdlib>
#include <string>
#include <vector>

#include "ArduinoModeFixture.h"
#include "testing/Screenshot.h"
#include "codegen/Arduino_Mode_Code.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LineView.h"
#include "link/Manager.h"

using testing_support::block;
using testing_support::BlockDescription;
using E = Arduino_Element;

namespace {

BlockDescription led(const char* port) {
    return block("Led-Block").with([port](E& e) { e.Ledport(port); });
}

BlockDescription declaration(std::string name) {
    return block("InitVar-Block").with([name](E& e) { e.VariableNameSet(name); });
}

class ArduinoModeRoad : public ArduinoModeFixture {};

TEST_F(ArduinoModeRoad, TakesTheTimedSketchsPlaceOnlyOnTheSarventoInArduinoMode) {
    tree.program({led("1")});
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    EXPECT_NE(sketch().find("MAZET.setLed(LED1,true);"), std::string::npos);
    EXPECT_TRUE(program->sketch_text().empty()) << "no timed sketch is written in Arduino mode";
    EXPECT_FALSE(script().empty());
    const std::string plain = sketch();

    // Mode off: the timed sketch again, in the same code view; the Arduino-mode texts stay.
    arduino_mode(false);
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    EXPECT_NE(program->sketch_text().find("QVT.setLed(LED1"), std::string::npos);
    EXPECT_EQ(sketch_view->text(), program->sketch_text());
    EXPECT_EQ(sketch(), plain);

    // Arduino mode belongs to the Sarvento board only.
    arduino_mode(true);
    manager->_isSarvento = false;
    manager->_isDorv = true;
    generate();
    EXPECT_NE(sketch_view->text().find("QVT."), std::string::npos);
}

TEST_F(ArduinoModeRoad, ASecondRunGivesTheSameTexts) {
    tree.root(declaration("n"));
    tree.program({block("RepeatArduino-Block").body({led("1")}),
                  block("Duration-Block").body({led("3")}),
                  block("WaitUntil-Block").in(SlotType::TYPE_20, block("Millis-Block"))});
    generate();
    const std::string first_sketch = sketch(), first_python = python();
    generate();
    EXPECT_EQ(sketch(), first_sketch);
    EXPECT_EQ(python(), first_python);
    EXPECT_EQ(arduino->variable_name_arr, (std::vector<std::string>{"n"}));
    EXPECT_EQ(arduino->variable_type_arr, (std::vector<std::string>{"int"}));
}

// What a child could type, or a shared file could hold, that would change the sketch's code.
struct Refusal {
    const char* what;
    BlockDescription program;
};

TEST_F(ArduinoModeRoad, ATextThatCannotBeWrittenKeepsTheLastSetAndNamesItsBlock) {
    tree.program({led("1")});
    generate();
    ASSERT_FALSE(program->outputs_stale());
    const std::string good_sketch = sketch(), good_python = python(), good_script = script();

    auto variable_named = [](const char* name) {
        return block("SetVariable-Block").with([name](E& e) { e.VariableNameSet(name); });
    };
    const std::vector<Refusal> refusals = {
        {"a name that is code", variable_named("x;digitalWrite(3,HIGH)")},
        {"the library object", variable_named("MAZET")},
        {"a reading of the generator", variable_named("red_val")},
        {"a duration timer", variable_named("timer0")},
        {"a pin servo", variable_named("Pin9Servo")},
        {"the elapsed-time start", variable_named("start_time")},
        {"a Python function of the view", variable_named("loop_function")},
        {"a speed that is no whole number", block("Motor-Block").with([](E& e) {
             e.Motorport("A");
             e.MotorSpeed("1.5");
         })},
        {"an angle with code", block("Servo180-Block").with([](E& e) { e.ServoAngle180("9);exit(0"); })},
        {"a colour that is no number", block("RGB-Block").with([](E& e) { e.Red("x"); })},
        {"a waiting time with code", block("Delay-Block").with([](E& e) { e.DelayTime("1);loop("); })},
        {"a pin with code", block("DigitalWrite-Block").with([](E& e) { e.DigitalWritePin("3);("); })},
        {"a called function with code", block("FunctionUse-Block").with([](E& e) { e.FunctionUseName("f();g"); })},
        {"a colour window outside 0 to 255", block("WaitUntil-Block").in(
             SlotType::TYPE_20, block("ColorSensor-Block").with([](E& e) { e.ColorSensorRedValue("300"); }))},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        const std::vector<engine::SceneObject*> made = tree.program({refusal.program});
        generate();
        EXPECT_TRUE(program->outputs_stale());
        // The block at fault is the one the message names (the value's host for a plugged one).
        const std::string& named = program->stale_block_name();
        EXPECT_TRUE(named == made.front()->name() || (made.size() > 1 && named == made[1]->name())) << named;
        EXPECT_EQ(sketch(), good_sketch);
        EXPECT_EQ(python(), good_python);
        EXPECT_EQ(sketch_view->text(), good_sketch);
        EXPECT_EQ(script(), good_script);
        engine::SceneObject::destroy_immediate(*made.front());
        generate();
        ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    }
}

// The loop counters are declared inside their loops, so "count1" is the child's own name, until a
// loop whose counter it is would hide the variable in its body.
TEST_F(ArduinoModeRoad, ALoopCounterThatWouldHideAVariableNamesTheLoop) {
    tree.root(declaration("count1"));
    tree.program({block("RepeatArduino-Block").body({led("1")})});
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    EXPECT_NE(sketch().find("int count1 = "), std::string::npos) << sketch();
    EXPECT_NE(sketch().find("for(int count0 = 0;"), std::string::npos) << sketch();

    // A second loop counts with count1.
    const auto second = tree.program({block("RepeatArduino-Block").body({led("2")})});
    generate();
    EXPECT_TRUE(program->outputs_stale());
    EXPECT_EQ(program->stale_block_name(), second.front()->name());
    EXPECT_NE(program->stale_reason().find("count1"), std::string::npos) << program->stale_reason();
}

TEST_F(ArduinoModeRoad, AValueWhoseHostWritesNoneStaysOutOfABody) {
    // In Arduino mode a LED block reads no value: a variable left in its slot is not a statement.
    tree.program({block("IF-Block").body(
        {led("1").in(SlotType::TYPE_30, block("Variable-Block").with([](E& e) { e.VariableNameSet("lost"); }))})});
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    EXPECT_EQ(sketch().find("lost"), std::string::npos) << sketch();
    EXPECT_EQ(python().find("lost"), std::string::npos) << python();
}

TEST(ArduinoModeInsertionPoint, FollowsTheLastFinishedLine) {
    struct Case {
        std::vector<std::string> fragments;
        std::size_t at;
    };
    const Case cases[] = {
        {{}, 0},
        {{"\t\twhile not ("}, 0},
        {{"\t\tMAZET.led('1', 'ON')\n", "\t\twhile not ("}, 0},  // the first line: at the very start
        {{"\t\tMAZET.led('1'", "', 'ON')\n", "\t\twhile not ("}, 2},
        {{"a\n", "b\r", "c"}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Arduino_Mode_Code::Return_Last_Index_Of_New_Line(c.fragments), c.at) << ::testing::PrintToString(c.fragments);
}

// A new user's first program on the Sarvento with Arduino mode on, shown in a code view made like
// the editor's (the editor scene has no code view yet): the sketch and the Python view side by side.
TEST_F(ArduinoModeRoad, TheCodeViewShowsTheSketchAndThePythonView) {
    tree.program({block("RepeatArduino-Block").with([](E& e) { e.RepeatTime("3"); }).body({led("1"),
                  block("Delay-Block").with([](E& e) { e.DelayTime("0.5"); })})});
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    EXPECT_NE(sketch_view->text().find("for(int count0 = 0; count0 < 3; count0++){"), std::string::npos);
    EXPECT_NE(python_view->text().find("for count in range (3):"), std::string::npos);
    const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
    const std::filesystem::path file =
        std::filesystem::path(folder ? folder : harness.root_folder().c_str()) / "arduino_mode_code_view.png";
    EXPECT_TRUE(testing_support::screenshot(file).has_value()) << file;
}

}  // namespace
