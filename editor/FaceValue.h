#pragma once
// A setting shown on a block's face, so a child reads the program from the blocks: the words of
// a control of the block's settings panel (a field's text, a dropdown's caption) with the unit
// of its value, kept up to date as the control changes, on the face's label that it sits on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ListenerList.h"

namespace engine::ui {
class Text;
}

class FaceValue : public engine::Copyable<FaceValue> {
public:
    engine::Ref<engine::ui::Text> source;
    std::string unit;  // after the value, e.g. " s" or " Hz"

    void refresh();

    void on_startup() override;
    void on_destroy() override;
    void remap_references(const engine::CloneMap& map) override;

private:
    void stop_listening();

    engine::Ref<engine::ui::Text> listened_;
    engine::ui::ListenerId listener_ = 0;
};
