/*
 * Keeps a list of options with one chosen index and builds the pop-up that lets the user change
 * it. A left click runs show(), which puts a blocker under the root canvas, clones the template
 * and fills one item copy per option; an item's toggle leads to choose(), which sets the value and
 * hides the list. list_ and blocker_ are set only while the pop-up is up, and list_ is what
 * is_expanded() tests. Value changes go through set() or a clamp in the option setters, and the
 * caption is refreshed after each.
 */
#include "Dropdown.h"

#include <algorithm>

#include "Button.h"
#include "Canvas.h"
#include "Image.h"
#include "RectTransform.h"
#include "Text.h"
#include "Toggle.h"
#include "Ui.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
namespace {
// The list's canvas sorts at this order and the blocker's one below, at 29999, so the blocker
// stays under the list but over canvases with lower orders.
constexpr int list_sorting_order = 30000;

Ref<Dropdown>& open_one() {
    static Ref<Dropdown> open;
    return open;
}

// The path of descendant below ancestor ("Viewport/Content/Item"), or empty when it is not below.
std::string relative_path(const SceneObject& ancestor, const SceneObject& descendant) {
    std::string path;
    for (const SceneObject* o = &descendant; o; o = o->parent()) {
        // Reaching ancestor ends the walk, so its own name is not part of the path. The result is
        // also empty when both objects are the same, which callers have to tell apart from "not
        // below".
        if (o == &ancestor) return path;
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return {};
}

// The counterpart in copy of a component that lives below original.
template <class T>
T* counterpart(const SceneObject& original, SceneObject& copy, T* component) {
    if (!component) return nullptr;
    if (&component->object() == &original) return copy.get_component<T>();
    std::string path = relative_path(original, component->object());
    SceneObject* found = path.empty() ? nullptr : copy.find_child(path);
    return found ? found->get_component<T>() : nullptr;
}
}  // namespace

void Dropdown::set_options(std::vector<DropdownOption> options) {
    options_ = std::move(options);
    // With no options both bounds are -1, so the value becomes -1.
    value_ = std::clamp(value_, -1, static_cast<int>(options_.size()) - 1);
    refresh_shown_value();
}

void Dropdown::add_options(const std::vector<DropdownOption>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    // Only the upper end can be exceeded here, as the value never drops below -1. After
    // clear_options() with value 2, adding five options keeps 2, while adding two gives 1.
    value_ = std::min(value_, static_cast<int>(options_.size()) - 1);
    refresh_shown_value();
}

void Dropdown::add_options(const std::vector<std::string>& texts) {
    std::vector<DropdownOption> options;
    for (const std::string& t : texts) options.push_back({t, nullptr});
    add_options(options);
}

// The value stays, so a list rebuilt by clear and add keeps its choice where it still exists.
void Dropdown::clear_options() {
    options_.clear();
    refresh_shown_value();
}

void Dropdown::set_value(int value) { set(value, true); }
void Dropdown::set_value_without_notify(int value) { set(value, false); }

void Dropdown::set(int value, bool notify) {
    value = std::clamp(value, -1, static_cast<int>(options_.size()) - 1);
    if (value == value_) return;
    value_ = value;
    refresh_shown_value();
    if (notify) on_value_changed.invoke(value_);
}

void Dropdown::refresh_shown_value() {
    // The range check covers -1 and also a value kept by clear_options() that points past the end.
    const DropdownOption* shown = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* caption = caption_text_.get()) caption->set_text(shown ? shown->text : "");
    if (Image* image = caption_image_.get()) {
        image->set_sprite(shown ? shown->image : nullptr);
        image->set_enabled(shown && shown->image);
    }
}

void Dropdown::set_caption_text(Text* text) {
    caption_text_ = text;
    refresh_shown_value();
}

void Dropdown::set_caption_image(Image* image) {
    caption_image_ = image;
    refresh_shown_value();
}

void Dropdown::set_list_template(SceneObject* object) {
    template_ = object;
    if (object) object->set_active(false);
}

void Dropdown::set_item_text(Text* text) { item_text_ = text; }
void Dropdown::set_item_image(Image* image) { item_image_ = image; }

Dropdown* Dropdown::expanded() {
    // hide() leaves this reference in place, so the is_expanded() test is what makes a closed
    // dropdown yield nullptr.
    Dropdown* open = open_one().get();
    return open && open->is_expanded() ? open : nullptr;
}

