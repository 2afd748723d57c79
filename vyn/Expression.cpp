/*
 * Turns the text of a condition or value into postfix nodes and computes their result. Compiling
 * is a recursive descent with one parse function per precedence level; an operator is emitted
 * after its operands, straight into the program's shared code vector, and the Expr handed back
 * marks the expression's slice of it. Evaluation walks that slice once over a fixed array, relying
 * on the depth the compiler tracked while emitting. An expression therefore has to compile without
 * error first, and be evaluated against the same program, with context arrays that cover the
 * indices stored in its nodes.
 */
#include "Expression.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <optional>

namespace vyn {
namespace {

bool is_name_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The slot of a port letter in an operand: "0" (no port), "1".."4", "A".."C".
std::optional<int> operand_port(std::string_view p) {
    // Digits give slots 0 to 4 and letters 10 to 12, so "B" is 11; no text gives 5 to 9.
    if (p.size() != 1) return std::nullopt;
    const char c = p[0];
    if (c >= '0' && c <= '4') return c - '0';
    if (c >= 'A' && c <= 'C') return 10 + (c - 'A');
    return std::nullopt;
}

// The offsets follow the order in which Machine::set_colour stores a colour; brightness, at + 3,
// is handled by sensor_input itself.
std::optional<int> colour_channel(std::string_view suffix) {
    if (suffix == "R") return 0;
    if (suffix == "G") return 1;
    if (suffix == "B") return 2;
    return std::nullopt;
}

// The input a sensor name reads, or nothing when the name is a variable.
std::optional<int> sensor_input(std::string_view name) {
    struct Fixed {
        std::string_view name;
        int input;
    };
    // Whole names, tried before the port table: ULTRA_DISTANCE alone is the internal sensor, while
    // ULTRA_DISTANCE1 falls through to the ported one.
    static constexpr Fixed fixed[] = {
        {"ULTRA_DISTANCE", input::kInternalUltrasonic},
        {"IR_BACK", input::kInternalIrBack},
        {"IR_FRONT_L", input::kInternalIrFrontLeft},
        {"IR_FRONT_R", input::kInternalIrFrontRight},
        {"IR_LINE_L", input::kInternalIrBottomLeft},
        {"IR_LINE_R", input::kInternalIrBottomRight},
        {"IR_LINE_L_V", input::kBottomLeftColour + 3},
        {"IR_LINE_R_V", input::kBottomRightColour + 3},
    };
    for (const Fixed& f : fixed)
        if (name == f.name) return f.input;

    // Bottom colour channels: COL_LINE_L_R (older firmware) and LL_R (newer), left and right.
    for (std::string_view prefix : {std::string_view("COL_LINE_"), std::string_view("L")}) {
        // In COL_LINE_L_R the prefix is 9 long, so the side is at 9, the underscore at 10 and the
        // channel at 11; in LL_R they are at 1, 2 and 3. The length test comes first because the
        // indexing depends on it.
        if (name.size() == prefix.size() + 3 && name.substr(0, prefix.size()) == prefix && name[prefix.size() + 1] == '_') {
            const char side = name[prefix.size()];
            auto c = colour_channel(name.substr(prefix.size() + 2));
            if (c && (side == 'L' || side == 'R'))
                return (side == 'L' ? input::kBottomLeftColour : input::kBottomRightColour) + *c;
        }
    }

    struct Ported {
        std::string_view prefix;
        int first;
        // When set, each slot has its own input, so TOUCH2 reads kTouch + 2. Otherwise the port is
        // checked but makes no difference: ORIENT_YAW1 and ORIENT_YAW4 read the same input.
        bool per_port;
    };
    static constexpr Ported ported[] = {
        {"TOUCH", input::kTouch, true},          {"IR", input::kIr, true},
        {"ULTRA_DISTANCE", input::kUltrasonic, false}, {"ORIENT_YAW", input::kCompass, false},
        {"COL_RED", input::kColour + 0, false},  {"COL_GREEN", input::kColour + 1, false},
        {"COL_BLUE", input::kColour + 2, false}, {"CPRJ", input::kIr, true},
    };
    for (const Ported& p : ported) {
        // The name must be exactly one character longer than the prefix, so "IR" cannot claim a
        // longer name that merely begins with it.
        if (name.size() != p.prefix.size() + 1 || name.substr(0, p.prefix.size()) != p.prefix) continue;
        if (auto slot = operand_port(name.substr(p.prefix.size()))) return p.per_port ? p.first + *slot : p.first;
    }
    // The proximity-colour sensor's colour: CPRJp_R, _G, _B and _V (brightness).
    if (name.size() == 7 && name.substr(0, 4) == "CPRJ" && name[5] == '_' && operand_port(name.substr(4, 1))) {
        if (name[6] == 'V') return input::kColour + 3;
        if (auto c = colour_channel(name.substr(6))) return input::kColour + *c;
    }
    return std::nullopt;
}

// One instance compiles one text: position, depth, nesting and error run through the whole parse
// and are not reset.
class Compiler {
public:
    Compiler(std::string_view text, Program& program) : text_(text), program_(program) {}

