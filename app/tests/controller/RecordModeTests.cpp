// Record mode in the real editor with the fake controller on a pty: presses on the on-screen
// keypad become blocks under Start, and nothing is destroyed before the child chose to record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorWithController.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PanelAnimator.h"
#include "link/Membrane_Buttons.h"

namespace {

using controller_test::EditorWithController;
using controller_test::chain_under_start;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeController;

// Null when no object bears the name, so a caller tests the pointer before reading a field through
// it.
const Arduino_Element* record_of(const std::string& name) {
    const engine::SceneObject* block = engine::SceneObject::find(name, true);
    return block ? block->get_component<Arduino_Element>() : nullptr;
}

class RecordMode : public EditorWithController {
protected:
    // Needs Instance to be set: the test activates the panel, runs a frame and asserts Instance
    // before the first use.
    Membrane_Buttons& keypad() { return *Membrane_Buttons::Instance; }
    // The length of a press is the harness time between on and off. No frame runs after the
    // release, so a caller that wants the resulting block steps the harness itself.
    void hold(int position, double seconds) {
        keypad().Set_Membrane_Button_On(position);
        harness.step(seconds);
        keypad().Set_Membrane_Button_Off(position);
    }
};

TEST_F(RecordMode, PressesBecomeBlocksAfterTheChildChoseToRecord) {
    open(EditorBoard::Veka, FakeController::veka());
    ASSERT_TRUE(connect());
    editor->drop_new("Wait-Block", EditorGestures::slot_of(editor->start(), SlotType::TYPE_10));
    editor->settle();
    const std::vector<std::string> program = chain_under_start(*editor);
    ASSERT_EQ(program.size(), 1u);
    engine::SceneObject* panel = engine::SceneObject::find("Keypad_Panel", true);
    ASSERT_TRUE(panel);
    panel->set_active(true);
    harness.frames(1);
    ASSERT_TRUE(Membrane_Buttons::Instance);

    // The keypad's PROGRAM only asks; cancelling keeps every block.
    hold(8, 0.1);
    ASSERT_NE(keypad().Record_Warning_Panel.get(), nullptr);
    EXPECT_TRUE(keypad().Record_Warning_Panel->object().active_self());
    keypad().Cancel_Recording();
    harness.step(0.5);
    EXPECT_EQ(chain_under_start(*editor), program);
    EXPECT_FALSE(keypad().record_mode);

    // Recording starts only after the question and both choices, for key down and for key up.
    // Starting empties the chain, which is why a block was dropped under Start first.
    keypad().Check_Start_Recording();
    keypad().Choose_Record_On_Down_VEKA();
    keypad().Choose_Record_On_Up_VEKA();
    ASSERT_TRUE(keypad().record_mode);
    harness.step(0.5);
    EXPECT_TRUE(chain_under_start(*editor).empty());

    hold(0, 1.5);
    harness.step(1);
    hold(10, 2);
    harness.step(1);
    const std::vector<std::string> recorded = chain_under_start(*editor);
    // The 1.5 s hold of position 0 becomes the motor's duration and the 2 s hold of position 10 a
    // wait of 2. The 1 s pauses add no block of their own.
    ASSERT_EQ(recorded.size(), 2u);
    // rfind with position 0 matches only a prefix; the number after # is left open.
    EXPECT_EQ(recorded[0].rfind("Motor-Block#", 0), 0u) << recorded[0];
    EXPECT_EQ(recorded[1].rfind("Wait-Block#", 0), 0u) << recorded[1];
    const Arduino_Element* motor = record_of(recorded[0]);
    const Arduino_Element* wait = record_of(recorded[1]);
    ASSERT_TRUE(motor && wait);
    EXPECT_EQ(motor->Motorport(), "A");
    EXPECT_EQ(motor->DurationTime(), "1.5");
    EXPECT_EQ(motor->IdleTime(), "0");
    EXPECT_EQ(wait->DelayTime(), "2");
    EXPECT_NE(editor->send_file().find("IDLETIME: 2,AFTER"), std::string::npos) << editor->send_file();

    // The board heard the PROGRAM key of the warning, and the keys recorded.
    EXPECT_GE(fake.count(0x4C), 6u);
}

}  // namespace
