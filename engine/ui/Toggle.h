#pragma once
// An on/off control; its graphic (a check mark) shows while on. In a group, turning one on turns
// the others off.
#include "ListenerList.h"
#include "Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Copyable<Toggle, Selectable>, public PointerClickHandler {
public:
    bool is_on() const { return is_on_; }
    // Notifies on_value_changed only when the value changes.
    void set_is_on(bool on);
    void set_is_on_without_notify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void set_graphic(Graphic* graphic);

    ListenerList<bool> on_value_changed;

    void on_pointer_click(PointerEvent& event) override;

    void on_enable() override;
    void on_disable() override;
    void remap_references(const CloneMap& map) override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void show_graphic();

    bool is_on_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

}  // namespace engine::ui
