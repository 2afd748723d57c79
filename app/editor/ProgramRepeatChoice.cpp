#include "app/editor/ProgramRepeatChoice.h"

#include "app/ShellUi.h"
#include "foundation/localization/PhraseStore.h"
#include "codegen/Generate_Arduino_Code.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Ui.h"

void add_program_repeat_choice(engine::SceneObject& start_block, Generate_Arduino_Code& trigger) {
    auto* record = start_block.get_component<Arduino_Element>();
    if (!record) return;
    PhraseStore& phrases = PhraseStore::instance();
    // Beside the face, as tall as the block's caption and level with it.
    const float width = engine::ui::rect_of(start_block).size_delta().x;
    const engine::SceneObject* caption = start_block.find_child("Label");
    const float top = caption ? engine::ui::rect_of(*caption).anchored_position().y : 0;
    const float height = caption ? engine::ui::rect_of(*caption).size_delta().y : 100;
    // The first option keeps the program running, any other stops it after its last block.
    engine::ui::Dropdown& choice = shell_ui::dropdown(
        "Repeat_Program_Drd", start_block, {width + 24, top}, {height * 5, height}, static_cast<int>(height * 0.45f),
        {phrases.text("Repeat forever", "Repeat forever"), phrases.text("Run once", "Run once")});
    record->Repeat_Program_Drd = &choice;
    record->Set_Repeat_Program();
    choice.on_value_changed.add([record, &trigger, &choice](int) {
        record->Set_Repeat_Program();
        trigger.Set_Program_Loop(choice);
        trigger.Generate_Code();
    });
}
