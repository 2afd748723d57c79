/*
 * Writes the root blocks of a canvas, and what hangs below them, as program text, and holds the
 * small parsers and formatters for fields, slot names and positions. program_groups walks the
 * canvas children, writes a head line per root and passes the root's blocks to write_block_lines,
 * which puts name, parent name and slot in front of the fields that write_block_properties
 * appends. Output goes to the end of one string, and one EnglishWords per pass remembers
 * translations. Writing also changes the blocks: the State of a kind that stores one is replaced
 * by its English form.
 */
#include "files/ProgramText.h"

#include <algorithm>
#include <exception>

#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/CanvasBlocks.h"
#include "editor/Drop_Slot.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace program_text {

namespace {

using K = Flowcontrols;
using engine::SceneObject;

// Field texts of one line, joined with ";", written at the end of a text.
class Line {
public:
    // Keeps a reference, so the string must outlive the Line. Each Line starts without a
    // separator, which lets write_block_lines put its own prefix, ending in ";", in front of the
    // property fields.
    explicit Line(std::string& out) : out_(out) {}
    // The format has no escapes: a ";" or a line break inside a value would split the line, so
    // each becomes a space (the editor's fields do not take them).
    Line& operator<<(std::string_view field) {
        // The separator goes before a field rather than after it, so an empty field still keeps
        // its place: "a", "" and "b" give "a;;b".
        if (!first_) out_ += ';';
        first_ = false;
        // Only the text just added is searched, from this offset on; searching from the start
        // would also blank the separators and line ends already written.
        const std::size_t from = out_.size();
        out_ += field;
        constexpr std::string_view kSplitting = ";\n\r";
        for (auto at = out_.find_first_of(kSplitting, from); at != std::string::npos; at = out_.find_first_of(kSplitting, at + 1))
            out_[at] = ' ';
        return *this;
    }
    void end() { out_ += '\n'; }

private:
    std::string& out_;
    bool first_ = true;
};

// Anything but "WITH", an empty choice included, is written as "0". The digits are the indices
// read_previous looks up: 0 for AFTER, 1 for WITH.
std::string prev(const Arduino_Element& e) { return e.PreviousType() == "WITH" ? "1" : "0"; }

// The state as the format stores it; the record takes the same text.
std::string state(Arduino_Element& e, EnglishWords& words) {
    // The translated word goes back into the record as well as into the file, so after a save the
    // block holds the same State text that the line does.
    const std::string english = words.english(e.State());
    e.State(english);
    return english;
}

bool is_root_kind(K kind) { return kind == K::Start || kind == K::Function || kind == K::Setup || kind == K::InitVar; }

// Null both for an object without a record and for a block of another kind, so callers need one
// test to pass over whatever is not a root.
Arduino_Element* root_record(SceneObject& object) {
    auto* record = object.get_component<Arduino_Element>();
    return record && is_root_kind(record->Flowcontrol) ? record : nullptr;
}

// The block holding the slot a block sits in.
SceneObject* block_above(const SceneObject& block) {
    // The search begins at the parent, so a block is never its own owner, and objects without a
    // record, such as the slot itself, are stepped over.
    for (SceneObject* o = block.parent(); o; o = o->parent())
        if (o->get_component<Arduino_Element>()) return o;
    return nullptr;
}

// The lines of a root's blocks (blocks_under the root, the root first), each naming its parent
// block and its slot.
void write_block_lines(const std::vector<Arduino_Element*>& blocks, std::string& out, EnglishWords& words) {
    // Index 0 is the root, whose head the caller has already written; an empty list writes
    // nothing.
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        Arduino_Element& e = *blocks[i];
        SceneObject& block = e.object();
        // The slot has to be the direct parent. Without one there is neither a slot type nor an
        // owner to name, so the block's line is left out with a warning and the loop goes on.
        const Drop_Slot* slot = block.parent() ? block.parent()->get_component<Drop_Slot>() : nullptr;
        const SceneObject* owner = slot ? block_above(block) : nullptr;
        if (!owner) {
            engine::Log::warning("Block " + block.name() + " sits in no slot and is not saved");
            continue;
        }
        // These three fields come first in a block line, so the properties start at the fourth.
        // The last ";" is written even for a kind without properties, whose line then splits into
        // four fields, the fourth empty; the field counts tested in read_kind include these three.
        out += block.name();
        out += ';';
        out += owner->name();
        out += ';';
        out += slot_type_name(slot->slotType);
        out += ';';
        write_block_properties(e.Flowcontrol, e, words, out);
    }
}

std::string root_position(const SceneObject& root) { return position_text(root.transform().local_position()); }

}  // namespace

