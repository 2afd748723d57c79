#pragma once
// The sketch of Arduino mode on the Sarvento board and its read-only Python-like view. Unlike the
// timed sketch, the program runs top to bottom in loop(), every block a blocking call on the
// controller library's object MAZET, containers as plain C++ loops and conditions. It is written
// from the depths Program collects, into memory: the texts change only when every block could be
// written, together with the controller script of the same regeneration.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BlockOutline.h"
#include "Depth.h"
#include "SketchText.h"
#include "Words.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Arduino_Element;
enum class SlotType : int;

class Arduino_Mode_Code : public engine::Component {
public:
    static Arduino_Mode_Code* instance;

    // The sections of the last good run: the sketch's five and the Python view's five.
    std::string libraries, variables, setup, loop, functions;
    std::string PY_libraries, PY_variables, PY_setup, PY_loop, PY_functions;
    // The variables that run declared, index-aligned; the variable editors read them.
    std::vector<std::string> variable_name_arr, variable_type_arr, variable_initval_arr;

    // Working state of the run being written.
    std::vector<std::string> TAB_List;
    std::string TAB = "\t";
    codegen::SketchText temp_writer;             // the sketch lines of the depth being written
    std::vector<std::string> PY_temp_writer;     // its Python fragments
    std::vector<std::string> variables_added;    // declared once per run: names and declaration lines
    std::vector<std::string> pins;               // pins whose pinMode line is written
    int repeat_block_counter = 0;
    // The counters the run's repeat loops declare, with the loop's block name.
    std::vector<std::pair<std::string, std::string>> loop_counters;

    // A whole run, held until it is committed.
    struct Pass {
        codegen::SketchText libraries, variables, setup, loop, functions;
        std::string PY_libraries, PY_variables, PY_setup, PY_loop, PY_functions;
        std::vector<std::string> variable_name_arr, variable_type_arr, variable_initval_arr;
    };
    // Writes every depth; a block that cannot be written throws a GenerationError naming it and
    // leaves the last good texts as they were.
    Pass write_pass(const std::vector<Depth>& depths, codegen::BlockOutline& walked);
    // Makes the pass the current texts and shows them in the code view.
    void commit(Pass pass);

    // The joined texts of the last good run, as the code view shows them.
    const std::string& sketch_text() const { return sketch_text_; }
    const std::string& python_text() const { return python_text_; }
    // The sketch as its files hold it (the build's and the one saved beside a program): the loop
    // before the functions, with a final line break.
    const std::string& sketch_file_text() const { return sketch_file_text_; }
    // The block behind a builder message about a line of the sketch file, nullptr when none.
    Arduino_Element* block_of_builder_error(std::string_view message) const;

    void Add_Tab();
    void Remove_Tab();
    const std::string& _TAB() const { return TAB; }
    void Create_Variables();
    void Create_Setup();
    const codegen::SketchText& Return_String_From_Array() const { return temp_writer; }
    // is_setup: each fragment that begins with a tab loses one (setup and function bodies stand
    // one level less deep in Python than the loop's).
    std::string Return_String_From_Array_PY(bool is_setup) const;

    // Writes one block into both buffers; a block already written inside its owner is skipped
    // once. Kinds Arduino mode has no text for write nothing.
    void Check_State(Arduino_Element& block);
    // Writes a value slot: the block plugged in, or default_text when none is (as a Python literal
    // in the view). The plugged block's written mark becomes is_written.
    void Check_Slottable(Arduino_Element& host, SlotType slot, const std::string& default_text, bool is_written);
    // Writes a body: its statement blocks in hierarchy order, each marked written.
    void Check_Pluggable(const std::vector<Arduino_Element*>& body);
    // The sketch line that switches a block's output off, at the current indentation.
    void Set_Elements_to_OFF_state(Arduino_Element& block);
    // Where a line goes into Python fragments: after the last fragment holding a line break, or at
    // the very start when that is the first fragment or there is none.
    static std::size_t Return_Last_Index_Of_New_Line(const std::vector<std::string>& list);

    void on_startup() override;
    void on_destroy() override;

private:
    enum class Form { Number, Word };

    void write_depth(const Depth& depth);
    void close_sections();
    void write_statement(Arduino_Element& e);
    void write_container(Arduino_Element& e);
    void write_value_block(Arduino_Element& e);
    void write_move(Arduino_Element& e);
    void write_servo(Arduino_Element& e);
    void write_compound(Arduino_Element& e);
    void write_colour_window(Arduino_Element& e);
    void write_millis();
    void declare_variable(Arduino_Element& e);
    // A loop counter named like a declared variable would hide it inside the loop's body.
    void check_loop_counters() const;
    void add_pin_mode(const Arduino_Element& e, const std::string& pin, const char* mode);
    // Colour and compass values share one reading per run, at the top of the depth that first
    // needs it.
    void add_reading(const Arduino_Element& e, const char* const (&declarations)[3], const char* call);
    // A body written one level deeper than the block that owns it.
    void write_body(Arduino_Element& e, SlotType slot);

    // A value: default_text is checked to be of its form when no block is plugged in.
    void value(Arduino_Element& e, SlotType slot, const std::string& default_text, Form form, const char* what,
               bool is_written = true);
    Arduino_Element* plugged(Arduino_Element& e, SlotType slot);
    std::vector<Arduino_Element*> body_of(Arduino_Element& e, SlotType slot);
    const codegen::BlockOutline::Slot& slot_of(Arduino_Element& e, SlotType slot);
    void mark(Arduino_Element& e, bool is_written);
    void clear_marks();

    void sk(std::string_view text) { temp_writer.append(text, writer_); }
    void py(std::string text) { PY_temp_writer.push_back(std::move(text)); }
    const std::string& english(const std::string& word) { return words_.english_upper(word); }

    Pass pass_;
    codegen::BlockOutline* walked_ = nullptr;
    const Arduino_Element* writer_ = nullptr;  // the block the sketch lines are credited to
    std::vector<engine::Ref<Arduino_Element>> marked_;
    codegen::Words words_;
    std::string sketch_text_, sketch_file_text_, python_text_;
    codegen::SketchLineMap line_map_;
};
