#include "SketchText.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "editor/Arduino_Element.h"

namespace codegen {

void SketchText::append(std::string_view text, const Arduino_Element* writer) {
    if (text.empty()) return;
    if (text_.empty() || text_.back() == '\n') writers_.push_back(writer);
    // Every line feed but a final one begins another line of this text.
    const char* at = text.data();
    const char* last = text.data() + text.size() - 1;
    while (at < last) {
        const void* feed = std::memchr(at, '\n', static_cast<std::size_t>(last - at));
        if (!feed) break;
        writers_.push_back(writer);
        at = static_cast<const char*>(feed) + 1;
    }
    text_ += text;
}

void SketchText::append(std::initializer_list<std::string_view> pieces, const Arduino_Element* writer) {
    for (std::string_view piece : pieces) append(piece, writer);
}

void SketchText::append(const SketchText& other) {
    if (other.text_.empty()) return;
    auto from = other.writers_.begin();
    // A first line that continues an open line of this text keeps that line's writer.
    if (!text_.empty() && text_.back() != '\n') ++from;
    writers_.insert(writers_.end(), from, other.writers_.end());
    text_ += other.text_;
}

void SketchText::insert_line(std::size_t offset, std::string_view line, const Arduino_Element* writer) {
    const auto index = static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    text_.insert(offset, line);
    writers_.insert(writers_.begin() + static_cast<std::ptrdiff_t>(index), writer);
}

void SketchText::hand_over(std::string& into) {
    into.swap(text_);
    clear();
}

void SketchText::clear() {
    text_.clear();
    writers_.clear();
}

void join_sketch(SketchText& whole, const SketchText& libraries, const SketchText& variables, const SketchText& setup,
                 const SketchText& functions, const SketchText& loop) {
    whole.clear();
    whole.reserve(libraries.text().size() + variables.text().size() + setup.text().size() + functions.text().size() +
                  loop.text().size() + 3);
    whole.append(libraries);
    whole.append("\n", nullptr);
    whole.append(variables);
    whole.append(setup);
    whole.append("\n", nullptr);
    whole.append(functions);
    whole.append("\n", nullptr);
    whole.append(loop);
}

SketchLineMap::SketchLineMap(const SketchText& sketch) : lines_(sketch.writers().size()) {
    const auto& writers = sketch.writers();
    for (std::size_t i = 0; i < writers.size(); ++i) {
        if (i > 0 && writers[i] == writers[i - 1]) continue;
        run_starts_.push_back(i);
        run_writers_.emplace_back(const_cast<Arduino_Element*>(writers[i]));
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
