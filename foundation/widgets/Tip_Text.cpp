/*
 * Shows one shared tip beside the pointer after a delay. A request parks the panel, sets the
 * phrase, refits the width and starts a routine that moves the panel on screen once the wait is
 * over. The show flag says a tip is wanted, while the panel's position says whether it can be
 * seen, so the two differ during the wait. Hiding clears the flag, stops the routine and parks the
 * panel again.
 */
#include "foundation/widgets/Tip_Text.h"

#include <algorithm>

#include "foundation/localization/LocalizedText.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

namespace {

constexpr engine::Vec3 parked{10000, 10000, 10000};
constexpr float widest = 480;
constexpr float text_margin = 14;
constexpr int font_size = 20;

// Removes the mark wherever it occurs, not just at the end. Each search restarts at the beginning,
// so a mark formed by an erasure goes too: "a-t-txtxt" becomes "a-txt", then "a".
std::string without_txt_marks(std::string text) {
    static const std::string mark = "-txt";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.erase(at, mark.size());
    return text;
}

}  // namespace

Tip_Text* Tip_Text::Instance = nullptr;

Tip_Text& Tip_Text::build(engine::SceneObject& canvas) {
    engine::SceneObject& panel = ui::create_ui_object("Tip_Text", &canvas);
    auto& rect = ui::rect_of(panel);
    rect.place_at({0, 0}, {widest, 80});
    // Placed by its lower left corner, so the tip stands above the pointer.
    rect.set_pivot({0, 1});
    auto& back = panel.add_component<ui::Image>();
    back.set_color(ui::Color::rgba8(40, 48, 64));
    back.set_raycast_target(false);
    engine::SceneObject& words = ui::create_ui_object("Text", &panel);
    auto& words_rect = ui::rect_of(words);
    words_rect.set_anchors({0, 0}, {1, 1});
    words_rect.set_offset_min({text_margin, 0});
    words_rect.set_offset_max({-text_margin, 0});
    auto& text = words.add_component<ui::Text>();
    text.set_font_size(font_size);
    text.set_color(ui::Color::white());
    text.set_alignment(ui::TextAnchor::MiddleLeft);
    text.set_raycast_target(false);
    auto& tip = panel.add_component<Tip_Text>();
    tip.Tip_Text_txt = &words.add_component<LocalizedText>();
    panel.transform().set_world_position(parked);
    return tip;
}

void Tip_Text::on_startup() {
    Instance = this;
    my_rect_transform = &object();
}

// A panel started later takes over Instance, so an older one must not clear it when destroyed.
void Tip_Text::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void Tip_Text::Set_Text(const std::string& text) {
    const std::string phrase = without_txt_marks(text);
    // Parks the old tip first, so the new phrase does not appear at the old place during the wait.
    // This also clears show, which is why show is set only afterwards.
    Disable_TipText();
    if (Tip_Text_txt) {
        Tip_Text_txt->Set_Phrase(phrase, phrase);
        fit_width();
    }
    show = true;
    start_positioning();
}

void Tip_Text::Disable_TipText() {
    Stop_Reposition();
    transform().set_world_position(parked);
}

// Cancels a pending placement but leaves the panel where it is; Disable_TipText adds the parking.
void Tip_Text::Stop_Reposition() {
    show = false;
    if (positioning_) stop_routine(positioning_);
    positioning_ = {};
}

void Tip_Text::Reposition() {
    show = true;
    start_positioning();
}

// Parked x is 10000, so an x below 5000 counts as on screen.
bool Tip_Text::is_shown() const { return transform().world_position().x < parked.x / 2; }

// As wide as a short tip needs; a long one wraps onto a second line.
void Tip_Text::fit_width() {
    const auto* text = Tip_Text_txt->get_component<ui::Text>();
    if (!text || !my_rect_transform) return;
    // A phrase 100 wide needs 100 + 28 + 2 = 130; one 600 wide would need 632 and is held to 480.
    const float needed = ui::TextMeasurer::current().width(text->text(), font_size, text->font_style()) + 2 * text_margin + 2;
    ui::rect_of(*my_rect_transform).set_size_with_current_anchors(ui::Axis::Horizontal, std::min(widest, needed));
}

void Tip_Text::start_positioning() {
    // Only the latest request places the tip.
    if (positioning_) stop_routine(positioning_);
    positioning_ = start_routine(place_after_delay());
}

engine::Routine Tip_Text::place_after_delay() {
    co_await engine::wait_seconds(delay);
    // The wait is over, so the handle is cleared before a later request could try to stop this
    // routine. The pointer is read only now, which puts the tip where the pointer has moved to.
    positioning_ = {};
    auto* events = ui::EventSystem::current_or_null();
    if (!show || !events) co_return;
    const engine::Vec2 pointer = events->input().mouse_position();
    const engine::Vec2 size = my_rect_transform ? ui::rect_of(*my_rect_transform).size() : engine::Vec2{};
    // Screen y grows downwards: "upwards" is a smaller y. A tip that would leave the screen stays
    // inside it: below the pointer at the top edge, further left at the right edge.
    engine::Vec2 at{pointer.x + size.x / 10, pointer.y - size.y / 10};
    // For a tip 80 tall and a pointer at y 50, the lower edge would be at 42 and the top at -38.
    // It goes to 50 + 80 + 24 = 154 instead, with its top 24 below the pointer.
    if (at.y - size.y < 0) at.y = pointer.y + size.y + 24;
    // The outer max wins when the tip is wider than the screen, keeping its left edge visible.
    at.x = std::max(0.0f, std::min(at.x, ui::Screen::size().x - size.x));
    transform().set_world_position({at.x, at.y, 0});
}

void Tip_Text::on_frame() {
    auto* events = ui::EventSystem::current_or_null();
    // Testing show as well lets a press during the wait cancel a tip that is not on screen yet.
    if (events && events->input().button_went_down(ui::PointerButton::Left) && (show || is_shown())) Disable_TipText();
}

void Tip_Text::remap_references(const engine::CloneMap& map) {
    Tip_Text_txt = map.map(Tip_Text_txt);
    my_rect_transform = map.map(my_rect_transform);
}
