#pragma once
// Walks the lines of a program text in reading order: a "Start-Block" head makes the Start
// block the current root, a Function or Setup head creates a root that becomes current, an
// InitVar head creates a root and keeps the current one, and every other line of two or more
// fields is a block whose parent is found by name among the current root and the blocks made
// under it so far. The walk stops at the "!--!" line; the script after it is not program text.
//
// A text is checked whole before anything is built, so a file that is not a program, names a
// block or a slot that does not exist, or holds a value the editor would not take, leaves the
// canvas as it was.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/services/Flowcontrols.h"

namespace engine {
class SceneObject;
}
struct BlockTemplate;

namespace program_text {

struct ReadContext;

// Why a text cannot be loaded. line is 1-based (0: the text as a whole); phrase names the
// localised message; detail says exactly what was found, for the log.
struct LoadFailure {
    std::size_t line = 0;
    std::string phrase;
    std::string detail;
};

// What the builder is told about one line.
struct ProgramLine {
    std::size_t number = 0;  // 1-based
    std::vector<std::string> fields;
    Flowcontrols kind = Flowcontrols::Null;
    const BlockTemplate* block = nullptr;  // the template the first field names, if any
};

// A text split once into its lines and their fields, which the check and the build then share.
struct SplitText {
    std::vector<ProgramLine> lines;  // the lines before the trailer that are not empty
    std::size_t line_count = 0;      // every line of the text, the script's included
    int highest_block_number = -1;   // the highest number after a "#" in a block name
};

// Builds the blocks the walk finds; nothing is asked of it before the whole text has passed.
class ProgramBuilder {
public:
    virtual ~ProgramBuilder() = default;
    // Before the first block: the number of text lines and the highest number in a block name.
    virtual void begin(std::size_t line_count, int highest_block_number) = 0;
    // The Start block, given the values of its head line.
    virtual engine::SceneObject* start_root(const ProgramLine& line) = 0;
    virtual engine::SceneObject* make_root(const ProgramLine& line) = 0;
    // nullptr: the block found no place (its slot was full), and lines below it are skipped.
    virtual engine::SceneObject* make_block(engine::SceneObject& parent, const ProgramLine& line) = 0;
    // A saved function's head: the Function block its blocks go below, named as the head says.
    virtual engine::SceneObject* function_root(const ProgramLine&) { return nullptr; }
};

// The text's lines, or why it is no program text (too large, too many or too long lines, no
// trailer).
std::variant<SplitText, LoadFailure> split_text(std::string_view text);

// Whether the text is empty or its first line is a root's head, as every program text begins.
// A text of another kind (a picture, say) that happens to hold the ending line would otherwise
// pass as an empty program.
bool begins_as_program(const SplitText& text);

// The failure of the first line that cannot be read, or nothing.
std::optional<LoadFailure> check_program(std::string_view text, const ReadContext& context);
std::optional<LoadFailure> check_program(const SplitText& text, const ReadContext& context);
// Builds a checked text.
void build_program(const SplitText& text, ProgramBuilder& builder);

// A saved function's text: a head of the Function block's name and the function's name, its
// block lines and "END". Its first block joins the function root whatever parent it names, so
// the function goes into any Function block.
std::optional<LoadFailure> check_function(std::string_view text, const ReadContext& context);
std::optional<LoadFailure> check_function(const SplitText& text, const ReadContext& context);
void build_function(const SplitText& text, ProgramBuilder& builder);

}  // namespace program_text
