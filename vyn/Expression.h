#pragma once
// Conditions and values of the script: compiled once into postfix code, evaluated with a fixed
// stack.
#include <string>
#include <string_view>

#include "Program.h"

namespace vyn {

constexpr int kMaxExpressionStack = 128;
constexpr int kMaxExpressionNesting = 64;

// Appends the code of text to program.code and sets out to it. Names that are not inputs become
// variables of the program. Returns an empty text, or why the text is not an expression.
std::string compile_expression(std::string_view text, Program& program, Expr& out);

struct EvaluationContext {
    const double* variables = nullptr;
    const double* inputs = nullptr;
    double seconds = 0;  // since the program started
};

// Whether an expression reads name as an input rather than a variable (unless the script makes
// it a variable of its own).
bool is_input_name(std::string_view name);
// TRUE, FALSE and their lower-case spellings: never a variable.
bool is_constant_name(std::string_view name);

double evaluate(const Program& program, Expr expr, const EvaluationContext& context);

}  // namespace vyn
