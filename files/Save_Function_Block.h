#pragma once
// The function menu of a Function block: two buttons on its panel (put on each panel made for the
// block) that save its function to a ".tkf" file of its own, or load one in place of its blocks,
// through the file dialogs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ListenerList.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine

class Save_Function_Block : public engine::Copyable<Save_Function_Block> {
public:
    // On the block's panel while it is open.
    engine::Ref<engine::ui::Button> Save_Button, Load_Button;

    void on_startup() override;
    void on_enable() override;
    void on_disable() override;
    void remap_references(const engine::CloneMap& map) override;

    // The next save writes only that Function block and its blocks; the save dialog opens.
    static void Save_Function(engine::SceneObject& root);
    // The next opened file is a saved function whose blocks replace those inside root.
    static void Load_Function(engine::SceneObject& root);

private:
    void add_buttons(engine::SceneObject& panel);
    void bind_buttons();

    engine::ui::ListenerId listener_ = 0;
};

// Gives the Function block's template its function menu, so every Function block made from it
// carries one.
void add_function_menu(engine::SceneObject& function_template);