    std::string run(Expr& out) {
        out.first = static_cast<std::uint32_t>(program_.code.size());
        skip_spaces();
        if (pos_ == text_.size()) {
            // A blank text is valid and has no nodes; evaluate reads it as 0.
            out.count = 0;
            return {};
        }
        if (!parse_or()) return error_;
        skip_spaces();
        // parse_or stops at the first thing that cannot continue the expression, so left-over text
        // such as the 2 in "1 2" is caught here.
        if (pos_ != text_.size()) {
            fail("unexpected \"" + std::string(text_.substr(pos_)) + "\"");
            return error_;
        }
        out.count = static_cast<std::uint32_t>(program_.code.size() - out.first);
        return {};
    }

private:
    bool fail(std::string message) {
        // The first message wins, as later ones only follow from it. Returning false lets a parser
        // pass the failure straight on.
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    void skip_spaces() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }

    bool take(std::string_view token) {
        skip_spaces();
        // pos_ never exceeds the text's size, so substr cannot throw; near the end it just returns
        // less than the token. Blanks stay skipped even without a match.
        if (text_.substr(pos_, token.size()) != token) return false;
        pos_ += token.size();
        return true;
    }

    void emit(ExprOp op, std::uint32_t index = 0, double value = 0) {
        program_.code.push_back({op, index, value});
        const bool pushes = op == ExprOp::Constant || op == ExprOp::Variable || op == ExprOp::Input || op == ExprOp::Seconds;
        const bool unary = op == ExprOp::Negate || op == ExprOp::Not;
        // Follows the stack evaluate will need: a value adds one, a unary operator keeps the
        // depth, a binary one replaces two values by one. For "1+2*3" it goes 1, 2, 3, 2, 1. The
        // error is noticed by the callers through error_.empty().
        depth_ += pushes ? 1 : unary ? 0 : -1;
        if (depth_ > kMaxExpressionStack) fail("the expression is too long");
    }

    bool parse_or() {
        if (!parse_and()) return false;
        while (take("||")) {
            if (!parse_and()) return false;
            emit(ExprOp::Or);
        }
        return error_.empty();
    }

    bool parse_and() {
        if (!parse_comparison()) return false;
        while (take("&&")) {
            if (!parse_comparison()) return false;
            emit(ExprOp::And);
        }
        return error_.empty();
    }

