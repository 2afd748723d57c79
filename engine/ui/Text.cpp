/*
 * Turns a string with optional colour tags into measured, coloured lines. parse() strips the
 * markup into plain_ and runs_, lines_for_width() picks a font size and keeps the result, and
 * split() breaks the plain text into byte ranges and cuts the runs to match. All of this happens
 * on demand inside const methods, through mutable caches. Setters therefore just mark what is
 * stale: parsed_ for the text and markup, forget_lines() for what changes the measuring.
 */
#include "Text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "RectTransform.h"

namespace engine::ui {
namespace {
// Names match exactly, in lower case. An unknown one gives no colour, and parse() then shows the
// tag as plain text.
std::optional<Color> named_color(std::string_view name) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named names[] = {
        {"red", {1, 0, 0, 1}},         {"green", {0, 0.5f, 0, 1}},  {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},     {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},  {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},
    };
    for (const Named& n : names)
        if (n.name == name) return n.color;
    return std::nullopt;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> parse_color(std::string_view value) {
    // Matching quotes around the value are dropped; the length test keeps a lone quote from
    // counting as both its own start and end.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') return named_color(value);
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    // Alpha stays opaque when six digits are given: "#FF8000" becomes 255, 128, 0, 255.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < value.size(); i += 2) {
        // The length is 6 or 8 here, so i + 1 stays inside the view.
        int hi = hex_digit(value[i]), lo = hex_digit(value[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color::rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool is_space(char c) { return c == ' ' || c == '\t'; }

// Length in bytes of the UTF-8 character starting at s[i].
std::size_t char_length(const std::string& s, std::size_t i) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for ASCII without this
    // cast.
    unsigned char c = static_cast<unsigned char>(s[i]);
    // A stray continuation byte counts as one, so loops stepping by this length always advance.
    // The minimum below stops a cut-off character from reaching past the end.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}
}  // namespace

void Text::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The kept lines need no mention here, because the next parse() forgets them.
    parsed_ = false;
    content_changed();
    // Comes last, so listeners that ask for plain text or lines get those of the new text.
    on_text_changed.invoke(text_);
}

void Text::set_font_size(int size) {
    if (size == font_size_) return;
    font_size_ = size;
    // The runs do not depend on the font, so the parse is kept and just the measured lines go.
    forget_lines();
    content_changed();
}

void Text::set_font_style(FontStyle style) {
    if (style == font_style_) return;
    font_style_ = style;
    forget_lines();
    content_changed();
}

void Text::set_alignment(TextAnchor alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    appearance_changed();
}

void Text::set_horizontal_overflow(HorizontalOverflow overflow) {
    if (overflow == horizontal_overflow_) return;
    // Both kept splits stay usable: this setting merely decides which of them lines() asks for.
    horizontal_overflow_ = overflow;
    content_changed();
}

void Text::set_vertical_overflow(VerticalOverflow overflow) {
    if (overflow == vertical_overflow_) return;
    vertical_overflow_ = overflow;
    appearance_changed();
}

void Text::set_rich_text(bool on) {
    if (on == rich_text_) return;
    rich_text_ = on;
    parsed_ = false;
    content_changed();
}

void Text::set_line_spacing(float spacing) {
    if (spacing == line_spacing_) return;
    // Spacing is applied in line_height() on each call, so no kept line depends on it.
    line_spacing_ = spacing;
    content_changed();
}

const std::string& Text::plain_text() const {
    parse();
    return plain_;
}

const std::vector<TextRun>& Text::runs() const {
    parse();
    return runs_;
}

void Text::forget_lines() const {
    unwrapped_.valid = false;
    wrapped_.valid = false;
}

void Text::parse() const {
    // The colour is compared here because the runs store it, and no setter in this class marks the
    // parse stale when it changes.
    if (parsed_ && parsed_color_ == color()) return;
    // Lines carry the runs' text and colours.
    forget_lines();
    parsed_ = true;
    parsed_color_ = color();
    plain_.clear();
    runs_.clear();
    // The bottom entry is the component's own colour. A closing tag pops only above it, so back()
    // is valid throughout and a surplus "</color>" is shown as text.
    std::vector<Color> stack{color()};
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // A new run starts only where the colour differs from the last run's:
        // "a<color=red></color>b" gives the single run "ab". Whatever goes into a run also goes
        // into plain_, and split() relies on the two having equal byte offsets.
        if (runs_.empty() || !(runs_.back().color == stack.back())) runs_.push_back({"", stack.back()});
        // Fonts draw no tab: it stands for four spaces, so indented code keeps its shape.
        for (std::size_t tab; (tab = piece.find('\t')) != std::string_view::npos; piece.remove_prefix(tab + 1)) {
            runs_.back().text.append(piece.substr(0, tab)).append(4, ' ');
            plain_.append(piece.substr(0, tab)).append(4, ' ');
        }
        runs_.back().text.append(piece);
        plain_.append(piece);
    };
    std::string_view rest = text_;
    while (!rest.empty()) {
        std::size_t lt = rich_text_ ? rest.find('<') : std::string_view::npos;
        if (lt == std::string_view::npos) {
            append(rest);
            break;
        }
        append(rest.substr(0, lt));
        rest.remove_prefix(lt);
        std::size_t gt = rest.find('>');
        // Without a closing '>' the tag is empty, matches nothing below and leaves the '<' as
        // text.
        std::string_view tag = gt == std::string_view::npos ? std::string_view() : rest.substr(1, gt - 1);
        if (tag.starts_with("color=")) {
            if (auto c = parse_color(tag.substr(6))) {
                stack.push_back(*c);
                rest.remove_prefix(gt + 1);
                continue;
            }
        } else if (tag == "/color" && stack.size() > 1) {
            stack.pop_back();
            rest.remove_prefix(gt + 1);
            continue;
        }
        // Not markup we know: the '<' is ordinary text.
        append(rest.substr(0, 1));
        // Only the '<' is consumed, so a tag further on is still found: in "a<b<color=red>c" the
        // first '<' is text and the c turns red.
        rest.remove_prefix(1);
    }
}

float Text::line_height() const {
    return TextMeasurer::current().line_height(static_cast<float>(shown_font_size()), font_style_) * line_spacing_;
}

int Text::shown_font_size() const {
    if (horizontal_overflow_ != HorizontalOverflow::Wrap) {
        // Called for its side effect: it brings the kept split, and with it the chosen size, up to
        // date.
        lines_for_width(-1);
        return unwrapped_.size;
    }
    lines();
    return wrapped_.size;
}

void Text::set_shrink_to_fit(bool on) {
    if (on == shrink_to_fit_) return;
    shrink_to_fit_ = on;
    forget_lines();
    content_changed();
}

int Text::size_fitting_lines(float room) const {
    // A box without width gives nothing to fit into, so the size is left alone.
    if (room <= 0) return font_size_;
    const auto widest_at = [this](int size) {
        float widest = 0;
        for (const TextLine& line : split(-1, static_cast<float>(size))) widest = std::max(widest, line.width);
        return widest;
    };
    const float widest = widest_at(font_size_);
    if (widest <= room) return font_size_;
    // Widths do not shrink quite in step with the size (glyphs keep whole pixels): the next sizes
    // down are tried until the lines fit.
    int size = std::max(1, static_cast<int>(std::floor(static_cast<float>(font_size_) * room / widest)));
    while (size > 1 && widest_at(size) > room) --size;
    return size;
}

// Reads plain_ directly, so parse() must have run; lines_for_width() sees to that.
int Text::size_fitting_words(float max_width) const {
    if (max_width <= 0) return font_size_;
    const TextMeasurer& measure = TextMeasurer::current();
    const float size = static_cast<float>(font_size_);
    float widest = 0;
    for (std::size_t b = 0; b < plain_.size();) {
        while (b < plain_.size() && (is_space(plain_[b]) || plain_[b] == '\n')) ++b;
        std::size_t e = b;
        while (e < plain_.size() && !is_space(plain_[e]) && plain_[e] != '\n') ++e;
        if (e > b) widest = std::max(widest, measure.width(std::string_view(plain_).substr(b, e - b), size, font_style_));
        b = e;
    }
    if (widest <= max_width) return font_size_;
    // Rounded down: at size 14 a word 100 wide in a box of 70 gives 9.8, so 9. The size never
    // drops below 1.
    return std::max(1, static_cast<int>(std::floor(size * max_width / widest)));
}

const std::vector<TextLine>& Text::lines() const {
    float width = horizontal_overflow_ == HorizontalOverflow::Wrap ? rect_transform().rect().width : -1;
    return lines_for_width(width);
}

const std::vector<TextLine>& Text::lines_for_width(float max_width) const {
    parse();  // first: a new parse forgets the kept lines
    // Two separate slots let a preferred width be asked for without discarding the wrapped lines.
    // A call with another wrapping width does replace those, and references to them then show the
    // new split.
    KeptLines& kept = max_width < 0 ? unwrapped_ : wrapped_;
    const std::uint64_t measurer = TextMeasurer::generation();
    // Unwrapped lines that shrink to fit follow the box's width too.
    const float room = max_width >= 0 ? max_width : shrink_to_fit_ ? rect_transform().rect().width : -1;
    // For unwrapped text that does not shrink, room is -1 each time, so resizing the box causes no
    // new split.
    if (!kept.valid || kept.measurer != measurer || kept.width != room) {
        // The size comes first because the split measures with it. Both fitting methods avoid
        // lines_for_width(), so this does not call itself.
        kept.size = max_width >= 0 ? size_fitting_words(max_width) : shrink_to_fit_ ? size_fitting_lines(room) : font_size_;
        kept.lines = split(max_width, static_cast<float>(kept.size));
        kept.width = room;
        kept.measurer = measurer;
        kept.valid = true;
    }
    return kept.lines;
}

std::vector<TextLine> Text::split(float max_width, float size) const {
    const TextMeasurer& measure = TextMeasurer::current();
    auto width_of = [&](std::size_t b, std::size_t e) {
        return measure.width(std::string_view(plain_).substr(b, e - b), size, font_style_);
    };
    // Byte ranges of the lines, then their runs.
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::size_t para = 0;
    // The <= gives empty text one empty line, and "a\n" a second, empty one.
    while (para <= plain_.size()) {
        std::size_t para_end = plain_.find('\n', para);
        if (para_end == std::string::npos) para_end = plain_.size();
        std::size_t begin = para;
        while (true) {
            if (max_width < 0 || width_of(begin, para_end) <= max_width) {
                ranges.push_back({begin, para_end});
                break;
            }
            // The longest run of whole words that fits; a single long word breaks between characters.
            std::size_t fit_end = begin, last_space = std::string::npos;
            for (std::size_t i = begin; i < para_end; i += char_length(plain_, i)) {
                std::size_t next = i + char_length(plain_, i);
                // The whole stretch from begin is measured, not a sum of single characters. The
                // first character is taken even if too wide, so that each line makes progress.
                if (width_of(begin, next) > max_width && i > begin) break;
                if (is_space(plain_[i])) last_space = i;
                fit_end = next;
            }
            // If "one two t" is what fits of "one two three", the line ends at the space at byte 7
            // and the next starts at byte 8 with "three". When the rest fits, or no space was
            // passed, the break falls at fit_end.
            std::size_t end = (last_space != std::string::npos && last_space > begin && fit_end < para_end) ? last_space : fit_end;
            if (end == begin) end = begin + char_length(plain_, begin);
            std::size_t trimmed = end;
            while (trimmed > begin && is_space(plain_[trimmed - 1])) --trimmed;
            // Spaces at a wrap belong to neither line, so they add no width; those opening a
            // paragraph are kept.
            ranges.push_back({begin, trimmed});
            begin = end;
            while (begin < para_end && is_space(plain_[begin])) ++begin;
            // Only spaces were left, which would otherwise make an extra empty line.
            if (begin >= para_end) break;
        }
        para = para_end + 1;
    }

    std::vector<TextLine> out;
    out.reserve(ranges.size());
    for (auto [b, e] : ranges) {
        TextLine line;
        line.begin = b;
        line.end = e;
        line.width = width_of(b, e);
        std::size_t at = 0;
        for (const TextRun& run : runs_) {
            std::size_t rb = at, re = at + run.text.size();
            at = re;
            std::size_t lo = std::max(rb, b), hi = std::min(re, e);
            if (lo < hi) line.runs.push_back({run.text.substr(lo - rb, hi - lo), run.color});
        }
        out.push_back(std::move(line));
    }
    return out;
}

float Text::preferred_size(int axis) const {
    if (axis == 0) {
        float widest = 0;
        // Measured unwrapped, so the width asked for does not follow the current wrapping; with
        // shrink_to_fit_ on, the size still follows the box.
        for (const TextLine& line : lines_for_width(-1)) widest = std::max(widest, line.width);
        return widest;
    }
    // The height counts lines at the current rectangle width, so it can change when that width
    // does.
    return static_cast<float>(lines().size()) * line_height();
}

}  // namespace engine::ui
