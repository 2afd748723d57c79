/*
 * Draws a label line by line inside its rectangle. draw_text first settles the pixel size and how
 * many lines show, then places the block of lines by the anchor's row. Each line takes two passes:
 * the first fetches an entry for each run and sums the widths, the second draws the entries side
 * by side. The total width has to be known before the line's left edge can be set.
 */
#include "TextDrawing.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace engine::render {
namespace {

constexpr std::size_t most_runs_per_line = 64;

// 0 left/top, 1 centre, 2 right/bottom.
int column_of(ui::TextAnchor a) { return static_cast<int>(a) % 3; }
// An anchor value packs both directions: 5 gives row 5 / 3 = 1 (middle) and column 5 % 3 = 2
// (right).
int row_of(ui::TextAnchor a) { return static_cast<int>(a) / 3; }

// Free space may be negative when the text is larger than its box: with -10, centring gives -5, so
// it sticks out equally on both sides.
float aligned(int where, float free_space) { return where == 0 ? 0 : where == 1 ? free_space * 0.5f : free_space; }

// Line breaks stay in the toolkit's runs; they are not drawn.
std::string_view without_breaks(std::string_view text, std::string& scratch) {
    // The result points into either text or scratch, so it holds only until the next call that
    // refills scratch.
    if (text.find_first_of("\r\n") == std::string_view::npos) return text;
    scratch.clear();
    for (char c : text)
        if (c != '\r' && c != '\n') scratch += c;
    return scratch;
}

}  // namespace

void draw_text(Painter& painter, TextCache& texts, const ui::Text& text, const ItemSpace& space, float alpha,
               float scale) {
    if (text.text().empty()) return;
    int pixel_size = static_cast<int>(std::lround(text.shown_font_size() * scale));
    if (pixel_size < 1) return;
    const std::vector<ui::TextLine>& lines = text.lines();
    if (lines.empty()) return;

    float line_height = text.line_height() * scale;
    Vec2 box = space.size();
    std::size_t shown = lines.size();
    // The small tolerance forgives float rounding: a quotient of 2.9995 still counts as three
    // whole lines.
    if (text.vertical_overflow() == ui::VerticalOverflow::Truncate && line_height > 0) {
        // Only whole lines that fit are shown, as a label too short for its first line shows nothing.
        shown = std::min(shown, static_cast<std::size_t>(std::floor(box.y / line_height + 1e-3f)));
    }
    if (shown == 0) return;

    ui::Color tint = text.tint();
    // Only the shown lines count for the placing: in a box 100 high, three lines of 20 leave 40
    // free, so a middle anchor starts at 20.
    float top = aligned(row_of(text.alignment()), box.y - line_height * static_cast<float>(shown));
    int column = column_of(text.alignment());
    std::string scratch;
    std::array<const TextCache::Entry*, most_runs_per_line> entries{};

    for (std::size_t i = 0; i < shown; ++i) {
        const ui::TextLine& line = lines[i];
        float line_top = top + line_height * static_cast<float>(i);
        std::size_t runs = std::min(line.runs.size(), most_runs_per_line);
        float width = 0;
        bool missing_font = false;
        for (std::size_t r = 0; r < runs; ++r) {
            std::string_view run = without_breaks(line.runs[r].text, scratch);
            entries[r] = texts.get(run, text.font_style(), pixel_size, rgb_bytes(line.runs[r].color * tint));
            if (entries[r])
                width += static_cast<float>(entries[r]->width);
            else if (!run.empty())
                missing_font = true;
        }
        // One non-empty run without an entry turns the whole line into a box, because the summed
        // width is then incomplete. line.width is in units, hence the scale.
        if (missing_font) {
            float box_width = line.width * scale;
            painter.fill(space, {aligned(column, box.x - box_width), line_top, box_width, line_height},
                         missing_font_color.with_alpha(missing_font_color.a * alpha));
            continue;
        }
        // Aligned by the summed entry widths, not line.width, so the placing matches the pixels
        // drawn.
        float x = aligned(column, box.x - width);
        for (std::size_t r = 0; r < runs; ++r) {
            const TextCache::Entry* entry = entries[r];
            if (!entry) continue;
            float fade = (line.runs[r].color * tint).a * alpha;
            float w = static_cast<float>(entry->width), h = static_cast<float>(entry->height);
            // The painter puts a run drawn at its own size on whole pixels, which keeps it sharp.
            ui::Rect target{x, line_top + (line_height - h) * 0.5f, w, h};
            painter.draw(entry->texture, {{0, 0, w, h}, target}, space, ui::Color::white().with_alpha(fade));
            x += w;
        }
    }
}

}  // namespace engine::render