    bool parse_comparison() {
        if (!parse_sum()) return false;
        struct Comparison {
            std::string_view token;
            ExprOp op;
        };
        // Two-character operators first, so "<=" is not read as "<".
        static constexpr Comparison comparisons[] = {{"==", ExprOp::Equal},      {"!=", ExprOp::NotEqual},
                                                     {"<=", ExprOp::LessEqual},  {">=", ExprOp::GreaterEqual},
                                                     {"<", ExprOp::Less},        {">", ExprOp::Greater}};
        // All six comparisons share one level and group to the left: "3 == 2 < 1" is (3 == 2) < 1,
        // which gives 1.
        for (;;) {
            bool found = false;
            for (const Comparison& c : comparisons) {
                if (!take(c.token)) continue;
                if (!parse_sum()) return false;
                emit(c.op);
                found = true;
                break;
            }
            if (!found) return error_.empty();
        }
    }

    bool parse_sum() {
        if (!parse_product()) return false;
        // The loop emits each operator before reading the next operand, which makes it group to
        // the left: "10-4-3" is 3, not 9.
        for (;;) {
            ExprOp op;
            if (take("+")) op = ExprOp::Add;
            else if (take("-")) op = ExprOp::Subtract;
            else return error_.empty();
            if (!parse_product()) return false;
            emit(op);
        }
    }

    bool parse_product() {
        if (!parse_unary()) return false;
        for (;;) {
            ExprOp op;
            if (take("*")) op = ExprOp::Multiply;
            else if (take("/")) op = ExprOp::Divide;
            else if (take("%")) op = ExprOp::Remainder;
            else return error_.empty();
            if (!parse_unary()) return false;
            emit(op);
        }
    }

    bool parse_unary() {
        // Parentheses and prefix operators both come through here, so this bounds the recursion: a
        // value may stand in 63 pairs of parentheses, not 64. A failed parse leaves the count
        // raised, which does not matter because the compile ends.
        if (++nesting_ > kMaxExpressionNesting) return fail("the expression is nested too deeply");
        bool ok;
        skip_spaces();
        // A "!=" where a value should stand is left to parse_primary, which reports it whole
        // instead of taking the "!" as a negation.
        if (text_.substr(pos_, 2) != "!=" && take("!")) {
            ok = parse_unary();
            if (ok) emit(ExprOp::Not);
        } else if (take("-")) {
            ok = parse_unary();
            if (ok) emit(ExprOp::Negate);
        } else {
            ok = parse_primary();
        }
        --nesting_;
        return ok && error_.empty();
    }

    bool parse_primary() {
        skip_spaces();
        if (pos_ == text_.size()) return fail("a value is missing");
        const char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            if (!parse_or()) return false;
            if (!take(")")) return fail("\")\" is missing");
            return true;
        }
        if (is_digit(c) || c == '.') return parse_number();
        if (is_name_start(c)) return parse_name();
        return fail("unexpected \"" + std::string(text_.substr(pos_)) + "\"");
    }

    bool parse_number() {
        double value = 0;
        const char* begin = text_.data() + pos_;
        // The fixed format knows no exponent, so "1e5" stops at the e and is refused, as is "2x".
        // Signs are left to parse_unary.
        auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value, std::chars_format::fixed);
        if (error != std::errc() || (end < text_.data() + text_.size() && is_name_char(*end)))
            return fail("\"" + std::string(text_.substr(pos_)) + "\" is not a number");
        pos_ += static_cast<std::size_t>(end - begin);
        emit(ExprOp::Constant, 0, value);
        return true;
    }

    bool parse_name() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && is_name_char(text_[pos_])) ++pos_;
        const std::string_view name = text_.substr(start, pos_ - start);
        // The script's own variables are looked up before the clock and the sensors, so they hide
        // inputs of the same name; the constants above cannot be hidden.
        const auto& own = program_.variables_over_inputs;
        if (name == "TRUE" || name == "true") {
            emit(ExprOp::Constant, 0, 1);
        } else if (name == "FALSE" || name == "false") {
            emit(ExprOp::Constant, 0, 0);
        } else if (std::find(own.begin(), own.end(), name) != own.end()) {
            emit(ExprOp::Variable, program_.variable(name));
        } else if (name == "EXEC_TIME_SECS") {
            emit(ExprOp::Seconds);
        } else if (auto in = sensor_input(name)) {
            emit(ExprOp::Input, static_cast<std::uint32_t>(*in));
        } else {
            // An unrecognised name is no error: a misspelt sensor is read as a variable.
            emit(ExprOp::Variable, program_.variable(name));
        }
        return true;
    }

    std::string_view text_;
    Program& program_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    int nesting_ = 0;
    std::string error_;
};

