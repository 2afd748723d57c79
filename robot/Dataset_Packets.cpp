// The commands the application sends to the robot: line commands, and the two bracketed packets
// (program and write data) with their length text, version bytes and checksum.
#include <fstream>
#include <iterator>

#include "robot/Dataset.h"
#include "engine/core/Log.h"
#include "sim/SimulatorManager.h"

namespace {

// Line commands are plain text ended by a newline, which is added here so callers pass the command
// alone.
std::vector<std::uint8_t> line(const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back('\n');
    return bytes;
}

// At least two decimal digits; the robot reads the first two.
std::string two_digits(int value) {
    std::string text = std::to_string(value);
    // Pads on the left, so 7 becomes "07". This keeps both numbers of the MS: command at fixed
    // places.
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text.substr(0, 2);
}

// Builds the envelope shared by the program and write-data packets. Around the content stand 45
// bytes: 7 for the text line, 25 spaces, 3 opening brackets, 5 header bytes, 2 checksum bytes and
// 3 closing brackets. PACKET_OVERHEAD has to equal that sum, because the length text counts the
// whole packet. Content plus overhead must stay below 10000, as only four digits are written.
std::vector<std::uint8_t> bracketed_packet(std::uint8_t letter, std::span<const std::uint8_t> content) {
    const std::size_t n = content.size();
    std::string length = std::to_string(n + Dataset::PACKET_OVERHEAD);
    // The padding also guarantees the four characters that the insert of the length text takes
    // below.
    if (length.size() < 4) length.insert(0, 4 - length.size(), '0');
    std::vector<std::uint8_t> packet;
    packet.reserve(n + Dataset::PACKET_OVERHEAD);
    packet.push_back(letter);
    packet.push_back(':');
    packet.insert(packet.end(), length.begin(), length.begin() + 4);
    packet.push_back('\n');
    packet.insert(packet.end(), 25, Dataset::SPACE);
    packet.insert(packet.end(), 3, Dataset::OPEN_SQUARE_BRACKET);
    packet.push_back(Dataset::HARDWARE_VERSION);
    packet.push_back(Dataset::FIRMWARE_VERSION);
    // This second length counts the content alone, low byte first: 300 bytes go out as 44 and 1,
    // since 1 * 256 + 44 = 300.
    packet.push_back(static_cast<std::uint8_t>(n & 255));
    packet.push_back(static_cast<std::uint8_t>((n >> 8) & 255));
    packet.push_back(letter);
    packet.insert(packet.end(), content.begin(), content.end());
    // Sums the content bytes modulo 65536 and leaves the header out. Bytes 200 and 100 add up to
    // 300, sent as 44 and 1; an empty content sends two zeros.
    std::uint16_t checksum = 0;
    for (std::uint8_t byte : content) checksum = static_cast<std::uint16_t>(checksum + byte);
    packet.push_back(static_cast<std::uint8_t>(checksum & 255));
    packet.push_back(static_cast<std::uint8_t>(checksum >> 8));
    packet.insert(packet.end(), 3, Dataset::CLOSE_SQUARE_BRACKET);
    return packet;
}

// The text's characters as one byte each, or nothing when one is above 255 or the text is not UTF-8.
std::optional<std::vector<std::uint8_t>> latin1_of_utf8(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    // Each character takes at least as many bytes in UTF-8 as in the result, so the input size is
    // always enough.
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            bytes.push_back(lead);
            ++i;
            continue;
        }
        // Only two-byte forms of U+0080..U+00FF fit a byte (C2 or C3 and one continuation byte).
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= text.size()) return std::nullopt;
        const auto next = static_cast<std::uint8_t>(text[i + 1]);
        // A continuation byte has 10 as its top two bits; with anything else there the text is not
        // UTF-8 and the whole conversion fails.
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Joins the low bits of both bytes. C3 A9 gives (3 << 6) | 0x29 = 0xE9, one byte for an
        // accented e.
        bytes.push_back(static_cast<std::uint8_t>(((lead & 0x1F) << 6) | (next & 0x3F)));
        i += 2;
    }
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> Dataset::CreatePacket_SendWhoAmI() { return line("?"); }
std::vector<std::uint8_t> Dataset::CreatePacket_SendReadLiveReadings() { return line("R"); }
std::vector<std::uint8_t> Dataset::CreatePacket_ReceiveManualProgram() { return line("M"); }
std::vector<std::uint8_t> Dataset::CreatePacket_GetManualSteps() { return line("MS?"); }

// Sends the two values that AnalyzePacket_ManualStepsAndDegrees stores: 5 and 30 give "MS:0530"
// and a newline.
std::vector<std::uint8_t> Dataset::CreatePacket_SetManualSteps() {
    return line("MS:" + two_digits(MANUAL_STEPS_MOVEMENT) + two_digits(MANUAL_STEPS_ROTATE));
}

