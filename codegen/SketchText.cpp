/*
 * Builds sketch text together with marks that say who wrote which stretch, then turns those byte
 * offsets into line numbers. Appends grow text_ and marks_ together through mark_from, and the
 * join functions string the sections into one SketchText with the gaps credited to nullptr.
 * SketchLineMap reads the finished text once and keeps only runs of lines, so it has to be built
 * before hand_over or clear empties the sketch, and later changes to the sketch do not reach it.
 */
#include "SketchText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "editor/Arduino_Element.h"

namespace codegen {

namespace {

// The line feeds in [first, last), summed in bytes over short chunks so that the compiler can
// compare a whole vector of characters at once.
std::size_t count_feeds(const char* first, const char* last) {
    std::size_t feeds = 0;
    while (first < last) {
        // 255 is the most a std::uint8_t can count, so even a chunk made only of line feeds does
        // not wrap to 0.
        const auto chunk = std::min<std::ptrdiff_t>(last - first, 255);
        std::uint8_t in_chunk = 0;
        for (std::ptrdiff_t i = 0; i < chunk; ++i) in_chunk = static_cast<std::uint8_t>(in_chunk + (first[i] == '\n'));
        feeds += in_chunk;
        first += chunk;
    }
    return feeds;
}

}  // namespace

// Adds a mark only when the writer changes, so consecutive appends by one block share a run. It is
// called before the text grows and not for empty text, which keeps the first mark at 0 and leaves
// no run empty.
void SketchText::mark_from(std::size_t offset, const Arduino_Element* writer) {
    if (marks_.empty() || marks_.back().writer != writer) marks_.push_back({offset, writer});
}

void SketchText::append(std::string_view text, const Arduino_Element* writer) {
    if (text.empty()) return;
    mark_from(text_.size(), writer);
    text_ += text;
}

void SketchText::append(std::initializer_list<std::string_view> pieces, const Arduino_Element* writer) {
    std::size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    if (size == 0) return;
    mark_from(text_.size(), writer);
    text_.reserve(text_.size() + size);
    for (std::string_view piece : pieces) text_ += piece;
}

void SketchText::append(const SketchText& other) {
    const std::size_t base = text_.size();
    // Offsets in other count from its own start, hence base. If other begins with the writer this
    // text ended with, that run simply goes on.
    for (const Mark& mark : other.marks_) mark_from(base + mark.offset, mark.writer);
    text_ += other.text_;
}

void SketchText::insert_line(std::size_t offset, std::string_view line, const Arduino_Element* writer) {
    if (line.empty()) return;
    // Past this line the text is not empty, so a mark at 0 exists and the search below finds one
    // at or before offset.
    if (offset >= text_.size()) return append(line, writer);
    // The mark whose run holds offset: the line goes into its run, which resumes after it.
    auto holder = std::upper_bound(marks_.begin(), marks_.end(), offset,
                                   [](std::size_t at, const Mark& mark) { return at < mark.offset; }) - 1;
    text_.insert(offset, line);
    // Read before marks_ changes: inserting into the vector invalidates holder.
    const Arduino_Element* resumed = holder->writer;
    const bool splits = holder->offset < offset;
    for (auto later = holder + 1; later != marks_.end(); ++later) later->offset += line.size();
    // With marks {0, A}, {10, B}, a 5-byte line by W at offset 4 gives {0, A}, {4, W}, {9, A},
    // {15, B}; at offset 10 it splits nothing and gives {0, A}, {10, W}, {15, B}.
    if (splits) {
        const auto at = holder - marks_.begin() + 1;
        marks_.insert(marks_.begin() + at, {{offset, writer}, {offset + line.size(), resumed}});
    } else {
        holder->offset += line.size();
        marks_.insert(holder, {offset, writer});
    }
}

void SketchText::hand_over(std::string& into) {
    into.swap(text_);
    clear();
}

void SketchText::clear() {
    text_.clear();
    marks_.clear();
}

namespace {

void join_sections(SketchText& whole, const SketchText& libraries, const SketchText& variables, const SketchText& setup,
                   const SketchText& first_body, const SketchText& second_body, std::string_view gap, std::string_view end) {
    whole.clear();
    // The sum is the exact final length, so the appends below need no further allocation.
    whole.reserve(libraries.text().size() + variables.text().size() + setup.text().size() + first_body.text().size() +
                  second_body.text().size() + 3 * gap.size() + end.size());
    whole.append(libraries);
    whole.append(gap, nullptr);
    whole.append(variables);
    whole.append(setup);
    whole.append(gap, nullptr);
    whole.append(first_body);
    whole.append(gap, nullptr);
    whole.append(second_body);
    if (!end.empty()) whole.append(end, nullptr);
}

}  // namespace

void join_sketch(SketchText& whole, const SketchText& libraries, const SketchText& variables, const SketchText& setup,
                 const SketchText& functions, const SketchText& loop) {
    join_sections(whole, libraries, variables, setup, functions, loop, "\n", "");
}

void join_sketch_file(SketchText& whole, const SketchText& libraries, const SketchText& variables, const SketchText& setup,
                      const SketchText& first_body, const SketchText& second_body) {
    join_sections(whole, libraries, variables, setup, first_body, second_body, "\n\n", "\n");
}

SketchLineMap::SketchLineMap(const SketchText& sketch) {
    const std::string& text = sketch.text();
    const auto& marks = sketch.marks();
    run_starts_.reserve(marks.size());
    run_writers_.reserve(marks.size());
    const Arduino_Element* run_writer = nullptr;
    for (std::size_t m = 0; m < marks.size(); ++m) {
        const std::size_t begin = marks[m].offset;
        const std::size_t end = m + 1 < marks.size() ? marks[m + 1].offset : text.size();
        // An empty run would put end - 1 in front of begin.
        if (begin >= end) continue;
        // The lines that start in [begin, end): at begin after a line feed, and after each line
        // feed inside but the last character.
        const bool starts_at_begin = begin == 0 || text[begin - 1] == '\n';
        const std::size_t starts = (starts_at_begin ? 1 : 0) + count_feeds(text.data() + begin, text.data() + end - 1);
        if (starts == 0) continue;
        // The test on lines_ records the first run even when its writer is nullptr, which
        // run_writer already holds.
        if (lines_ == 0 || marks[m].writer != run_writer) {
            run_writer = marks[m].writer;
            run_starts_.push_back(lines_);
            run_writers_.emplace_back(const_cast<Arduino_Element*>(run_writer));
        }
        lines_ += starts;
    }
}

Arduino_Element* SketchLineMap::block_at(std::size_t line) const {
    if (line == 0 || line > lines_) return nullptr;
    const auto run = std::upper_bound(run_starts_.begin(), run_starts_.end(), line - 1) - run_starts_.begin() - 1;
    return run_writers_[static_cast<std::size_t>(run)].get();
}

Arduino_Element* SketchLineMap::block_of_message(std::string_view message) const {
    constexpr std::string_view marker = ".ino:";
    const std::size_t at = message.find(marker);
    if (at == std::string_view::npos) return nullptr;
    const char* first = message.data() + at + marker.size();
    std::size_t line = 0;
    const auto [end, error] = std::from_chars(first, message.data() + message.size(), line);
    if (error != std::errc() || end == first || end == message.data() + message.size() || *end != ':') return nullptr;
    return block_at(line);
}

}  // namespace codegen
