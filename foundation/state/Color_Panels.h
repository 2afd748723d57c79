#pragma once
// The look of a picture that follows the board edition: a pattern or a tint for DORV, another
// for the other boards.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine::ui {
struct Sprite;
}

class Color_Panels : public engine::Copyable<Color_Panels> {
public:
    engine::ui::Color DorvColor;
    engine::ui::Color DefaultColor;
    bool is_pattern_img = false;
    std::shared_ptr<const engine::ui::Sprite> Pattern_For_Dorv;
    std::shared_ptr<const engine::ui::Sprite> Pattern_Default;

    void on_startup() override;
};
