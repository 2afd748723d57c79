#pragma once
// A text that types itself letter by letter, again and again, while its object is active.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

class AnimatedText : public engine::Copyable<AnimatedText> {
public:
    std::string message;
    double letterPaused = 0.001;
    engine::Ref<engine::ui::Text> textComp;

    void on_startup() override;
    void remap_references(const engine::CloneMap& map) override;

private:
    engine::Routine type_again_and_again();
};
