// What a step group's containers and function calls write into the body that starts them: the
// test that decides whether their body runs, the call of the body while it runs, and their end.
#include <string>

#include "NameRule.h"
#include "Program.h"
#include "SketchValues.h"
#include "GenerationError.h"
#include "editor/Arduino_Element.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"

namespace {

using std::to_string;

// Keeps other kinds out of the switch in Check_Condition, whose default case is therefore reached
// by FunctionsUse alone. A kind added here without a case of its own there would be written as a
// function call.
bool handles(Flowcontrols kind) {
    switch (kind) {
        case Flowcontrols::If: case Flowcontrols::Else: case Flowcontrols::While: case Flowcontrols::Repeat:
        case Flowcontrols::RepeatUntil: case Flowcontrols::FunctionsUse: case Flowcontrols::RepeatDuration:
        case Flowcontrols::RepeatForever:
            return true;
        default:
            return false;
    }
}

// Hands back the reference it was given, so the result lives as long as the caller's text. The
// text is pasted into a C expression as it stands, so anything but a decimal number throws, naming
// the block.
const std::string& count_or_time(const Arduino_Element& e, const std::string& text, const char* what) {
    if (!codegen::is_decimal_number(text))
        throw GenerationError(e.object().name(), std::string(what) + " \"" + text + "\" is not a number");
    return text;
}

}  // namespace

// Goes straight into the function text of depth_, not through temp_writer, and is credited to
// writer_, so both must be set first. Pieces are views: a temporary string passed in lives just
// until the call ends.
void Program::line(int extra_tabs, std::initializer_list<std::string_view> pieces) {
    codegen::SketchText& out = Depth_Functions[static_cast<std::size_t>(depth_)];
    out.append({TAB, std::string(static_cast<std::size_t>(extra_tabs), '\t')}, writer_);
    out.append(pieces, writer_);
    out.append("\n", writer_);
}

void Program::line(int extra_tabs, std::string_view text) { line(extra_tabs, {text}); }

// Find_Overriden_Elements indents by TAB and takes no tab count, so TAB itself is deepened for the
// call and put back afterwards.
void Program::override_at(int extra_tabs, Arduino_Element& e, const std::vector<Arduino_Element*>& body) {
    for (int i = 0; i < extra_tabs; ++i) Add_Tab();
    Find_Overriden_Elements(depth_, e, body);
    for (int i = 0; i < extra_tabs; ++i) Remove_Tab();
}

// Uses temp_writer as scratch, so text still waiting there is lost. Any condition text must have
// been taken out before this runs.
void Program::off_at(int extra_tabs, const std::vector<Arduino_Element*>& blocks) {
    for (int i = 0; i < extra_tabs; ++i) Add_Tab();
    temp_writer.clear();
    for (Arduino_Element* block : blocks) Set_Elements_to_OFF_state(*block);
    Depth_Functions[static_cast<std::size_t>(depth_)].append(temp_writer);
    for (int i = 0; i < extra_tabs; ++i) Remove_Tab();
}

// With n = 3 and suffix "_else" this writes delay(30); and _Depth3_else();. When n names no body
// it writes the fallback, which lowers the flag that would otherwise keep the later steps shut, or
// nothing when the fallback is empty.
void Program::body_call_or(int extra_tabs, int n, std::string_view suffix, std::string_view otherwise) {
    if (n >= 0 && static_cast<std::size_t>(n) < Depths.size()) {
        line(extra_tabs, "delay(30);");
        line(extra_tabs, {"_Depth", to_string(n), suffix, "();"});
    } else if (!otherwise.empty()) {
        line(extra_tabs, otherwise);
    }
}

// Returns a copy, so the next use of temp_writer cannot change it. The fallback stands in when the
// slot holds no blocks, and each caller picks one that suits its test.
std::string Program::condition_text(Arduino_Element& e, const char* empty) {
    const std::vector<Arduino_Element*> blocks = slot_blocks(e, SlotType::TYPE_20);
    if (blocks.empty()) return empty;
    temp_writer.clear();
    for (std::size_t i = 0; i < blocks.size(); ++i) Check_State(*blocks[i], static_cast<int>(i));
    return temp_writer.text();
}

