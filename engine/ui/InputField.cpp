/*
 * Edits one UTF-8 string with a caret and an anchor; the selection is the bytes between them.
 * Typing, pasting and assignment pass through accepted_part, which filters and limits, and then
 * through store, which replaces the text, refreshes what is shown and may notify. Deletion and
 * Escape go straight to store, as they only remove text or bring back earlier text. Being selected
 * in the event system starts an edit through begin_edit, and deactivate_input_field ends it. Typed
 * text and keys do nothing outside an edit.
 */
#include "InputField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "EventSystem.h"
#include "Graphic.h"
#include "RectTransform.h"
#include "Text.h"
#include "TextMeasurer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine::ui {
namespace {
// In UTF-8 the bytes after a character's first one have the top bits 10, which tells them from a
// first byte.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t next_char(const std::string& s, std::size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && continuation(s[i])) ++i;
    return i;
}

// Walks back over continuation bytes to a first byte: in "aé", three bytes long, from offset 3 to
// 1.
std::size_t previous_char(const std::string& s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && continuation(s[i])) --i;
    return i;
}

std::size_t count_chars(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !continuation(c); }));
}

bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }

// The code point at s[i] (invalid bytes read as themselves).
char32_t decode(const std::string& s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = next_char(s, i) - i;
    if (n == 1) return c;
    // The first byte of an n-byte character holds 7 - n bits of the code point, each later byte
    // six. For the bytes C3 A9, n is 2: C3 & 1F gives 3, and 3 << 6 | 29 gives E9, which is é.
    char32_t cp = c & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}
}  // namespace

bool InputField::accepts(ContentType type, const std::string& text, std::size_t pos, char32_t ch) {
    // Control characters are refused for every type, line breaks included; accepted_part lets the
    // line feed of a multi-line field past before asking here.
    if (ch < 0x20 || ch == 0x7F) return false;
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password: return true;
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
            // Nothing may go in front of a leading minus: a 1 put at position 0 of "-5" would give
            // "1-5".
            if (is_digit(ch)) return !(pos == 0 && !text.empty() && text[0] == '-');
            if (ch == '-') return pos == 0 && (text.empty() || text[0] != '-');
            if (ch == '.' && type == ContentType::DecimalNumber)
                return text.find('.') == std::string::npos && !(pos == 0 && !text.empty() && text[0] == '-');
            return false;
        case ContentType::Alphanumeric: return is_ascii_letter(ch) || is_digit(ch);
        case ContentType::Name: {
            // Code points from 0x80 up pass unclassified, so accented letters get in, as does any
            // other character outside ASCII.
            if (is_ascii_letter(ch) || ch >= 0x80) return true;
            if (ch != ' ' && ch != '\'') return false;
            // A space or apostrophe only after a letter.
            if (pos == 0) return false;
            char before = text[pos - 1];
            return before != ' ' && before != '\'';
        }
    }
    return false;
}

// Each character is judged against the text with the earlier accepted ones already in it: "1.2.3"
// put into an empty decimal field comes out as "1.23".
std::string InputField::accepted_part(const std::string& before, const std::string& after, const std::string& inserted) const {
    std::string result = before;
    std::size_t count = count_chars(before) + count_chars(after);
    for (std::size_t i = 0; i < inserted.size(); i = next_char(inserted, i)) {
        // The limit counts characters, not bytes, and includes the text on both sides. Reaching it
        // ends the loop, while a refused character is only skipped.
        if (character_limit_ > 0 && count >= static_cast<std::size_t>(character_limit_)) break;
        char32_t ch = decode(inserted, i);
        bool newline = ch == '\n' && line_type_ == LineType::MultiLineNewline;
        if (!newline && !accepts(content_type_, result + after, result.size(), ch)) continue;
        std::string piece = inserted.substr(i, next_char(inserted, i) - i);
        // Only ASCII letters change case, so the piece stays one byte long. "mARY ann" comes out
        // as "Mary Ann".
        if (content_type_ == ContentType::Name && piece.size() == 1 && is_ascii_letter(ch)) {
            // Each word starts with a capital; the rest is lower case.
            bool word_start = result.empty() || result.back() == ' ';
            piece[0] = static_cast<char>(word_start ? std::toupper(piece[0]) : std::tolower(piece[0]));
        }
        result += piece;
        ++count;
    }
    return result.substr(before.size());
}

std::string InputField::filtered(const std::string& text) const { return accepted_part("", "", text); }

void InputField::set_text(std::string text) {
    store(filtered(text), true);
    // store only clamps the caret, so a running edit needs it moved to the end here, which also
    // drops the selection.
    if (focused_) caret_ = anchor_ = text_.size();
}

void InputField::set_text_without_notify(std::string text) {
    store(filtered(text), false);
    if (focused_) caret_ = anchor_ = text_.size();
}

