#pragma once
// An editable line of text. A click selects it and gives it the keyboard; typed text passes
// through the content type's filter and the character limit. Leaving it (Enter, Escape, a click
// elsewhere, deactivate) ends the edit and notifies on_end_edit; every change of the text
// notifies on_value_changed. Positions (caret, selection) are byte offsets into text(), always
// on character boundaries.
#include <string>

#include "Key.h"
#include "ListenerList.h"
#include "Selectable.h"

namespace engine::ui {

class Graphic;
class Text;

enum class ContentType {
    Standard,       // anything
    IntegerNumber,  // an optional leading '-' and digits
    DecimalNumber,  // an optional leading '-', digits and one '.'
    Alphanumeric,   // letters and digits
    Name,           // letters, spaces and apostrophes, each word starting with a capital
    Password        // anything, shown as '*'
};

enum class LineType { SingleLine, MultiLineNewline };

class InputField : public Copyable<InputField, Selectable>, public DragHandler {
public:
    const std::string& text() const { return text_; }
    // Filtered and limited like typing; notifies only when the text changes.
    void set_text(std::string text);
    void set_text_without_notify(std::string text);

    ContentType content_type() const { return content_type_; }
    // Re-filters the current text.
    void set_content_type(ContentType type);
    LineType line_type() const { return line_type_; }
    void set_line_type(LineType type) { line_type_ = type; }
    // Characters at most; 0 for no limit.
    int character_limit() const { return character_limit_; }
    void set_character_limit(int limit);
    bool read_only() const { return read_only_; }
    void set_read_only(bool on) { read_only_ = on; }

    Text* text_component() const { return text_component_.get(); }
    void set_text_component(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void set_placeholder(Graphic* graphic);

    ListenerList<const std::string&> on_value_changed;
    ListenerList<const std::string&> on_end_edit;

    bool is_focused() const { return focused_; }
    // Takes the keyboard (selects the field in the event system).
    void activate_input_field();
    // Ends the edit, if one runs.
    void deactivate_input_field();

    std::size_t caret_position() const { return caret_; }
    void set_caret_position(std::size_t position);
    std::size_t selection_anchor() const { return anchor_; }
    bool has_selection() const { return anchor_ != caret_; }
    std::string selected_text() const;
    void select_all();
    // Whether the caret is drawn now (it blinks while focused).
    bool caret_visible() const;
    // The text as shown: stars for passwords.
    std::string display_text() const;

    // Keyboard input while focused.
    void type_text(const std::string& typed);
    void press_key(Key key, KeyModifiers modifiers);

    void on_pointer_down(PointerEvent& event) override;
    void on_drag(PointerEvent& event) override;
    void on_select() override;
    void on_deselect() override;
    void on_disable() override;
    void remap_references(const CloneMap& map) override;

    // Whether the content type accepts ch at byte position pos of text.
    static bool accepts(ContentType type, const std::string& text, std::size_t pos, char32_t ch);

private:
    void begin_edit();
    void replace_selection(const std::string& inserted);
    void delete_selection();
    void store(std::string text, bool notify);
    // The part of inserted that the content type and the limit let in between before and after.
    std::string accepted_part(const std::string& before, const std::string& after, const std::string& inserted) const;
    std::string filtered(const std::string& text) const;
    void show_text();
    void move_caret(std::size_t position, bool extend);
    std::size_t position_at(Vec2 screen) const;

    std::string text_;
    std::string text_at_start_;
    ContentType content_type_ = ContentType::Standard;
    LineType line_type_ = LineType::SingleLine;
    int character_limit_ = 0;
    bool read_only_ = false;
    Ref<Text> text_component_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    double focus_time_ = 0;
};

}  // namespace engine::ui
