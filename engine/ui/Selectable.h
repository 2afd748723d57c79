#pragma once
// The base of the controls: whether it reacts (interactable, also switched by canvas groups
// above it), and the colour it lays over its target graphic in each state: normal, highlighted
// (the pointer over it), pressed (held down with the pointer over it), selected (it has the
// keyboard focus) and disabled. Without a target graphic set, it tints the graphic on its own
// object.
#include "CanvasGroup.h"
#include "Color.h"
#include "PointerHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Graphic;

// Tints a child can tell apart: hover darkens a little, a press clearly, focus lightly; a
// disabled control is greyed and half see-through.
struct ColorBlock {
    Color normal = Color::white();
    Color highlighted = Color::rgba8(220, 220, 220);
    Color pressed = Color::rgba8(170, 170, 170);
    Color selected = Color::rgba8(235, 235, 235);
    Color disabled = Color::rgba8(200, 200, 200, 128);

    bool operator==(const ColorBlock&) const = default;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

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
    // Disabled before pressed before highlighted before selected.
    SelectionState state() const;
    // Lays the current state's colour over the target graphic (also when a canvas group above
    // switched interaction).
    void update_tint();
    // The same, with the groups' effects shared by many controls tinted at once.
    void update_tint(CanvasGroup::Effects& effects);

    void on_pointer_enter(PointerEvent& event) override;
    void on_pointer_exit(PointerEvent& event) override;
    void on_pointer_down(PointerEvent& event) override;
    void on_pointer_up(PointerEvent& event) override;
    void on_select() override;
    void on_deselect() override;

    void on_enable() override;
    void on_disable() override;
    void remap_references(const CloneMap& map) override;

private:
    // interactable and enabled, whatever the groups above say.
    bool reacts_by_itself() const { return interactable_ && is_active_and_enabled(); }
    SelectionState state_when(bool interactable) const;
    void tint_as(SelectionState state);
    // The graphic tinted: the target set, else the graphic on this object.
    Graphic* tinted_graphic() const;

    bool interactable_ = true;
    Ref<Graphic> target_graphic_;
    ColorBlock colors_;
    bool pointer_inside_ = false;
    bool pressed_ = false;
    bool selected_ = false;
};

}  // namespace engine::ui