// A line with n separators gives n + 1 fields, empty ones kept: "a;;b" gives "a", "" and "b", and
// an empty line gives one empty field. Readers rely on this because a field's meaning comes from
// its position.
std::vector<std::string> split_fields(std::string_view line) {
    std::vector<std::string> fields;
    fields.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), ';')) + 1);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(';', start);
        fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// "Led#12" gives "Led". A name without "#" comes back whole, since substr takes npos as "to the
// end". The result is a view into the argument and must not outlive it.
std::string_view template_of(std::string_view block_name) { return block_name.substr(0, block_name.find('#')); }

// The enumerator's number itself goes into the file, so renumbering SlotType would change what
// existing files mean.
std::string slot_type_name(SlotType type) {
    if (type == SlotType::TYPE_BIN) return "TYPE_BIN";
    return "TYPE_" + std::to_string(static_cast<int>(type));
}

// The inverse of slot_type_name for the listed numbers. The match is exact, so "TYPE_13" or
// "TYPE_010" gives nothing; a new slot type has to join this list before a file naming it can be
// read.
std::optional<SlotType> slot_type_named(std::string_view name) {
    if (name == "TYPE_BIN") return SlotType::TYPE_BIN;
    static constexpr int kTypes[] = {10, 11, 12, 20, 21, 22, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
    for (int type : kTypes)
        if (name == "TYPE_" + std::to_string(type)) return static_cast<SlotType>(type);
    return std::nullopt;
}

std::string position_text(engine::Vec3 p) {
    return "(" + Functions::ToStringCult(p.x) + "," + Functions::ToStringCult(p.y) + "," + Functions::ToStringCult(p.z) + ")";
}

// "(1,2.5,0)" loses its parentheses, splits into "1", "2.5" and "0", and becomes a vector.
// Parentheses are dropped wherever they stand, so "1,2.5,0" reads the same.
std::optional<engine::Vec3> parse_position(std::string_view text) {
    std::string plain;
    for (char c : text)
        if (c != '(' && c != ')') plain += c;
    const std::vector<std::string> parts = [&] {
        std::vector<std::string> out;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = plain.find(',', start);
            out.push_back(plain.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) return out;
            start = end + 1;
        }
    }();
    // Empty text splits into one empty part and is refused here, as is a position with two or four
    // numbers.
    if (parts.size() != 3) return std::nullopt;
    // A part that makes FloatParse throw turns into an empty result, so callers handle one kind of
    // failure for all malformed positions.
    try {
        return engine::Vec3{Functions::FloatParse(parts[0]), Functions::FloatParse(parts[1]), Functions::FloatParse(parts[2])};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The phrase table is asked only on the first use of a word. The returned reference stays good
// while more words are added, because an unordered_map does not move its elements when it grows.
// Spellings that differ in case are separate entries.
const std::string& EnglishWords::english(const std::string& word) {
    auto found = known_.find(word);
    if (found == known_.end()) found = known_.emplace(word, Functions::Get_English_Word(word)).first;
    return found->second;
}

// The order of fields in each case is the contract with read_kind, which takes them by position.
// Their number matters too, since several kinds tell layouts apart by it: a field added or removed
// in the middle shifts what every later position means.
void write_block_properties(Flowcontrols kind, Arduino_Element& e, EnglishWords& words, std::string& out) {
    Line line(out);
    switch (kind) {
        case K::Led: line << e.Ledport() << state(e, words) << e.IdleTime() << e.DurationTime() << prev(e); break;
        // Seven values after the three leading fields make ten, the count by which read_kind knows
        // this layout from the older one without a separate state.
        case K::Motor:
        case K::LWX_Motor:
            line << e.Motorport() << state(e, words) << words.english(e.MotorStage()) << e.MotorSpeed() << e.IdleTime()
                 << e.DurationTime() << prev(e);
            break;
        case K::Idle: line << e.DurationTime(); break;
        // Five values make a line of eight fields; the older layout, without the state, has seven.
        case K::Buzzer:
        case K::LWX_Speaker:
            line << state(e, words) << e.BuzzerFrequency() << e.IdleTime() << e.DurationTime() << prev(e);
            break;
        // The text of the choice is written as it is, not as "0" or "1", and read_kind stores it
        // back unchanged.
        case K::If: line << e.PreviousType(); break;
        case K::Repeat: line << e.RepeatTime() << prev(e); break;
        case K::RepeatUntil: line << prev(e); break;
        case K::IRLine: line << e.IRLinePort() << e.IRLineThreshold(); break;
        case K::IRObject: line << e.IRObjectPort() << e.IRObjectThreshold(); break;
        case K::LedPWM: line << e.LedPWMport() << e.PWMDuty(); break;
        case K::RGB:
        case K::LWX_FrontLights:
        case K::LWX_RearLights:
            line << state(e, words) << e.Red() << e.Green() << e.Blue() << e.IdleTime() << e.DurationTime() << prev(e);
            break;
        case K::Servo180:
            line << e.ServoPort180() << e.ServoAngle180() << e.IdleTime() << e.DurationTime() << prev(e);
            break;
        case K::LogicalOperator:
            line << e.LogicalOperator() << e.Logical_Operator_Left_Value() << e.Logical_Operator_Right_Value();
            break;
        // The two kinds differ only in which port they hold; both go on with the shared red, green
        // and blue values.
        case K::ColorSensor:
        case K::ProxColorSensor:
            line << (kind == K::ColorSensor ? e.ColorSensorPort() : e.ProxColorPort()) << e.ColorSensorRedValue()
                 << e.ColorSensorGreenValue() << e.ColorSensorBlueValue();
            break;
        case K::DigitalWrite: line << e.DigitalWritePin() << e.DigitalWriteState() << prev(e); break;
        case K::AnalogWrite: line << e.AnalogWritePin() << e.AnalogWriteValue() << prev(e); break;
        case K::DigitalRead: line << e.DigitalReadPin(); break;
        case K::AnalogRead: line << e.AnalogReadPin(); break;
        case K::Wait:
        case K::Delay: line << e.DelayTime(); break;
        case K::Number: line << e.InputFieldNumber(); break;
        // Older files leave this field empty; the sketches and the script now write a Float's number.
        case K::Float: line << e.InputFieldFloat(); break;
        case K::Check: line << e.CheckOperator(); break;
        case K::Boolean: line << e.BooleanDropDown(); break;
        case K::SimpleTouchSensor:
        case K::BooleanTouchSensor: line << e.TouchPort() << e.TouchvValue(); break;
        case K::SetVariable: line << e.VariableNameSet() << e.VariableValue(); break;
        case K::ArithmeticOperators:
            line << e.ArithmeticOperator() << e.Arithmetic_Operator_Left_Value() << e.Arithmetic_Operator_Right_Value();
            break;
        case K::Variable: line << e.VariableNameSet(); break;
        // Six values make nine fields, which passes the reader's test for at least eight; the
        // older layout stops at seven.
        case K::MoveForward:
        case K::MoveBackward:
        case K::MoveLeft:
        case K::MoveRight:
            line << e.Motorport() << state(e, words) << e.MotorSpeed() << e.IdleTime() << e.DurationTime() << prev(e);
            break;
        case K::Function: line << e.FunctionName(); break;
        // A line-follow block has no function name of its own, so a fixed word fills that position
        // and keeps the other two fields where the reader expects them.
        case K::FunctionsUse:
        case K::LWX_Line_Follow:
            line << (kind == K::FunctionsUse ? e.FunctionUseName() : std::string("lineFollow")) << prev(e)
                 << (e.Run_In_Parallel() ? "True" : "False");
            break;
        case K::Servo360:
            line << e.Servo360Port() << e.Servo360Stage() << e.Servo360Speed() << e.IdleTime() << e.DurationTime()
                 << prev(e);
            break;
        case K::Ultrasonic: line << e.UltrasonicPort(); break;
        case K::MPU6050: line << e.MPU6050Port() << e.MPU6050Orientation(); break;
        // Gives the variable's three values without a position; program_groups writes an InitVar
        // head itself and adds the position there.
        case K::InitVar: line << e.VariableTypeSet() << e.VariableNameSet() << e.VariableInitialValue(); break;
        case K::ArithmeticCheck:
            line << e.Arithmetic_Check_Operator() << e.Arithmetic_Check_Left_Value() << e.Arithmetic_Check_Right_Value();
            break;
        case K::BooleanCheck:
            line << e.Boolean_Check_Operator() << e.Boolean_Check_Left_Value() << e.Boolean_Check_Right_Value();
            break;
        case K::ColorSensorGetValue: line << e.ColorSensorPort() << e.ColorSensorSpecificValue(); break;
        case K::Compass: line << e.MPU6050Port(); break;
        case K::ConfigCompass:
            line << e.OffsetX() << e.OffsetY() << e.OffsetZ() << e.RangeX() << e.RangeY() << e.RangeZ();
            break;
        case K::BooleanIRSensor: line << e.IRObjectPort() << e.IRObjectThreshold() << e.IRObjectValue(); break;
        case K::RepeatDuration: line << e.RepeatDuration() << prev(e); break;
        case K::RepeatArduino: line << e.RepeatTime(); break;
        // Its seconds, which the format leaves out and a reload would lose; readers that know no
        // field for it skip it.
        case K::Duration: line << e.Duration_Block_Time(); break;
        case K::LWX_MoveForward:
        case K::LWX_MoveBackward:
            line << state(e, words) << e.MotorSpeed() << e.IdleTime() << e.DurationTime() << e.MoveSteps() << prev(e);
            break;
        // Earlier versions wrote no fields for the step blocks and lost the child's steps; readers
        // that know no fields for a kind ignore them, so the fields are added at the end.
        case K::LWX_MoveStepsForward:
        case K::LWX_MoveStepsBackwards: line << e.MotorSpeed() << e.IdleTime() << e.MoveSteps(); break;
        case K::LWX_Prox_Rear:
        case K::LWX_Prox_FrontLeft:
        case K::LWX_Prox_FrontRight:
        case K::LWX_Prox_BottomLeft:
        case K::LWX_Prox_BottomRight: line << e.ProximityBooleanValue(); break;
        case K::LWX_Color_BottomLeft:
        case K::LWX_Color_BottomRight:
            line << e.ColorSensorRedValue() << e.ColorSensorGreenValue() << e.ColorSensorBlueValue();
            break;
        case K::LWX_TurnRight:
        case K::LWX_TurnLeft:
            line << state(e, words) << e.MotorSpeed() << e.IdleTime() << e.DurationTime() << e.TurnDegrees() << prev(e);
            break;
        case K::LWX_Color_BottomLeft_Channel:
        case K::LWX_Color_BottomRight_Channel: line << e.ColorSensorSpecificValue(); break;
        case K::BooleanProxColorSensor: line << e.ProxColorPort() << e.ProxColorValue(); break;
        case K::ProxColorSensorGetValue: line << e.ProxColorPort() << e.ColorSensorSpecificValue(); break;
        case K::ProxColorSensorBrightnessValue: line << e.ProxColorPort(); break;
        case K::SetWirelessVariable: line << e.WirelessVariableNameSet() << e.VariableValue() << e.MacAddressValue(); break;
        case K::WirelessVariable: line << e.WirelessVariableNameSet(); break;
        case K::WirelessStartProgram: line << e.MacAddressValue(); break;
        // A kind without a case adds no fields, but the line end below is still written, so its
        // block keeps a line of its own.
        default: break;
    }
    line.end();
}

// Groups follow the order of the canvas's children. A variable's declaration needs no blocks below
// it, so an InitVar root gets its group before the test for blocks, and a second group, headed by
// its name and an empty field, when blocks do hang below it.
std::string program_groups(SceneObject& canvas) {
    std::string out;
    EnglishWords words;
    for (std::size_t i = 0; i < canvas.child_count(); ++i) {
        SceneObject& root = canvas.child(i);
        Arduino_Element* record = root_record(root);
        if (!record) continue;  // blocks lying loose on the canvas are not part of the program
        const std::vector<Arduino_Element*> blocks = blocks_under(root);
        if (record->Flowcontrol == K::InitVar) {
            (Line(out) << root.name() << record->VariableTypeSet() << record->VariableNameSet()
                       << record->VariableInitialValue() << root_position(root))
                .end();
            out += kGroupEnd;
            out += '\n';
        }
        // The list includes the root, so fewer than two entries means nothing hangs below it. Such
        // a Start, Function or Setup root leaves no trace in the text.
        if (blocks.size() < 2) continue;
        // Start is written under its fixed head name with its repeat value and no position;
        // Function and Setup carry the object's name, the function name and the position.
        switch (record->Flowcontrol) {
            case K::Start: (Line(out) << kStartRoot << record->ProgramRepeat()).end(); break;
            case K::InitVar: (Line(out) << root.name() << "").end(); break;
            default: (Line(out) << root.name() << record->FunctionName() << root_position(root)).end(); break;
        }
        write_block_lines(blocks, out, words);
        out += kGroupEnd;
        out += '\n';
    }
    return out;
}

// Unlike program_groups, this writes the head and "END" even when no blocks hang below the root,
// and the head has no position. A root without a record gets an empty function name.
std::string function_group(SceneObject& function_root) {
    EnglishWords words;
    auto* record = function_root.get_component<Arduino_Element>();
    std::string out;
    (Line(out) << function_root.name() << (record ? record->FunctionName() : std::string())).end();
    write_block_lines(blocks_under(function_root), out, words);
    out += kGroupEnd;
    out += '\n';
    return out;
}

}  // namespace program_text
