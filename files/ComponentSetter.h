/*
 * Declares static functions that configure an existing component passed by reference, so a caller
 * can set up one component per call. The class declares no data members, so nothing is carried
 * from one call to the next. Other parts a component needs, such as a handle, a caption or a
 * group, come in as plain pointers.
 */
#pragma once
// Sets up one user-interface component in one call, for building the file dialog in code.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
// Declarations are enough here because these types appear just as references and pointers. A
// source that uses their members must include their headers.
class SceneObject;
namespace ui {
class Dropdown;
class InputField;
class LayoutElement;
class RectTransform;
class Scrollbar;
class Toggle;
class ToggleGroup;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace engine

namespace TOLVARFileBrowser {

// The functions bear the names of the component types, so inside the class a bare Image or Text
// means the function; keep the engine::ui:: prefix on parameters. RectTransform takes five Vec2
// values in a row, with pivot last, and the compiler cannot notice two of them swapped.
class ComponentSetter {
public:
    // Parent, anchors, pivot, position and size; no rotation, unit scale.
    static void RectTransform(engine::ui::RectTransform& rect, engine::SceneObject* parent, engine::Vec2 anchor_min,
                              engine::Vec2 anchor_max, engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot);
    static void Text(engine::ui::Text& text, const std::string& content, int font_size, engine::ui::TextAnchor alignment,
                     bool rich_text, engine::ui::HorizontalOverflow horizontal, engine::ui::VerticalOverflow vertical,
                     bool raycast_target, engine::ui::Color color, engine::ui::FontStyle style);
    // raycast_target and asp are neighbouring bools, so a swapped pair still compiles.
    static void Image(engine::ui::Image& image, std::shared_ptr<const engine::ui::Sprite> sprite, engine::ui::Color color,
                      engine::ui::ImageType type, bool raycast_target, bool asp);
    // The group always sizes its children.
    static void VerticalLayoutGroup(engine::ui::VerticalLayoutGroup& group, engine::ui::Edges padding, float space,
                                    bool feW, bool feH, engine::ui::TextAnchor an);
    static void ContentSizeFitter(engine::ui::ContentSizeFitter& fitter, engine::ui::FitMode horizontal,
                                  engine::ui::FitMode vertical);
    // Left to right when horizontal, else bottom to top.
    static void Scrollbar(engine::ui::Scrollbar& bar, engine::SceneObject* handle, bool isHori);
    static void InputField(engine::ui::InputField& field, engine::ui::Text* text, const std::string& initial);
    // caption and item_text have the same type; their order is all that tells them apart.
    static void Dropdown(engine::ui::Dropdown& dropdown, engine::SceneObject* list_template, engine::ui::Text* caption,
                         engine::ui::Text* item_text);
    static void Toggle(engine::ui::Toggle& toggle, engine::ui::Image* chackMark, engine::ui::ToggleGroup* group);
    static void LayoutElement(engine::ui::LayoutElement& element, float min_width, float min_height, bool ignore_layout);
};

}  // namespace TOLVARFileBrowser
