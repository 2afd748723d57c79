#pragma once
// Text of the timed sketch that remembers which block wrote each line, so that a compiler message
// about a line of the sketch can name the block to look at.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

class Arduino_Element;

namespace codegen {

class SketchText {
public:
    // Appends text; each line it begins is credited to writer (nullptr: the sketch's own frame).
    void append(std::string_view text, const Arduino_Element* writer);
    // Appends the pieces as one text, without joining them first.
    void append(std::initializer_list<std::string_view> pieces, const Arduino_Element* writer);
    // Appends other's text with the writers of its lines.
    void append(const SketchText& other);
    void reserve(std::size_t bytes) { text_.reserve(bytes); }
    // Inserts a whole line (ending in "\n") at offset, which must be the start of a line.
    void insert_line(std::size_t offset, std::string_view line, const Arduino_Element* writer);

    const std::string& text() const { return text_; }
    // Hands the text over into into, leaving this empty with into's former buffer, so that a
    // text rewritten at every pass reuses its memory.
    void hand_over(std::string& into);
    bool empty() const { return text_.empty(); }
    void clear();

    // From offset on (up to the next mark) the text was written by writer. A line belongs to the
    // writer of its first character; the marks cover the text, in order.
    struct Mark {
        std::size_t offset;
        const Arduino_Element* writer;
    };
    const std::vector<Mark>& marks() const { return marks_; }

private:
    void mark_from(std::size_t offset, const Arduino_Element* writer);

    std::string text_;
    // Kept per run of text instead of per line, so that appending needs no search for line feeds.
    std::vector<Mark> marks_;
};

// The whole sketch from its sections, as the code view shows it: libraries, a line feed,
// variables, setup, a line feed, functions, a line feed, loop. whole is emptied first.
void join_sketch(SketchText& whole, const SketchText& libraries, const SketchText& variables, const SketchText& setup,
                 const SketchText& functions, const SketchText& loop);
// The sketch as a sketch file holds it: libraries, two line feeds, variables, setup, two line
// feeds, the first body section, two line feeds, the second and a final line feed. Each
// generator puts its functions and its loop in the order its file takes.
void join_sketch_file(SketchText& whole, const SketchText& libraries, const SketchText& variables, const SketchText& setup,
                      const SketchText& first_body, const SketchText& second_body);

// The writers of a finished sketch's lines, kept after the pass: blocks may be deleted meanwhile,
// and such lines then name no block.
class SketchLineMap {
public:
    SketchLineMap() = default;
    explicit SketchLineMap(const SketchText& sketch);

    // The block that wrote line (counted from 1), nullptr for a frame line or one out of range.
    Arduino_Element* block_at(std::size_t line) const;
    // The block a builder message points at: "…/sketch.ino:LINE:COLUMN: error: …".
    Arduino_Element* block_of_message(std::string_view message) const;

private:
    // Runs of lines with one writer: the first line (from 0) of each run and its writer.
    std::vector<std::size_t> run_starts_;
    std::vector<engine::Ref<Arduino_Element>> run_writers_;
    std::size_t lines_ = 0;
};

}  // namespace codegen
