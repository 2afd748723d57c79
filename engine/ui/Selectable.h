#pragma once
// The base of the controls: whether it reacts (interactable, also switched by canvas groups
// above it), and the colour it lays over its target graphic while normal, hovered, pressed,
// selected or disabled.
#include "Color.h"
#include "PointerHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
    Color normal = Color::white();
    Color highlighted = Color::rgba8(245, 245, 245);
    Color pressed = Color::rgba8(200, 200, 200);
    Color selected = Color::rgba8(245, 245, 245);
    Color disabled = Color::rgba8(200, 200, 200, 128);
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    // interactable, enabled, and allowed by the canvas groups above.
    bool is_interactable() const;

    Graphic* target_graphic() const { return target_graphic_.get(); }
    void set_target_graphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    void set_colors(const ColorBlock& colors);

    bool is_pointer_inside() const { return pointer_inside_; }
    bool is_pressed() const { return pressed_; }

    void on_pointer_enter(PointerEvent& event) override;
    void on_pointer_exit(PointerEvent& event) override;
    void on_pointer_down(PointerEvent& event) override;
    void on_pointer_up(PointerEvent& event) override;
    void on_select() override;
    void on_deselect() override;

    void on_enable() override;
    void on_disable() override;
    void remap_references(const CloneMap& map) override;

protected:
    // Applies the colour of the current state to the target graphic.
    void update_tint();

private:
    bool interactable_ = true;
    Ref<Graphic> target_graphic_;
    ColorBlock colors_;
    bool pointer_inside_ = false;
    bool pressed_ = false;
    bool selected_ = false;
};

}  // namespace engine::ui
