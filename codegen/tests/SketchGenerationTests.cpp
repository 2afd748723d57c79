// The script and the sketch as one set: what a failing block leaves behind, which user texts are
// refused before they reach C++, and how a builder's message leads back to a block.
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "ArduinoToolchain.h"
#include "SketchFixture.h"
#include "codegen/SketchText.h"
#include "foundation/state/UserTextRule.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LineView.h"
#include "engine/ui/Ui.h"

using testing_support::block;
using testing_support::BlockDescription;
using namespace sketch_blocks;
using E = Arduino_Element;

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an empty
// text, so the comparison fails instead of throwing.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The line (from 1) of the sketch that holds text, 0 when none does.
std::size_t line_of(const std::string& sketch, const std::string& text) {
    const std::size_t at = sketch.find(text);
    if (at == std::string::npos) return 0;
    return static_cast<std::size_t>(std::count(sketch.begin(), sketch.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

class SketchSet : public SketchFixture {};

// Runs four passes over the same two blocks: a good one as the baseline, one with a bad motor
// speed, one with a bad LED duration, and a good one again.
TEST_F(SketchSet, AFailingBlockKeepsScriptAndSketchAndMarksBothStale) {
    auto& view = engine::ui::create_ui_object("Code_Text").add_component<engine::ui::LineView>();
    program->arduino_code = &view;
    auto made = tree.program({motor("A"), led("1")});
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    const std::string script = send_file(), sketch_before = sketch(), functions_before = program->functions;
    EXPECT_EQ(view.text(), sketch_before);
    EXPECT_NE(sketch_before.find("QVT.setMotor(MOTORA,CLOCKWISE,100"), std::string::npos);

    // Pasted into the call as it stands, this text would end the argument list early and add a
    // call of its own.
    testing_support::BlockTree::record(*made[0]).MotorSpeed("1,(0));evil(");
    generate();
    EXPECT_TRUE(program->outputs_stale());
    EXPECT_NE(program->stale_reason().find(made[0]->name()), std::string::npos) << program->stale_reason();
    EXPECT_EQ(send_file(), script);
    EXPECT_EQ(read(harness.data_folder() / "sendEnv.txt"), script);
    // The local variable named script hides the fixture's method, so the method needs this-> in
    // front.
    EXPECT_EQ(this->script(), script);
    EXPECT_EQ(sketch(), sketch_before);
    EXPECT_EQ(program->functions, functions_before);
    EXPECT_EQ(view.text(), sketch_before);

    // A sketch-only refusal stops the script too: the two are one set.
    testing_support::BlockTree::record(*made[0]).MotorSpeed("70");
    testing_support::BlockTree::record(*made[1]).DurationTime("2 * 1000);evil(");
    generate();
    EXPECT_TRUE(program->outputs_stale());
    EXPECT_NE(program->stale_reason().find(made[1]->name()), std::string::npos) << program->stale_reason();
    EXPECT_EQ(send_file(), script);
    // The motor's speed is a valid 70 by now, yet the sketch still has to show the old 100: one
    // refused block holds back the changes of all others.
    EXPECT_EQ(sketch(), sketch_before);

    testing_support::BlockTree::record(*made[1]).DurationTime("2");
    generate();
    EXPECT_FALSE(program->outputs_stale()) << program->stale_reason();
    // Once the last bad text is gone, the speed of 70 that was held back reaches the sketch, the
    // script and the code view in one pass.
    EXPECT_NE(sketch().find("QVT.setMotor(MOTORA,CLOCKWISE,70"), std::string::npos);
    EXPECT_NE(send_file().find("MOTOR: A,ON FOR DURATION,CLOCKWISE,70"), std::string::npos) << send_file();
    EXPECT_EQ(view.text(), sketch());
}

// Each entry builds a small program with one unusable text. The loop expects a refusal that names
// a block, removes the program and expects the next pass to succeed, so that entries do not
// influence each other.
TEST_F(SketchSet, TextsThatWouldChangeTheCodeAreRefusedNamingTheBlock) {
    using Build = std::function<std::vector<engine::SceneObject*>(testing_support::BlockTree&)>;
    // The description is captured by value because the returned function runs later, in the loop,
    // when the argument is long gone.
    auto in_program = [](BlockDescription block) -> Build { return [block](auto& tree) { return tree.program({block}); }; };
    auto as_root = [](BlockDescription block) -> Build { return [block](auto& tree) { return tree.root(block); }; };
    // Values and conditions are no statements, so they are tested inside a wait-until block.
    auto tested = [](BlockDescription condition) { return block("WaitUntil-Block").in(SlotType::TYPE_20, std::move(condition)); };
    auto variable = [](std::string name) {
        return block("Variable-Block").with([name](E& e) { e.VariableNameSet(name); });
    };
    // Some of these texts would compile and are still refused: "1e3" is a number in C++ but not a
    // plain decimal, and 300 is a number but above 255, the top of a colour channel. The
    // 33-character name is one longer than the longest accepted name.
    const std::pair<const char*, Build> refused[] = {
        {"variable name with a space", in_program(block("SetVariable-Block").with([](E& e) { e.VariableNameSet("a b"); }))},
        {"variable name that is a keyword", in_program(block("SetVariable-Block").with([](E& e) { e.VariableNameSet("int"); }))},
        {"variable name of the step machine", in_program(block("SetVariable-Block").with([](E& e) { e.VariableNameSet("step0"); }))},
        {"variable name of a flag", in_program(tested(variable("condition2_met")))},
        {"variable name of 33 characters", in_program(tested(variable(std::string(33, 'v'))))},
        {"declared name of a body function", as_root(block("InitVar-Block").with([](E& e) { e.VariableNameSet("_Depth1"); }))},
        {"declared type", as_root(block("InitVar-Block").with([](E& e) {
             // A valid name keeps the name rule out of this entry, so the refusal must come from
             // the type.
             e.VariableNameSet("x");
             e.VariableTypeSet("int*");
         }))},
        {"first value", as_root(block("InitVar-Block").with([](E& e) {
             // Here too the name is valid, and the first value is what has to be refused.
             e.VariableNameSet("x");
             e.VariableInitialValue("0;evil()");
         }))},
        {"function named like the sketch's loop", as_root(block("Function-Block").with([](E& e) { e.FunctionName("loop"); }))},
        {"call of a function named with a comma", in_program(block("FunctionUse-Block").with([](E& e) { e.FunctionUseName("a,b"); }))},
        {"operator", in_program(tested(block("ArithmeticCheck-Block").with([](E& e) {
             e.Arithmetic_Check_Operator("> 0 || evil() ||");
         })))},
        {"operand that opens a comment", in_program(tested(block("ArithmeticCheck-Block").with([](E& e) {
             e.Arithmetic_Check_Left_Value("1/*");
         })))},
        {"pin", in_program(block("DigitalWrite-Block").with([](E& e) { e.DigitalWritePin("13);evil("); }))},
        {"digital level", in_program(block("DigitalWrite-Block").with([](E& e) { e.DigitalWriteState("HIGH);evil("); }))},
        {"repeat count", in_program(block("REPEAT-Block").with([](E& e) { e.RepeatTime("3){}evil();if(1"); }))},
        {"repeat time", in_program(block("RepeatDuration-Block").with([](E& e) { e.RepeatDuration("1e3"); }))},
        {"wait", in_program(block("Wait-Block").with([](E& e) { e.DelayTime("1\n#include <x>"); }))},
        {"motor direction", in_program(motor("A").with([](E& e) { e.MotorStage("SIDEWAYS"); }))},
        {"colour value", in_program(tested(block("ColorSensor-Block").with([](E& e) { e.ColorSensorRedValue("300"); })))},
    };
    for (const auto& [what, build] : refused) {
        SCOPED_TRACE(what);
        const std::vector<engine::SceneObject*> made = build(tree);
        generate();
        EXPECT_TRUE(program->outputs_stale());
        // With a nested block the reason may name the outer block or the inner one; either leads
        // the user to the right place.
        bool named = false;
        for (const engine::SceneObject* b : made) named = named || program->stale_reason().find(b->name()) != std::string::npos;
        EXPECT_TRUE(named) << program->stale_reason();
        // Comes after the names were compared, because the pointers in made must not be used once
        // the blocks are destroyed.
        engine::SceneObject::destroy_immediate(*made[0]);
        generate();
        // Stops the whole loop on failure: if the removed program still had an effect, the entries
        // after it would fail for the wrong reason.
        ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    }
}

TEST_F(SketchSet, UsableTextsKeepTheirExactForm) {
    // The longest name that is accepted; the refused list above has one of 33 characters.
    const std::string longest(32, 'n');
    tree.root(block("InitVar-Block").with([&](E& e) {
        e.VariableNameSet(longest);
        e.VariableTypeSet("float");
        e.VariableInitialValue("-2.5");
    }));
    tree.program({block("SetVariable-Block").with([&](E& e) {
                      e.VariableNameSet(longest);
                      // C++ accepts a number without digits before the point, and "1." without
                      // digits after it, so both go into the sketch as typed.
                      e.VariableValue(".5");
                  }),
                  block("Wait-Block").with([](E& e) { e.DelayTime("1."); })});
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    EXPECT_NE(sketch().find("float " + longest + " = -2.5;"), std::string::npos);
    EXPECT_NE(sketch().find("\t\t" + longest + " = .5;"), std::string::npos);
    // Seconds become milliseconds in the sketch itself: 1. * 1000L is 1000.
    EXPECT_NE(sketch().find("(1. * 1000L)"), std::string::npos);
    EXPECT_EQ(program->variable_name_arr, std::vector<std::string>{longest});
}

TEST_F(SketchSet, AFailedPassLeavesNoMarksThatHideBlocksLater) {
    // The outer operator has written and marked its left operands when its right value fails.
    auto made = tree.program({block("WaitUntil-Block").in(
        SlotType::TYPE_20, block("LogicalOperator-Block")
                               .with([](E& e) { e.Logical_Operator_Right_Value("no way"); })
                               .in(SlotType::TYPE_20, block("LogicalOperator-Block")
                                                          .in(SlotType::TYPE_20, block("SimpleTouch-Block").with([](E& e) {
                                                              e.TouchPort("2");
                                                          }))))});
    // This pass fails halfway: the inner operator and the touch sensor are already marked as
    // written when the text "no way" is refused.
    generate();
    ASSERT_TRUE(program->outputs_stale());
    testing_support::BlockTree::record(*made[1]).Logical_Operator_Right_Value("true");
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    // The inner condition has to appear in full. Marks left over from the failed pass would make
    // the writer take the inner blocks for done and leave them out.
    EXPECT_NE(sketch().find("while(!(((QVT.getTouch(SENSOR1) && false) && true))){}"), std::string::npos) << sketch();
}

// The blocks in made are ordered outer before inner: the motor is 0, the repeat 1, the LED in its
// body 2, the wait-until 3 and the compass inside that 4.
TEST_F(SketchSet, BuilderMessagesLeadToTheBlockThatWroteTheLine) {
    // The compass reading is put in front of the first line of the body that reads it.
    auto made = tree.program({motor("A"), block("REPEAT-Block").body({led("1")}),
                              block("WaitUntil-Block").in(SlotType::TYPE_20, block("Compass-Block"))});
    tree.root(block("InitVar-Block").with([](E& e) { e.VariableNameSet("turns"); }));
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    // The builder numbers the lines of the file, not of the code view.
    const std::string& text = program->sketch_file_text();
    // A nullptr stands for a line of the sketch's fixed frame, which belongs to no block. The
    // variable's root was added last, so it is the last child of the canvas.
    const struct {
        std::string line_text;
        const engine::SceneObject* block;
    } cases[] = {
        {"QVT.setMotor(MOTORA", made[0]},
        {"if(condition1_count < 10){", made[1]},
        {"QVT.setLed(LED1,true", made[2]},
        {"while(!(yaw_val)){}", made[3]},
        {"QVT.getGyroYPR(", made[4]},
        {"int16_t yaw_val;", made[4]},
        {"if(step0 == 0){", &tree.start()},
        {"int turns = 0;", &tree.canvas().child(tree.canvas().child_count() - 1)},
        {"int state_changer(", nullptr},
    };
    for (const auto& c : cases) {
        const std::size_t line = line_of(text, c.line_text);
        // Guards the table itself: line_of gives 0 for a text that is not in the sketch, and the
        // message below would then point nowhere.
        ASSERT_NE(line, 0u) << c.line_text;
        // The usual form of a compiler message: path, line, column, severity and text.
        const std::string message = "/tmp/build/sketch/sketch.ino:" + std::to_string(line) + ":7: error: something";
        const Arduino_Element* expected = c.block ? &testing_support::BlockTree::record(*c.block) : nullptr;
        EXPECT_EQ(program->block_of_builder_error(message), expected) << c.line_text;
    }
    // A line beyond the end of the sketch, a line that is no number, a message without a file, and
    // one that breaks off after the line number must all give no block.
    for (const char* message : {"sketch.ino:9999:1: error", "sketch.ino:x:1: error", "collect2: error", "sketch.ino:12"})
        EXPECT_EQ(program->block_of_builder_error(message), nullptr) << message;
}

// Checks the line map on a text put together by hand. The three blocks serve just as distinct
// owners; their settings play no part.
TEST_F(SketchSet, ALineBelongsToTheWriterOfItsFirstCharacter) {
    auto made = tree.program({led("1"), led("2"), led("3")});
    E* a = &testing_support::BlockTree::record(*made[0]);
    E* b = &testing_support::BlockTree::record(*made[1]);
    E* c = &testing_support::BlockTree::record(*made[2]);
    codegen::SketchText text;
    text.append("frame\n", nullptr);
    // Several pieces with one owner, an empty one among them, form a single line.
    text.append({"one", "", " piece by piece\n"}, a);
    // No line feed yet, so the next append continues this line. The line stays with b, who wrote
    // its first character, the tab.
    text.append("\tsecond ", b);
    text.append("continued by another\n", c);
    codegen::SketchText more;
    more.append("more\n", c);
    more.append("last, without a line feed", a);
    text.append(more);
    text.insert_line(text.text().find('\t'), "read();\n", c);
    // The position is searched again after the first insertion, because that insertion moved
    // everything behind it.
    text.insert_line(text.text().find("more"), "first of a run\n", b);
    const codegen::SketchLineMap map(text);
    // Lines count from 1, so index 0 has no owner. Then come the frame, the pieces (a), the
    // inserted "read();" (c), the shared line (b), the inserted "first of a run" (b), "more" (c)
    // and the last line without a line feed (a). Index 8 lies past the end.
    const E* expected[] = {nullptr, nullptr, a, c, b, b, c, a, nullptr};
    for (std::size_t line = 0; line < std::size(expected); ++line)
        EXPECT_EQ(map.block_at(line), expected[line]) << "line " << line << " of\n" << text.text();
}

TEST_F(SketchSet, ARealCompileErrorIsTracedToItsBlock) {
    if (!arduino_tools::SketchBuilder::installed()) GTEST_SKIP() << "arduino-builder is not installed";
    // Two functions of one name: the definition that comes second in the sketch does not compile.
    // Inner bodies come first there, so that is the first root's.
    auto first = tree.root(block("Function-Block").with([](E& e) { e.FunctionName("blink"); }), {led("1")});
    tree.root(block("Function-Block").with([](E& e) { e.FunctionName("blink"); }), {led("3")});
    generate();
    ASSERT_FALSE(program->outputs_stale()) << program->stale_reason();
    // The process id in the folder name keeps test runs that go on at the same time apart.
    const fs::path work = fs::temp_directory_path() / ("zz_sketch_error_" + std::to_string(::getpid()));
    arduino_tools::SketchBuilder builder(work);
    // Compiles the file's text and not the code view's, because the line numbers in the messages
    // are looked up in the former.
    const arduino_tools::ProcessResult result = builder.compile(program->sketch_file_text());
    std::error_code ec;
    // Removed before the assertions, so a failure leaves no folder behind. The error code overload
    // keeps a failed removal from throwing.
    fs::remove_all(work, ec);
    ASSERT_NE(result.exit_code, 0) << result.output;
    std::istringstream lines(result.output);
    // The search ends at the first "redefinition" line that leads to a block. The compiler's note
    // about the earlier definition is worded differently and is passed over.
    const Arduino_Element* found = nullptr;
    for (std::string line; std::getline(lines, line) && !found;)
        if (line.find("redefinition") != std::string::npos) found = program->block_of_builder_error(line);
    EXPECT_EQ(found, &testing_support::BlockTree::record(*first[0])) << result.output;
}

TEST(NameRule, NamesAndFieldsFollowTheRule) {
    // The refused names are C++ keywords, names the sketch or its libraries use, and numbered
    // names that the generator makes up itself. For the last kind the number decides: "step3" is
    // refused while "steps" and "stepper" are fine, and "count3" and "var0" pass because the
    // generator has no such names. "__x" falls under the identifiers C++ reserves, and the
    // accented letter lies outside ASCII.
    const std::pair<std::string, bool> names[] = {
        {"x", true},          {"_x", true},          {"speed_2", true},      {std::string(32, 'a'), true},
        {"blink", true},      {"stepper", true},     {"steps", true},        {"", false},
        {"2x", false},        {"a-b", false},        {"a b", false},         {std::string(33, 'a'), false},
        {"int", false},       {"while", false},      {"true", false},        {"setup", false},
        {"loop", false},      {"QVT", false},        {"LED1", false},        {"millis", false},
        {"step3", false},     {"t_total0", false},   {"timer12", false},     {"condition4_met", false},
        {"set_off2_else", false}, {"DurationTimer1", false}, {"var0", true}, {"_Depth0", false},
        {"__x", false},       {"red_val", false},    {"state_changer", false}, {"lineFollow", false},
        {"start_time", false}, {"count3", true},    {"caf\xC3\xA9", false},
    };
    for (const auto& [name, valid] : names) EXPECT_EQ(user_text::is_valid_name(name), valid) << name;
    EXPECT_TRUE(user_text::is_plain_field("ON FOR DURATION"));
    // A comma separates the fields of a script line and a line end closes it, so a field may hold
    // neither.
    for (const char* text : {"a,b", "a\rb", "a\nb"}) EXPECT_FALSE(user_text::is_plain_field(text)) << text;
}

}  // namespace
