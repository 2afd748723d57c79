#pragma once
// Writes the controller script ("send.txt", "sendEnv.txt") and the readable listing from the
// depths Program has just built. Loops and conditions are written with their contents inline;
// value blocks become operand texts inside the fields of the block they are plugged into.
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "BlockOutline.h"
#include "Words.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class LineView;
}
class Arduino_Element;
class Depth;
enum class SlotType : int;

class Tusko_Code : public engine::Component {
public:
    // One field of a line: its script text and how the listing shows it.
    struct Field {
        std::string script;
        std::string listing;
        bool plugged = false;  // a value block supplied it
    };

    // What the robot link knows that the script needs. The robot link will own the firmware
    // version; until it exists it holds the value the link starts with. The robot's steps per
    // move and its step distance are read from the stored settings at every pass.
    struct RobotValues {
        int FIRMWARE_VERSION = 1;
    };

    static Tusko_Code* instance;

    std::string TAB = "\t";
    std::vector<std::string> TAB_List;
    // Script and listing of the group being written.
    std::string temp_writer_Tusko;
    std::string temp_writer_Tolvar;
    // The last script that was generated completely; what the program-file writer appends.
    std::string Tusko_code;
    std::string variables_code;
    std::string line_follow_code;
    // The last complete listing, "BEGIN:" to "END".
    std::string Tolvar_Code_str;
    engine::Ref<engine::ui::LineView> Tolvar_Code_Text;
    std::vector<engine::Ref<Arduino_Element>> blocksInOrder;
    std::vector<engine::Ref<Arduino_Element>> tempBlocksInOrder;
    std::vector<engine::Ref<Arduino_Element>> tempInitVarBlocksInOrder;
    RobotValues robot;

    // What one pass writes, before it replaces the outputs.
    struct Pass {
        std::string script;
        std::string listing;
        std::vector<engine::Ref<Arduino_Element>> in_order;
    };

    // One whole pass of its own: clears the marks, writes every depth, replaces both files. A
    // block that cannot be written ends the pass: files, script and listing keep their previous
    // content and the program's outputs are marked stale.
    void Generate_Tusko_Code();
    // Writes every depth into a pass, starting from the blocks walked for it (blocks it does not
    // hold are walked as they are written, and added). Throws GenerationError for a block it
    // cannot write; nothing it replaces is touched.
    Pass write_pass(codegen::BlockOutline& walked);
    // Makes a written pass the current script and listing (the files are written by the caller).
    void commit(Pass pass);

    // Writes a statement block's lines and listing into the group being written, or returns a
    // value block's operand.
    Field Check_State(Arduino_Element& ardElement);
    // One field: the operand of the value block plugged into the slot, or the default text.
    // hide_zero: the listing shows an own "0" as nothing.
    Field Check_Slottable(const codegen::BlockOutline::Slot& _slot, const std::string& _default_value, bool isDuration);
    // A container's contents: every active statement block under its body slot, in hierarchy order.
    void Check_Pluggable(const codegen::BlockOutline::Slot& _body);
    void Add_Tab();
    void Remove_Tab();
    const std::string& Return_String_From_Array_Tusko() const;
    const std::string& Return_String_From_Array_Tolvar_Code() const;

    void on_startup() override;
    void on_destroy() override;

private:
    void write_depth(const Depth& depth, std::string& script);
    void note_in_order(Arduino_Element& element);
    void write_statement(Arduino_Element& e, const std::string& state);
    Field write_operand(Arduino_Element& e);

    // Statement kinds, one writer per line form.
    void write_led(Arduino_Element& e, const std::string& state);
    void write_motor(Arduino_Element& e, const std::string& state);
    void write_buzzer(Arduino_Element& e, const std::string& state);
    void write_colour_light(Arduino_Element& e, const std::string& state);
    void write_servo(Arduino_Element& e);
    void write_wait(Arduino_Element& e);
    void write_set_variable(Arduino_Element& e);
    void write_function_call(Arduino_Element& e);
    void write_line_follow_call(Arduino_Element& e);
    void write_wait_until(Arduino_Element& e);
    void write_robot_move(Arduino_Element& e, const std::string& state);
    void write_robot_steps_or_rotation(Arduino_Element& e);
    void write_robot_step_block(Arduino_Element& e);
    void write_two_motor_drive(Arduino_Element& e, const std::string& state);
    void write_variable_declaration(Arduino_Element& e);
    void write_container(Arduino_Element& e);
    void write_function_definition(Arduino_Element& e);
    void write_contents(Arduino_Element& e, SlotType body);

    // Field helpers. A copy: walking a block not yet walked moves the outline's slots.
    codegen::BlockOutline::Slot slot_of(Arduino_Element& e, SlotType type);
    Field field(Arduino_Element& e, SlotType type, const std::string& own, bool hide_zero);
    // A field whose own text must be a whole number (speeds, colours, angles).
    Field whole_field(Arduino_Element& e, SlotType type, const std::string& own, bool hide_zero,
                      const char* what);
    Field colour_window(Arduino_Element& e);
    Field operator_operand(Arduino_Element& e);

    void script_line(std::string_view text);
    // A keyword ("LED: ") and its fields joined by single commas, as one line of the script.
    void script_line(std::string_view keyword, std::initializer_list<std::string_view> values);
    void listing_text(std::string_view text);
    // The statement block whose lines are being written: a field it cannot hold names it.
    Arduino_Element* writing_ = nullptr;
    // Sets a block's written mark and remembers it, so the next pass clears it.
    void mark(Arduino_Element& element);

    // Listing lines of the group's variable declarations, which go in front of its listing.
    std::vector<std::string> declarations_listed_;
    // The group each block was last noted in, for one pass.
    std::unordered_map<const Arduino_Element*, int> in_order_;
    int group_number_ = 0;
    // The blocks of the pass being written, with their slots.
    codegen::BlockOutline outline_;
    codegen::Words words_;
    std::vector<engine::Ref<Arduino_Element>> marked_;
};
