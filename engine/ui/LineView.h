#pragma once
// A long text in a scroll view, such as generated code, shown a screenful at a time: only the
// lines in view are made into labels, and only while the view can be seen, so a text of many
// thousand lines costs nothing while nobody looks at it and one screenful when somebody does.
// The text stays with its owner, which hands the view a way to read it. Tabs at the start of a
// line indent it by four spaces each, as a label draws them.
//
// The view stands at the top-left corner of its scroll view's content and sizes that content to
// the whole text; the labels of the lines are its children. A notch of the wheel moves the scroll
// view three lines, at whatever scale the view is drawn.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Color.h"
#include "ListenerList.h"
#include "Rect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class ScrollRect;
class Text;

class LineView : public Copyable<LineView> {
public:
    using Source = std::function<const std::string&()>;

    // Shows what source reads, for as long as owner lives. The owner calls it again whenever its
    // text changed; the text is read when the view is next seen.
    void show(Component& owner, Source source);
    // The text shown: empty when there is none or its owner is gone.
    const std::string& text() const;

    int font_size() const { return font_size_; }
    void set_font_size(int size);
    void set_color(Color color);
    // Room around the text, in the view's units.
    void set_padding(Vec2 padding);
    float line_height() const;

    // Lines of the text as last laid out, and the first of them that has a label.
    std::size_t line_count() const { return line_starts_.size(); }
    std::size_t first_line_shown() const { return first_shown_; }
    // The labels of the lines from first_line_shown(), top to bottom.
    std::vector<Text*> labels() const;

    void on_startup() override;
    void on_enable() override;
    void on_late_frame() override;
    void on_destroy() override;
    void remap_references(const CloneMap& map) override;

private:
    // Whether the scroll view's viewport lies on screen and inside every mask above it.
    bool seen() const;
    // Finds the lines when the text changed, then makes labels for those in view.
    void lay_out();
    void find_lines();
    float tab_width() const;
    Text& label(std::size_t index);
    void stop_listening();

    Ref<Component> owner_;
    Source source_;
    bool text_changed_ = true;
    int font_size_ = 16;
    Color color_ = Color::black();
    Vec2 padding_{12, 8};
    std::vector<std::size_t> line_starts_;
    std::size_t first_shown_ = 0;
    std::vector<Ref<Text>> labels_;
    // Where the viewport and the view stood at the last lay-out, on screen: it is done again when
    // either moves or resizes.
    Rect laid_out_view_;
    Rect laid_out_self_;
    Ref<ScrollRect> scroll_;
    ListenerId scroll_listener_ = 0;
};

}  // namespace engine::ui
