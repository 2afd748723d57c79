/*
 * Shows a single tip beside the pointer after a delay. Hiding means parking the panel far off the
 * screen, so its position tells whether it shows. A request parks the tip, sets its words and
 * starts a routine that waits and then places it; a left press or a call to disable it stops the
 * wait and parks it again.
 */
#include "app/shared/Tip_Text.h"

#include "app/shared/LocalizedText.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

namespace {

constexpr engine::Vec3 parked{10000, 10000, 10000};

std::string without_txt_marks(std::string text) {
    static const std::string mark = "-txt";
    // The search restarts from the beginning after each removal, so a mark formed by the joined
    // ends goes too: "a-t-txtxt" becomes "a-txt" and then "a".
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.erase(at, mark.size());
    return text;
}

}  // namespace

Tip_Text* Tip_Text::Instance = nullptr;

Tip_Text& Tip_Text::build(engine::SceneObject& canvas) {
    engine::SceneObject& panel = ui::create_ui_object("Tip_Text", &canvas);
    auto& rect = ui::rect_of(panel);
    rect.place_at({0, 0}, {480, 80});
    // Placed by its lower left corner, so the tip stands above the pointer.
    rect.set_pivot({0, 1});
    auto& back = panel.add_component<ui::Image>();
    back.set_color(ui::Color::rgba8(40, 48, 64));
    back.set_raycast_target(false);
    engine::SceneObject& words = ui::create_ui_object("Text", &panel);
    ui::rect_of(words).place_at({14, 0}, {452, 80});
    auto& text = words.add_component<ui::Text>();
    text.set_font_size(20);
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

void Tip_Text::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void Tip_Text::Set_Text(const std::string& text) {
    const std::string phrase = without_txt_marks(text);
    // Parking first keeps the new words from appearing at the old place. It also clears show,
    // which is why show is set again below.
    Disable_TipText();
    if (Tip_Text_txt) Tip_Text_txt->Set_Phrase(phrase, phrase);
    show = true;
    start_positioning();
}

void Tip_Text::Disable_TipText() {
    Stop_Reposition();
    transform().set_world_position(parked);
}

void Tip_Text::Stop_Reposition() {
    show = false;
    if (positioning_) stop_routine(positioning_);
    positioning_ = {};
}

// Repeats the wait with the present words; a tip already on screen stays where it is until the
// routine moves it.
void Tip_Text::Reposition() {
    show = true;
    start_positioning();
}

// Parked x is 10000, so an x below 5000 counts as shown, with no exact comparison of floats.
bool Tip_Text::is_shown() const { return transform().world_position().x < parked.x / 2; }

void Tip_Text::start_positioning() {
    // Only the latest request places the tip.
    if (positioning_) stop_routine(positioning_);
    positioning_ = start_routine(place_after_delay());
}

engine::Routine Tip_Text::place_after_delay() {
    co_await engine::wait_seconds(delay);
    // The only wait is over, so the handle is dropped and later calls do not try to stop a
    // finished routine.
    positioning_ = {};
    auto* events = ui::EventSystem::current_or_null();
    if (!show || !events) co_return;
    const engine::Vec2 pointer = events->input().mouse_position();
    // With the built size of 480 by 80, a pointer at (100, 300) puts the tip's lower left corner
    // at (148, 292).
    const engine::Vec2 size = my_rect_transform ? ui::rect_of(*my_rect_transform).size() : engine::Vec2{};
    // Screen y grows downwards: "upwards" is a smaller y.
    transform().set_world_position({pointer.x + size.x / 10, pointer.y - size.y / 10, 0});
}

void Tip_Text::on_frame() {
    auto* events = ui::EventSystem::current_or_null();
    // show is already true during the delay, so a press then cancels a tip that has not appeared
    // yet.
    if (events && events->input().button_went_down(ui::PointerButton::Left) && (show || is_shown())) Disable_TipText();
}

void Tip_Text::remap_references(const engine::CloneMap& map) {
    Tip_Text_txt = map.map(Tip_Text_txt);
    my_rect_transform = map.map(my_rect_transform);
}
