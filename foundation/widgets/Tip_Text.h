#pragma once
// The tip panel of a scene: shows a phrase, in the current language, next to the pointer one
// second after it was asked for, inside the screen. Hidden, it is parked far outside the screen. A press of the
// primary mouse button hides it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class LocalizedText;

class Tip_Text : public engine::Copyable<Tip_Text> {
public:
    static Tip_Text* Instance;
    static constexpr double delay = 1.0;

    engine::Ref<LocalizedText> Tip_Text_txt;
    engine::Ref<engine::SceneObject> my_rect_transform;  // the object whose rectangle the panel is
    bool show = false;

    // Builds the scene's tip panel on a canvas: a box with a localised text, parked.
    static Tip_Text& build(engine::SceneObject& canvas);

    // The name may end in "-txt"; the rest is the phrase shown.
    void Set_Text(const std::string& text);
    void Disable_TipText();
    void Stop_Reposition();
    void Reposition();
    bool is_shown() const;

    void on_startup() override;
    void on_frame() override;
    void on_destroy() override;
    void remap_references(const engine::CloneMap& map) override;

private:
    void fit_width();
    void start_positioning();
    engine::Routine place_after_delay();
    engine::RoutineHandle positioning_{};
};
