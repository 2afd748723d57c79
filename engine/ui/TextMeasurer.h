#pragma once
// Font metrics for layout, wrapping and the input caret. The toolkit starts with a rough
// estimate; the drawing layer installs the real fonts' metrics at start-up.
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of a single line of UTF-8 text at a font size in pixels.
    virtual float width(std::string_view text, float font_size, FontStyle style) const = 0;
    // Distance between the baselines of two lines at the font size.
    virtual float line_height(float font_size, FontStyle style) const = 0;

    static const TextMeasurer& current();
    // nullptr restores the built-in estimate.
    static void set_current(std::shared_ptr<const TextMeasurer> measurer);
    // Changes whenever another measurer is installed: measurements kept from before are stale.
    static std::uint64_t generation();
};

// Every character as wide as 0.55 of the font size, lines 1.2 times the font size: close enough
// for a sans-serif font when no real metrics are installed (headless runs, tests).
class EstimatedTextMeasurer : public TextMeasurer {
public:
    float width(std::string_view text, float font_size, FontStyle style) const override;
    float line_height(float font_size, FontStyle style) const override;
};

}  // namespace engine::ui
