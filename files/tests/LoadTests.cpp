// Reading program texts: a text written by hand in the file format opens as the tree it
// describes, older field layouts still read, and every text that cannot be read leaves the
// canvas program as it was and says which file and which line.
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramFileFixture.h"
#include "foundation/services/EditorSwitches.h"
#include "foundation/state/Functions.h"
#include "codegen/Tusko_Code.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Commands_Inventory.h"
#include "editor/CustomSortingOrder.h"
#include "editor/Drop_Slot.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/SceneObject.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/ProgramText.h"
#include "files/ProgramTextReader.h"
#include "editor/ProgramTree.h"

using testing_support::block;
using E = Arduino_Element;

namespace {

// Three groups, each closed by END, hang off the Start block, a function and a variable, and
// "!--!" divides the program from the script text. The first three bytes are a UTF-8 byte order
// mark that the reader has to skip. The first test writes the loaded tree out again and compares
// it with this text from byte 3 up to the trailer, so each field here must be spelled just as the
// writer spells it.
const std::string kHandWritten =
    "\xEF\xBB\xBF"
    "Start-Block;1\n"
    "Led-Block#3;Start-Block;TYPE_10;A;ON FOR DURATION;0;1;0\n"
    "Motor-Block#12;Led-Block#3;TYPE_10;B;ON FOREVER;ANTICLOCKWISE;80;0.5;0;1\n"
    "REPEAT-Block#5;Motor-Block#12;TYPE_10;3;0\n"
    "Buzzer-Block#7;REPEAT-Block#5;TYPE_11;ON FOR DURATION;440;0;1;0\n"
    "Number-Block#6;REPEAT-Block#5;TYPE_20;4\n"
    "IFELSE-Block#8;REPEAT-Block#5;TYPE_10;\n"
    "Boolean-Block#9;IFELSE-Block#8;TYPE_20;false\n"
    "Stop-Block#10;IFELSE-Block#8;TYPE_12;\n"
    "END\n"
    "Function-Block#20;blink;(-350.5,120,0)\n"
    "Led-Block#21;Function-Block#20;TYPE_10;1;OFF;0;0;0\n"
    "END\n"
    "InitVar-Block#30;int;count_a;5;(10,20,0)\n"
    "END\n"
    "!--!\n"
    "start:\n";

// The block attached to the owner's first slot of that type.
engine::SceneObject* in_slot(engine::SceneObject& owner, SlotType type) {
    // Child 0 of a slot is not an attached block, so a block is there only from a count of 2 and
    // sits at index 1. A slot type the owner lacks and an empty slot both give nullptr. The owner
    // must carry a Block_ID, as it is dereferenced unchecked.
    engine::SceneObject* slot = ProgramTree::Return_Slot(*owner.get_component<Block_ID>(), type);
    return slot && slot->child_count() > 1 ? &slot->child(1) : nullptr;
}

// States are compared through their English word, so an expectation does not depend on how the
// record spells the option it holds.
std::string english(const std::string& word) { return Functions::Get_English_Word(word); }

std::string program_of(const std::string& line) { return "Start-Block;1\n" + line + "\nEND\n!--!\n"; }

// Loads onto the DORV board. The board decides some of the loaded values: a move without a port
// field gets the pair A-B here.
class Loading : public ProgramFileFixture {
protected:
    void SetUp() override {
        on_board("DORV");
        start_files();
    }
    // The record of the statement directly under Start. An ASSERT cannot be used here, since it
    // returns without a value and this function returns a reference.
    E& first_block() {
        engine::SceneObject* first = in_slot(tree.start(), SlotType::TYPE_10);
        EXPECT_NE(first, nullptr);
        return testing_support::BlockTree::record(*first);
    }
};

// Follows the text downwards one slot at a time: Start, Led#3, Motor#12, REPEAT#5, and from there
// the count in TYPE_20, the body in TYPE_11 and the next statement in TYPE_10. Each pointer is
// asserted before the next step dereferences it.
TEST_F(Loading, AHandWrittenTextOpensAsTheTreeItDescribes) {
    reload(kHandWritten);
    engine::SceneObject* led = in_slot(tree.start(), SlotType::TYPE_10);
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led->name(), "Led-Block#3");
    E& led_record = testing_support::BlockTree::record(*led);
    EXPECT_EQ(led_record.Ledport(), "A");
    EXPECT_EQ(led_record.Generalport(), "A") << "the port the panel's choice also sets";
    EXPECT_EQ(Functions::Get_English_Word(led_record.State()), "ON FOR DURATION");

