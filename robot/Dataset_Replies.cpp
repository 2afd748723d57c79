// The robot's replies read into the shared records. Every parser checks the whole content against
// its layout before it changes anything: a short or long content is dropped with a log line and
// the records keep what they held.
#include <string_view>

#include "robot/Dataset.h"
#include "engine/core/Log.h"
#include "link/Manager.h"

namespace {

// The least a who-am-I reply may hold. Further bytes, up to WHO_AM_I_CONTENT, are accepted but
// appear only in the returned text.
constexpr std::size_t WHO_AM_I_FIELDS = 4;
// Size of the fixed part, and so the offset of the first module entry. The last fixed byte, at
// index 60, is the module count.
constexpr std::size_t LIVE_DATA_MODULES_AT = 61;

// Reads the content front to back and writes each field's description as it goes.
class Reader {
public:
    // The reader checks no bounds and owns no bytes. The caller first makes sure that enough
    // content is left, and keeps that content alive while reading.
    explicit Reader(std::span<const std::uint8_t> content) : content_(content) {}

    std::uint8_t byte(std::string_view name) {
        const std::uint8_t value = content_[at_++];
        describe(name, value);
        return value;
    }
    int word(std::string_view name) {
        // Low byte first: 44 and 1 give 300. The result lies between 0 and 65535 and is never
        // negative.
        const int value = content_[at_] | (content_[at_ + 1] << 8);
        at_ += 2;
        describe(name, value);
        return value;
    }
    // Skipped bytes leave no trace in the description.
    void skip(std::size_t n) { at_ += n; }
    std::size_t at() const { return at_; }
    std::size_t left() const { return content_.size() - at_; }
    // Looks ahead without moving, so a module's type can be worked out before its size is known.
    std::uint8_t peek(std::size_t offset) const { return content_[at_ + offset]; }
    // Handed out by reference so read_module can add its own wording and the finished text can be
    // moved out at the end.
    std::string& text() { return text_; }

private:
    void describe(std::string_view name, int value) {
        text_ += '[';
        text_ += name;
        text_ += ']';
        text_ += std::to_string(value);
        text_ += ' ';
    }

    std::span<const std::uint8_t> content_;
    std::size_t at_ = 0;
    std::string text_;
};

// The bytes a module entry of that type takes.
std::size_t module_size(int type) {
    // Sizes include the two head bytes, and a type not listed counts as those two alone. They must
    // agree with what read_module consumes, such as 2 + 2 for a distance and 2 + 4 for
    // per_type_IR_v3, or every later module would be read from the wrong place.
    switch (type) {
        case PER_TYPE_IR_V1:
        case per_type_IR_v2:
        case per_type_motor_qvt:
        case per_type_servo_180: return 3;
        case per_type_distance_v1: return 4;
        case per_type_motor_enc: return 5;
        case per_type_IR_v3: return 6;
        default: return 2;
    }
}

// The type has five bits: the upper half of the first byte, and bit 0 of the state byte as the
// fifth. First byte 0x32 with that bit set gives 3 + 16 = 19; with it clear, 3.
int module_type(std::uint8_t first, std::uint8_t state) { return (first >> 4) | ((state & 1) << 4); }

// Needs module_size(type) bytes left, which AnalyzePacket_ReadLiveData checks beforehand, and
// moves the reader by exactly that many.
RJs_periph_data read_module(Reader& in, std::size_t index) {
    RJs_periph_data module;
    const std::string n = std::to_string(index);
    // The head is peeked and then skipped, so the text shows the decoded port and type in place of
    // two raw bytes.
    const std::uint8_t first = in.peek(0);
    const std::uint8_t state = in.peek(1);
    const int type = module_type(first, state);
    module.port = first & 15;
    module.type = static_cast<std::uint8_t>(type);
    // Bits 1 to 3 decide: only 1 and 2 set with 3 clear means calibrating. State 22 gives 22 & 14
    // = 6 and is calibrating; any other pattern counts as running.
    module.state = (state & 14) == 6 ? per_state_calibrating : PER_STATE_RUNNING;
    in.skip(2);
    in.text() += "[RJ" + n + " port]" + std::to_string(module.port) + " [RJ" + n + " type]" + std::to_string(type) + " ";
    const std::uint8_t digital = (state >> 4) & 1;
    switch (type) {
        case PER_TYPE_TOUCH:
            module.ID = SimulatorBlock_ID::SimpleTouchSensor;
            // Touch keeps the whole upper half of the state byte, where the types using digital
            // take bit 4 alone. State 0x30 gives 3 here and would give 1 there.
            module.RJ_data[0] = state >> 4;
            break;
        case PER_TYPE_LED:
            module.ID = SimulatorBlock_ID::Led;
            module.RJ_data[0] = digital;
            break;
        case PER_TYPE_IR_V1:
            module.ID = SimulatorBlock_ID::IRObject;
            module.RJ_data[0] = digital;
            // Stored in the slot that ConstructCommand sends back for this type.
            module.RJ_data[1] = in.byte("RJ" + n + " threshold");
            break;
        case per_type_distance_v1:
            module.ID = SimulatorBlock_ID::Ultrasonic;
            module.RJ_int_data[0] = in.word("RJ" + n + " distance");
            break;
        case per_type_IR_v3:
            module.RJ_data[0] = digital;
            // Slot 0 already holds the digital bit, so the four data bytes go into slots 1 to 4.
            for (std::size_t i = 1; i <= 4; ++i) module.RJ_data[i] = in.byte("RJ" + n + " data" + std::to_string(i));
            break;
        // Nothing is decoded for these types, but their remaining bytes are passed over so that
        // the next module starts at its own head.
        default: in.skip(module_size(type) - 2); break;
    }
    return module;
}

}  // namespace

