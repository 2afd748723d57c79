#pragma once
// On a control with a tip: entering it asks the scene's tip panel for the phrase, leaving it
// hides the tip.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class TipTextManager : public engine::Copyable<TipTextManager>,
                       public engine::ui::PointerEnterHandler,
                       public engine::ui::PointerExitHandler {
public:
    std::string the_name;  // the phrase's name, with or without a trailing "-txt"

    void on_pointer_enter(engine::ui::PointerEvent& event) override;
    void on_pointer_exit(engine::ui::PointerEvent& event) override;
};