    engine::SceneObject* motor = in_slot(*led, SlotType::TYPE_10);
    ASSERT_NE(motor, nullptr);
    E& m = testing_support::BlockTree::record(*motor);
    EXPECT_EQ(m.Motorport(), "B");
    EXPECT_EQ(Functions::Get_English_Word(m.State()), "ON FOREVER");
    EXPECT_EQ(m.MotorStage(), "Anticlockwise");
    EXPECT_EQ(m.MotorSpeed(), "80");
    EXPECT_EQ(m.IdleTime(), "0.5");
    // The last field tells whether the block runs after or with the one before it: the motor's 1
    // reads as WITH, the Led's 0 as AFTER.
    EXPECT_EQ(m.PreviousType(), "WITH");
    EXPECT_EQ(m.my_Parent.get(), led) << "relinked";

    engine::SceneObject* repeat = in_slot(*motor, SlotType::TYPE_10);
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(testing_support::BlockTree::record(*repeat).RepeatTime(), "3");
    ASSERT_NE(in_slot(*repeat, SlotType::TYPE_20), nullptr);
    EXPECT_EQ(testing_support::BlockTree::record(*in_slot(*repeat, SlotType::TYPE_20)).InputFieldNumber(), "4");
    engine::SceneObject* buzzer = in_slot(*repeat, SlotType::TYPE_11);
    ASSERT_NE(buzzer, nullptr);
    EXPECT_EQ(Functions::Get_English_Word(testing_support::BlockTree::record(*buzzer).State()), "ON FOR DURATION");
    EXPECT_EQ(testing_support::BlockTree::record(*buzzer).BuzzerFrequency(), "440");
    engine::SceneObject* if_else = in_slot(*repeat, SlotType::TYPE_10);
    ASSERT_NE(if_else, nullptr);
    ASSERT_NE(in_slot(*if_else, SlotType::TYPE_12), nullptr);
    EXPECT_EQ(in_slot(*if_else, SlotType::TYPE_12)->name(), "Stop-Block#10");

    engine::SceneObject& function = tree.named("Function-Block#20");
    EXPECT_EQ(function.parent(), &tree.canvas());
    EXPECT_EQ(testing_support::BlockTree::record(function).FunctionName(), "blink");
    // The position is compared as text, so reading "(-350.5,120,0)" and formatting it again must
    // give back the same characters, including the fraction and the missing decimals of whole
    // numbers.
    EXPECT_EQ(program_text::position_text(function.transform().local_position()), "(-350.5,120,0)");
    ASSERT_NE(in_slot(function, SlotType::TYPE_10), nullptr);
    EXPECT_EQ(in_slot(function, SlotType::TYPE_10)->name(), "Led-Block#21");

    E& variable = testing_support::BlockTree::record(tree.named("InitVar-Block#30"));
    EXPECT_EQ(variable.VariableTypeSet(), "int");
    EXPECT_EQ(variable.VariableNameSet(), "count_a");
    EXPECT_EQ(variable.VariableInitialValue(), "5");
    EXPECT_EQ(variable.VariableFileOpen(), "true");

