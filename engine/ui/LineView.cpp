/*
 * Shows a long text inside a scroll view with a small pool of labels that are moved from line to
 * line. Scrolling and the late-frame check both lead to lay_out, which finds the line starts again
 * if the text changed, works out which lines the viewport covers, puts labels on them and sizes
 * the content for the whole text. Setters that affect the layout only raise text_changed_, so
 * their effect on it waits for a lay-out, which runs only while seen() holds. Rectangles are
 * compared in screen pixels but lines are placed in the view's own units, so lay_out converts
 * between the two.
 */
#include "LineView.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "RectMask.h"
#include "RectTransform.h"
#include "Screen.h"
#include "ScrollRect.h"
#include "Text.h"
#include "TextMeasurer.h"
#include "Ui.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

namespace {

// Static, because text() returns a reference that has to outlive the call.
const std::string& nothing() {
    static const std::string empty;
    return empty;
}

// The part of a rectangle's parent that a pivot and anchors at the top-left corner place it in.
void place_top_left(SceneObject& object, Vec2 at, Vec2 size) {
    RectTransform& rect = rect_of(object);
    rect.set_anchors({0, 0}, {0, 0});
    rect.set_pivot({0, 0});
    rect.set_anchored_position(at);
    rect.set_size_delta(size);
}

}  // namespace

void LineView::show(Component& owner, Source source) {
    owner_ = &owner;
    source_ = std::move(source);
    text_changed_ = true;
}

// The owner is checked before the source is called, so the source does not run once the owner is
// gone.
const std::string& LineView::text() const { return owner_ && source_ ? source_() : nothing(); }

void LineView::set_font_size(int size) {
    font_size_ = size;
    // Only labels already made need the new size; label() gives font_size_ to later ones.
    for (auto& label : labels_)
        if (label) label->set_font_size(size);
    // Line height and tab width follow the font size, so every position is stale even though the
    // text is the same.
    text_changed_ = true;
}

void LineView::set_color(Color color) {
    color_ = color;
    // Colour moves nothing, so no new lay-out is asked for.
    for (auto& label : labels_)
        if (label) label->set_color(color);
}

void LineView::set_padding(Vec2 padding) {
    padding_ = padding;
    text_changed_ = true;
}

float LineView::line_height() const {
    return TextMeasurer::current().line_height(static_cast<float>(font_size_), FontStyle::Normal);
}

float LineView::tab_width() const {
    return TextMeasurer::current().width("    ", static_cast<float>(font_size_), FontStyle::Normal);
}

// Pooled labels beyond the lines in view are inactive and are left out, which keeps the result
// matched to the lines from first_shown_ on.
std::vector<Text*> LineView::labels() const {
    std::vector<Text*> shown;
    for (const auto& label : labels_)
        if (Text* text = label.get(); text && text->object().active_self()) shown.push_back(text);
    return shown;
}

// Any earlier registration is dropped before scroll_ is looked up again, since the listener id
// belongs to the scroll view that gave it out.
void LineView::on_startup() {
    stop_listening();
    place_top_left(object(), {0, 0}, rect_of(object()).size_delta());
    scroll_ = object().get_component_in_parent<ScrollRect>(true);
    // Scrolled by the wheel, a drag or a bar: the lines now in view are shown in the same frame.
    if (ScrollRect* scroll = scroll_.get())
        scroll_listener_ = scroll->on_value_changed.add([this](Vec2) {
            if (is_active_and_enabled() && seen()) lay_out();
        });
}

// Shown again (another page of the view was up): its text sizes the scroll view's content again.
void LineView::on_enable() { text_changed_ = true; }

// Polls for whatever the scroll listener does not report, such as a resized viewport or a changed
// text. While unseen it returns early and text_changed_ stays set, so the work is done when the
// view comes into sight.
void LineView::on_late_frame() {
    if (!seen()) return;
    const Rect view = scroll_ ? rect_of(*scroll_->viewport()).screen_rect() : Rect{};
    if (text_changed_ || view != laid_out_view_ || rect_of(object()).screen_rect() != laid_out_self_) lay_out();
}

void LineView::on_destroy() { stop_listening(); }

// Clearing scroll_ makes a second call harmless and also makes seen() false.
void LineView::stop_listening() {
    if (ScrollRect* scroll = scroll_.get()) scroll->on_value_changed.remove(scroll_listener_);
    scroll_ = nullptr;
}

void LineView::remap_references(const CloneMap& map) {
    for (auto& label : labels_) label = map.map(label);
    // A copy finds its own scroll view when it starts.
    scroll_ = nullptr;
}

// False without a scroll view, for an empty viewport, for one wholly off screen, or for one that
// misses an enabled mask among the viewport's ancestors.
bool LineView::seen() const {
    if (!scroll_) return false;
    const Rect view = rect_of(*scroll_->viewport()).screen_rect();
    if (view.width <= 0 || view.height <= 0 || !view.overlaps(Rect{0, 0, Screen::size().x, Screen::size().y})) return false;
    for (const SceneObject* above = scroll_->viewport()->parent(); above; above = above->parent()) {
        const auto* mask = above->get_component<RectMask>();
        if (mask && mask->is_active_and_enabled() && !view.overlaps(rect_of(*above).screen_rect())) return false;
    }
    return true;
}

