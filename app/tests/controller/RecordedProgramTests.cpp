// A program recorded on the board comes back into the editor as a chain of blocks under Start,
// received from the fake controller over a pty; a reply that is not a whole recording leaves the
// child's program as it was and says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorWithController.h"
#include "FakeRecording.h"
#include "Golden.h"
#include "foundation/state/Functions.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "link/Constants.h"

namespace {

using controller_test::EditorWithController;
using controller_test::chain_under_start;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeController;
using testing_support::RecordedMove;
using testing_support::recording_of;
using Move = Constants::movesEnums;

// The move table takes plain 32-bit numbers, so named moves and a bare number such as 77 can stand
// side by side in it.
std::uint32_t as_type(Move move) { return static_cast<std::uint32_t>(move); }

// A missing panel or text gives an empty string, so a test that looks for words in it fails with a
// readable result instead of following a null pointer.
std::string error_message() {
    const engine::SceneObject* message = engine::SceneObject::find("Editor_Panels/Error_Message_Panel/Message", true);
    const auto* text = message ? message->get_component<engine::ui::Text>() : nullptr;
    return text ? text->text() : "";
}

class RecordedProgram : public EditorWithController {
protected:
    bool receive() {
        // Counted before asking, because a test may call this more than once and an earlier 0x24
        // must not pass for the new request. True means that the request reached the fake, not
        // that the editor accepted the recording.
        const std::size_t before = fake.count(0x24);
        Functions::Instance->Receive_Program();
        if (!step_until([&] { return fake.count(0x24) > before; }, 2)) return false;
        // The reply, the 0.5 s before the blocks are made and the end of the load.
        harness.step(1.5);
        return true;
    }
};

TEST_F(RecordedProgram, MovesOfEveryKindBecomeTheChainUnderStart) {
    auto answers = FakeController::veka();
    answers.recording = recording_of({
        {as_type(Move::MOTORA_RIGHT), 1500, 0, 80, 1},
        {as_type(Move::MOTORB_LEFT), 250, 100, 55, 0},
        {as_type(Move::MOTORC_RIGHT), 2000, 0, 100, 1},
        {as_type(Move::MOTORC_LEFT), 1000, 0, 30, 1},
        {as_type(Move::MOVE_LED1), 1000, 0, 0, 1},
        {as_type(Move::MOVE_LED3), 500, 0, 0, 0},
        {as_type(Move::EMPTY_MOVE), 0, 0, 0, 1},
        {as_type(Move::MOVE_LED2), 750, 0, 0, 1},
        {as_type(Move::MOVE_LED4), 1250, 0, 0, 1},
        {as_type(Move::MOVE_BUZZER), 300, 0, 99, 1},
        {77, 100, 0, 0, 1},
        {as_type(Move::MOVE_IDLE), 2000, 0, 0, 0},
        {as_type(Move::MOTORA_LEFT), 1000, 0, 60, 1},
    });
    // The answers are handed over here, so the recording has to be filled in before this call.
    open(EditorBoard::Veka, answers);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(receive());

    // The record index names each block: the empty move and the unknown one keep their numbers.
    EXPECT_EQ(chain_under_start(*editor),
              (std::vector<std::string>{"Motor-Block#0", "Motor-Block#1", "Motor-Block#2", "Motor-Block#3", "Led-Block#4",
                                        "Led-Block#5", "Led-Block#7", "Led-Block#8", "Buzzer-Block#9", "Wait-Block#11",
                                        "Motor-Block#12"}));
    // Block names show only the kind and the record index; the golden file pins the values that
    // each block writes into the script.
    EXPECT_TRUE(testing_support::matches_golden(editor->send_file(),
                                                std::string(ZZ_CONTROLLER_GOLDEN_DIR) + "/recorded_moves_veka.vyn"));
}

TEST_F(RecordedProgram, AReplyThatIsNotAWholeRecordingKeepsTheProgram) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> payload;
    };
    // One complete move loses its last five bytes, so the payload ends in the middle of that move.
    std::vector<std::uint8_t> ragged = recording_of({{as_type(Move::MOVE_IDLE), 1000, 0, 0, 1}});
    ragged.resize(ragged.size() - 5);
    const std::vector<Case> cases = {
        {"shorter than the move count", {0x01, 0x00}},
        {"a move cut off", ragged},
        {"a count and no moves", recording_of({})},
    };
    auto answers = FakeController::veka();
    // A good recording of two moves comes first, so that there is a program of two blocks for the
    // bad replies to endanger.
    answers.recording = recording_of({{as_type(Move::MOTORA_RIGHT), 1000, 0, 50, 1}, {as_type(Move::MOVE_IDLE), 500, 0, 0, 1}});
    open(EditorBoard::Veka, answers);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(receive());
    const std::vector<std::string> program = chain_under_start(*editor);
    ASSERT_EQ(program.size(), 2u);
    // The script is kept beside the names, since a block could keep its name and still have its
    // values changed.
    const std::string script = editor->send_file();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fake is already running, so each payload goes straight into its answers. The cases
        // share one editor, and each is compared with the same first program.
        fake.answers.recording = c.payload;
        ASSERT_TRUE(receive());
        EXPECT_EQ(chain_under_start(*editor), program);
        EXPECT_EQ(editor->send_file(), script);
        EXPECT_NE(error_message().find("Your program is kept"), std::string::npos) << error_message();
    }
}

}  // namespace
