#pragma once
// Turns a caption that holds a phrase name into that phrase in the current language: at the first
// frame the object's text becomes the phrase of that name on its localised text, with the name
// itself as the fallback.
#include <string>

#include "engine/core/Component.h"

class LeanLocalizedDropdown : public engine::Copyable<LeanLocalizedDropdown> {
public:
    std::string t;

    void on_first_frame() override;
};
