/*
 * Turns the text a robot sends into a stored program, a list of step blocks or a refusal. The read
 * function looks for the separator first: if it occurs anywhere, the text goes to stored for
 * decompression and is never parsed as steps. Otherwise each line is split at colons, matched
 * against the STEPS table and its values split at commas.
 */
#include "ManualProgramBlocks.h"

#include "StringCompression.h"

namespace manual_program {

namespace {

constexpr std::string_view SEPARATOR = "ENDPROGRAM\n";
constexpr std::size_t VALUES_NEEDED = 5;

struct Step {
    std::string_view command;
    const char* block;
    const char* mode;
    bool turn;
};

constexpr Step STEPS[] = {
    {"MOVESTEPFORWARD", "LWX_MoveForward-Block", "On For Steps", false},
    {"MOVESTEPBACK", "LWX_MoveBackward-Block", "On For Steps", false},
    {"ROTATERIGHT", "LWX_TurnRight-Block", "On For Degrees", true},
    {"ROTATELEFT", "LWX_TurnLeft-Block", "On For Degrees", true},
};

// Empty pieces are kept, so values hold their positions: "a,,b" gives three parts, and an empty
// text gives one empty part.
std::vector<std::string> split(std::string_view text, char at) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            parts.emplace_back(text.substr(from, i - from));
            from = i + 1;
        }
    return parts;
}

// Cuts the packed text at a second separator, then at a reply frame: "abcX]]]" leaves "abc", and a
// frame at index 0 leaves nothing.
std::variant<std::vector<StepBlock>, StoredProgram, Refusal> stored(const std::string& received, std::size_t at) {
    std::string packed = received.substr(at + SEPARATOR.size());
    const std::size_t end = packed.find(SEPARATOR);
    if (end != std::string::npos) packed.resize(end);
    // The robot's reply frame may follow, after one character of its own.
    if (const std::size_t frame = packed.find("]]]"); frame != std::string::npos) packed.resize(frame == 0 ? 0 : frame - 1);
    std::optional<std::string> text = StringCompression::Decompress(packed);
    if (!text) return Refusal{NOT_READABLE};
    return StoredProgram{std::move(*text)};
}

}  // namespace

std::variant<std::vector<StepBlock>, StoredProgram, Refusal> read(const std::string& received, int rotate_steps) {
    if (const std::size_t at = received.find(SEPARATOR); at != std::string::npos) return stored(received, at);
    std::vector<StepBlock> blocks;
    const std::vector<std::string> lines = split(received, '\n');
    // The count includes skipped lines, so block names stay unique but may have gaps.
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::vector<std::string> parts = split(lines[n], ':');
        if (parts.size() < 2) continue;
        for (const Step& step : STEPS) {
            if (parts[0] != step.command) continue;
            const std::vector<std::string> values = split(parts[1], ',');
            // A step cut short: nothing is built from a text the robot did not send whole.
            if (values.size() < VALUES_NEEDED) return Refusal{NOT_READABLE};
            const std::string amount = step.turn ? (rotate_steps == 18 ? "45" : "90") : "1";
            blocks.push_back({std::string(step.block) + "#" + std::to_string(n),
                              {"--", "--", "TYPE_10", step.mode, values[3], values[4], "0", amount, "0"}});
        }
    }
    if (blocks.empty()) return Refusal{NO_STEPS};
    return blocks;
}

}  // namespace manual_program
