#pragma once
// A label. With rich text on, "<color=#RRGGBB>...</color>" (also #RRGGBBAA and the names red,
// green, blue, white, black, yellow, orange, grey) colours the enclosed text; tags can nest.
// The drawer draws lines(), each a list of coloured runs, aligned in the rectangle.
#include <cstdint>
#include <string>
#include <vector>

#include "Graphic.h"
#include "ListenerList.h"
#include "TextAnchor.h"
#include "TextMeasurer.h"

namespace engine::ui {

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct TextRun {
    std::string text;
    Color color;  // the component's colour unless a colour tag gave one
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;         // in the object's own units
    std::size_t begin = 0;   // byte range of the line in plain_text()
    std::size_t end = 0;
};

class Text : public Copyable<Text, Graphic> {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    // Told the new text after every change of it (so another label can show the same words).
    ListenerList<const std::string&> on_text_changed;
    int font_size() const { return font_size_; }
    void set_font_size(int size);
    FontStyle font_style() const { return font_style_; }
    void set_font_style(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor alignment);
    HorizontalOverflow horizontal_overflow() const { return horizontal_overflow_; }
    void set_horizontal_overflow(HorizontalOverflow overflow);
    VerticalOverflow vertical_overflow() const { return vertical_overflow_; }
    void set_vertical_overflow(VerticalOverflow overflow);
    bool rich_text() const { return rich_text_; }
    void set_rich_text(bool on);
    float line_spacing() const { return line_spacing_; }
    void set_line_spacing(float spacing);

    // The text without markup.
    const std::string& plain_text() const;
    // The text split into coloured runs (one run when there is no markup); "\n" stays in the runs.
    const std::vector<TextRun>& runs() const;
    // Lines as drawn at the current rectangle width (wrapped when horizontal overflow is Wrap).
    // The split is kept until the text, its font, its colour, the width or the measurer change;
    // the reference holds until such a change or a call for another width.
    const std::vector<TextLine>& lines() const;
    // A negative width does not wrap.
    const std::vector<TextLine>& lines_for_width(float width) const;
    float line_height() const;
    // The size the text is drawn at: a wrapped text whose longest word is wider than its box is
    // made smaller until that word fits, so words never break in the middle; an unwrapped one
    // that shrinks to fit is made smaller until its widest line fits its box.
    int shown_font_size() const;
    bool shrink_to_fit() const { return shrink_to_fit_; }
    void set_shrink_to_fit(bool on);

    float preferred_size(int axis) const override;

private:
    void parse() const;
    void forget_lines() const;
    std::vector<TextLine> split(float max_width, float size) const;
    // The size at which the longest word of the text fits max_width (the font size when it does).
    int size_fitting_words(float max_width) const;
    int size_fitting_lines(float room) const;

    std::string text_;
    int font_size_ = 14;
    FontStyle font_style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalOverflow horizontal_overflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow vertical_overflow_ = VerticalOverflow::Truncate;
    bool rich_text_ = true;
    float line_spacing_ = 1;
    bool shrink_to_fit_ = false;

    mutable bool parsed_ = false;
    mutable std::string plain_;
    mutable std::vector<TextRun> runs_;
    mutable Color parsed_color_;
    // Splits kept: unwrapped (for preferred sizes) and at the last wrapping width (for drawing).
    struct KeptLines {
        bool valid = false;
        float width = 0;
        std::uint64_t measurer = 0;
        int size = 0;
        std::vector<TextLine> lines;
    };
    mutable KeptLines unwrapped_;
    mutable KeptLines wrapped_;
};

}  // namespace engine::ui