// Works out how long the content should be from the module count and each entry's type. Nothing
// comes back while too few bytes are there to tell. The result can exceed content.size(), because
// the body of the last entry is not required, so callers compare the two. A count of 2 with
// entries of 3 and 2 bytes gives 66.
std::optional<std::size_t> Dataset::LiveDataContentLength(std::span<const std::uint8_t> content) {
    if (content.size() < LIVE_DATA_MODULES_AT) return std::nullopt;
    std::size_t length = LIVE_DATA_MODULES_AT;
    for (std::size_t i = 0; i < content[LIVE_DATA_MODULES_AT - 1]; ++i) {
        // Both head bytes are needed to know the type, and with it the entry's size.
        if (content.size() < length + 2) return std::nullopt;
        length += module_size(module_type(content[length], content[length + 1]));
    }
    return length;
}

std::optional<std::string> Dataset::AnalyzePacket_WhoAmI(std::span<const std::uint8_t> content) {
    if (content.size() < WHO_AM_I_FIELDS || content.size() > WHO_AM_I_CONTENT) {
        engine::Log::error("A who-am-I reply of " + std::to_string(content.size()) + " bytes is dropped");
        return std::nullopt;
    }
    who_am_i_data = {content[0], content[1], content[2], content[3]};
    const std::string version =
        std::to_string(who_am_i_data.Firmware_Version_ESP32) + "." + std::to_string(who_am_i_data.Firmware_Version_STM32);
    // The version text is passed on only when a Manager exists; the who-am-I record is replaced
    // either way.
    if (Manager* hub = Manager::Instance) hub->fw_version_string = version;
    std::string text;
    for (std::size_t i = 0; i < content.size(); ++i) text += "[" + std::to_string(i) + "]" + std::to_string(content[i]) + " ";
    return text;
}

