#pragma once
// The grouping of the block program that every generator works from, and the timed sketch. It
// sits on the canvas content, whose children are the root blocks: each regeneration cuts the
// program into depths (one per code body), each depth into steps, and then writes the controller
// script and the sketch, in which every body is a function stepped by millis() timers so that all
// bodies advance together. Both are built in memory and replace the previous ones together.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "BlockOutline.h"
#include "Depth.h"
#include "SketchText.h"
#include "Words.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class LineView;
}
class Arduino_Element;
enum class SlotType : int;

class Program : public engine::Component {
public:
    static Program* instance;

    engine::Ref<Arduino_Element> Start_Block;
    std::vector<Depth> Depths;
    int condition_counter = 0;
    // Names declared by the sketch statements of one generation; emptied by every collection.
    std::vector<std::string> variables_added, variable_type_arr, variable_name_arr, variable_initval_arr, pins;

    // The five parts of the last sketch written; the compile hand-offs join them.
    std::string libraries, variables, setup, functions, loop;
    // The code view's text, which shows the joined sketch.
    engine::Ref<engine::ui::LineView> arduino_code;

    // Working state of the sketch being written (the five parts above are replaced at the end).
    // One function text per depth, emptied at the start of every pass.
    std::vector<codegen::SketchText> Depth_Functions;
    std::string TAB;
    std::vector<std::string> TAB_List;
    codegen::SketchText temp_writer;
    std::vector<std::string> after_group_vars;
    int found_condition_count = 0;
    bool found_condition_in_last_group = false;
    int General_Depth_Count = 0;
    std::vector<Arduino_Element*> previous_elements, similar_elements, NOT_similar_elements;

    // Rebuilds Depths from the canvas, clears the generators' marks, then writes every output.
    void Generate_Program();
    // Writes the outputs from Depths: the controller script and the timed sketch (in Arduino mode
    // on the Sarvento board, Arduino_Mode_Code's sketch instead), as one set. Alone, it walks the
    // blocks again as it writes them.
    void Generate_Code();

    // The outputs do not hold the current program (the last regeneration failed): uploads,
    // compiles and the simulator must not use them.
    bool outputs_stale() const { return outputs_stale_; }
    // Why, naming the block, for the message the user sees.
    const std::string& stale_reason() const { return stale_reason_; }
    // The name of the block that could not be written, empty when the failure names none.
    const std::string& stale_block_name() const { return stale_block_name_; }
    // Marks the set stale (a script pass of its own failed).
    void mark_stale(const std::string& reason, const std::string& block_name = {});

    // The joined sketch, as the code view shows it: joined when first asked for after a pass, as
    // most passes follow an edit nobody reads the sketch of.
    const std::string& sketch_text() const;
    // The same sketch as a sketch file holds it, the functions before the loop.
    const std::string& sketch_file_text() const { return sketch_file_text_; }
    // The block behind a builder message about a line of the sketch file ("sketch.ino:LINE:..."),
    // nullptr when the line is the sketch's own frame or the message names no line.
    Arduino_Element* block_of_builder_error(std::string_view message) const;

    // First-match depth lookups (nullptr when none matches).
    Depth* depth_owned_by(const Arduino_Element& owner);
    Depth* else_depth_of(const Arduino_Element& owner);
    Depth* function_depth_named(const std::string& function_name);
    Depth* start_depth();

    // ---- Writing the sketch ----
    void Create_Variables();
    void Create_Setup();
    void Create_Functions();
    void Add_Tab();
    void Remove_Tab();
    const codegen::SketchText& Return_String_From_Array() const { return temp_writer; }
    // A container's body number, or a call's function body number (-1: none).
    int Return_Index(const Block& block) const;
    int Return_Index(const Arduino_Element& element) const;
    bool check_if_functionUse_in_its_function(const Arduino_Element& call, int d) const;
    // Writes one block: a statement with its timing line, or a value's expression.
    void Check_State(Arduino_Element& ardElement, int group_count);
    // Writes a value slot: the blocks in it, or plainValue when it holds none.
    void WriteMultifieldValue(Arduino_Element& host, SlotType slot, const std::string& plainValue);
    // Writes what starts, runs and ends a container's or a call's body.
    void Check_Condition(Arduino_Element& ardElement, int depth_count, const Block& _block);
    // Switch-off lines of one block, into temp_writer.
    void Set_Elements_to_OFF_state(Arduino_Element& slot_element);
    // Stops what clashes with container ardElement of depth depth_count when it starts.
    void Find_Overriden_Elements(int depth_count, Arduino_Element& ardElement,
                                 const std::vector<Arduino_Element*>& slot1_children);

    // A sensor reading that colour and compass values share: its declarations, made once per
    // sketch, and the call that fills them at the top of the body that first needs them.
    struct Reading {
        const char* declarations[3];
        const char* call;
    };