    // New blocks are numbered above every loaded one, so names stay unique.
    EXPECT_GT(Inventory_Blocks::count, 30);
    // Loaded blocks with a port stand on the port panel.
    ASSERT_NE(port_block("A"), nullptr);
    // The panel holds its own block, named after the component, and not the program's Led-Block#3.
    EXPECT_EQ(port_block("A")->name(), "Led-Block@Simulator");
    ASSERT_NE(port_block("B"), nullptr);
    EXPECT_EQ(port_block("B")->name(), "Motor-Block@Simulator");
    EXPECT_NE(port_block("1"), nullptr);
    EXPECT_TRUE(EditorSwitches::allowGenerateCode);
    // The script that would be sent must carry the same values in the same order: Led#3 ends in
    // AFTER from its 0, Motor#12 in WITH from its 1. On failure the whole script is printed.
    EXPECT_NE(send_file().find("LED: A,ON FOR DURATION,0,1,AFTER\nMOTOR: B,ON FOREVER,ANTICLOCKWISE,80,0.5,0,WITH"), std::string::npos) << send_file();

    // Written again, it is the same text.
    EXPECT_EQ(files->GetProgramText(), kHandWritten.substr(3, kHandWritten.find("!--!") - 3));
}

// One line in an older layout, with a check that gets the record of the block it became. PrintTo
// makes the test framework show the case name instead of the raw bytes of the struct.
struct OlderLine {
    std::string name;
    std::string line;
    std::function<void(E&)> check;
    friend void PrintTo(const OlderLine& c, std::ostream* out) { *out << c.name; }
};

class OlderLines : public Loading, public ::testing::WithParamInterface<OlderLine> {};

// The line goes in as the only block under Start, so first_block() is the block it describes. A
// line given here must therefore name Start-Block and TYPE_10 as its place.
TEST_P(OlderLines, ReadAsEarlierVersionsMeantThem) {
    reload(program_of(GetParam().line));
    GetParam().check(first_block());
}