void Program::Check_Condition(Arduino_Element& e, int depth_count, const Block& block) {
    const int n = Return_Index(block);
    General_Depth_Count = depth_count;
    depth_ = depth_count;
    // Find_Overriden_Elements adds to these three lists without emptying them, so they must start
    // empty for each container. No case below calls it more than once.
    previous_elements.clear();
    similar_elements.clear();
    NOT_similar_elements.clear();
    const Flowcontrols kind = e.Flowcontrol;
    if (!handles(kind)) return;
    // A mark that is already set makes this call write nothing, and is used up by it.
    if (e.written) {
        e.written = false;
        return;
    }
    writer_ = &e;
    const std::string c = "condition" + to_string(n);
    switch (kind) {
        case Flowcontrols::If: {
            // The test can raise _met but does not lower it; the body's final step does. A body
            // that has started thus runs to its end even if the condition turns false meanwhile.
            line(0, {"if(", c, "){"});
            line(1, {"if(", condition_text(e, "false"), "){"});
            line(2, {c, "_met = true;"});
            override_at(2, e, slot_blocks(e, SlotType::TYPE_11));
            line(1, "}");
            line(1, {"if(", c, "_met){"});
            body_call_or(2, n, "", c + "_met = false;");
            line(1, "}");
            line(0, "}");
            return;
        }
        case Flowcontrols::Else: {
            // The flags are numbered by n, the body number both branches share, but step variables
            // by place in Depths, so the else body's step needs its own lookup.
            const int else_body = list_index(index_.else_body, e);
            line(0, {"if(", c, "){"});
            line(1, {"if(", condition_text(e, "false"), "){"});
            line(2, {c, "_met = true;"});
            line(2, {c, "_met_once = true;"});
            line(2, {c, "_else = false;"});
            line(2, {c, "_else_met = false;"});
            override_at(2, e, slot_blocks(e, SlotType::TYPE_11));
            line(2, {"step", to_string(else_body), " = 0;"});
            // The set_off flag makes the switch-off lines run once per change to the first branch;
            // the else branch lowers it again for the next change.
            line(2, {"if(!set_off", to_string(n), "_else){"});
            off_at(3, slot_blocks(e, SlotType::TYPE_12));
            line(3, {"set_off", to_string(n), "_else = true;"});
            line(2, "}");
            line(1, "}else{");
            // The first body's final step clears _met_once. Until then a false condition does not
            // start the else body, so the first body is not cut short.
            line(2, {"if(!", c, "_met_once){"});
            line(3, {c, "_else_met = true;"});
            line(3, {"set_off", to_string(n), "_else = false;"});
            line(3, {c, "_met_once = false;"});
            line(2, "}");
            line(1, "}");
            line(1, {"if(", c, "_met){"});
            body_call_or(2, n, "", c + "_met = false;");
            line(1, "}");
            line(1, {"if(", c, "_else_met){"});
            body_call_or(2, n, "_else", c + "_else_met = false;");
            line(1, "}");
            line(0, "}");
            return;
        }
        case Flowcontrols::While:
        case Flowcontrols::RepeatUntil: {
            const bool until = kind == Flowcontrols::RepeatUntil;
            const std::vector<Arduino_Element*> body = slot_blocks(e, SlotType::TYPE_11);
            const int body_index = list_index(index_.owned, e);
            line(0, {"if(", c, "){"});
            // Without condition blocks both forms come out false, as if(!(true)) and if(false), so
            // the body does not start.
            line(1, until ? "if(!(" + condition_text(e, "true") + ")){" : "if(" + condition_text(e, "false") + "){");
            line(2, {c, "_met = true;"});
            line(2, {c, "_met_once = true;"});
            if (until) override_at(2, e, body);
            line(1, "}else{");
            // _met_once limits the ending code to the first pass after the condition fails. The
            // body's own final step leaves _met up, so until then the body starts over from step 0
            // each time it finishes.
            line(2, {"if(", c, "_met_once){"});
            off_at(3, body);
            line(3, {c, "_met = false;"});
            line(3, {"step", to_string(body_index), " = 0;"});
            line(3, {c, "_met_once = false;"});
            if (!until) override_at(3, e, body);
            line(2, "}");
            line(1, "}");
            line(1, {"if(", c, "_met){"});
            body_call_or(2, n, "", "");
            line(1, "}");
            line(0, "}");
            return;
        }
        case Flowcontrols::Repeat: {
            std::string count = condition_text(e, "");
            // Blocks in the slot take precedence; the typed count is checked and used when they
            // give no text.
            if (count.empty()) count = count_or_time(e, e.RepeatTime(), "the repeat count");
            line(0, {"if(", c, "){"});
            // The body's final step raises _count. With a count of 3 the body plays at 0, 1 and 2;
            // at 3 the other branch lowers the flags, which opens the guard of the later steps,
            // and zeroes _count for the next start.
            line(1, {"if(", c, "_count < ", count, "){"});
            line(2, {c, "_met = true;"});
            line(2, "delay(30);");
            line(2, {"_Depth", to_string(n), "();"});
            line(1, "}else{");
            line(2, {c, "_met = false;"});
            line(2, {c, " = false;"});
            line(2, {c, "_count = 0;"});
            line(1, "}");
            line(0, "}");
            return;
        }
        case Flowcontrols::RepeatDuration: {
            const std::string& seconds = count_or_time(e, e.RepeatDuration(), "the repeat time");
            line(0, {"if(", c, "){"});
            // DurationTimer is set by the step that starts this container, so 5 seconds means 5000
            // ms from that step, however far the body has got.
            line(1, {"if(millis() - DurationTimer", to_string(n), " < ", seconds, " * 1000L){"});
            line(2, {c, "_met = true;"});
            line(2, "delay(30);");
            line(2, {"_Depth", to_string(n), "();"});
            line(1, "}else{");
            off_at(2, slot_blocks(e, SlotType::TYPE_11));
            line(2, {c, "_met = false;"});
            line(2, {c, " = false;"});
            // With its t_total at 0, a wait the body was in counts as over the next time the body
            // is called.
            line(2, {"t_total", to_string(list_index(index_.owned, e)), " = 0;"});
            line(1, "}");
            line(0, "}");
            return;
        }
        case Flowcontrols::RepeatForever: {
            // While there is a body, nothing here or in the body's final step lowers _met, so the
            // guard keeps the steps after this container shut.
            line(0, {"if(", c, "){"});
            line(1, "if(millis() - 0  < 2147483000){");
            line(2, {c, "_met = true;"});
            if (n >= 0 && static_cast<std::size_t>(n) < Depths.size()) line(2, {"_Depth", to_string(n), "();"});
            else line(2, {c, "_met = false;"});
            line(1, "}");
            line(0, "}");
            return;
        }
        default: {  // FunctionsUse: the function runs from loop() while its flag is set
            // A call whose function is not found writes nothing. Otherwise the call goes into
            // loop() rather than into this body, so the function advances beside the body that
            // started it; its final step lowers the flag tested here.
            if (n == -1) return;
            const std::string& name = codegen::checked_name(e, e.FunctionUseName(), "the function");
            sketch_.loop.append({TAB, "if(", c, "){\n", TAB, "\t", name, "();\n", TAB, "}\n"}, &e);
            return;
        }
    }
}
