#pragma once
// The block editor's operations on user functions and variables: the names the call and variable
// blocks offer, showing and hiding a function's definition, and the state-dependent panel row.
class Functions;
namespace engine::ui {
class Dropdown;
}

namespace BlockLists {

// Rebuilds the function names offered by every function-call block from the Function blocks on
// the canvas, in hierarchy order.
void Set_Functions_DropDown_Options(Functions& state);
// Rebuilds the variable names offered by every variable block from the declarations; unless
// from_load, each block stores the name its dropdown now shows.
void Set_Variables_DropDown_Options(Functions& state, bool from_load);
// Shows or hides (with its slots) the first Function block named by the dropdown's caption.
void Show_Function(const Functions& state, const engine::ui::Dropdown& function_dropdown);
void Hide_Function(const Functions& state, const engine::ui::Dropdown& function_dropdown);
// Lays a panel row out for the state the dropdown selects (timed, forever, off).
void Set_On_For_Seconds_State(const engine::ui::Dropdown& dropdown);

}  // namespace BlockLists
