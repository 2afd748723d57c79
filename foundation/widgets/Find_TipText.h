#pragma once
// Lets a control's own event bindings show and hide the scene's tip.
#include <string>

#include "engine/core/Component.h"

class Find_TipText : public engine::Copyable<Find_TipText> {
public:
    void Set_Text(const std::string& tip_text);
    void Disable_TipText();
};
