#pragma once
// The older timed-flow sketch generator, kept beside the live generators and reached by no path of
// the running program (FlowSketch is its one entry). It writes a block program as a step machine:
// the sketch's loop passes over every block's code again and again, each block guarded by the step
// variable of its chain and, where it waits for the blocks before it, a millisecond timer. A block
// joined WITH starts with the blocks before it, one joined AFTER when the longest of them is done.
//
// Its text is a list of pieces appended in order. A block's `written` mark says its text was
// already produced by the block that holds it; the next call for that block clears the mark and
// writes nothing. Nothing here clears the outputs or the registries: one generator, one pass, on a
// tree that does not change while the generator lives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Serial_Programming.h"
#include "codegen/BlockOutline.h"
#include "codegen/Words.h"

class Arduino_Element;
enum class Flowcontrols : std::int32_t;
enum class SlotType : int;

namespace engine {
class SceneObject;
}

class Superseded_Generator {
public:
    // One step variable and the step number its next guard tests.
    struct steps {
        std::string step_name;
        int step_counter = 0;
    };
    // A block lying on the canvas and the run of block_elemets under it, itself first.
    struct Root {
        std::size_t begin, end;
    };

    // Takes the shown blocks under the canvas in hierarchy order. serial_programming: blocks in
    // value slots go to the statement emitter (the Sarvento board).
    Superseded_Generator(engine::SceneObject& canvas, bool serial_programming);
    Superseded_Generator(const Superseded_Generator&) = delete;
    Superseded_Generator& operator=(const Superseded_Generator&) = delete;

    // ---- Outputs ----
    std::vector<std::string> temp_writer;             // the loop's text, piece by piece
    std::vector<std::string> temp_writer_pseudocode;  // the readable listing
    std::string variables, setup, library, instances, tab;

    // ---- Registries ----
    std::vector<std::string> variables_added, step_variables_added, previousMillis_added, total_time_variables_added;
    std::vector<steps> steps_list;
    std::vector<Arduino_Element*> block_elemets;
    std::vector<std::string> pins, servo, variable_type_arr, variable_name_arr, variable_initval_arr;

    bool is_Serial_Programming = false;
    int _Program_loop = 0;  // 1: the program stops after its last block
    bool added_Serial_Begin = false;
    int step_counter = 0, step_text_counter = 0, if_loop_bool_counter = 0;
    int while_loop_bool_counter = 0, while_flag_counter = 0;
    int repeat_block_counter = 0;
    codegen::Words words;  // the English state and direction words

    std::vector<Root> roots() const;

    // The per-block emitter: state is the block's kind, i its index as the caller knows it.
    void Check_State(Flowcontrols state, Arduino_Element& ardElement, int i, const std::string& where_to_write,
                     bool last_child_on_control_and_control_last_child);
    // A value field: the blocks in its slot, or plainValue when there are none; the slot's blocks
    // get already_written (0 or 1) as their mark.
    void WriteMultifieldValue(const std::vector<Arduino_Element*>& multiField_Slot_Children, const std::string& plainValue,
                              const std::string& where_to_write, int already_written);

    // ---- Names and declarations ----
    void Setup_Step_Variable(Arduino_Element& block);
    void Setup_Variables_For_IF(Arduino_Element& block);
    void Setup_Total_Time_Variable(Arduino_Element& ardElement, const std::vector<Arduino_Element*>& delay_children,
                                   const std::string& delay, const std::vector<Arduino_Element*>& duration_children,
                                   const std::string& duration, const std::string& where_to_write);
    std::string Create_Total_Variables_Array(Arduino_Element& block, int choice);

    // ---- Searches along a chain ----
    float find_total_time(Arduino_Element& block, int choice);
    int find_with_children_counter(Arduino_Element& block);
    int find_with_block_container_parent_counter(Arduino_Element& block);
    bool find_if_block_container_parent_is_start(Arduino_Element& block);
    bool find_if_block_container_parent_is_start_and_has_children_below(Arduino_Element& block);
    // {timer owner, exclusion list}
    std::vector<std::string> find_all_previous_loop_variables(Arduino_Element& block);
    std::string find_all_previous_or_next_loop_variables(Arduino_Element& block);
    std::string find_all_else_included_loop_variables(Arduino_Element& block);
    std::string find_all_else_below_loop_variables(Arduino_Element& block);
    float check_if_ic_counter_needed(Arduino_Element& block);
    int find_if_total_time_of_else(Arduino_Element& block);
    int find_else_total_time(Arduino_Element& block);

    // ---- Switch-off lines, texts, slots ----
    void Set_Elements_to_OFF_state_for_IfElse(Arduino_Element& block);
    static std::string Return_Port_String(const std::string& port);
    static std::string Return_Led_State_String(const std::string& state);
    // The block's next-block slot, nullptr when it has none.
    engine::SceneObject* Return_Slot(const Arduino_Element& block) const;

