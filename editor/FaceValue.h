#pragma once
// A setting shown on a block's face, so a child reads the program from the blocks: the words of
// a control of the block's settings panel (a field's text, a dropdown's caption) with the unit
// of its value, kept up to date as the control changes, on the face's label that it sits on.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ListenerList.h"

namespace engine::ui {
class Text;
}

class FaceValue : public engine::Copyable<FaceValue> {
public:
    // The words of the setting's controls. A setting typed or chosen by its type (a variable's
    // value: a whole number, a decimal, true or false) has one control per type: the face shows
    // the first that is switched on.
    std::vector<engine::Ref<engine::ui::Text>> sources;
    std::string unit;  // after the value, e.g. " s" or " Hz"

    void refresh();
    // Refreshes every face setting of the block (after its panel switched controls on or off).
    static void refresh_all(engine::SceneObject& block);

    void on_startup() override;
    void on_destroy() override;
    void remap_references(const engine::CloneMap& map) override;

private:
    void stop_listening();

    struct Listened {
        engine::Ref<engine::ui::Text> text;
        engine::ui::ListenerId id = 0;
    };
    std::vector<Listened> listened_;
};
