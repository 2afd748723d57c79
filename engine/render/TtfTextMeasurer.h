#pragma once
// Text metrics from the real fonts, so layout, wrapping and the caret match what is drawn.
// Falls back to the toolkit's estimate when no font opens.
#include <memory>

#include "FontLibrary.h"
#include "engine/ui/TextMeasurer.h"

namespace engine::render {

class TtfTextMeasurer : public ui::TextMeasurer {
public:
    explicit TtfTextMeasurer(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

    float width(std::string_view text, float font_size, ui::FontStyle style) const override;
    float line_height(float font_size, ui::FontStyle style) const override;

private:
    std::shared_ptr<FontLibrary> fonts_;
    ui::EstimatedTextMeasurer estimate_;
};

}  // namespace engine::render