    // ---- Step guards and closes ----
    void Setup_Previous_First(Arduino_Element& ardElement);
    void Setup_Previous_Second(Arduino_Element& ardElement, bool last_child_on_control_and_control_last_child,
                               int loop_count);

    // ---- Operations nothing in the generator calls ----
    std::string Return_String_From_Array() const;
    std::string Return_String_From_Array_Pseudocode() const;
    void ReArrange_Elements(Arduino_Element& block, int position);
    void Check_Previous_Type(Arduino_Element& block);
    void Set_Elements_to_OFF_state(Arduino_Element& block);

    // ---- What the statement emitter shares ----
    // The shown blocks in the block's first slot of that type, nested ones included, in
    // hierarchy order.
    std::vector<Arduino_Element*> slot_blocks(const Arduino_Element& block, SlotType type);
    void write(std::string piece) { temp_writer.push_back(std::move(piece)); }
    void listing(std::string piece) { temp_writer_pseudocode.push_back(std::move(piece)); }
    // The serial start lines in setup, once.
    void serial_start();
    static bool registered(const std::vector<std::string>& registry, const std::string& name);
    // Adds name to the registry and declaration to `variables` when the name is new.
    void declare_once(std::vector<std::string>& registry, const std::string& name, const std::string& declaration);
    void register_pin(const std::string& pin, const char* mode);
    void register_variable(const std::string& name);
    void record_initial_variable(const Arduino_Element& block);
    // The shared colour and compass readings: declared, and read first in the loop, once.
    void colour_cache();
    void compass_cache();
    std::string colour_window(const Arduino_Element& block);
    // The position in block_elemets of the block with that object's name, -1 when none.
    int position_of(const Arduino_Element& block) const;

private:
    enum class Form { Number, Word };
    // What every container case reads when it starts.
    struct ControlNames {
        std::vector<Arduino_Element*> condition, body, else_branch;
        std::string S, B, K, Q, X, Z, Y;
        int N = 0, W = 0, P = 0;
        float T = 0;
        Arduino_Element* C = nullptr;
        Arduino_Element* next = nullptr;
        // "S >= from && S <= to"
        std::string range(int from, int to) const;
    };

    steps& step_record(const std::string& step_variable);
    void register_step_variable(const std::string& name);
    // A previous-millis variable: declared once, and then the block's own.
    void declare_prm(Arduino_Element& owner, const std::string& name);
    std::string find_all_else_below_loop_variables(Arduino_Element& block, const char* separator);
    int group_time_of(const std::vector<Arduino_Element*>& blocks);
    void hand_back_to_container(Arduino_Element& last, Arduino_Element& container);

    // Containers.
    ControlNames control_start(Arduino_Element& block);
    void write_control(Arduino_Element& block, int i, const std::string& where_to_write);
    void write_if_else(Arduino_Element& block, int i, const std::string& where_to_write);
    void write_if_guard(Arduino_Element& block, const ControlNames& n);
    void write_while_guard(const Arduino_Element& block, const ControlNames& n);
    void write_repeat_guard(Arduino_Element& block, const ControlNames& n);
    void write_condition(const ControlNames& n, const std::string& opening, const std::string& empty,
                         const std::string& closing, const std::string& where_to_write);
    void write_end_guard_of_if(Arduino_Element& block, const ControlNames& n, int N1);
    void declare_ic_counter(Arduino_Element& block, const ControlNames& n);
    void take_group_timer_of_parent(Arduino_Element& block);
    // Each block through the emitter, then marked written.
    void emit_each(const std::vector<Arduino_Element*>& blocks, const std::string& where_to_write);

    // Other blocks.
    void apply_container_indent(const Arduino_Element& block);
    void reset_indent(const Arduino_Element& block);
    void field(Arduino_Element& block, SlotType slot, const std::string& text, int mark, Form form, const char* what,
               const std::string& where_to_write);
    void total_time(Arduino_Element& block, SlotType delay, SlotType duration, const std::string& where_to_write);
    void timed_arguments(Arduino_Element& block, SlotType delay, SlotType duration, const std::string& duration_text,
                         const std::string& where_to_write);
    std::string timing_tail(const Arduino_Element& block);
    void write_step(Arduino_Element& block, const std::string& where_to_write);
    void write_move(Arduino_Element& block, const std::string& where_to_write);
    void write_two_operands(Arduino_Element& block, const std::string& where_to_write);
    void write_expression(Arduino_Element& block, const std::string& where_to_write);

    codegen::BlockOutline outline_;
    Serial_Programming statements_{*this};
};