std::optional<std::string> Dataset::AnalyzePacket_ReadLiveData(std::span<const std::uint8_t> content) {
    // Shared exit for every malformed reply: it logs the size and the reason, and returns the
    // empty result.
    auto drop = [&](const std::string& why) -> std::optional<std::string> {
        engine::Log::error("A live-data reply of " + std::to_string(content.size()) + " bytes is dropped: " + why);
        return std::nullopt;
    };
    if (content.size() < LIVE_DATA_MODULES_AT) return drop("it is too short");
    // Works on a copy, so leaving at any point below changes nothing shared. Starting from the
    // current record also keeps the fields a reply does not carry, such as the wheel set
    // distances.
    internal_periph_data_t p = per_internal;
    Reader in(content);
    // The order of these reads is the layout itself. Each one moves the reader, so a line added,
    // removed or swapped shifts the meaning of everything after it.
    p.Device_Status = in.byte("Device_Status");
    p.IR_BACK_Value = in.byte("IR_BACK_Value");
    p.IR_FL_Value = in.byte("IR_FL_Value");
    p.IR_FR_Value = in.byte("IR_FR_Value");
    p.IR_LINE_L_Value = in.byte("IR_LINE_L_Value");
    p.IR_LINE_R_Value = in.byte("IR_LINE_R_Value");
    p.IRs_Digital_Values = in.byte("IRs_Digital_Values");
    p.COLOR_LINE_L_Red_Value = in.byte("COLOR_LINE_L_Red_Value");
    p.COLOR_LINE_L_Green_Value = in.byte("COLOR_LINE_L_Green_Value");
    p.COLOR_LINE_L_Blue_Value = in.byte("COLOR_LINE_L_Blue_Value");
    p.COLOR_LINE_R_Red_Value = in.byte("COLOR_LINE_R_Red_Value");
    p.COLOR_LINE_R_Green_Value = in.byte("COLOR_LINE_R_Green_Value");
    p.COLOR_LINE_R_Blue_Value = in.byte("COLOR_LINE_R_Blue_Value");
    p.Wheels_Status = in.byte("Wheels_Status");
    p.Wheel_L_Live_Position = in.word("Wheel_L_Live_Position");
    p.Wheel_L_Live_Speed = in.byte("Wheel_L_Live_Speed");
    p.Wheel_L_Live_Distance_Covered_Percentage = in.byte("Wheel_L_Live_Distance_Covered_Percentage");
    p.Wheel_R_Live_Position = in.word("Wheel_R_Live_Position");
    p.Wheel_R_Live_Speed = in.byte("Wheel_R_Live_Speed");
    p.Wheel_R_Live_Distance_Covered_Percentage = in.byte("Wheel_R_Live_Distance_Covered_Percentage");
    p.Ultrasonic_Distance = in.word("Ultrasonic_Distance");
    p.Rechargeable_Battery_Voltage = in.byte("Rechargeable_Battery_Voltage");
    p.Rechargeable_Battery_Status = in.byte("Rechargeable_Battery_Status");
    p.Alcaline_Battery_Voltage = in.byte("Alcaline_Battery_Voltage");
    p.Buttons_State = in.byte("Buttons_State");
    p.RGB_Back_R = in.byte("RGB_Back_R");
    p.RGB_Back_G = in.byte("RGB_Back_G");
    p.RGB_Back_B = in.byte("RGB_Back_B");
    p.RGB_Front_R = in.byte("RGB_Front_R");
    p.RGB_Front_G = in.byte("RGB_Front_G");
    p.RGB_Front_B = in.byte("RGB_Front_B");
    p.Servo_Internal_1_Position = in.byte("Servo_Internal_1_Position");
    p.Servo_Internal_2_Position = in.byte("Servo_Internal_2_Position");
    p.Speaker = in.word("Speaker");
    p.Temperature_Sensor = in.word("Temperature_Sensor");
    p.Sound_Sensor = in.byte("Sound_Sensor");
    p.Orientation_Sensor_State = in.byte("Orientation_Sensor_State");
    p.Orientation_Yaw = in.word("Orientation_Yaw");
    p.Orientation_Roll = in.word("Orientation_Roll");
    p.Orientation_Pitch = in.word("Orientation_Pitch");
    p.Orientation_Acceleration = in.word("Orientation_Acceleration");
    // Passes over indexes 50 to 59, which puts the module count at index 60 as
    // LiveDataContentLength expects.
    in.skip(10);
    p.RJs_Attached = in.byte("RJs_Attached");
    std::vector<RJs_periph_data> modules;
    for (std::size_t i = 0; i < p.RJs_Attached; ++i) {
        // Two checks are needed: first for the two head bytes that peek reads, then for the full
        // size that those bytes reveal.
        if (in.left() < 2) return drop("module " + std::to_string(i) + " is cut off");
        const int type = module_type(in.peek(0), in.peek(1));
        if (in.left() < module_size(type)) return drop("module " + std::to_string(i) + " is cut off");
        modules.push_back(read_module(in, i));
    }
    // The content must be used up exactly, since left-over bytes mean that the count and the
    // entries disagree.
    if (in.left() != 0) return drop("it is " + std::to_string(in.left()) + " bytes too long");
    // With no module listed the last list stays; its readers take none of it.
    if (p.RJs_Attached != 0) p.per_RJs = std::move(modules);
    // The single point where the shared record changes, reached only after the whole content has
    // been accepted.
    per_internal = std::move(p);
    return std::move(in.text());
}

// Expects exactly four digits, two for each value: "0530" sets movement to 5 and rotation to 30.
// The size is tested first, so the digit checks never index past the payload.
std::optional<std::string> Dataset::AnalyzePacket_ManualStepsAndDegrees(std::span<const std::uint8_t> payload) {
    auto digit = [&](std::size_t i) { return payload[i] >= '0' && payload[i] <= '9'; };
    if (payload.size() != 4 || !digit(0) || !digit(1) || !digit(2) || !digit(3)) {
        engine::Log::error("A manual-steps reply of " + std::to_string(payload.size()) + " bytes is dropped");
        return std::nullopt;
    }
    MANUAL_STEPS_MOVEMENT = (payload[0] - '0') * 10 + (payload[1] - '0');
    MANUAL_STEPS_ROTATE = (payload[2] - '0') * 10 + (payload[3] - '0');
    return std::string(payload.begin(), payload.end());
}