void Dropdown::show() {
    if (list_ || !is_interactable()) return;
    SceneObject* templ = template_.get();
    if (!templ) {
        Log::warning("Dropdown '" + object().name() + "' has no list template");
        return;
    }
    Canvas* canvas = object().get_component_in_parent<Canvas>();
    if (!canvas) return;
    // The blocker hangs under the root canvas, not the dropdown, so that its stretched anchors
    // span the whole root rectangle.
    SceneObject& root = canvas->root_canvas().object();

    // The blocker covers the screen under the list, so a click anywhere else closes it.
    SceneObject& blocker = create_ui_object("Blocker", &root);
    RectTransform& blocker_rect = rect_of(blocker);
    blocker_rect.set_anchors({0, 0}, {1, 1});
    blocker_rect.set_size_delta({0, 0});
    auto& blocker_canvas = blocker.add_component<Canvas>();
    blocker_canvas.set_override_sorting(true);
    blocker_canvas.set_sorting_order(list_sorting_order - 1);
    // Invisible, but it gives the pointer a graphic to hit; without one the clicks would pass
    // through to what lies below.
    blocker.add_component<Image>().set_color(Color::clear());
    // The listeners hold a Ref rather than a bare this, so they can test whether the dropdown
    // still exists when they run.
    Ref<Dropdown> self(this);
    blocker.add_component<Button>().on_click.add([self] {
        if (self) self->hide();
    });
    blocker_ = &blocker;

    SceneObject& list = SceneObject::instantiate(*templ, templ->parent());
    list.set_name("Dropdown List");
    list.set_active(true);
    auto* list_canvas = list.get_component<Canvas>();
    if (!list_canvas) list_canvas = &list.add_component<Canvas>();
    list_canvas->set_override_sorting(true);
    list_canvas->set_sorting_order(list_sorting_order);
    // Stored before the search for a toggle, so hide() can still remove the list and blocker when
    // the template has none.
    list_ = &list;
    open_one() = this;

    Toggle* item_toggle = list.get_component_in_children<Toggle>(true);
    if (!item_toggle) {
        Log::warning("Dropdown '" + object().name() + "' list template has no item toggle");
        return;
    }
    SceneObject& item = item_toggle->object();
    SceneObject* content = item.parent();
    // item_text_ and item_image_ point into the template. They are first matched to the clone,
    // then turned into paths from the item, which are looked up again in every copy.
    Text* text = counterpart(*templ, list, item_text_.get());
    Image* image = counterpart(*templ, list, item_image_.get());
    const std::string text_path = text ? relative_path(item, text->object()) : "";
    const std::string image_path = image ? relative_path(item, image->object()) : "";
    // relative_path() is empty both for the item itself and for something outside it; these flags
    // single out the first case.
    const bool text_on_item = text && &text->object() == &item;
    const bool image_on_item = image && &image->object() == &item;

    RectTransform& item_rect = rect_of(item);
    const float item_height = item_rect.rect().height;
    // The item stays behind as a hidden pattern; each copy is switched on by itself.
    item.set_active(false);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        SceneObject& copy = SceneObject::instantiate(item, content);
        copy.set_name("Item " + std::to_string(i) + ": " + options_[i].text);
        copy.set_active(true);
        RectTransform& r = rect_of(copy);
        Vec2 p = item_rect.anchored_position();
        // Rows are spaced by the item's height: at height 20, option 2 sits 40 beyond the
        // pattern's y.
        r.set_anchored_position({p.x, p.y + item_height * static_cast<float>(i)});
        SceneObject* text_object = text_on_item ? &copy : (text_path.empty() ? nullptr : copy.find_child(text_path));
        if (Text* t = text_object ? text_object->get_component<Text>() : nullptr) t->set_text(options_[i].text);
        SceneObject* image_object = image_on_item ? &copy : (image_path.empty() ? nullptr : copy.find_child(image_path));
        if (Image* im = image_object ? image_object->get_component<Image>() : nullptr) {
            im->set_sprite(options_[i].image);
            im->set_enabled(options_[i].image != nullptr);
        }
        Toggle* toggle = copy.get_component<Toggle>();
        // Set silently and before the listener is added, so marking the current option does not
        // count as a choice.
        toggle->set_is_on_without_notify(static_cast<int>(i) == value_);
        const int index = static_cast<int>(i);
        // The new state is ignored, so switching off the current option also reaches choose(),
        // which keeps the value and closes the list.
        toggle->on_value_changed.add([self, index](bool) {
            if (self) self->choose(index);
        });
    }
    if (content)
        if (auto* content_rect = content->transform_as<RectTransform>()) {
            Vec2 size = content_rect->size_delta();
            // Makes room for all rows: five options of height 20 give a height of 100.
            content_rect->set_size_delta({size.x, item_height * static_cast<float>(options_.size())});
        }
}

void Dropdown::hide() {
    // Destroyed at the end of the frame: the click that closes the list is still being handled.
    if (SceneObject* list = list_.get()) {
        list->set_active(false);
        SceneObject::destroy(*list);
    }
    if (SceneObject* blocker = blocker_.get()) {
        blocker->set_active(false);
        SceneObject::destroy(*blocker);
    }
    // Cleared now rather than at destruction, so is_expanded() is false at once and show() can
    // open a new list.
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::choose(int index) {
    // Listeners of on_value_changed run here, while the list is still open.
    set_value(index);
    hide();
}

void Dropdown::on_pointer_click(PointerEvent& event) {
    if (event.button == PointerButton::Left && is_interactable()) show();
}

void Dropdown::on_disable() {
    Selectable::on_disable();
    // The blocker lives elsewhere in the hierarchy and would otherwise stay and cover the screen.
    hide();
}

void Dropdown::remap_references(const CloneMap& map) {
    Selectable::remap_references(map);
    caption_text_ = map.map(caption_text_);
    caption_image_ = map.map(caption_image_);
    template_ = map.map(template_);
    item_text_ = map.map(item_text_);
    item_image_ = map.map(item_image_);
    // An open pop-up belongs to the original. A copy that kept these would destroy the original's
    // list in its own hide().
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace engine::ui
