#pragma once
// Text metrics from the real fonts, so layout, wrapping and the caret match what is drawn.
// Falls back to the toolkit's estimate when no font opens. Widths are remembered: layout asks for
// the same words every pass, and measuring with the font each time would cost more than drawing.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "FontLibrary.h"
#include "engine/ui/TextMeasurer.h"

namespace engine::render {

class TtfTextMeasurer : public ui::TextMeasurer {
public:
    // Beyond this many remembered widths the memory starts afresh (typing makes new texts forever).
    static constexpr std::size_t most_remembered = 8192;

    explicit TtfTextMeasurer(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

    float width(std::string_view text, float font_size, ui::FontStyle style) const override;
    float line_height(float font_size, ui::FontStyle style) const override;

private:
    struct Key {
        std::string text;
        int pixel_size;
        ui::FontStyle style;
        bool operator==(const Key&) const = default;
    };
    struct KeyView {
        std::string_view text;
        int pixel_size;
        ui::FontStyle style;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.pixel_size, k.style}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.text, k.pixel_size, k.style}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            KeyView x = view(a), y = view(b);
            return x.text == y.text && x.pixel_size == y.pixel_size && x.style == y.style;
        }
    };

    std::shared_ptr<FontLibrary> fonts_;
    ui::EstimatedTextMeasurer estimate_;
    mutable std::unordered_map<Key, float, KeyHash, KeyEqual> widths_;
};

}  // namespace engine::render