// A line can lack fields the current layout has, or give an option by index or by another word.
// What a line leaves out comes from the block's template or is worked out from the other fields: a
// Led state of 2 is the option OFF, while BLINKING is no option and leaves the template's ON FOR
// DURATION. The last argument names each test after its case, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, OlderLines,
    ::testing::Values(
        OlderLine{"MotorBrakeIsOffClockwise", "Motor-Block#2;Start-Block;TYPE_10;A;BRAKE;70;0;1;AFTER",
                  [](E& e) {
                      // This layout has no state field: BRAKE stands where the direction does, and
                      // the state has to be derived from it.
                      EXPECT_EQ(english(e.State()), "OFF");
                      EXPECT_EQ(e.Motorport(), "A");
                  }},
        OlderLine{"MotorNineFieldsAnticlockwise", "Motor-Block#2;Start-Block;TYPE_10;A;1;70;0;1;0",
                  [](E& e) {
                      // Nine fields, one fewer than the ten of Motor-Block#12 above, because the
                      // state is missing. The 1 after the port is then the direction's index, and
                      // the state falls to ON FOR DURATION.
                      EXPECT_EQ(e.MotorStage(), "Anticlockwise");
                      EXPECT_EQ(english(e.State()), "ON FOR DURATION");
                  }},
        OlderLine{"BuzzerWithoutFrequencyIsOff", "Buzzer-Block#2;Start-Block;TYPE_10;0;0;1;0",
                  [](E& e) { EXPECT_EQ(english(e.State()), "OFF"); }},
        OlderLine{"LightWithAColourIsOn", "RGB-Block#2;Start-Block;TYPE_10;10;0;0;0;1;0",
                  [](E& e) {
                      // Without a state field the colour decides: 10;0;0 has a part above zero, so
                      // the light is on. The next case has 0;0;0 and reads as OFF.
                      EXPECT_EQ(english(e.State()), "ON FOR DURATION");
                      EXPECT_EQ(e.Red(), "10");
                  }},
        OlderLine{"DarkLightIsOff", "RGB-Block#2;Start-Block;TYPE_10;0;0;0;0;1;0",
                  [](E& e) { EXPECT_EQ(english(e.State()), "OFF"); }},
        OlderLine{"MoveGetsTheDorvPortPair", "MoveForward-Block#2;Start-Block;TYPE_10;50;0;0;AFTER",
                  [](E& e) {
                      // The line starts with 50 and names no port, so the pair comes from the
                      // board that SetUp chose. On another board this expectation would not have
                      // to hold.
                      EXPECT_EQ(e.Motorport(), "A-B");
                      EXPECT_EQ(english(e.State()), "ON FOREVER");
                  }},
        OlderLine{"DurationWithoutSecondsKeepsTheTemplates", "Duration-Block#2;Start-Block;TYPE_10;",
                  [](E& e) { EXPECT_EQ(e.Duration_Block_Time(), "2"); }},
        OlderLine{"CallWithoutParallelFieldKeepsTheTemplates", "FunctionUse-Block#2;Start-Block;TYPE_10;blink;WITH",
                  [](E& e) {
                      // The line ends at WITH, so the parallel choice is the one the template came
                      // with. The next case gives it as "True" and has blanks around AFTER, which
                      // must not get in the way.
                      EXPECT_FALSE(e.Run_In_Parallel());
                      EXPECT_EQ(e.FunctionUseName(), "blink");
                  }},
        OlderLine{"CallInParallel", "FunctionUse-Block#2;Start-Block;TYPE_10;blink; AFTER ;True",
                  [](E& e) { EXPECT_TRUE(e.Run_In_Parallel()); }},
        OlderLine{"RobotMoveWithoutFieldsKeepsTheTemplates", "LWX_MoveForward-Block#2;Start-Block;TYPE_10;",
                  [](E& e) { EXPECT_EQ(english(e.State()), "ON FOR STEPS"); }},
        OlderLine{"StepBlockOfAnEarlierVersion", "LWX_MoveStepsForward-Block#2;Start-Block;TYPE_10;",
                  [](E& e) { EXPECT_EQ(e.MoveSteps(), "1"); }},
        OlderLine{"StepBlockKeepsItsSteps", "LWX_MoveStepsForward-Block#2;Start-Block;TYPE_10;40;0.5;6",
                  [](E& e) {
                      // Steps are the last of the three fields 40;0.5;6 and speed is the first.
                      // The case before has none of them and ends up with 1 step.
                      EXPECT_EQ(e.MoveSteps(), "6");
                      EXPECT_EQ(e.MotorSpeed(), "40");
                  }},
        OlderLine{"WindowsLineEnds", "Led-Block#2;Start-Block;TYPE_10;3;OFF;0;1;0\r",
                  [](E& e) {
                      // The carriage return sticks to the last field, which arrives as "0\r".
                      // Unless it is dropped, the field is neither 0 nor 1 and AFTER cannot be
                      // read from it.
                      EXPECT_EQ(e.PreviousType(), "AFTER");
                      EXPECT_EQ(e.Ledport(), "3");
                  }},
        OlderLine{"StateByIndex", "Led-Block#2;Start-Block;TYPE_10;3;2;0;1;0", [](E& e) { EXPECT_EQ(english(e.State()), "OFF"); }},
        OlderLine{"StateThatIsNoOptionKeepsTheTemplates", "Led-Block#2;Start-Block;TYPE_10;3;BLINKING;0;1;0",
                  [](E& e) { EXPECT_EQ(english(e.State()), "ON FOR DURATION"); }}),
    [](const auto& info) { return info.param.name; });

// The variable is called Start_Block_count, which contains a block-like name. A reader that looked
// for the Start block anywhere in a line would close the function group at block 4 and lose
// Led-Block#5.
TEST_F(Loading, AStartBlockNameInsideAFunctionDoesNotEndIt) {
    reload("Function-Block#2;f;(0,0,0)\n"
           "Led-Block#3;Function-Block#2;TYPE_10;1;OFF;0;1;0\n"
           "SetVariable-Block#4;Led-Block#3;TYPE_10;Start_Block_count;1\n"
           "Led-Block#5;SetVariable-Block#4;TYPE_10;2;OFF;0;1;0\n"
           "END\n!--!\n");
    EXPECT_NO_FATAL_FAILURE(tree.named("Led-Block#5"));
    // The text has no Start line, so nothing may end up under the Start block.
    EXPECT_EQ(in_slot(tree.start(), SlotType::TYPE_10), nullptr);
}

