#pragma once
// A choice among options, each a text and an optional picture. The caption shows the chosen
// option; value -1 shows nothing. A click opens the list in a pop-up made from the template
// (an inactive child laid out as Template/Viewport/Content/Item, the item holding a Toggle and
// the item text and image), with a full-screen "Blocker" under it that closes the list when
// clicked. The pop-up is an object named "Dropdown List" under the dropdown. Escape closes an open
// list (the event system sends it nowhere else).
#include <memory>
#include <string>
#include <vector>

#include "ListenerList.h"
#include "Selectable.h"
#include "Sprite.h"

namespace engine::ui {

class Image;
class Text;

struct DropdownOption {
    std::string text;
    std::shared_ptr<const Sprite> image = nullptr;
};

class Dropdown : public Copyable<Dropdown, Selectable>, public PointerClickHandler {
public:
    const std::vector<DropdownOption>& options() const { return options_; }
    // Replaces the options; the value is kept, clamped to the new list. Does not notify.
    void set_options(std::vector<DropdownOption> options);
    void add_options(const std::vector<DropdownOption>& options);
    void add_options(const std::vector<std::string>& texts);
    // Keeps the value, so a list rebuilt by clearing and adding keeps its choice (clamped by add).
    void clear_options();

    int value() const { return value_; }
    // Clamped to -1 .. option count - 1; notifies only when the value changes.
    void set_value(int value);
    void set_value_without_notify(int value);
    // Writes the chosen option into the caption text and image.
    void refresh_shown_value();

    Text* caption_text() const { return caption_text_.get(); }
    void set_caption_text(Text* text);
    Image* caption_image() const { return caption_image_.get(); }
    void set_caption_image(Image* image);
    SceneObject* list_template() const { return template_.get(); }
    void set_list_template(SceneObject* object);
    Text* item_text() const { return item_text_.get(); }
    void set_item_text(Text* text);
    Image* item_image() const { return item_image_.get(); }
    void set_item_image(Image* image);

    ListenerList<int> on_value_changed;

    void show();
    void hide();
    bool is_expanded() const { return static_cast<bool>(list_); }
    SceneObject* list_object() const { return list_.get(); }
    // The dropdown whose list is open (its blocker keeps a second from opening), or nullptr.
    static Dropdown* expanded();

    void on_pointer_click(PointerEvent& event) override;
    void on_disable() override;
    void remap_references(const CloneMap& map) override;

private:
    void set(int value, bool notify);
    void choose(int index);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Ref<Text> caption_text_;
    Ref<Image> caption_image_;
    Ref<SceneObject> template_;
    Ref<Text> item_text_;
    Ref<Image> item_image_;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace engine::ui
