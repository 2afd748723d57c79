#pragma once
// The program text: one line per block, fields split at ";", a group per root block ended by
// "END", then the line "!--!" and the controller script. Files written by every earlier version
// of the program and by its peers use this layout, so it never changes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/services/Flowcontrols.h"
#include "editor/SlotType.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
class Arduino_Element;

namespace program_text {

inline constexpr std::string_view kTrailer = "!--!";
inline constexpr std::string_view kGroupEnd = "END";
inline constexpr std::string_view kStartRoot = "Start-Block";
// Program files begin with the UTF-8 byte-order mark; readers take the text with or without it.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Sizes past which a text is refused rather than read: a real program of thousands of blocks
// stays far below them.
inline constexpr std::size_t kLongestFile = 16u << 20;
inline constexpr std::size_t kLongestLine = 64u << 10;
inline constexpr std::size_t kMostLines = 200'000;

// The line split at every ";" (no quoting: a value cannot hold ";").
std::vector<std::string> split_fields(std::string_view line);
// The template name of a block name: the text before the first "#".
std::string_view template_of(std::string_view block_name);
// "TYPE_10" .. "TYPE_39", "TYPE_BIN".
std::string slot_type_name(SlotType type);
std::optional<SlotType> slot_type_named(std::string_view name);
// A root's position as written: "(x,y,z)" with "." as decimal separator.
std::string position_text(engine::Vec3 position);
std::optional<engine::Vec3> parse_position(std::string_view text);

// English upper-case forms of phrase texts, remembered for one pass: a program repeats a handful
// of states and directions, and each lookup walks the whole phrase table.
class EnglishWords {
public:
    const std::string& english(const std::string& word);

private:
    std::unordered_map<std::string, std::string> known_;
};

// Writes at the end of out the property fields of one block line followed by "\n" ("\n" alone
// for kinds without properties). The block's State becomes its upper-case English form, as the
// format stores it.
void write_block_properties(Flowcontrols kind, Arduino_Element& block, EnglishWords& words, std::string& out);

// The groups of every root on the canvas content, in the order of the roots (no trailer).
std::string program_groups(engine::SceneObject& canvas);
// The saved-function text of one function root: head, block lines, "END" (no trailer).
std::string function_group(engine::SceneObject& function_root);

}  // namespace program_text