// Both lines claim TYPE_10 of Start. The first one read keeps the slot and the second block is
// left off the canvas, yet its line has already put a motor on port B.
TEST_F(Loading, TwoBlocksForOneStatementSlotKeepTheFirstAndTheSecondsPortBlock) {
    reload(program_of("Led-Block#2;Start-Block;TYPE_10;1;OFF;0;1;0\nMotor-Block#3;Start-Block;TYPE_10;B;OFF;CLOCKWISE;1;0;1;0"));
    EXPECT_EQ(in_slot(tree.start(), SlotType::TYPE_10)->name(), "Led-Block#2");
    EXPECT_EQ(tree.canvas().find_descendant("Motor-Block#3"), nullptr);
    EXPECT_NE(port_block("B"), nullptr);
}

// A root line without a position field is placed 1000 units further right for each such root: the
// first at start_x + 1000, the second at start_x + 2000. Otherwise the two functions would lie on
// top of each other.
TEST_F(Loading, RootsWithoutAPositionStepToTheRightOfTheStartBlock) {
    const float start_x = tree.start().transform().local_position().x;
    reload("Function-Block#2;one\nLed-Block#3;Function-Block#2;TYPE_10;1;OFF;0;1;0\nEND\n"
           "Function-Block#4;two\nLed-Block#5;Function-Block#4;TYPE_10;1;OFF;0;1;0\nEND\n!--!\n");
    EXPECT_FLOAT_EQ(tree.named("Function-Block#2").transform().local_position().x, start_x + 1000);
    EXPECT_FLOAT_EQ(tree.named("Function-Block#4").transform().local_position().x, start_x + 2000);
}

// The number goes into TYPE_21 of the comparison, a slot whose value the line also gives as plain
// text. Its anchored y must be 0 to sit at the slot's top edge.
TEST_F(Loading, AnOperandOfAComparisonSitsAtTheTopOfItsSlot) {
    reload(program_of("WaitUntil-Block#2;Start-Block;TYPE_10;\nArithmeticCheck-Block#3;WaitUntil-Block#2;TYPE_20;<;1;2\n"
                      "Number-Block#4;ArithmeticCheck-Block#3;TYPE_21;8"));
    EXPECT_FLOAT_EQ(engine::ui::rect_of(tree.named("Number-Block#4")).anchored_position().y, 0);
}

// Loaded blocks are drawn as dropped ones: above the canvas, and a block in a slot with its
// parent.
TEST_F(Loading, LoadedBlocksTakeTheDrawingOrderOfDroppedOnes) {
    // As a block held by the pointer draws: on its own, above the others.
    for (const char* name : {"Led-Block", "Motor-Block", "Buzzer-Block"})
        Commands_Inventory::Instance->Return_Inventory_Item(name)->get_component<engine::ui::Canvas>()->set_override_sorting(true);
    // The blocks are made from the templates changed above, so the sorting override is on when
    // they are created, and the load has to switch it off again for blocks in a slot.
    reload(kHandWritten);
    for (const char* name : {"Led-Block#3", "Motor-Block#12", "Buzzer-Block#7", "Function-Block#20"})
        EXPECT_EQ(tree.named(name).get_component<CustomSortingOrder>()->SortingOrder(), 10) << name;
    // Function-Block#20 is left out here: it is a root on the canvas and has no parent block to be
    // drawn with.
    for (const char* name : {"Led-Block#3", "Motor-Block#12", "Buzzer-Block#7"})
        EXPECT_FALSE(tree.named(name).get_component<engine::ui::Canvas>()->override_sorting()) << name;
}