    void on_startup() override;
    void on_destroy() override;

private:
    struct Sketch {
        codegen::SketchText libraries, variables, setup, functions, loop;
        void clear();
    };
    // Where each body's depth sits in Depths and each block's step, for one sketch pass.
    struct Index {
        std::unordered_map<const Arduino_Element*, int> owned, else_body, group_of;
        std::unordered_map<std::string, int> function_named;
    };

    void collect_depths();
    void build_steps();

    // The whole sketch into sketch_, or a GenerationError naming the block it cannot write.
    void write_sketch();
    void write_depth_function(int d);
    void write_final_step(int d);
    std::string guard(const After_Group& group, int d) const;
    void index_depths();
    // The steps of the main program with the setup chain's after them, for this pass.
    void join_setup_chain();
    // The steps depth d's body is written from.
    const std::vector<After_Group>& steps_of(int d) const;
    const Depth* depth_at(const std::unordered_map<const Arduino_Element*, int>& map, const Arduino_Element& e) const;
    int list_index(const std::unordered_map<const Arduino_Element*, int>& map, const Arduino_Element& e) const;

    // Statements and values.
    void emit(std::string_view text);
    void emit(std::initializer_list<std::string_view> pieces);
    void write_timing(Arduino_Element& e, int group_count, SlotType delay, SlotType duration);
    void write_output_call(Arduino_Element& e, std::string_view head, SlotType delay, SlotType duration);
    void write_drive(Arduino_Element& e, int group_count);
    void write_compound(Arduino_Element& e);
    // A value slot whose own text must be a number or a plain word when no block stands for it.
    enum class Form { Number, Word };
    void write_value(Arduino_Element& e, SlotType slot, const std::string& own, Form form, const char* what);
    void write_operand(Arduino_Element& e, SlotType slot, const std::string& own);
    void write_colour_test(Arduino_Element& e);
    void write_declaration(Arduino_Element& e);
    void add_pin_mode(const Arduino_Element& e, const std::string& pin, const char* ending);
    void add_reading(Arduino_Element& e, const Reading& reading);
    void set_mark(Arduino_Element& e);
    // A value slot's run of blocks in the outline: [first, second).
    std::pair<std::uint32_t, std::uint32_t> slot_run(Arduino_Element& e, SlotType slot);
    // The blocks of a slot, in pre-order.
    std::vector<Arduino_Element*> slot_blocks(Arduino_Element& e, SlotType slot);
    const std::string& english(const std::string& word) { return words_.english_upper(word); }

    // Conditions.
    // One line of the depth function being written, at TAB and extra_tabs more.
    void line(int extra_tabs, std::initializer_list<std::string_view> pieces);
    void line(int extra_tabs, std::string_view text);
    void override_at(int extra_tabs, Arduino_Element& e, const std::vector<Arduino_Element*>& body);
    void off_at(int extra_tabs, const std::vector<Arduino_Element*>& blocks);
    void body_call_or(int extra_tabs, int n, std::string_view suffix, std::string_view otherwise);
    std::string condition_text(Arduino_Element& e, const char* empty);

    void commit_sketch();
    void clear_marks();

    // The blocks collect_depths walked, handed to the writers of the pass. The walk is kept while
    // the hierarchy stays as it was (an edit of a block's settings leaves it), so the next
    // collection does not visit the tree again; what the writers add to it goes after each pass.
    codegen::BlockOutline walked_;
    struct RootWalk {
        const engine::SceneObject* root;
        std::size_t first, end;  // its blocks in walked_
    };
    std::vector<RootWalk> root_walks_;
    codegen::BlockOutline::Extent collected_{};
    // The hierarchy version the kept walk was made at; nothing while no walk is kept.
    std::optional<std::uint64_t> walked_version_;
    // Walks the roots unless the kept walk is of these roots in the hierarchy as it is.
    void walk_roots(const std::vector<engine::SceneObject*>& roots);
    bool walk_current() const;
    void forget_walk();
    Sketch sketch_;
    codegen::SketchText file_;  // the joined sketch being committed, for a file
    Index index_;
    int setup_depth_ = -1;                       // the setup root's depth, -1 when there is none
    std::vector<After_Group> start_steps_;       // the main program's steps when a setup chain joins them
    int depth_ = 0;                              // the depth function being written
    const Arduino_Element* writer_ = nullptr;    // the block its lines are credited to
    std::vector<engine::Ref<Arduino_Element>> marked_;  // written marks set in this pass
    codegen::Words words_;
    std::string sketch_file_text_;
    mutable std::string sketch_text_;
    mutable bool sketch_text_joined_ = true;
    codegen::SketchLineMap line_map_;
    bool outputs_stale_ = false;
    std::string stale_reason_;
    std::string stale_block_name_;
};