void InputField::set_content_type(ContentType type) {
    content_type_ = type;
    store(filtered(text_), false);
}

void InputField::set_character_limit(int limit) {
    // A negative limit counts as no limit. Lowering it to 3 cuts "hello" to "hel" without
    // notifying on_value_changed.
    character_limit_ = std::max(0, limit);
    store(filtered(text_), false);
}

void InputField::set_text_component(Text* text) {
    text_component_ = text;
    // What the user types is shown as typed, never read as markup.
    if (text) text->set_rich_text(false);
    show_text();
}

void InputField::set_placeholder(Graphic* graphic) {
    placeholder_ = graphic;
    show_text();
}

void InputField::store(std::string text, bool notify) {
    // Unchanged text stops here, so listeners that set the same text again cause no endless round
    // of notifications.
    if (text == text_) return;
    text_ = std::move(text);
    // Both offsets are pulled inside the new text before listeners run, because substr and erase
    // throw on a start past the end.
    caret_ = std::min(caret_, text_.size());
    anchor_ = std::min(anchor_, text_.size());
    show_text();
    if (notify) on_value_changed.invoke(text_);
}

void InputField::show_text() {
    if (Text* t = text_component_.get()) t->set_text(display_text());
    if (Graphic* p = placeholder_.get()) p->set_enabled(text_.empty());
}

std::string InputField::display_text() const {
    // One star per character, not per byte; position_at relies on this to map a star back to its
    // character.
    if (content_type_ == ContentType::Password) return std::string(count_chars(text_), '*');
    return text_;
}

std::string InputField::selected_text() const {
    std::size_t lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    return text_.substr(lo, hi - lo);
}

void InputField::select_all() {
    anchor_ = 0;
    caret_ = text_.size();
}

// An offset inside a character moves back to its first byte, so later edits can't split it: in
// "é", position 1 becomes 0.
void InputField::set_caret_position(std::size_t position) {
    position = std::min(position, text_.size());
    while (position > 0 && position < text_.size() && continuation(text_[position])) --position;
    caret_ = anchor_ = position;
}

bool InputField::caret_visible() const {
    if (!focused_ || has_selection()) return false;
    double since = Time::unscaled_time() - focus_time_;
    // Shown for the first half of each second since focus_time_: 1.3 seconds after it the
    // remainder is 0.3 and the caret shows, at 1.7 it is hidden.
    return std::fmod(since, 1.0) < 0.5;
}

void InputField::activate_input_field() {
    if (!is_interactable()) return;
    EventSystem& events = EventSystem::current();
    // A field can still be selected after its edit ended, so selecting it again can't be relied on
    // to reach on_select; the edit starts directly.
    if (events.selected_object() == &object()) begin_edit();
    else events.set_selected_object(&object());
}

void InputField::begin_edit() {
    // A second call during an edit must change nothing, or Escape would go back to a half-edited
    // text instead of text_at_start_.
    if (focused_ || !is_interactable()) return;
    focused_ = true;
    text_at_start_ = text_;
    focus_time_ = Time::unscaled_time();
    select_all();
}

void InputField::deactivate_input_field() {
    if (!focused_) return;
    // Cleared before the listeners run, so a listener that deselects or deactivates the field
    // returns at the check above and on_end_edit isn't sent twice.
    focused_ = false;
    anchor_ = caret_;
    on_end_edit.invoke(text_);
}

void InputField::delete_selection() {
    std::size_t lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    std::string rest = text_;
    rest.erase(lo, hi - lo);
    // Set before store, so that on_value_changed listeners already find the caret where the
    // removed text began.
    caret_ = anchor_ = lo;
    store(std::move(rest), true);
}

void InputField::replace_selection(const std::string& inserted) {
    std::size_t lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    const std::string before = text_.substr(0, lo);
    const std::string after = text_.substr(hi);
    const std::string piece = accepted_part(before, after, inserted);
    const std::size_t caret = lo + piece.size();
    // Listeners called by store should see the caret behind the inserted text. It is set again
    // afterwards, because a listener may call set_text, which sends the caret to the end or leaves
    // the text shorter.
    caret_ = anchor_ = caret;
    store(before + piece + after, true);
    caret_ = anchor_ = std::min(caret, text_.size());
}

void InputField::type_text(const std::string& typed) {
    if (!focused_ || read_only_) return;
    replace_selection(typed);
}

void InputField::move_caret(std::size_t position, bool extend) {
    caret_ = std::min(position, text_.size());
    if (!extend) anchor_ = caret_;
    // Restarts the blink, so the caret is visible right after each move.
    focus_time_ = Time::unscaled_time();
}