// The command carries exactly six characters: a shorter string gives nothing, and a longer one is
// cut after the sixth.
std::optional<std::vector<std::uint8_t>> Dataset::CreatePacket_VirtualButtons(const std::string& vbString) {
    if (vbString.size() < 6) return std::nullopt;
    return line("VB:" + vbString.substr(0, 6));
}

// Unlike the line commands, nothing is appended, so the command must already contain any
// terminator it needs.
std::vector<std::uint8_t> Dataset::CreatePacketForBluetooth(const std::string& command) {
    return std::vector<std::uint8_t>(command.begin(), command.end());
}

std::optional<std::vector<std::uint8_t>> Dataset::CreatePacket_SendVYNProgram(const std::filesystem::path& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        engine::Log::error("The program file " + filePath.string() + " could not be read");
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Converted before the size is tested, because the limit and both length fields count
    // converted bytes. Ten accented letters take 20 bytes in the file but 10 in the packet.
    const auto content = latin1_of_utf8(text);
    if (!content) {
        engine::Log::error("The program holds a character the robot cannot take");
        return std::nullopt;
    }
    // The length text has four digits: a longer packet would state a wrong length.
    if (content->size() > MAX_PACKET_CONTENT) {
        engine::Log::error("The program is too long for the robot: " + std::to_string(content->size()) + " characters");
        return std::nullopt;
    }
    return bracketed_packet(P, *content);
}

// Uses the same envelope as a program under another letter. The caller keeps the payload small
// enough for the four-digit length.
std::vector<std::uint8_t> Dataset::CreatePacket_SendWriteData(std::span<const std::uint8_t> payload) {
    return bracketed_packet(WRITE_LIVE_DATA, payload);
}

// Takes the placed modules from the simulator panel. Without a panel the list is empty, and the
// payload still has its whole fixed part with a module count of 0.
std::vector<std::uint8_t> Dataset::ConstructCommand() {
    const SimulatorManager* panel = SimulatorManager::instance;
    if (!panel) return ConstructCommand({});
    return ConstructCommand(panel->per_RJs);
}

// Lays out 25 fixed bytes, 9 zeros and the module count at index 34, then the module entries from
// index 35 on.
std::vector<std::uint8_t> Dataset::ConstructCommand(std::span<const RJs_periph_data> placed_modules) {
    internal_periph_data_t& p = per_internal;
    // p refers to the shared record, so both line thresholds are replaced there on every call, not
    // just in this payload.
    p.IR_LINE_L_Value_Threshold = 70;
    p.IR_LINE_R_Value_Threshold = 70;
    // low and high split a value low byte first: 1000 goes out as 232 and 3. The wheel powers and
    // Record_Mode send their low byte only.
    auto low = [](int value) { return static_cast<std::uint8_t>(value & 255); };
    auto high = [](int value) { return static_cast<std::uint8_t>((value >> 8) & 255); };
    std::vector<std::uint8_t> payload = {
        p.Device_Command, p.IR_BACK_Threshold, p.IR_FL_Value_Threshold, p.IR_FR_Value_Threshold,
        p.IR_LINE_L_Value_Threshold, p.IR_LINE_R_Value_Threshold,
        p.RGB_Back_R, p.RGB_Back_G, p.RGB_Back_B, p.RGB_Front_R, p.RGB_Front_G, p.RGB_Front_B,
        0, low(p.Speaker), high(p.Speaker), p.Servo_Internal_1_Position, p.Servo_Internal_2_Position,
        D, low(p.Wheel_L_Set_Distance), high(p.Wheel_L_Set_Distance), low(p.Wheel_L_Set_Power_Percentage),
        low(p.Wheel_R_Set_Distance), high(p.Wheel_R_Set_Distance), low(p.Wheel_R_Set_Power_Percentage),
        low(p.Record_Mode)};
    payload.insert(payload.end(), 9, 0);
    // The count stands before the entries, so the list is walked twice. Both loops must skip Empty
    // modules by the same test, or the count would not match the entries that follow.
    std::uint8_t placed = 0;
    for (const RJs_periph_data& module : placed_modules)
        if (module.ID != SimulatorBlock_ID::Empty) ++placed;
    payload.push_back(placed);
    for (const RJs_periph_data& module : placed_modules) {
        if (module.ID == SimulatorBlock_ID::Empty) continue;
        // Type in the upper four bits, port in the lower four: type 3 on port 2 gives 50.
        payload.push_back(static_cast<std::uint8_t>((module.type << 4) | (module.port & 15)));
        // The robot's own masks: the calibrating state goes out as 2 (peer-defined).
        payload.push_back(static_cast<std::uint8_t>((module.RJ_data[0] & 240) | (module.state & 34)));
        // Only these two types carry a threshold byte, which makes their entry three bytes long
        // instead of two.
        if (module.type == PER_TYPE_IR_V1 || module.type == per_type_IR_v3) payload.push_back(module.RJ_data[1]);
    }
    return payload;
}
