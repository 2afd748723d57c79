// The block editor's operations on user functions and variables.
#include "editor/BlockLists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/services/Flowcontrols.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/CanvasBlocks.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TriggerBox.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;
using K = Flowcontrols;

namespace {

std::vector<Arduino_Element*> program_blocks(engine::SceneObject* canvas) {
    return canvas ? blocks_under(*canvas) : std::vector<Arduino_Element*>{};
}

ui::Dropdown* dropdown_of(const Arduino_Element& record, BlockProperties::Dropdown BlockProperties::*which) {
    BlockProperties* panel = record.properties();
    return panel ? (panel->*which).get() : nullptr;
}

// New options for a choice that keeps its name when the name is still offered (another entry
// added or removed must not turn a call of one function into a call of another); a name that is
// gone (renamed) keeps the position, moved back onto the list when the list got shorter. A choice
// that showed nothing for a name not offered (a block just loaded, naming a function or variable
// the program lacks) still shows nothing: nothing was renamed. A new block's first offer is the
// first option.
void offer(ui::Dropdown& choice, const std::vector<ui::DropdownOption>& options, const std::string& chosen_name) {
    int index = choice.value();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (!chosen_name.empty() && options[i].text == chosen_name) index = static_cast<int>(i);
    choice.set_options(options);
    const int last = static_cast<int>(options.size()) - 1;
    const bool keeps_nothing = index < 0 && !chosen_name.empty();
    choice.set_value_without_notify(options.empty() || keeps_nothing ? -1 : std::clamp(index, 0, last));
    choice.refresh_shown_value();
}

std::string caption_of(const ui::Dropdown& choice) {
    const int index = choice.value();
    if (index < 0 || index >= static_cast<int>(choice.options().size())) return {};
    return choice.options()[static_cast<std::size_t>(index)].text;
}

engine::SceneObject* function_named(engine::SceneObject* canvas, const std::string& name) {
    for (Arduino_Element* record : program_blocks(canvas))
        if (record->Flowcontrol == K::Function && record->FunctionName() == name) return &record->object();
    return nullptr;
}

void show_function(engine::SceneObject& function, bool shown) {
    for (auto* slot : function.get_components_in_children<Drop_Slot>(true))
        if (auto* box = slot->get_component<ui::TriggerBox>()) box->set_enabled(shown && !slot->isFull);
    auto* group = function.get_component<ui::CanvasGroup>();
    if (!group) group = &function.add_component<ui::CanvasGroup>();
    group->set_alpha(shown ? 1.0f : 0.0f);
    group->set_blocks_raycasts(shown);
    group->set_interactable(shown);
}

}  // namespace

namespace BlockLists {

void Set_Functions_DropDown_Options(Functions& state) {
    auto& functions_dropdown_options = state.functions_dropdown_options;
    functions_dropdown_options.clear();
    const std::vector<Arduino_Element*> blocks = program_blocks(state.Drop_Content_Panel.get());
    for (const Arduino_Element* record : blocks)
        if (record->Flowcontrol == K::Function) functions_dropdown_options.push_back({record->FunctionName()});
    for (Arduino_Element* record : blocks) {
        if (record->Flowcontrol != K::FunctionsUse) continue;
        ui::Dropdown* choice = dropdown_of(*record, &BlockProperties::Choose_Function_Dropdown);
        if (!choice) continue;
        offer(*choice, functions_dropdown_options, record->FunctionUseName());
        // The call follows a renamed function: the script names what the dropdown shows.
        if (choice->value() >= 0) record->FunctionUseName(caption_of(*choice));
    }
}

void Set_Variables_DropDown_Options(Functions& state, bool from_load) {
    auto& variables_dropdown_options = state.variables_dropdown_options;
    variables_dropdown_options.clear();
    const std::vector<Arduino_Element*> blocks = program_blocks(state.Drop_Content_Panel.get());
    for (const Arduino_Element* record : blocks)
        if (record->Flowcontrol == K::InitVar) variables_dropdown_options.push_back({record->VariableNameSet()});
    for (Arduino_Element* record : blocks) {
        if (record->Flowcontrol != K::SetVariable && record->Flowcontrol != K::Variable) continue;
        ui::Dropdown* choice = dropdown_of(*record, &BlockProperties::Variable_Dropdown);
        if (!choice) continue;
        offer(*choice, variables_dropdown_options, from_load ? std::string() : record->VariableNameSet());
        if (!from_load && choice->value() >= 0) record->VariableNameSet(caption_of(*choice));
    }
}

void Show_Function(const Functions& state, const ui::Dropdown& function_dropdown) {
    if (auto* function = function_named(state.Drop_Content_Panel.get(), caption_of(function_dropdown)))
        show_function(*function, true);
}

void Hide_Function(const Functions& state, const ui::Dropdown& function_dropdown) {
    if (auto* function = function_named(state.Drop_Content_Panel.get(), caption_of(function_dropdown)))
        show_function(*function, false);
}

void Set_On_For_Seconds_State(const ui::Dropdown& dropdown) {
    engine::SceneObject* own_parent = dropdown.object().parent();
    engine::SceneObject* row = own_parent ? own_parent->parent() : nullptr;
    if (!row || row->child_count() < 5) return;
    const int state = dropdown.value();
    if (state < 0 || state > 2) return;
    static constexpr float edge[] = {0, -766, -1019};
    ui::rect_of(row->child(1)).set_offset_max({edge[state], 0});
    ui::rect_of(row->child(2)).set_offset_max({edge[state], 0});
    ui::rect_of(row->child(2)).set_offset_min({edge[state], 0});
    for (std::size_t column : {3u, 4u}) {
        engine::SceneObject& part = row->child(column);
        const auto show = [&part](std::size_t index, bool on) {
            if (index < part.child_count()) part.child(index).set_active(on);
        };
        show(2, state < 2);
        for (std::size_t index : {3u, 4u, 5u}) show(index, state == 0);
    }
}

}  // namespace BlockLists
