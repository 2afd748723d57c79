// The driver of the superseded generator: every block of a chain through the per-block emitter in
// hierarchy order, the Start chain into loop(), each function's chain into a function of its own,
// then the pieces joined into a sketch with the helpers that the step machine calls.
#include "FlowSketch.h"

#include <algorithm>
#include <sstream>

#include "Superseded_Generator.h"
#include "foundation/services/Flowcontrols.h"
#include "codegen/GenerationError.h"
#include "codegen/NameRule.h"
#include "codegen/SketchValues.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"

using K = Flowcontrols;

namespace legacy {
namespace {

// timer: the time has passed since the mark; timer_rev: it has not yet; calc_t_v: the longest of a
// group's total times.
const char* kHelpers =
    "bool timer(unsigned long since, long ms){\n"
    "\treturn (long)(millis() - since) >= ms;\n"
    "}\n\n"
    "bool timer_rev(unsigned long since, long ms){\n"
    "\treturn (long)(millis() - since) < ms;\n"
    "}\n\n"
    "int calc_t_v(int arr_t_v[], int size){\n"
    "\tint longest = 0;\n"
    "\tfor (int i = 0; i < size; i++) if (arr_t_v[i] > longest) longest = arr_t_v[i];\n"
    "\treturn longest;\n"
    "}\n\n";

std::string joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return text;
}

// The names the generated declarations introduce ("int step0;", "bool var_loop0_S = false;").
std::vector<std::string> declared_names(const std::string& declarations) {
    std::vector<std::string> names;
    std::istringstream statements(declarations);
    std::string statement;
    while (std::getline(statements, statement, ';')) {
        statement = statement.substr(0, statement.find_first_of("=["));
        const auto end = statement.find_last_not_of(" \t\n");
        if (end == std::string::npos) continue;
        const auto begin = statement.find_last_of(" \t\n", end);
        names.push_back(statement.substr(begin == std::string::npos ? 0 : begin + 1, end - begin));
    }
    return names;
}

// The user's names a block uses, for the check against the sketch's own.
std::vector<std::string> user_names(const Arduino_Element& e) {
    switch (e.Flowcontrol) {
        case K::Variable: case K::SetVariable: case K::InitVar: return {e.VariableNameSet()};
        case K::FunctionsUse: return {e.FunctionUseName()};
        case K::Function: return {e.FunctionName()};
        default: return {};
    }
}

void refuse_generated_names(const Superseded_Generator& g) {
    const std::vector<std::string> generated = declared_names(g.variables);
    for (const Arduino_Element* e : g.block_elemets)
        for (const std::string& name : user_names(*e))
            if (!name.empty() && std::find(generated.begin(), generated.end(), name) != generated.end())
                throw GenerationError(e->object().name(), "the name \"" + name + "\" is one the sketch uses itself");
}

// Declarations of the user's variables: those an InitVar block gave a type and a first value,
// then any other a block reads or sets, as a whole number starting at 0.
std::string user_variables(const Superseded_Generator& g) {
    std::string text;
    std::vector<std::string> declared;
    for (std::size_t k = 0; k < g.variable_name_arr.size(); ++k) {
        const std::string& name = g.variable_name_arr[k];
        const std::string type = k < g.variable_type_arr.size() && !g.variable_type_arr[k].empty() ? g.variable_type_arr[k] : "int";
        const std::string first = k < g.variable_initval_arr.size() && !g.variable_initval_arr[k].empty()
                                      ? g.variable_initval_arr[k]
                                      : "0";
        text += type + " " + name + " = " + first + ";\n";
        declared.push_back(name);
    }
    for (const Arduino_Element* e : g.block_elemets) {
        if (e->Flowcontrol == K::InitVar) {
            if (!codegen::one_of(e->VariableTypeSet(), {"int", "long", "float", "double", "bool", "boolean", "byte", ""}))
                codegen::refuse_value(*e, "the type", e->VariableTypeSet());
            if (!e->VariableInitialValue().empty()) codegen::checked_word(*e, e->VariableInitialValue(), "the first value");
        }
        if (e->Flowcontrol != K::SetVariable) continue;
        const std::string& name = e->VariableNameSet();
        if (name.empty() || name == "--" || std::find(declared.begin(), declared.end(), name) != declared.end()) continue;
        text += "int " + name + " = 0;\n";
        declared.push_back(name);
    }
    return text.empty() ? text : text + "\n";
}

}  // namespace

FlowTexts write_flow_sketch(engine::SceneObject& canvas, const FlowOptions& options) {
    Superseded_Generator g(canvas, options.serial_programming);
    g._Program_loop = options.stop_after_last_block ? 1 : 0;
    std::string functions;
    for (const Superseded_Generator::Root& root : g.roots()) {
        Arduino_Element& head = *g.block_elemets[root.begin];
        const bool is_start = head.object().name() == "Start-Block";
        const bool is_function = head.Flowcontrol == K::Function || head.object().compare_tag("Function");
        // Loose blocks and other roots' chains have no step variable to run in.
        if (!is_start && !is_function && head.Flowcontrol != K::InitVar) continue;
        std::vector<std::string> outer;
        if (is_function) outer.swap(g.temp_writer);
        for (std::size_t k = root.begin; k < root.end; ++k) {
            Arduino_Element& block = *g.block_elemets[k];
            g.Check_State(block.Flowcontrol, block, static_cast<int>(k), "", false);
        }
        if (!is_function) continue;
        const std::string& name = codegen::checked_name(head, head.FunctionName(), "the function");
        functions += "void " + name + "(int* st_u, int st_c, bool next){\n" + joined(g.temp_writer) + "}\n\n";
        g.temp_writer.swap(outer);
    }
    refuse_generated_names(g);

    FlowTexts texts;
    texts.sketch = "#include \"tolvarZuzadozo.h\"\n" + g.library + "\nTolvarZuzadozo QVT;\n" + g.instances + "\n" + kHelpers +
                   g.variables + "\n" + user_variables(g) + functions + "void setup(){\n" + g.setup + "\n}\n\nvoid loop(){\n" +
                   g.Return_String_From_Array() + "}\n";
    texts.listing = g.Return_String_From_Array_Pseudocode();
    return texts;
}

}  // namespace legacy