// Records the byte offset at which each line begins. For "ab\ncd\n", six bytes long, the offsets
// are 0, 3 and 6; the last equals the size and is dropped, leaving two lines. An empty text has no
// lines.
void LineView::find_lines() {
    const std::string& all = text();
    line_starts_.clear();
    if (all.empty()) return;
    line_starts_.push_back(0);
    for (const char* at = all.data(), *end = all.data() + all.size();
         (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr;) {
        // Steps past the line feed; if it was the last byte, the next search has length zero and
        // ends the loop.
        ++at;
        line_starts_.push_back(static_cast<std::size_t>(at - all.data()));
    }
    // A final line feed ends the last line; it starts no line of its own.
    if (line_starts_.back() == all.size()) line_starts_.pop_back();
}

// Grows the pool until index exists. The index counts labels from the top of the view, not lines
// of the text.
Text& LineView::label(std::size_t index) {
    while (labels_.size() <= index) {
        SceneObject& object = create_ui_object("Line", this->object(), {0, 0}, {0, line_height()});
        auto& text = object.add_component<Text>();
        text.set_font_size(font_size_);
        text.set_color(color_);
        // The text is shown literally, so markup in it must not be interpreted; the overflow modes
        // below keep a long line from being wrapped or cut.
        text.set_rich_text(false);
        text.set_raycast_target(false);
        text.set_horizontal_overflow(HorizontalOverflow::Overflow);
        text.set_vertical_overflow(VerticalOverflow::Overflow);
        text.set_alignment(TextAnchor::UpperLeft);
        labels_.emplace_back(&text);
    }
    return *labels_[index];
}

void LineView::lay_out() {
    // The lines found last are places in the owner's text, which is gone with its owner.
    if (text_changed_ || !owner_) {
        text_changed_ = false;
        find_lines();
    }
    const std::string& all = text();
    RectTransform& self = rect_of(object());
    const Rect view = scroll_ ? rect_of(*scroll_->viewport()).screen_rect() : Rect{};
    // Screen pixels to the view's own units, which its scale and the canvas's set.
    const float scale = std::abs(object().transform().world_scale().y);
    // A view scaled to zero would divide by zero, so it falls back to one unit per pixel.
    const float per_pixel = scale > 0 ? 1 / scale : 1;
    const Rect me = self.screen_rect();
    const float top = (view.top() - me.top()) * per_pixel - padding_.y;
    const float bottom = (view.bottom() - me.top()) * per_pixel - padding_.y;
    const float height = line_height();
    const std::size_t lines = line_starts_.size();
    const auto line_at = [&](float y) {
        return static_cast<std::size_t>(std::clamp(std::floor(y / height), 0.0f, static_cast<float>(lines)));
    };
    first_shown_ = line_at(top);
    // One past the line at the bottom edge, so a line only partly in view still gets a label.
    const std::size_t end = std::min(lines, line_at(bottom) + 1);

    const float tab = tab_width();
    // Starts at the viewport's width so the content is never narrower than that. Only lines in
    // view are measured, so the content's width can change while scrolling.
    float widest = view.width * per_pixel;
    std::size_t used = 0;
    for (std::size_t line = first_shown_; line < end; ++line, ++used) {
        const std::size_t begin = line_starts_[line];
        std::size_t stop = line + 1 < line_starts_.size() ? line_starts_[line + 1] : all.size();
        if (stop > begin && all[stop - 1] == '\n') --stop;
        // Leading tabs are cut from the label's text and turned into an offset: two tabs of 18
        // units with padding 12 put the label at x = 48.
        std::size_t tabs = 0;
        while (begin + tabs < stop && all[begin + tabs] == '\t') ++tabs;
        Text& text = label(used);
        text.object().set_active(true);
        text.set_text(all.substr(begin + tabs, stop - begin - tabs));
        const float width = text.preferred_size(0);
        const float x = padding_.x + static_cast<float>(tabs) * tab;
        // The height comes from the line's number in the whole text, so a reused label lands in
        // the right row.
        place_top_left(text.object(), {x, padding_.y + static_cast<float>(line) * height}, {width + 1, height});
        widest = std::max(widest, x + width + padding_.x);
    }
    // Labels left over from a fuller view are hidden and kept for reuse.
    for (std::size_t i = used; i < labels_.size(); ++i)
        if (labels_[i]) labels_[i]->object().set_active(false);

    // Counts all lines, not just those with labels, so the scroll range fits the whole text: 1000
    // lines of 20 with padding 8 make 20016.
    const Vec2 size{widest, 2 * padding_.y + static_cast<float>(lines) * height};
    self.set_size_delta(size);
    // When the content is this very object, it was sized just above.
    if (SceneObject* content = scroll_ ? scroll_->content() : nullptr; content && content != &object())
        rect_of(*content).set_size_delta(size);
    // Dividing by per_pixel turns units back into screen pixels: lines of 20 at scale 2 give 120.
    if (ScrollRect* scroll = scroll_.get()) scroll->set_scroll_sensitivity(3 * height / per_pixel);
    laid_out_view_ = view;
    // Read again because the size was set after me was taken; storing the old rectangle would make
    // the next late frame lay out once more.
    laid_out_self_ = self.screen_rect();
}

}  // namespace engine::ui
