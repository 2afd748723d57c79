// A program written to text, read back onto an empty canvas and written again is the same
// program: the two texts are identical and the regenerated script equals the one of the program
// built by hand. One program per board (and mode) holds every block that board offers, each set
// as its property panel would set it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ProgramFileFixture.h"
#include "codegen/Tusko_Code.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/ProgramTextReader.h"

using testing_support::block;
using testing_support::BlockDescription;
using E = Arduino_Element;
using K = Flowcontrols;

namespace {

struct Board {
    std::string name;
    std::uint8_t board_flag;
    bool arduino_mode;
    friend void PrintTo(const Board& b, std::ostream* out) { *out << b.name << (b.arduino_mode ? " (Arduino)" : ""); }
};

bool is_move(K kind) { return kind == K::MoveForward || kind == K::MoveBackward || kind == K::MoveLeft || kind == K::MoveRight; }

// Values a child could choose in the block's panel, different from the template's own.
void set_like_panel(E& e, const Board& board, bool with_previous) {
    const K kind = e.Flowcontrol;
    std::string port = board.name == "Quillan" ? "B" : "2";
    if (kind == K::Motor || kind == K::LWX_Motor) port = "B";
    if (is_move(kind)) port = board.name == "DORV" ? "A-B" : "B-C";
    program_text::set_port(kind, e, port);
    e.State(kind == K::Motor ? "On Forever" : "Off");
    if (board.arduino_mode) e.State("On");
    if (kind == K::LWX_MoveForward || kind == K::LWX_TurnLeft) e.State("On For Duration");
    e.MotorStage("Anticlockwise");
    e.MotorSpeed("55");
    e.IdleTime("0.5");
    e.DurationTime("2");
    e.BuzzerFrequency("440");
    e.Red("10"), e.Green("20"), e.Blue("30");
    e.ServoAngle180("45");
    e.Servo360Stage("ANTICLOCKWISE"), e.Servo360Speed("70");
    e.RepeatTime("3"), e.RepeatDuration("4");
    e.DelayTime("2");
    e.InputFieldNumber("7");
    e.InputFieldFloat("2.5");
    e.LogicalOperator("OR");
    e.ArithmeticOperator("*"), e.Arithmetic_Operator_Left_Value("2"), e.Arithmetic_Operator_Right_Value("3");
    e.Arithmetic_Check_Operator("<"), e.Arithmetic_Check_Left_Value("1"), e.Arithmetic_Check_Right_Value("9");
    e.TouchvValue("false"), e.IRObjectValue("false"), e.ProxColorValue("false"), e.ProximityBooleanValue("false");
    e.IRObjectThreshold("60"), e.IRLineThreshold("30");
    e.ColorSensorRedValue("200"), e.ColorSensorGreenValue("100"), e.ColorSensorBlueValue("50");
    e.ColorSensorSpecificValue("green");
    e.MPU6050Orientation("pitch");
    e.DigitalWritePin("PIN3"), e.DigitalWriteState("HIGH"), e.AnalogWritePin("PIN5"), e.AnalogWriteValue("120");
    e.DigitalReadPin("PIN4"), e.AnalogReadPin("A2");
    e.MoveSteps("3"), e.TurnDegrees("120");
    e.PWMDuty("40");
    e.OffsetX("1"), e.RangeZ("5");
    e.VariableNameSet("level"), e.VariableValue("4");
    e.FunctionUseName("blink");
    e.Run_In_Parallel(kind == K::FunctionsUse);
    e.WirelessVariableNameSet("shared"), e.MacAddressValue("AA:BB:CC:DD:EE:FF");
    if (with_previous && e.previous_dropdown) e.previous_dropdown->set_value(1);
}

bool offered(const BlockTemplate& t, const Board& board) {
    const std::uint8_t mode = board.arduino_mode ? InArduinoMode : InTimedMode;
    return (t.boards & board.board_flag) && (t.modes & mode);
}

bool is_root(K kind) { return kind == K::Start || kind == K::Function || kind == K::Setup || kind == K::InitVar; }

// Every block the board offers: statements in the Start block's chain, values and conditions
// each plugged into a block that takes them.
std::vector<BlockDescription> every_block(const Board& board) {
    std::vector<BlockDescription> chain;
    std::vector<BlockDescription> last;  // blocks without a next-block slot end the chain
    const auto set = [board](bool with_previous) {
        return [board, with_previous](E& e) { set_like_panel(e, board, with_previous); };
    };
    const char* number_host = board.arduino_mode ? "Delay-Block" : "Wait-Block";
    for (const BlockTemplate& t : block_templates()) {
        if (!offered(t, board) || is_root(t.kind)) continue;
        const std::string name(t.name);
        const bool has_next = std::any_of(t.slots.begin(), t.slots.end(), [](const SlotDescriptor& slot) {
            return slot.type == SlotType::TYPE_10;
        });
        if (t.block_type == Block_Type::Plugable) {
            (has_next ? chain : last).push_back(block(name).with(set(!chain.empty())));
        } else if (t.tag == "BlockNum") {
            chain.push_back(block(number_host).in(SlotType::TYPE_30, block(name).with(set(false))));
        } else {
            chain.push_back(block("WaitUntil-Block").in(SlotType::TYPE_20, block(name).with(set(false))));
        }
    }
    // A container with something in it and its else branch.
    chain.push_back(block("IFELSE-Block")
                        .in(SlotType::TYPE_20, block("Boolean-Block"))
                        .body({block("Stop-Block")})
                        .else_body({block("WaitUntil-Block")}));
    chain.insert(chain.end(), last.begin(), last.end());
    return chain;
}

class RoundTrip : public ProgramFileFixture, public ::testing::WithParamInterface<Board> {};

// The block names of a text's lines, in their order.
std::vector<std::string> named_in_text(const std::string& text) {
    std::vector<std::string> names;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (line == "!--!") break;
        if (line.find('#') != std::string::npos) names.push_back(line.substr(0, line.find(';')));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return names;
}

// Every block of the canvas in hierarchy order, the Start block left out as its line names none.
std::vector<std::string> named_on_canvas(engine::SceneObject& canvas) {
    std::vector<std::string> names;
    for (Arduino_Element* record : canvas.get_components_in_children<Arduino_Element>(true))
        if (record->object().name().find('#') != std::string::npos) names.push_back(record->object().name());
    return names;
}

TEST_P(RoundTrip, TextReadBackIsTheSameProgram) {
    const Board& board = GetParam();
    on_board(board.name, board.arduino_mode);
    start_files();
    tree.program(every_block(board));
    tree.root(block("Function-Block").with([](E& e) { e.FunctionName("blink"); }),
              {block(board.name == "Quillan" ? "LWX_Speaker-Block" : "Buzzer-Block")});
    tree.root(block("InitVar-Block").with([](E& e) {
        e.VariableTypeSet("int");
        e.VariableNameSet("level");
        e.VariableInitialValue("3");
    }));
    if (board.arduino_mode) tree.root(block("Setup-Block"), {block("DigitalWrite-Block")});

    set_in_panels();
    const std::string first = file_text();
    const std::string script = tusko->Tusko_code;
    const std::string sent = send_file();
    ASSERT_FALSE(script.empty());
    // Each line comes after its parent's: the lines follow the tree, each root's after the last.
    EXPECT_EQ(named_in_text(first), named_on_canvas(tree.canvas()));

    reload(first);
    const std::string second = file_text();
    EXPECT_EQ(second, first);
    EXPECT_EQ(tusko->Tusko_code, script);
    EXPECT_EQ(send_file(), sent);
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, RoundTrip,
                         ::testing::Values(Board{"DORV", OnDorv, false}, Board{"VEKA", OnVeka, false},
                                           Board{"Sarvento", OnSarvento, false}, Board{"Sarvento", OnSarvento, true},
                                           Board{"Quillan", OnQuillan, false}),
                         [](const auto& info) {
                             return info.param.name + (info.param.arduino_mode ? std::string("Arduino") : "");
                         });

}  // namespace
