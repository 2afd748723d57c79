/*
 * Measures the contrast of the texts on screen by recolouring them in the live scene and comparing
 * drawings. The shown texts are gathered with their colours and visible rectangles, then sorted
 * into groups that do not overlap. One drawing with those texts cleared gives the backdrop, and
 * two more per group, in black and in white, show where the letters lie. From these each text is
 * judged with its saved colour, and at the end all colours are put back.
 */
#include "TextContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/UiDrawer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace testing_support {
namespace {

using engine::ui::Color;
using engine::ui::Rect;
using engine::ui::Texture;

// Each channel is made linear before weighting, since stored values do not grow evenly with light:
// a channel of 0.5 counts as about 0.21.
float luminance(Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

std::optional<Texture> draw_screen(engine::render::FontLibrary& fonts) {
    engine::render::SoftwareCanvas canvas(engine::ui::Screen::width(), engine::ui::Screen::height());
    if (!canvas.renderer()) return std::nullopt;
    engine::render::UiDrawer drawer(canvas.renderer(), fonts);
    drawer.draw_frame();
    return engine::render::Screenshot::capture(canvas.renderer());
}

Color pixel(const Texture& t, int x, int y) {
    // Pixels are four bytes each, row after row: in a picture 10 wide, (3, 2) starts at byte (2 *
    // 10 + 3) * 4 = 92. The fourth byte is not used.
    const std::uint8_t* p = &t.pixels[(static_cast<std::size_t>(y) * t.width + x) * 4];
    return Color::rgba8(p[0], p[1], p[2]);
}

bool differs(const Texture& a, const Texture& b, int x, int y) {
    // One index serves both pictures, so they must be of the same size.
    const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 4;
    int difference = 0;
    for (int channel = 0; channel < 3; ++channel) difference += std::abs(a.pixels[at + channel] - b.pixels[at + channel]);
    // The three channels are summed: a change of 8 in each makes 24 and is ignored, while 9, 8 and
    // 8 make 25 and count.
    return difference > 24;
}

// The part of a text's rectangle that the screen and the masks of its scroll views let through.
Rect shown_part(const engine::ui::Text& text) {
    // Every mask above the text cuts the rectangle further. A text scrolled wholly out of view
    // ends with no width or height, and text_contrasts passes over it.
    Rect shown = engine::ui::rect_of(text.object()).screen_rect();
    for (const engine::SceneObject* o = text.object().parent(); o; o = o->parent())
        if (o->get_component<engine::ui::RectMask>()) shown = Rect::intersection(shown, engine::ui::rect_of(*o).screen_rect());
    return Rect::intersection(shown, {0, 0, static_cast<float>(engine::ui::Screen::width()),
                                      static_cast<float>(engine::ui::Screen::height())});
}

// The text's colour where it is drawn over a backdrop pixel: partly clear letters let it through.
Color over(Color text, Color backdrop) {
    const float a = text.a;
    return {text.r * a + backdrop.r * (1 - a), text.g * a + backdrop.g * (1 - a), text.b * a + backdrop.b * (1 - a), 1};
}

// The words of a control that is switched off are greyed on purpose, and read as such.
bool on_a_control_switched_off(const engine::ui::Text& text) {
    // The search starts at the text's own object, and the nearest selectable decides; those
    // further up are not asked.
    for (const engine::SceneObject* o = &text.object(); o; o = o->parent())
        if (const auto* control = o->get_component<engine::ui::Selectable>()) return !control->interactable();
    return false;
}

// Texts left out here are never recoloured, so they stay in every drawing as part of the backdrop.
std::vector<engine::ui::Text*> active_texts() {
    std::vector<engine::ui::Text*> texts;
    for (engine::SceneObject* root : engine::SceneObject::roots())
        for (auto* text : root->get_components_in_children<engine::ui::Text>())
            if (text->object().active_in_hierarchy() && text->is_active_and_enabled() && !text->plain_text().empty() &&
                !on_a_control_switched_off(*text))
                texts.push_back(text);
    return texts;
}

}  // namespace

float contrast_ratio(Color a, Color b) {
    // The 0.05 on both sides keeps black from dividing by zero: white on black gives 1.05 / 0.05 =
    // 21.
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

namespace {

// The text's backdrop and contrast from the drawings without it and with it in black and white.
std::optional<TextContrast> judge(const engine::ui::Text& text, Color colour, const Rect& shown, const Texture& backdrop,
                                  const Texture& in_black, const Texture& in_white) {
    // Edges are rounded outward, so letters on a partly covered pixel count: 10.4 to 20.2 scans
    // pixels 10 to 20. The clamps keep the scan inside the picture.
    const int left = std::max(0, static_cast<int>(std::floor(shown.x)));
    const int top = std::max(0, static_cast<int>(std::floor(shown.y)));
    const int right = std::min(backdrop.width, static_cast<int>(std::ceil(shown.right())));
    const int bottom = std::min(backdrop.height, static_cast<int>(std::ceil(shown.bottom())));
    std::optional<Color> darkest, lightest;
    // Both start at the opposite extreme, so the first letter pixel replaces them.
    float blackest_letter = 1, whitest_letter = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // Letters drawn black or white change every backdrop pixel under them but their own colour.
            if (!differs(backdrop, in_black, x, y) && !differs(backdrop, in_white, x, y)) continue;
            blackest_letter = std::min(blackest_letter, luminance(pixel(in_black, x, y)));
            whitest_letter = std::max(whitest_letter, luminance(pixel(in_white, x, y)));
            const Color under = pixel(backdrop, x, y);
            if (!darkest || luminance(under) < luminance(*darkest)) darkest = under;
            if (!lightest || luminance(under) > luminance(*lightest)) lightest = under;
        }
    // No letter shows, or something drawn over the text dims it (a dialog's shade, a faded
    // group): it is not what the user reads.
    if (!darkest || blackest_letter > 0.1f || whitest_letter < 0.4f) return std::nullopt;
    // A text may lie across light and dark parts of a picture, so both ends are tried and the
    // lower ratio is kept.
    const float ratio = std::min(contrast_ratio(over(colour, *darkest), *darkest),
                                 contrast_ratio(over(colour, *lightest), *lightest));
    return TextContrast{text.plain_text(), text.object().path(), *darkest, *lightest, ratio};
}

}  // namespace

std::vector<TextContrast> text_contrasts() {
    engine::ui::refresh_layout();
    engine::render::FontLibrary fonts;
    const std::vector<engine::ui::Text*> texts = active_texts();
    std::vector<Color> colours;
    std::vector<Rect> shown;
    for (auto* text : texts) {
        // Saved before the first drawing, because draw_with overwrites the colours in the texts
        // themselves.
        colours.push_back(text->color());
        shown.push_back(shown_part(*text));
    }
    // Texts whose rectangles overlap are probed apart, so one's letters never pass for another's.
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (shown[i].width <= 0 || shown[i].height <= 0) continue;
        auto fits = [&](const std::vector<std::size_t>& group) {
            return std::none_of(group.begin(), group.end(), [&](std::size_t j) { return shown[i].overlaps(shown[j]); });
        };
        // A text joins the first group it fits. If A overlaps B and C touches neither, A and C
        // share a group and B gets its own, which makes five drawings in all with the backdrop.
        auto group = std::find_if(groups.begin(), groups.end(), fits);
        if (group == groups.end()) group = groups.insert(groups.end(), std::vector<std::size_t>{});
        group->push_back(i);
    }
    const auto draw_with = [&](const std::vector<std::size_t>* probed, Color probe) {
        // Clearing every text first wipes out the colours of the group probed before.
        for (auto* text : texts) text->set_color(Color::clear());
        if (probed)
            for (std::size_t i : *probed) texts[i]->set_color(probe);
        return draw_screen(fonts);
    };
    const std::optional<Texture> backdrop = draw_with(nullptr, Color::clear());
    std::vector<TextContrast> found;
    for (const auto& group : groups) {
        const std::optional<Texture> in_black = draw_with(&group, Color::black());
        const std::optional<Texture> in_white = draw_with(&group, Color::white());
        // Leaves the loop instead of the function, so the colours are still restored below when a
        // drawing fails.
        if (!backdrop || !in_black || !in_white) break;
        for (std::size_t i : group)
            if (auto judged = judge(*texts[i], colours[i], shown[i], *backdrop, *in_black, *in_white))
                found.push_back(*judged);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->set_color(colours[i]);
    return found;
}

}  // namespace testing_support
