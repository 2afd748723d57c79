// What users type reaching the script: every change made in a block's panel regenerates
// "send.txt" with the block's new line, and a name or value that could change the script's lines
// (straight from a program file, past the fields) stops the generation and names the block.
#include <filesystem>
#include <functional>
#include <string>

#include "GeneratorFixture.h"
#include "foundation/state/EventManager.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

using testing_support::block;
using E = Arduino_Element;

namespace {

// Both pointers are dereferenced unchecked, so the block handed in must carry a Block_ID whose
// panel can open.
BlockProperties& panel_of(engine::SceneObject& b) {
    return *b.get_component<Block_ID>()->open_panel();
}

// The end-edit event carries field.text() and not the raw argument, so handlers get the text as
// the field holds it after set_text.
void type_into(engine::ui::InputField& field, const std::string& text) {
    field.set_text(text);
    field.on_end_edit.invoke(field.text());
}

// Takes the first option whose text matches exactly and selects it by index, which is how a choice
// reaches the panel's handlers. A missing option is recorded as a failure, but the test still runs
// on to its own expectations.
void pick(engine::ui::Dropdown& dropdown, const std::string& option) {
    for (std::size_t i = 0; i < dropdown.options().size(); ++i)
        if (dropdown.options()[i].text == option) return dropdown.set_value(static_cast<int>(i));
    ADD_FAILURE() << "no option " << option;
}

// One row of the table: a template, one edit made through its open panel, and the resulting line
// without the "start:" heading or the closing newline.
struct ChangeCase {
    const char* template_name;
    std::function<void(BlockProperties&)> change;
    const char* line;  // the block's line in send.txt afterwards
};

class PanelChanges : public GeneratorFixture, public ::testing::WithParamInterface<ChangeCase> {};

// The test never calls generate() itself, so a handler that fails to raise the regeneration shows
// up as a wrong file. The comparison covers the whole file, which means an extra line fails as
// surely as a wrong one.
TEST_P(PanelChanges, SendFileFollowsEachChange) {
    const ChangeCase& c = GetParam();
    engine::SceneObject& made = *tree.program({block(c.template_name)})[0];
    tree.relink();
    c.change(panel_of(made));  // the panel's handler raises the regeneration itself
    EXPECT_EQ(send_file(), std::string("start:\n") + c.line + "\n");
}

// Several rows pin how typed values are normalised: "2.50" is written as 2.5, a delay of "-1" as
// 0, a speed of "180" as 100, a frequency of "50" as 200 and a green of "300" as 255. Switching a
// motor off also empties its direction and zeroes its numbers.
INSTANTIATE_TEST_SUITE_P(
    Lines, PanelChanges,
    ::testing::Values(
        ChangeCase{"Led-Block", [](BlockProperties& p) { pick(*p.Port_Dropdown, "B"); },
                   "LED: B,ON FOR DURATION,0,1,AFTER"},
        ChangeCase{"Led-Block", [](BlockProperties& p) { pick(*p.State_Dropdown, "Off"); }, "LED: NULL,OFF,0,0,AFTER"},
        ChangeCase{"Led-Block", [](BlockProperties& p) { type_into(*p.Duration_Inputfield, "2.50"); },
                   "LED: NULL,ON FOR DURATION,0,2.5,AFTER"},
        ChangeCase{"Led-Block", [](BlockProperties& p) { type_into(*p.Delay_Inputfield, "-1"); },
                   "LED: NULL,ON FOR DURATION,0,1,AFTER"},
        ChangeCase{"Motor-Block", [](BlockProperties& p) { type_into(*p.Speed_Inputfield, "80"); },
                   "MOTOR: NULL,ON FOR DURATION,CLOCKWISE,80,0,1,AFTER"},
        ChangeCase{"Motor-Block", [](BlockProperties& p) { type_into(*p.Speed_Inputfield, "180"); },
                   "MOTOR: NULL,ON FOR DURATION,CLOCKWISE,100,0,1,AFTER"},
        ChangeCase{"Motor-Block", [](BlockProperties& p) { pick(*p.Direction_Dropdown, "Anticlockwise"); },
                   "MOTOR: NULL,ON FOR DURATION,ANTICLOCKWISE,100,0,1,AFTER"},
        ChangeCase{"Motor-Block", [](BlockProperties& p) { pick(*p.State_Dropdown, "Off"); },
                   "MOTOR: NULL,OFF,,0,0,0,AFTER"},
        ChangeCase{"Buzzer-Block", [](BlockProperties& p) { type_into(*p.Frequency_Inputfield, "50"); },
                   "BUZZER: ON FOR DURATION,,200,0,1,AFTER"},
        ChangeCase{"RGB-Block", [](BlockProperties& p) { type_into(*p.Green_Inputfield, "300"); },
                   "RGB: ON FOR DURATION,255,255,255,0,1,AFTER"},
        ChangeCase{"Wait-Block", [](BlockProperties& p) { type_into(*p.Time_Inputfield, "2.5"); },
                   "IDLETIME: 2.5,AFTER"},
        ChangeCase{"FunctionUse-Block", [](BlockProperties& p) { p.Run_In_Parallel_Toggle->set_is_on(true); },
                   "CALLFUNCTION: ,TRUE,AFTER"}));

// Only the last field of the second line may differ from the default: the motor keeps AFTER and
// the LED turns to WITH.
TEST_F(GeneratorFixture, ChoosingWithJoinsTheBlockToTheOneBefore) {
    engine::SceneObject& led = *tree.program({block("Motor-Block"), block("Led-Block")})[1];
    tree.relink();
    pick(*panel_of(led).Previous_Dropdown, "WITH");
    EXPECT_EQ(send_file(), "start:\nMOTOR: NULL,ON FOR DURATION,CLOCKWISE,100,0,1,AFTER\nLED: NULL,ON FOR DURATION,0,1,WITH\n");
}

// The record says "old" while the list shows "sing", so the two sources disagree and the expected
// line proves that the caption wins.
TEST_F(GeneratorFixture, FunctionCallNamesTheCaptionOfItsFunctionList) {
    engine::SceneObject& call = *tree.program({block("FunctionUse-Block").with([](E& e) { e.FunctionUseName("old"); })})[0];
    tree.relink();
    engine::ui::Dropdown& list = *panel_of(call).Choose_Function_Dropdown;
    list.add_options(std::vector<std::string>{"dance", "sing"});
    // Selecting without notification runs no change handler. The caption is therefore refreshed by
    // hand, and generate() is called directly.
    list.set_value_without_notify(1);
    list.refresh_shown_value();
    generate();
    EXPECT_EQ(script(), "start:\nCALLFUNCTION: sing,FALSE,AFTER\n");
}

// With 20 stored as the manual step, the 3 steps of the first block are expected as 3 x 20 = 60,
// and the 1 step of the second as 20.0. The settings are stored before generate() so that they are
// in place when it runs.
TEST_F(GeneratorFixture, RobotStepsUseTheStoredSettings) {
    on_robot();
    engine::Settings::set_int("MANUAL_STEPS_MOVEMENT", 20);
    engine::Settings::set_int("step_distance", 12);
    tree.program({block("LWX_MoveForward-Block").with([](E& e) { e.MoveSteps("3"); }),
                  block("LWX_MoveStepsForward-Block").with([](E& e) { e.MoveSteps("1"); })});
    generate();
    EXPECT_NE(script().find("MOVESTEPFORWARD: BC,60,0,"), std::string::npos) << script();
    EXPECT_NE(script().find("MOVESTEPFORWARDS: BC,20.0,"), std::string::npos) << script();
}

// ---- Texts that would change the script's lines ----

struct HostileCase {
    // The setter works on the block's record, so no input field gets a chance to correct the text
    // first.
    const char* template_name;
    std::function<void(E&)> set;
};

class HostileRecords : public GeneratorFixture, public ::testing::WithParamInterface<HostileCase> {};

// A valid program is generated first to leave a known send.txt behind; the bad block comes second,
// and both file and script must then equal that earlier text byte for byte.
TEST_P(HostileRecords, GenerationStopsNamesTheBlockAndKeepsSendTxt) {
    const HostileCase& c = GetParam();
    tree.program({block("Led-Block").with([](E& e) { e.Generalport("A"); })});
    generate();
    const std::string before = send_file();
    // Without a clean starting state, the stale flag checked further down would prove nothing.
    ASSERT_FALSE(program->outputs_stale());

    engine::SceneObject* made = nullptr;
    const std::string name = c.template_name;
    // Variable and function definitions stand as roots of their own, while the other templates are
    // placed in the program.
    if (name == "InitVar-Block" || name == "Function-Block") made = tree.root(block(name))[0];
    else made = tree.program({block(name)})[0];
    c.set(testing_support::BlockTree::record(*made));
    generate();
    EXPECT_TRUE(program->outputs_stale());
    EXPECT_EQ(program->stale_block_name(), made->name()) << program->stale_reason();
    EXPECT_EQ(send_file(), before);
    EXPECT_EQ(script(), before);
}

// The line break is the point of this text: written out as it is, its second half would read as a
// motor command of its own.
const char* const kInjected = "x\nMOTOR: A,ON FOREVER";

// The rows cover line feeds, carriage returns and commas, but also names without any separator
// that must still be refused: "start_time", "lineFollow", one that begins with a digit and one of
// 33 characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, HostileRecords,
    ::testing::Values(
        HostileCase{"InitVar-Block", [](E& e) { e.VariableNameSet(kInjected); }},
        HostileCase{"InitVar-Block", [](E& e) { e.VariableNameSet("x,y"); }},
        HostileCase{"InitVar-Block", [](E& e) { e.VariableNameSet("x\rMOTOR"); }},
        HostileCase{"InitVar-Block", [](E& e) { e.VariableNameSet("start_time"); }},
        HostileCase{"InitVar-Block", [](E& e) { e.VariableNameSet("9lives"); }},
        HostileCase{"InitVar-Block", [](E& e) { e.VariableNameSet(std::string(33, 'v')); }},
        HostileCase{"InitVar-Block", [](E& e) { e.VariableInitialValue("0\nMOTOR: A,ON FOREVER"); }},
        HostileCase{"Function-Block", [](E& e) { e.FunctionName(kInjected); }},
        HostileCase{"Function-Block", [](E& e) { e.FunctionName("lineFollow"); }},
        HostileCase{"SetVariable-Block", [](E& e) { e.VariableNameSet(kInjected); }},
        HostileCase{"SetVariable-Block", [](E& e) { e.VariableValue("1,MOTOR"); }},
        HostileCase{"FunctionUse-Block", [](E& e) { e.FunctionUseName("f\nMOTOR: A,ON FOREVER"); }},
        HostileCase{"Buzzer-Block", [](E& e) { e.BuzzerFrequency("200,5"); }},
        HostileCase{"Led-Block", [](E& e) { e.IdleTime("1\nMOTOR: A,ON FOREVER"); }},
        HostileCase{"REPEAT-Block", [](E& e) { e.RepeatTime("3\rLED: A"); }},
        HostileCase{"Led-Block", [](E& e) { e.PreviousType("AFTER\nMOTOR: A,ON FOREVER"); }}));

// The bad name sits in a value block inside another block's slot. The reason has to name that
// inner block and not the WaitUntil-Block around it, so the user is sent to the place that needs
// changing.
TEST_F(GeneratorFixture, AVariableReadWithAnUnusableNameIsNamedAsTheValueBlock) {
    tree.program({block("Led-Block"), block("WaitUntil-Block").in(SlotType::TYPE_20, block("Variable-Block").with([](E& e) {
                      e.VariableNameSet("a,b");
                  }))});
    generate();
    ASSERT_TRUE(program->outputs_stale());
    EXPECT_NE(program->stale_reason().find("Variable-Block#"), std::string::npos) << program->stale_reason();
}

}  // namespace