// The text makes every block: one a template carries inside itself goes, also when the template
// came to carry it after an earlier load (a load asks each template once).
TEST_F(Loading, BlocksATemplateCarriesAreLeftToTheText) {
    const std::string repeat = program_of("REPEAT-Block#2;Start-Block;TYPE_10;3;0");
    reload(repeat);
    ASSERT_NE(in_slot(tree.start(), SlotType::TYPE_10), nullptr);
    // The text gives the repeat no number block, so its count slot must be empty whatever the
    // template holds.
    EXPECT_EQ(in_slot(*in_slot(tree.start(), SlotType::TYPE_10), SlotType::TYPE_20), nullptr);

    engine::SceneObject* templates[] = {Commands_Inventory::Instance->Return_Inventory_Item("REPEAT-Block"),
                                        Commands_Inventory::Instance->Return_Inventory_Item("Number-Block")};
    ASSERT_TRUE(templates[0] && templates[1]);
    // The slot is taken from the template itself, not from a block on the canvas, so what is put
    // into it is copied into each REPEAT-Block made afterwards.
    engine::SceneObject* count = ProgramTree::Return_Slot(*templates[0]->get_component<Block_ID>(), SlotType::TYPE_20);
    ASSERT_NE(count, nullptr);
    engine::SceneObject::instantiate(*templates[1], count);

    // The same text is loaded a second time, now with a number inside the template. Any answer
    // remembered from the first load would say that this template carries nothing.
    reload(repeat);
    engine::SceneObject* loaded = in_slot(tree.start(), SlotType::TYPE_10);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(in_slot(*loaded, SlotType::TYPE_20), nullptr);
    reload(program_of("REPEAT-Block#2;Start-Block;TYPE_10;3;0\nNumber-Block#3;REPEAT-Block#2;TYPE_20;4"));
    loaded = in_slot(tree.start(), SlotType::TYPE_10);
    ASSERT_NE(loaded, nullptr);
    engine::SceneObject* number = in_slot(*loaded, SlotType::TYPE_20);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->name(), "Number-Block#3");
    // The slot's own child and the number from the text make 2. If the template's number had
    // stayed beside it, there would be 3.
    EXPECT_EQ(number->parent()->child_count(), 2u);
}

