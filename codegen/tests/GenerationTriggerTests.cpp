// The trigger: its gate, the linking pass, the port check with its flashing, and what a failed
// regeneration leaves behind.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GeneratorFixture.h"
#include "foundation/state/EventManager.h"
#include "foundation/services/EditorSwitches.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

using testing_support::block;
using E = Arduino_Element;

namespace {

// Binary mode keeps line ends and a leading byte order mark as they are on disk, which the file
// format test depends on. A file that cannot be opened gives an empty string.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GenerationTrigger : public GeneratorFixture {};

// The request made behind the closed gate is dropped, not queued: opening the gate writes nothing
// by itself, and only the second call generates.
TEST_F(GenerationTrigger, ClosedGateDropsTheRequestAndOpenGateRegenerates) {
    tree.program({block("Led-Block").with([](E& e) { e.Generalport("1"); })});
    tree.relink();
    EditorSwitches::allowGenerateCode = false;
    trigger->Generate_Code();
    // The file can be absent only because no frame has run yet; the trigger's first frame would
    // have written the empty program.
    EXPECT_FALSE(std::filesystem::exists(harness.data_folder() / "send.txt"));
    EXPECT_TRUE(script().empty());

    EditorSwitches::allowGenerateCode = true;
    trigger->Generate_Code();
    EXPECT_EQ(script(), "start:\nLED: 1,ON FOR DURATION,0,1,AFTER\n");
    EXPECT_EQ(send_file(), script());
}

TEST_F(GenerationTrigger, FirstFrameAndTheGenerateProgramEventRegenerate) {
    harness.frames(1);  // the trigger's first frame writes the empty program
    EXPECT_EQ(send_file(), "start:\n");
    tree.program({block("Buzzer-Block")});
    tree.relink();
    // The event is raised statically, without naming the trigger, so the script changes only if
    // the trigger is listening for it.
    EventManager::Raise_OnGenerateProgram();
    EXPECT_EQ(script(), "start:\nBUZZER: ON FOR DURATION,,200,0,1,AFTER\n");
}

TEST_F(GenerationTrigger, BothFilesHoldTheSameTextWithLineFeedsAndNoByteOrderMark) {
    tree.program({block("REPEAT-Block").body({block("Led-Block")})});
    tree.relink();
    trigger->Generate_Code();
    const std::string send = read(harness.data_folder() / "send.txt");
    EXPECT_EQ(read(harness.data_folder() / "sendEnv.txt"), send);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 would
    // mean the file opens with the mark.
    EXPECT_NE(send.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_EQ(send.find('\r'), std::string::npos);
    EXPECT_EQ(send.back(), '\n');
    // No temporary file is left beside them.
    for (const auto& entry : std::filesystem::directory_iterator(harness.data_folder()))
        EXPECT_EQ(entry.path().extension() != ".part", true) << entry.path();
}

// Three runs on one block: speed 100 succeeds, "fast" fails, 60 succeeds. The failure must leave
// both files and the texts held in memory at the first result, and the last run must clear the
// stale mark without any reset in between.
TEST_F(GenerationTrigger, FailedGenerationKeepsThePreviousFilesAndMarksThemStale) {
    auto made = tree.program({block("Motor-Block").with([](E& e) { e.Generalport("A"); })});
    tree.relink();
    trigger->Generate_Code();
    const std::string good = send_file();
    ASSERT_EQ(good, "start:\nMOTOR: A,ON FOR DURATION,CLOCKWISE,100,0,1,AFTER\n");
    const std::string good_listing = listing();

    testing_support::BlockTree::record(*made[0]).MotorSpeed("fast");
    trigger->Generate_Code();
    EXPECT_TRUE(program->outputs_stale());
    // The reason has to carry both the block's name and the offending text in quotes, so that a
    // user can find the field to correct.
    EXPECT_NE(program->stale_reason().find(made[0]->name()), std::string::npos) << program->stale_reason();
    EXPECT_NE(program->stale_reason().find("\"fast\""), std::string::npos);
    EXPECT_EQ(send_file(), good);
    EXPECT_EQ(read(harness.data_folder() / "sendEnv.txt"), good);
    EXPECT_EQ(script(), good);
    EXPECT_EQ(listing(), good_listing);
    EXPECT_TRUE(harness.logged(made[0]->name()));

    testing_support::BlockTree::record(*made[0]).MotorSpeed("60");
    trigger->Generate_Code();
    EXPECT_FALSE(program->outputs_stale());
    EXPECT_EQ(send_file(), "start:\nMOTOR: A,ON FOR DURATION,CLOCKWISE,60,0,1,AFTER\n");
}

// Each case spoils one field of an otherwise default block. 12.5 and 2.5 are numbers but not whole
// ones, so they are refused like the words, and so is an empty speed.
TEST_F(GenerationTrigger, WholeNumberFieldsStopThePassButPluggedValuesDoNot) {
    struct Case {
        const char* template_name;
        void (*spoil)(E&);
    };
    const Case cases[] = {
        {"RGB-Block", [](E& e) { e.Green("12.5"); }},
        {"LWX_FrontLights-Block", [](E& e) { e.Blue("x"); }},
        {"Servo180-Block", [](E& e) { e.ServoAngle180("ninety"); }},
        {"LWX_MoveStepsForward-Block", [](E& e) { e.MoveSteps("2.5"); }},
        {"LWX_TurnLeft-Block", [](E& e) { e.TurnDegrees("left"); }},
        {"MoveForward-Block", [](E& e) { e.MotorSpeed(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.template_name);
        auto made = tree.program({block(c.template_name).with(c.spoil)});
        generate();
        EXPECT_TRUE(program->outputs_stale());
        // Switching the block off takes it out of the program. The pass then succeeds, which shows
        // that this block alone caused the failure.
        made[0]->set_active(false);
        generate();
        EXPECT_FALSE(program->outputs_stale()) << program->stale_reason();
        // The block is removed at once so that the next case's program holds nothing but its own
        // block.
        engine::SceneObject::destroy_immediate(*made[0]);
    }
    // The same bad text is not read when a value block supplies the speed.
    tree.program({block("Motor-Block")
                      .with([](E& e) { e.MotorSpeed("fast"); })
                      .in(SlotType::TYPE_30, block("Variable-Block").with([](E& e) { e.VariableNameSet("v"); }))});
    generate();
    EXPECT_FALSE(program->outputs_stale()) << program->stale_reason();
}

// The links are spoiled in three ways: a missing next block, a next block on a loop that cannot
// have one, and a parent claimed by a block that is attached to nothing. The pass has to derive
// the first and last again from how the blocks are really joined, while the second stays as it
// was.
TEST_F(GenerationTrigger, LinkingPassRepairsParentAndNextBlockLinks) {
    auto made = tree.program({block("Led-Block"), block("RepeatForever-Block").body({block("Buzzer-Block")})});
    engine::SceneObject& led = *made[0];
    engine::SceneObject& forever = *made[1];
    E& led_record = testing_support::BlockTree::record(led);
    E& forever_record = testing_support::BlockTree::record(forever);
    engine::SceneObject& loose = tree.make("Motor-Block");
    led_record.my_Child = nullptr;
    forever_record.my_Child = &loose;  // it has no next-block slot, so the pass leaves this alone
    testing_support::BlockTree::record(loose).my_Parent = &led;

    trigger->Test();
    EXPECT_EQ(led_record.my_Child.get(), &forever);
    EXPECT_EQ(forever_record.my_Parent.get(), &led);
    EXPECT_EQ(forever_record.my_Child.get(), &loose);
    EXPECT_EQ(testing_support::BlockTree::record(loose).my_Parent.get(), nullptr);
    EXPECT_EQ(testing_support::BlockTree::record(loose).my_Child.get(), nullptr);
    // The chain begins at the Start block, so its link to the first block counts as well.
    EXPECT_EQ(testing_support::BlockTree::record(tree.start()).my_Child.get(), &led);
}

TEST_F(GenerationTrigger, LinkingPassStillRepairsWhatChangedAfterTheLastRelink) {
    auto made = tree.program({block("Led-Block"), block("Buzzer-Block")});
    tree.relink();
    // This block is made after the relink, so a pass that went only by what the relink had
    // recorded would miss it and leave the false parent in place.
    engine::SceneObject& loose = tree.make("Motor-Block");
    E& loose_record = testing_support::BlockTree::record(loose);
    loose_record.my_Parent = made[0];  // stale: the block was made after the relink

    trigger->Test();
    EXPECT_EQ(loose_record.my_Parent.get(), nullptr);
    EXPECT_EQ(testing_support::BlockTree::record(*made[1]).my_Parent.get(), made[0]);
}

class PortCheck : public GeneratorFixture {
protected:
    // Adds an image when the block has none, so a test can give any block a known colour before
    // the check and read it back afterwards.
    engine::ui::Image& image_of(engine::SceneObject& block) {
        auto* image = block.get_component<engine::ui::Image>();
        if (!image) image = &block.add_component<engine::ui::Image>();
        return *image;
    }
};

TEST_F(PortCheck, EveryBlockWithoutAPortFlashesRedForSixStepsAndResultIsFalse) {
    // A plugged block follows its host in the returned list: index 3 is the waiting block, 4 the
    // touch condition inside it, and 5 the buzzer.
    auto made = tree.program({
        block("Led-Block"),
        block("Motor-Block").with([](E& e) {
            e.Generalport("A");
            e.MotorStage("");
        }),
        block("Servo180-Block"),
        block("WaitUntil-Block").in(SlotType::TYPE_20, block("BooleanTouchSensor-Block")),
        block("Buzzer-Block"),
    });
    const engine::ui::Color base{0.2f, 0.4f, 0.6f, 1};
    for (auto* b : made) image_of(*b).set_color(base);

    // The check turns the blocks red at once, before any time has passed; the steps further down
    // only move the flash along.
    EXPECT_FALSE(trigger->check_for_errors());
    EXPECT_TRUE(trigger->startTimer);
    const engine::ui::Color red{1, 0, 0, 1};
    EXPECT_EQ(image_of(*made[0]).color(), red);
    EXPECT_EQ(image_of(*made[1]).color(), base);  // its port is set; an empty direction does not matter
    EXPECT_EQ(image_of(*made[2]).color(), red);
    EXPECT_EQ(image_of(*made[3]).color(), base);  // waiting needs no port, the touch condition does
    EXPECT_EQ(image_of(*made[4]).color(), red);
    EXPECT_EQ(image_of(*made[5]).color(), base);

    // Red at the start, the colour is back to base at 0.21 s and red again at 0.41 s. By 1.41 s
    // the flash is over and each block must have its own colour back.
    harness.step(0.21);  // a toggle every 0.2 s; the extra frame keeps clear of the boundary
    EXPECT_EQ(image_of(*made[0]).color(), base);
    harness.step(0.2);
    EXPECT_EQ(image_of(*made[0]).color(), red);
    harness.step(1.0);
    for (auto* b : made) EXPECT_EQ(image_of(*b).color(), base) << b->name();
    EXPECT_FALSE(trigger->startTimer);
}

TEST_F(PortCheck, ASecondCheckWhileFlashingRestartsTheFlashAndEndsOnTheOriginalColour) {
    auto made = tree.program({block("Led-Block")});
    const engine::ui::Color base{0.5f, 0.5f, 0.5f, 1};
    image_of(*made[0]).set_color(base);
    EXPECT_FALSE(trigger->check_for_errors());
    harness.step(0.2);
    harness.step(0.2);  // red again
    // The block is red at this moment. If the second check took the current colour for the
    // original, the flash would end on red instead of grey.
    EXPECT_FALSE(trigger->check_for_errors());
    harness.step(2.0);
    EXPECT_EQ(image_of(*made[0]).color(), base);
    EXPECT_FALSE(trigger->startTimer);
}

TEST_F(PortCheck, ProgramWithAllPortsSetPassesAndNothingFlashes) {
    auto made = tree.program({block("Led-Block").with([](E& e) { e.Generalport("1"); })});
    const engine::ui::Color base{0.3f, 0.3f, 0.3f, 1};
    image_of(*made[0]).set_color(base);
    // Nothing has been generated in this test, and that alone does not fail the check; only a
    // failed generation or a missing port does in these tests.
    EXPECT_TRUE(trigger->check_for_errors());
    EXPECT_FALSE(trigger->startTimer);
    EXPECT_EQ(image_of(*made[0]).color(), base);
    EXPECT_EQ(trigger->block_elemets.size(), 2u);  // the Start block and the LED
}

// Both blocks have their ports, so the unreadable speed is the only reason to fail. The flash must
// pick out the motor that stopped the generation and leave the LED block alone.
TEST_F(PortCheck, StaleOutputsFailTheCheckAndTheBlockThatFailedFlashes) {
    auto made = tree.program({block("Led-Block").with([](E& e) { e.Generalport("1"); }),
                              block("Motor-Block").with([](E& e) { e.Generalport("A"); })});
    const engine::ui::Color base{0.3f, 0.3f, 0.3f, 1};
    for (auto* b : made) image_of(*b).set_color(base);
    testing_support::BlockTree::record(*made[1]).MotorSpeed("fast");
    generate();
    ASSERT_TRUE(program->outputs_stale());
    EXPECT_FALSE(trigger->check_for_errors());
    EXPECT_EQ(image_of(*made[0]).color(), base);
    EXPECT_EQ(image_of(*made[1]).color(), (engine::ui::Color{1, 0, 0, 1}));

    testing_support::BlockTree::record(*made[1]).MotorSpeed("50");
    generate();
    // Lets the flash from the failed check run out, so the last check starts with no flash in
    // progress.
    harness.step(2.0);
    EXPECT_TRUE(trigger->check_for_errors());
}

TEST_F(GenerationTrigger, ProgramLoopFollowsTheDropdownAndPinTextsLoseTheirPrefix) {
    auto& dropdown = engine::ui::create_ui_object("Loop").add_component<engine::ui::Dropdown>();
    dropdown.set_options({{"ONCE", nullptr}, {"LOOP", nullptr}});
    // The value is set silently, so the explicit call that follows is what carries it to the
    // trigger. The option's index is stored as it is: 1 for LOOP, 0 for ONCE.
    dropdown.set_value_without_notify(1);
    trigger->Set_Program_Loop(dropdown);
    EXPECT_EQ(trigger->_Program_loop, 1);
    EXPECT_TRUE(harness.logged("Program Loop = 0"));
    dropdown.set_value_without_notify(0);
    trigger->Set_Program_Loop(dropdown);
    EXPECT_EQ(trigger->_Program_loop, 0);
    EXPECT_EQ(Generate_Arduino_Code::Return_Pin_String("PIN5"), "5");
    // A text without the PIN prefix comes back unchanged, so analog names survive.
    EXPECT_EQ(Generate_Arduino_Code::Return_Pin_String("A0"), "A0");
}

}  // namespace