double truth(bool b) { return b ? 1.0 : 0.0; }

}  // namespace

bool is_constant_name(std::string_view name) {
    return name == "TRUE" || name == "true" || name == "FALSE" || name == "false";
}

bool is_input_name(std::string_view name) {
    // Has to accept the same names as parse_name, apart from the script's own variables.
    return is_constant_name(name) || name == "EXEC_TIME_SECS" || sensor_input(name).has_value();
}

std::string compile_expression(std::string_view text, Program& program, Expr& out) {
    const std::size_t code_size = program.code.size();
    std::string error = Compiler(text, program).run(out);
    // Nodes emitted before the failure are dropped, so the next expression starts where this one
    // did.
    if (!error.empty()) program.code.resize(code_size);
    return error;
}

double evaluate(const Program& program, Expr expr, const EvaluationContext& context) {
    if (expr.count == 0) return 0;
    // No bounds are checked below; emit's limit is what keeps top inside the array.
    double stack[kMaxExpressionStack];
    int top = 0;
    const ExprNode* node = program.code.data() + expr.first;
    const ExprNode* const end = node + expr.count;
    for (; node != end; ++node) {
        switch (node->op) {
            case ExprOp::Constant: stack[top++] = node->value; continue;
            case ExprOp::Variable: stack[top++] = context.variables[node->index]; continue;
            case ExprOp::Input: stack[top++] = context.inputs[node->index]; continue;
            case ExprOp::Seconds: stack[top++] = context.seconds; continue;
            case ExprOp::Negate: stack[top - 1] = -stack[top - 1]; continue;
            case ExprOp::Not: stack[top - 1] = truth(stack[top - 1] == 0); continue;
            default: break;
        }
        // The right operand is on top, and the result overwrites the left one. For "2+3*4" the
        // nodes are 2 3 4 * +: first 3 becomes 12, then 2 becomes 14.
        const double b = stack[--top];
        double& a = stack[top - 1];
        switch (node->op) {
            case ExprOp::Add: a = a + b; break;
            case ExprOp::Subtract: a = a - b; break;
            case ExprOp::Multiply: a = a * b; break;
            // Dividing by zero gives 0 and lets the script run on; the remainder does the same.
            // fmod takes the sign of the left side, so -7 % 3 is -1.
            case ExprOp::Divide: a = b == 0 ? 0 : a / b; break;
            case ExprOp::Remainder: a = b == 0 ? 0 : std::fmod(a, b); break;
            case ExprOp::Less: a = truth(a < b); break;
            case ExprOp::LessEqual: a = truth(a <= b); break;
            case ExprOp::Greater: a = truth(a > b); break;
            case ExprOp::GreaterEqual: a = truth(a >= b); break;
            case ExprOp::Equal: a = truth(a == b); break;
            case ExprOp::NotEqual: a = truth(a != b); break;
            // Both sides have already been computed, so there is no short circuit. The result is 1
            // or 0, whatever the operands were.
            case ExprOp::And: a = truth(a != 0 && b != 0); break;
            case ExprOp::Or: a = truth(a != 0 || b != 0); break;
            default: break;
        }
    }
    const double result = stack[0];
    // An overflow to infinity, or a NaN, becomes 0 so that callers can round and compare the
    // result.
    return std::isfinite(result) ? result : 0;
}

}  // namespace vyn