// A name the generators cannot write opens all the same, as the child made it; the generation
// then stops and names the block whose name to change, as for a name typed into a field.
TEST_F(Loading, ANameTheGeneratorsRefuseOpensAndItsBlockIsNamed) {
    // The groups are kept without the trailer because they are also what GetProgramText must
    // return after the load, character for character. The trailer is added only when the file is
    // written.
    struct Case {
        std::string groups;
        std::string block;
    };
    const Case cases[] = {
        {"Start-Block;1\nSetVariable-Block#2;Start-Block;TYPE_10;setup;1\nEND\n", "SetVariable-Block#2"},
        {"Start-Block;1\nSetVariable-Block#2;Start-Block;TYPE_10;posi\xC3\xA7\xC3\xA3o;1\nEND\n", "SetVariable-Block#2"},
        {"Function-Block#3;f(){}void x;(0,0,0)\nLed-Block#4;Function-Block#3;TYPE_10;1;OFF;0;0;0\nEND\n", "Function-Block#3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups);
        const auto path = write_file("named.qvtm", c.groups + "!--!\n");
        EXPECT_TRUE(files->Open_File(path.string()));
        harness.step(2);
        EXPECT_EQ(files->GetProgramText(), c.groups);
        EXPECT_EQ(files->filename_opened, path.string());
        // Opening succeeds, but the refused name keeps the generators from producing new outputs.
        // They stay marked stale, with the block that caused it, so a child can be told where to
        // change the name.
        EXPECT_TRUE(program->outputs_stale());
        EXPECT_EQ(program->stale_block_name(), c.block);
    }
}

// With nothing attached, not even the Start line is written: the program part is empty and the
// file begins with the trailer.
TEST_F(Loading, AnEmptyCanvasIsTheTrailerAndTheScript) {
    EXPECT_EQ(file_text(), "!--!\n" + tusko->Tusko_code);
}

// ---- Texts that cannot be read ----

struct BadInput {
    // The expected text leaves out the "Could not open bad.qvtm. " that the test puts in front, so
    // a case holds only the reason and, where there is one, the line.
    std::string name;
    std::string text;      // the file's content; "" for a file that is not there
    std::string expected;  // what the message says
    friend void PrintTo(const BadInput& c, std::ostream* out) { *out << c.name; }
};

class BadInputs : public Loading, public ::testing::WithParamInterface<BadInput> {};

// Sets up a program with a Led on port 1 and an open file name first, then tries the bad text.
// Both must be unchanged afterwards, which shows that a text is refused before the canvas is
// cleared and not halfway through building.
TEST_P(BadInputs, KeepTheCanvasAndSayWhichFileAndLine) {
    const BadInput& c = GetParam();
    tree.program({block("Led-Block").with([](E& e) { program_text::set_port(e.Flowcontrol, e, "1"); })});
    const std::string before = file_text();
    files->Set_Filename_Opened("mine.qvtm");
    // An empty text means the file is never written, so the path points at nothing and the
    // missing-file message can be checked.
    const auto path = c.text.empty() ? harness.root_folder() / "bad.qvtm" : write_file("bad.qvtm", c.text);

    EXPECT_FALSE(files->Open_File(path.string()));
    // Loads finish some time after Open_File returns. Letting two seconds pass shows that a
    // refused one has not left work behind that changes the canvas later.
    harness.step(2);
    EXPECT_EQ(file_text(), before);
    EXPECT_EQ(files->filename_opened, "mine.qvtm");
    EXPECT_EQ(message(), "Could not open bad.qvtm. " + c.expected);
}

std::string line_of(std::size_t size) { return std::string(size, 'x') + "\n"; }

INSTANTIATE_TEST_SUITE_P(
    Refused, BadInputs,
    ::testing::Values(
        BadInput{"Missing", "", "The file is not there."},
        BadInput{"NotAProgram", "Dear diary;today\n", "The file is not a program."},
        BadInput{"UnknownBlock", program_of("Rocket-Block#2;Start-Block;TYPE_10;"),
                 "Line 2: It names a block that does not exist."},
        BadInput{"UnknownSlot", program_of("Led-Block#2;Start-Block;TYPE_99;1;OFF;0;1;0"),
                 "Line 2: It names a slot its block does not have."},
        BadInput{"SlotTheParentLacks", program_of("Led-Block#2;Start-Block;TYPE_11;1;OFF;0;1;0"),
                 "Line 2: It names a slot its block does not have."},
        BadInput{"TooFewFieldsForTheKind", program_of("Led-Block#2;Start-Block;TYPE_10;1;OFF"),
                 "Line 2: It has too few fields."},
        BadInput{"NoSlotField", program_of("Led-Block#2;Start-Block"), "Line 2: It has too few fields."},
        BadInput{"AfterOrWithThatIsNeither", program_of("Led-Block#2;Start-Block;TYPE_10;1;OFF;0;1;SOMETIMES"),
                 "Line 2: It holds a value that cannot be used."},
        BadInput{"DirectionThatIsNoOption", program_of("Motor-Block#2;Start-Block;TYPE_10;A;ON;SIDEWAYS;1;0;1;0"),
                 "Line 2: It holds a value that cannot be used."},
        BadInput{"ScriptLineInAVariableName", program_of("SetVariable-Block#2;Start-Block;TYPE_10;a\rLED: 1,ON;4"),
                 "Line 2: It holds a value that cannot be used."},
        BadInput{"CommaInAValue", program_of("SetVariable-Block#2;Start-Block;TYPE_10;level;4,LED: 1"),
                 "Line 2: It holds a value that cannot be used."},
        BadInput{"PositionThatIsNoPosition",
                 "Function-Block#3;f;(left,top)\nLed-Block#4;Function-Block#3;TYPE_10;1;OFF;0;1;0\nEND\n!--!\n",
                 "Line 1: It holds a value that cannot be used."},
        BadInput{"LineOfMegabytes", "Start-Block;1\n" + line_of(2u << 20) + "!--!\n", "Line 2: A line of the file is too long."},
        BadInput{"AMillionLines", std::string(1'000'000, '\n') + "!--!\n", "The file has too many lines for a program."}),
    [](const auto& info) { return info.param.name; });

// The file begins as a valid program and is then stretched to 64 << 20, or 67,108,864 bytes, so
// only its size can be the ground for refusal. The inner braces close the stream first, so that
// the text is on disk before the resize.
TEST_F(Loading, AFileOfManyMegabytesIsRefusedWithoutReadingIt) {
    tree.program({block("Stop-Block")});
    const std::string before = file_text();
    const auto path = harness.root_folder() / "huge.qvtm";
    { std::ofstream(path) << "Start-Block;1\n"; }
    std::filesystem::resize_file(path, 64u << 20);  // sparse: nothing is written to the disk
    EXPECT_FALSE(files->Open_File(path.string()));
    EXPECT_EQ(file_text(), before);
    EXPECT_EQ(message(), "Could not open huge.qvtm. The file is too large for a program.");
}

// The path exists, so this is not the "not there" message: a folder has to be told apart as
// something that cannot be read.
TEST_F(Loading, AFolderIsNoProgram) {
    std::filesystem::create_directory(harness.root_folder() / "folder.qvtm");
    EXPECT_FALSE(files->Open_File((harness.root_folder() / "folder.qvtm").string()));
    EXPECT_EQ(message(), "Could not open folder.qvtm. The file cannot be read.");
}

// A text handed over directly has no file name, so the message says "the program" instead. Code
// generation is held during the load and has to be released on the failure path too, or it would
// stay off for good.
TEST_F(Loading, AReceivedTextThatCannotBeReadStillEndsTheLoad) {
    files->Rest_Open("Start-Block;1\nRocket-Block#2;Start-Block;TYPE_10;\nEND\n!--!\n");
    harness.step(0.2);
    EXPECT_FALSE(EditorSwitches::allowGenerateCode) << "held while the load runs";
    harness.step(1);
    EXPECT_TRUE(EditorSwitches::allowGenerateCode);
    EXPECT_EQ(message(), "Could not open the program. Line 2: It names a block that does not exist.");
}

TEST_F(Loading, TheStartBlocksRepeatChoiceComesBack) {
    // "Start-Block;1" is 13 characters long, so the replacement swaps just the repeat field of the
    // first line. The 14 characters compared below are that line with its line end.
    reload(program_of("Led-Block#2;Start-Block;TYPE_10;1;OFF;0;1;0").replace(0, 13, "Start-Block;0"));
    EXPECT_EQ(testing_support::BlockTree::record(tree.start()).ProgramRepeat(), "0");
    EXPECT_EQ(files->GetProgramText().substr(0, 14), "Start-Block;0\n");
}

// After 0.2 seconds the first open has been accepted but its load has not begun. The second must
// take its place: only the Stop block may appear, with no Led from the first file.
TEST_F(Loading, ASecondOpenBeforeTheFirstHasBegunReplacesIt) {
    const auto first = write_file("first.qvtm", program_of("Led-Block#2;Start-Block;TYPE_10;1;OFF;0;1;0"));
    const auto second = write_file("second.qvtm", program_of("Stop-Block#2;Start-Block;TYPE_10;"));
    ASSERT_TRUE(files->Open_File(first.string()));
    harness.step(0.2);
    ASSERT_TRUE(files->Open_File(second.string()));
    harness.step(2);
    EXPECT_EQ(files->GetProgramText(), "Start-Block;1\nStop-Block#2;Start-Block;TYPE_10;\nEND\n");
}

// Language 2 gives the Spanish message. The setting is put back to 0 at the end because it is
// reached through static calls and does not belong to this fixture.
TEST_F(Loading, MessagesAreInTheChildsLanguage) {
    engine::Settings::set_int("lang", 2);
    EXPECT_FALSE(files->Open_File((harness.root_folder() / "nada.qvtm").string()));
    EXPECT_EQ(message(), "No se pudo abrir nada.qvtm. El archivo no está.");
    engine::Settings::set_int("lang", 0);
}

}  // namespace
