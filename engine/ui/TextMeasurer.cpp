/*
 * Keeps the one measurer shared by the whole toolkit, along with the built-in estimate it starts
 * from. Replacing it steps the generation and marks both layout and appearance as changed, so the
 * next refresh works with the new metrics.
 */
#include "TextMeasurer.h"

#include "UiRuntime.h"

namespace engine::ui {
namespace {
std::shared_ptr<const TextMeasurer>& installed() {
    static std::shared_ptr<const TextMeasurer> measurer = std::make_shared<EstimatedTextMeasurer>();
    return measurer;
}

std::uint64_t installed_generation = 1;

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx): "é" is two bytes but counts
// once.
std::size_t code_points(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

const TextMeasurer& TextMeasurer::current() { return *installed(); }

void TextMeasurer::set_current(std::shared_ptr<const TextMeasurer> measurer) {
    // The slot is never left null, because current() dereferences it unchecked.
    installed() = measurer ? std::move(measurer) : std::make_shared<EstimatedTextMeasurer>();
    ++installed_generation;
    // Texts measure differently now: their sizes and lines follow.
    UiRuntime::layout_changed();
    UiRuntime::appearance_changed();
}

std::uint64_t TextMeasurer::generation() { return installed_generation; }

float EstimatedTextMeasurer::width(std::string_view text, float font_size, FontStyle style) const {
    const float per_char = (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) ? 0.6f : 0.55f;
    // Ten characters at size 20 come to 110 pixels, or 120 in bold.
    return static_cast<float>(code_points(text)) * font_size * per_char;
}

float EstimatedTextMeasurer::line_height(float font_size, FontStyle) const { return font_size * 1.2f; }

}  // namespace engine::ui