void InputField::press_key(Key key, KeyModifiers modifiers) {
    if (!focused_) return;
    const bool shift = modifiers & ShiftModifier;
    const bool control = modifiers & ControlModifier;
    const std::size_t lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    switch (key) {
        case Key::Backspace:
            if (read_only_) return;
            if (has_selection()) delete_selection();
            else if (caret_ > 0) {
                // With nothing selected, the character before the caret is made the selection
                // first, so all its bytes go at once. Delete does the same forwards.
                anchor_ = previous_char(text_, caret_);
                delete_selection();
            }
            return;
        case Key::Delete:
            if (read_only_) return;
            if (has_selection()) delete_selection();
            else if (caret_ < text_.size()) {
                anchor_ = next_char(text_, caret_);
                delete_selection();
            }
            return;
        case Key::Left:
            // Without Shift, an arrow key collapses a selection to its edge on that side instead
            // of moving one character on.
            move_caret(has_selection() && !shift ? lo : previous_char(text_, caret_), shift);
            return;
        case Key::Right:
            move_caret(has_selection() && !shift ? hi : next_char(text_, caret_), shift);
            return;
        case Key::Home: move_caret(0, shift); return;
        case Key::End: move_caret(text_.size(), shift); return;
        case Key::Enter:
        case Key::KeypadEnter:
            if (line_type_ == LineType::MultiLineNewline && !read_only_) replace_selection("\n");
            else deactivate_input_field();
            return;
        case Key::Escape:
            // Escape takes back this edit.
            store(text_at_start_, true);
            // store only clamps the caret, and leaves it alone when the text hasn't changed, so it
            // is moved to the end here. Ending the edit comes last, so that on_end_edit passes on
            // the restored text.
            caret_ = anchor_ = text_.size();
            deactivate_input_field();
            return;
        case Key::A:
            if (control) select_all();
            return;
        case Key::C:
            // A password is shown as stars, so neither copy nor cut puts it on the clipboard.
            if (control && has_selection() && content_type_ != ContentType::Password)
                EventSystem::current().set_clipboard_text(selected_text());
            return;
        case Key::X:
            if (control && has_selection() && content_type_ != ContentType::Password && !read_only_) {
                EventSystem::current().set_clipboard_text(selected_text());
                delete_selection();
            }
            return;
        case Key::V:
            // Pasted text takes the same way as typed text, so the filter and the limit hold for
            // it too.
            if (control && !read_only_) replace_selection(EventSystem::current().clipboard_text());
            return;
        default: return;
    }
}

std::size_t InputField::position_at(Vec2 screen) const {
    Text* t = text_component_.get();
    if (!t) return text_.size();
    const RectTransform& rt = t->rect_transform();
    Vec2 local = rt.screen_to_local(screen);
    float x = local.x - rt.rect().x;
    const std::string shown = display_text();
    const TextMeasurer& measure = TextMeasurer::current();
    const float size = static_cast<float>(t->font_size());
    // Shown and stored texts step through characters together (one star per character).
    std::size_t stored = 0, at = 0;
    float previous = 0;
    while (at < shown.size()) {
        std::size_t next = next_char(shown, at);
        float width = measure.width(std::string_view(shown).substr(0, next), size, t->font_style());
        // The caret goes to the nearer side of a character. If the prefixes are 10 and 20 wide, x
        // = 14 is past the first middle, 5, but before the second, 15, so the caret lands between
        // the two characters.
        if (x < (previous + width) / 2) break;
        previous = width;
        at = next;
        stored = next_char(text_, stored);
    }
    return stored;
}

void InputField::on_pointer_down(PointerEvent& event) {
    // Read before the base call, which may select the field and so start the edit. That first
    // press then keeps everything selected; only a press during a running edit places the caret.
    const bool was_focused = focused_;
    Selectable::on_pointer_down(event);
    if (event.button != PointerButton::Left || !is_interactable()) return;
    // Still selected after an edit ended (Enter): a new press starts a new edit.
    if (!focused_) activate_input_field();
    else if (was_focused) move_caret(position_at(event.position), false);
}

void InputField::on_drag(PointerEvent& event) {
    // Extends from the anchor, which a press during the edit has put at the pressed position.
    if (event.button == PointerButton::Left && focused_) move_caret(position_at(event.position), true);
}

void InputField::on_select() {
    Selectable::on_select();
    begin_edit();
}

void InputField::on_deselect() {
    Selectable::on_deselect();
    deactivate_input_field();
}

void InputField::on_disable() {
    deactivate_input_field();
    Selectable::on_disable();
}

void InputField::remap_references(const CloneMap& map) {
    Selectable::remap_references(map);
    text_component_ = map.map(text_component_);
    placeholder_ = map.map(placeholder_);
    // The copy must not take over a running edit: with focused_ set, begin_edit would return at
    // once and the copy would accept keys.
    focused_ = false;
}

}  // namespace engine::ui
