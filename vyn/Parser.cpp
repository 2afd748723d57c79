/*
 * Reads a script line by line into the flat tables of a Program, whose entries refer to each other
 * by index. A first scan collects the input names the script takes over as variables; then
 * read_line handles the lines that open, close or declare, and passes the others to
 * read_statement, whose helpers fill one Statement. The bodies being read stand on the stack
 * open_, and closing one cuts its lines into step groups. Calls are bound to functions after the
 * last line, so a function may call one defined further down. An error is thrown as ParseError,
 * which parse_script turns into the returned text and an empty program.
 */
#include "Parser.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "Expression.h"

namespace vyn {
namespace {

// Removes spaces and tabs only, and returns a view into the same text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Every comma splits, so n commas give n + 1 fields: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty field.
std::vector<std::string_view> split_fields(std::string_view rest) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto comma = rest.find(',');
        fields.push_back(trim(rest.substr(0, comma)));
        if (comma == std::string_view::npos) return fields;
        rest.remove_prefix(comma + 1);
    }
}

// Plain ASCII ranges, independent of the locale: "a1" passes, "1a" and the empty text do not.
bool is_identifier(std::string_view s) {
    if (s.empty()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
    }
    return true;
}

// Thrown from any depth of the parser and caught only in parse_script.
struct ParseError {
    std::string message;
};

[[noreturn]] void fail(std::string message) { throw ParseError{std::move(message)}; }

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A body being read and its statements so far.
struct OpenBody {
    // Changes to the else body at ELSE, while the entry itself stays on the stack.
    std::uint32_t body = kNone;
    std::uint32_t statement = kNone;  // the container; kNone for main and functions
    std::uint32_t function = kNone;   // the function the body is in
    // The line that opened the block, named when it is never closed.
    std::uint32_t line = 0;
    std::string keyword;              // what opened it, for messages
    // Lets ENDIF insist on an ELSE and a second ELSE be refused.
    bool has_else = false;
    // Only the direct lines of the body; those inside a nested block belong to that block's entry.
    std::vector<std::uint32_t> items;
};

// The kinds for which add_statement opens a body. A new block kind must be listed here, or its
// inner lines would land in the body around it. Call is not among them: it runs a function's body
// and has no closing line.
bool is_container(Op op) {
    switch (op) {
        case Op::If:
        case Op::IfElse:
        case Op::While:
        case Op::RepeatUntil:
        case Op::RepeatTimes:
        case Op::RepeatDuration:
        case Op::RepeatForever: return true;
        default: return false;
    }
}

// An output switched on with the duration "0" holds its step for good, as the board's sketch
// counts that duration as 2147483 s; any other duration text, even one worth 0, does not.
bool holds_step(std::string_view duration, bool off) { return !off && (duration == "0" || duration.empty()); }

// Serves one script only: the line count, the declarations and the calls add up over a run and are
// not reset.
class Parser {
public:
    explicit Parser(Program& program) : p_(program) {}

    void run(std::string_view text) {
        if (text.size() > kMaxScriptBytes)
            fail("the script is larger than " + std::to_string(kMaxScriptBytes) + " bytes");
        // A UTF-8 byte order mark would otherwise become part of the first keyword.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        // Must come before the first line is read, since expressions are compiled as their lines
        // are met.
        find_variables_over_inputs(text);
        while (!text.empty()) {
            // Blank lines count too, so the numbers in messages match the script as an editor
            // shows it.
            ++line_;
            const auto end = text.find('\n');
            std::string_view line = text.substr(0, end);
            // The last line may have no newline. Then end + 1 would wrap to 0, nothing would be
            // removed and the loop would not end.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            // trim leaves a carriage return in place, and "AFTER\r" would not be taken as a link.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (trim(line).empty()) continue;
            read_line(line);
        }
        // Once opened, the main body is not popped by any closing line, so a started script still
        // has it at the bottom of the stack here.
        if (open_.empty() || p_.main_body == kNone) fail("the script has no \"start:\" line");
        // One open entry is the main program, which ends with the text. More means an unclosed
        // block, and the innermost is named.
        if (open_.size() > 1) {
            const OpenBody& unclosed = open_.back();
            fail("line " + std::to_string(unclosed.line) + ": " + unclosed.keyword + " is never closed");
        }
        // The main body is closed only now, when the count of declarations it needs is final.
        close_body();
        resolve_calls();
        order_call_sites();
    }

private:
    // A variable line or ASSIGN may name an input: the name is then the script's variable in every
    // line, those before its declaration too.
    void find_variables_over_inputs(std::string_view text) {
        while (!text.empty()) {
            const auto end = text.find('\n');
            const std::string_view line = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            const auto colon = line.find(':');
            // Faulty lines are passed over in this scan; read_line reports them with their number.
            if (colon == std::string_view::npos) continue;
            const std::string_view keyword = trim(line.substr(0, colon));
            if (keyword != "ASSIGN" && keyword != "INT" && keyword != "LONG" && keyword != "FLOAT" && keyword != "DOUBLE" &&
                keyword != "BOOL")
                continue;
            // Takes the text between the colon and the next comma. In "INT: speed, 5" these stand
            // at 3 and 10, so 6 characters, " speed", are cut out and trimmed. Without a comma the
            // count is huge and substr stops at the line's end.
            const std::string_view name = trim(line.substr(colon + 1, line.find(',', colon) - colon - 1));
            auto& own = p_.variables_over_inputs;
            // Constant names are left out, as variable() refuses them anyway, and a name is listed
            // once however often it is set.
            if (is_identifier(name) && is_input_name(name) && !is_constant_name(name) &&
                std::find(own.begin(), own.end(), name) == own.end())
                own.emplace_back(name);
        }
    }

    [[noreturn]] void fail_here(const std::string& message) { fail("line " + std::to_string(line_) + ": " + message); }

    void read_line(std::string_view line) {
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) fail_here(quoted(line) + " is not a script line");
        const std::string_view keyword = trim(line.substr(0, colon));
        std::string_view rest = line.substr(colon + 1);
        if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

        // Only the keyword counts; text after the colon of "start:" is ignored.
        if (keyword == "start") return start_main();
        // Declarations come before the test for an open body, so they may stand anywhere, even
        // ahead of "start:". They add no statement.
        if (keyword == "INT" || keyword == "LONG") return declare(keyword, rest, VariableType::Whole);
        if (keyword == "FLOAT" || keyword == "DOUBLE") return declare(keyword, rest, VariableType::Real);
        if (keyword == "BOOL") return declare(keyword, rest, VariableType::Boolean);
        if (keyword == "FUNCTION") return open_function(rest);
        if (keyword == "ENDFUNCTION") return close_function();
        if (keyword == "ELSE") return read_else();
        if (keyword == "ENDIF") return close_container({Op::If, Op::IfElse}, keyword);
        if (keyword == "ENDWHILE") return close_container({Op::While}, keyword);
        if (keyword == "ENDREPEATT") return close_container({Op::RepeatTimes}, keyword);
        if (keyword == "ENDREPEATD") return close_container({Op::RepeatDuration}, keyword);
        if (keyword == "ENDREPEATFE") return close_container({Op::RepeatForever}, keyword);
        if (keyword == "ENDREPEATUNTIL") return close_container({Op::RepeatUntil}, keyword);

        // add_statement uses the innermost open body, so there must be one from here on.
        if (open_.empty()) fail_here(std::string(keyword) + " stands before \"start:\" outside a function");
        // Set before the fields are read, because their error messages use it and add_statement
        // names a new block by it.
        keyword_ = keyword;
        Statement s;
        s.line = line_;
        if (!read_statement(keyword, rest, s)) fail_here("unknown keyword " + quoted(keyword));
        // Added only after its fields are read, so during read_statement the table size is still
        // this statement's number. call() relies on that.
        add_statement(s);
    }

    // Each branch gives the number of fields or the signs of wheels B and C. Driving straight uses
    // opposite signs, +1 and -1, and turning uses equal ones. Returns false for a keyword it does
    // not know.
    bool read_statement(std::string_view keyword, std::string_view rest, Statement& s) {
        if (keyword == "LED") output(s, rest, OutputKind::Led, 5);
        else if (keyword == "MOTOR") output(s, rest, OutputKind::Motor, 7);
        else if (keyword == "BUZZER") output(s, rest, OutputKind::Buzzer, 6);
        else if (keyword == "RGB") colour(s, rest, channel::kRgb);
        else if (keyword == "LIGHTSF") colour(s, rest, channel::kFrontLights);
        else if (keyword == "LIGHTSB") colour(s, rest, channel::kRearLights);
        else if (keyword == "SERVO180") output(s, rest, OutputKind::Servo, 5);
        else if (keyword == "MOVEFORWARD") robot_drive(s, rest, +1, -1);
        else if (keyword == "MOVEBACK") robot_drive(s, rest, -1, +1);
        else if (keyword == "TURNRIGHT") robot_drive(s, rest, -1, -1);
        else if (keyword == "TURNLEFT") robot_drive(s, rest, +1, +1);
        else if (keyword == "MOVESTEPFORWARDS") robot_step(s, rest, +1, -1);
        else if (keyword == "MOVESTEPBACKS") robot_step(s, rest, -1, +1);
        else if (keyword == "MOVESTEPFORWARD") encoder_move(s, rest, 1, +1, -1);
        else if (keyword == "MOVESTEPBACK") encoder_move(s, rest, 2, -1, +1);
        else if (keyword == "ROTATERIGHT") encoder_move(s, rest, 3, -1, -1);
        else if (keyword == "ROTATELEFT") encoder_move(s, rest, 4, +1, +1);
        else if (keyword == "IDLETIME") wait(s, rest);
        else if (keyword == "ASSIGN") assign(s, rest);
        else if (keyword == "WAITUNTIL") condition_line(s, Op::WaitUntil, rest);
        else if (keyword == "CALLFUNCTION") call(s, rest);
        else if (keyword == "IF") condition_line(s, Op::If, rest);
        else if (keyword == "IFELSE") condition_line(s, Op::IfElse, rest);
        else if (keyword == "WHILE") condition_line(s, Op::While, rest);
        else if (keyword == "REPEATUNTIL") repeat_until(s, rest);
        else if (keyword == "REPEATT") counted(s, Op::RepeatTimes, rest);
        else if (keyword == "REPEATD") counted(s, Op::RepeatDuration, rest);
        else if (keyword == "REPEATFE") s.op = Op::RepeatForever;
        else return false;
        return true;
    }

    // --- fields -------------------------------------------------------------------------------

    std::vector<std::string_view> fields(std::string_view rest, std::size_t count) {
        // Empty fields count too, so an optional value left blank still needs its comma.
        auto f = split_fields(rest);
        if (f.size() != count)
            fail_here(std::string(keyword_) + " needs " + std::to_string(count) + " fields, found " + std::to_string(f.size()));
        return f;
    }

    void expression(std::string_view text, Expr& out) {
        // Compiling may add variables to the program, so do not hold a reference into its variable
        // table across this call.
        const std::string error = compile_expression(text, p_, out);
        if (!error.empty()) fail_here(error + " in " + quoted(text));
    }

    // True starts a new step group when the body is closed, false joins the group before. The
    // spelling must match exactly.
    bool link(std::string_view text) {
        if (text == "AFTER") return true;
        if (text == "WITH") return false;
        fail_here("the link must be AFTER or WITH, not " + quoted(text));
    }

    // The different ON texts all mean the same here: not off. How long the output lasts comes from
    // the duration field.
    bool off_state(std::string_view text) {
        static constexpr std::string_view on_states[] = {"ON", "ON FOREVER", "ON FOR DURATION", "ON FOR STEPS", "ON FOR DEGREES"};
        if (text == "OFF") return true;
        for (std::string_view s : on_states)
            if (text == s) return false;
        fail_here("unknown state " + quoted(text));
    }

    // Turns "1" to "4" into slots 1 to 4 and "A" to "C" into 10 to 12, so "B" is 10 + 1 = 11, the
    // slot on_wheels starts from. "NULL" is a block with no port chosen.
    std::uint8_t port(std::string_view text) {
        if (text == "NULL") return kNoPort;
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '4') return static_cast<std::uint8_t>(text[0] - '0');
        if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'C') return static_cast<std::uint8_t>(10 + text[0] - 'A');
        fail_here("unknown port " + quoted(text));
    }

    // The result is a factor of +1 or -1, and an empty field gives 0 without an error.
    std::int8_t direction(std::string_view text) {
        if (text == "CLOCKWISE") return +1;
        if (text == "ANTICLOCKWISE") return -1;
        if (text.empty()) return 0;
        fail_here("unknown direction " + quoted(text));
    }

    void wheels(std::string_view text) {
        if (text != "BC") fail_here("the robot's wheels are \"BC\", not " + quoted(text));
    }

    static void on_port(Statement& s, int first_channel, std::uint8_t slot) {
        // Without a port the line stays valid but gets no channel; add_statement marks it by its
        // channel count of 0.
        if (slot == kNoPort) return;
        s.channel = static_cast<std::uint8_t>(first_channel + slot);
        s.channel_count = 1;
    }

    static void on_wheels(Statement& s) {
        // Slot 11 is port B, and a count of 2 takes in port C at slot 12.
        s.channel = channel::kMotor + 11;
        s.channel_count = 2;
    }

    // --- statements ---------------------------------------------------------------------------

    void output(Statement& s, std::string_view rest, OutputKind kind, std::size_t count) {
        auto f = fields(rest, count);
        s.op = Op::Output;
        s.output = kind;
        // The four kinds differ at the front but all end in delay, duration and link, so these are
        // read from the end. For an LED line with 5 fields they are f[2], f[3] and f[4].
        s.after = link(f.back());
        expression(f[f.size() - 2], s.duration);
        expression(f[f.size() - 3], s.delay);
        switch (kind) {
            case OutputKind::Led:
                on_port(s, channel::kLed, port(f[0]));
                s.off = off_state(f[1]);
                break;
            case OutputKind::Motor:
                on_port(s, channel::kMotor, port(f[0]));
                s.off = off_state(f[1]);
                s.direction = direction(f[2]);
                expression(f[3], s.values[0]);
                break;
            case OutputKind::Buzzer:
                s.channel = channel::kBuzzer;
                s.channel_count = 1;
                s.off = off_state(f[0]);
                // Field f[1] counts towards the six but is not read.
                expression(f[2], s.values[0]);
                break;
            default:  // Servo: its line has no state, and it keeps its angle without holding its step
                on_port(s, channel::kServo, port(f[0]));
                expression(f[1], s.values[0]);
                // Returns early so that the holds_step assignment after the switch is skipped.
                return;
        }
        // Judged by the text as written, not by the compiled value.
        s.holds_step = holds_step(f[f.size() - 2], s.off);
    }

    // One light is a single channel with three values, so it needs no port and has its own field
    // order.
    void colour(Statement& s, std::string_view rest, int light) {
        auto f = fields(rest, 7);
        s.op = Op::Output;
        s.output = OutputKind::Colour;
        s.channel = static_cast<std::uint8_t>(light);
        s.channel_count = 1;
        s.off = off_state(f[0]);
        // Fields 1 to 3 become values 0 to 2 in the order of the line.
        for (int i = 0; i < 3; ++i) expression(f[1 + i], s.values[i]);
        expression(f[4], s.delay);
        expression(f[5], s.duration);
        s.holds_step = holds_step(f[5], s.off);
        s.after = link(f[6]);
    }

    void robot_drive(Statement& s, std::string_view rest, int b, int c) {
        auto f = fields(rest, 6);
        wheels(f[0]);
        s.op = Op::Output;
        s.output = OutputKind::RobotDrive;
        on_wheels(s);
        s.wheel_b = static_cast<std::int8_t>(b);
        s.wheel_c = static_cast<std::int8_t>(c);
        s.off = off_state(f[1]);
        // One value serves both wheels; the signs kept above tell them apart.
        expression(f[2], s.values[0]);
        expression(f[3], s.delay);
        expression(f[4], s.duration);
        s.holds_step = holds_step(f[4], s.off);
        s.after = link(f[5]);
    }

    void robot_step(Statement& s, std::string_view rest, int b, int c) {
        auto f = fields(rest, 5);
        wheels(f[0]);
        s.op = Op::Output;
        s.output = OutputKind::RobotStep;
        on_wheels(s);
        s.wheel_b = static_cast<std::int8_t>(b);
        s.wheel_c = static_cast<std::int8_t>(c);
        // The line gives distance before speed but the slots are swapped, so whatever reads values
        // must not assume the order of the fields.
        expression(f[1], s.values[1]);  // distance
        expression(f[2], s.values[0]);  // speed
        expression(f[3], s.delay);
        s.after = link(f[4]);
    }

    void encoder_move(Statement& s, std::string_view rest, int command, int b, int c) {
        // Fields f[2] and f[5] are counted but not read. The slots of values do not follow the
        // line's order either: clicks are 0, steps or degrees 1, speed 2.
        auto f = fields(rest, 8);
        wheels(f[0]);
        s.op = Op::EncoderMove;
        on_wheels(s);
        s.encoder_command = static_cast<std::uint8_t>(command);
        s.wheel_b = static_cast<std::int8_t>(b);
        s.wheel_c = static_cast<std::int8_t>(c);
        expression(f[1], s.values[0]);  // clicks
        expression(f[3], s.values[2]);  // speed: the simulator drives at full speed; read for errors only
        expression(f[4], s.delay);
        expression(f[6], s.values[1]);  // steps or degrees
        s.after = link(f[7]);
    }

    void wait(Statement& s, std::string_view rest) {
        auto f = fields(rest, 2);
        s.op = Op::Wait;
        // The waiting time is kept as the duration, not among the values.
        expression(f[0], s.duration);
        s.after = link(f[1]);
    }

    void assign(Statement& s, std::string_view rest) {
        auto f = fields(rest, 2);
        // A Set Variable block with no variable chosen still takes its step.
        if (f[0].empty()) {
            // The value field is not compiled in this case, so a mistake in it goes unreported.
            s.op = Op::Wait;
            return;
        }
        s.op = Op::Assign;
        s.variable = variable(f[0]);
        expression(f[1], s.values[0]);
    }

    void condition_line(Statement& s, Op op, std::string_view rest) {
        s.op = op;
        // The whole rest is one expression and is not split at commas.
        expression(trim(rest), s.values[0]);
        // If, if-else and while blocks have no link of their own: they always start with the
        // block before them. A wait-until block always waits for it.
        s.after = op == Op::WaitUntil;
    }

    void repeat_until(Statement& s, std::string_view rest) {
        // Split at the last comma, so commas within the condition stay part of it.
        const auto comma = rest.rfind(',');
        if (comma == std::string_view::npos) fail_here("REPEATUNTIL needs a condition and a link");
        s.op = Op::RepeatUntil;
        expression(trim(rest.substr(0, comma)), s.values[0]);
        s.after = link(trim(rest.substr(comma + 1)));
    }

    void counted(Statement& s, Op op, std::string_view rest) {
        auto f = fields(rest, 2);
        s.op = op;
        // Holds the number of turns for REPEATT and the length of time for REPEATD; the op tells
        // which.
        expression(f[0], s.values[0]);
        s.after = link(f[1]);
    }

    void call(Statement& s, std::string_view rest) {
        auto f = fields(rest, 3);
        if (!f[0].empty() && !is_identifier(f[0])) fail_here(quoted(f[0]) + " is not a function name");
        if (f[1] != "TRUE" && f[1] != "FALSE") fail_here("run in parallel must be TRUE or FALSE, not " + quoted(f[1]));
        s.op = Op::Call;
        s.parallel = f[1] == "TRUE";
        s.after = link(f[2]);
        // The statement is not in the table yet, so the present size is the number it will get.
        // The name is looked up later, when all functions are known. An empty name is allowed and
        // records no call.
        if (!f[0].empty()) calls_.emplace_back(static_cast<std::uint32_t>(p_.statements.size()), std::string(f[0]));
    }

    void declare(std::string_view keyword, std::string_view rest, VariableType type) {
        // read_line comes here before it sets keyword_ itself, and the messages of fields() need
        // it.
        keyword_ = keyword;
        // Counts lines, not names: a variable declared twice adds two steps to the main program,
        // and its last value and type stay.
        ++declarations_;
        auto f = fields(rest, 2);
        const std::uint32_t number = variable(f[0]);
        // Compiled first: naming new variables may move the table.
        Expr initial;
        expression(f[1], initial);
        p_.variables[number].initial = initial;
        p_.variables[number].type = type;
    }

    std::uint32_t variable(std::string_view name) {
        if (!is_identifier(name) || is_constant_name(name)) fail_here(quoted(name) + " is not a variable name");
        return p_.variable(name);
    }

    // --- bodies -------------------------------------------------------------------------------

    void add_statement(Statement& s) {
        // Gives all lines without an output the same mark, whatever the channel held.
        if (s.channel_count == 0) s.channel = kNoPort;
        s.parent_body = open_.back().body;
        s.function = open_.back().function;
        const auto number = static_cast<std::uint32_t>(p_.statements.size());
        p_.statements.push_back(s);
        open_.back().items.push_back(number);
        // Comes last: open_body writes the new body's number into the statement just stored, and
        // it pushes onto open_, so the line must already be listed in the body around it.
        if (is_container(s.op)) open_body(number, open_.back().function, std::string(keyword_));
    }

    std::uint32_t new_body(std::uint32_t owner, std::uint32_t function) {
        Body body;
        body.owner = owner;
        body.function = function;
        // The next statement to be stored is the body's first. With end_statement, set on closing,
        // this makes a half-open range that includes the lines of nested blocks.
        body.first_statement = static_cast<std::uint32_t>(p_.statements.size());
        p_.bodies.push_back(body);
        return static_cast<std::uint32_t>(p_.bodies.size() - 1);
    }

    void open_body(std::uint32_t statement, std::uint32_t function, std::string keyword) {
        // The main program or function takes one entry itself, so exactly kMaxNesting blocks fit
        // inside it.
        if (open_.size() > kMaxNesting) fail_here("blocks are nested more than " + std::to_string(kMaxNesting) + " deep");
        OpenBody b;
        b.body = new_body(statement, function);
        b.statement = statement;
        b.function = function;
        b.line = line_;
        b.keyword = std::move(keyword);
        // The main program and functions have no statement; their callers store the body number
        // themselves.
        if (statement != kNone) p_.statements[statement].body = b.body;
        open_.push_back(std::move(b));
    }

    // Cuts the innermost open body into step groups. The first line of a body opens its first
    // group, except in a function: there the function block itself is the first group's only
    // member, so the first line joins it only when linked "WITH".
    void close_body() {
        // The entry is not popped here, because read_else goes on using it for the else body.
        OpenBody& b = open_.back();
        Body& body = p_.bodies[b.body];
        // Nested bodies were closed earlier and their groups already stand in the table, so this
        // body's groups form one unbroken run from here.
        body.first_group = static_cast<std::uint32_t>(p_.groups.size());
        body.end_statement = static_cast<std::uint32_t>(p_.statements.size());
        const bool function_body = b.statement == kNone && b.function != kNone;
        // Gives a function body its first group, empty so far, and an empty body the one group it
        // would otherwise lack.
        if (function_body || b.items.empty()) open_group();
        for (std::size_t i = 0; i < b.items.size(); ++i) {
            const Statement& s = p_.statements[b.items[i]];
            // Lines A AFTER, B WITH, C AFTER make two groups, A with B and then C. In a function
            // they make three, the first of them empty. The link of the first line has no effect
            // outside functions.
            const bool opens_group = i == 0 ? !function_body || s.after : s.after;
            if (opens_group) open_group();
            p_.members.push_back(b.items[i]);
            ++p_.groups.back().count;
            // A call is listed with the containers although no body was opened for it. Such a line
            // stands in both tables, members and containers.
            if (is_container(s.op) || s.op == Op::Call) {
                p_.containers.push_back(b.items[i]);
                ++p_.groups.back().container_count;
            }
        }
        // Each variable block stands in the main program's depth after its chain (the Start block
        // comes first on the workspace), linked "AFTER": a step that does nothing, on a pass of its own.
        if (b.body == p_.main_body)
            for (std::uint32_t i = b.items.empty() ? 1 : 0; i < declarations_; ++i) open_group();
        // An empty main program with two variable lines has 2 groups: the one every empty body
        // gets and one from the loop, which then starts at 1.
        body.group_count = static_cast<std::uint32_t>(p_.groups.size()) - body.first_group;
        // The same entry may collect the else body next, and it must not take over the if body's
        // lines.
        b.items.clear();
    }

    void open_group() {
        // The group begins at the present ends of both tables with counts of 0. Only the last
        // group may grow, or the runs of two groups would mix.
        p_.groups.push_back({static_cast<std::uint32_t>(p_.members.size()), 0, static_cast<std::uint32_t>(p_.containers.size()), 0});
    }

    void start_main() {
        if (p_.main_body != kNone) fail_here("a second \"start:\" line");
        if (!open_.empty()) fail_here("\"start:\" inside " + open_.back().keyword);
        open_body(kNone, kNone, "the main program");
        p_.main_body = open_.back().body;
    }

    void open_function(std::string_view rest) {
        const std::string_view name = trim(rest);
        // The main program stays open to the end of the text, so every function has to stand
        // before "start:".
        if (!open_.empty()) fail_here("FUNCTION inside " + open_.back().keyword);
        if (!is_identifier(name)) fail_here(quoted(name) + " is not a function name");
        const auto function = static_cast<std::uint32_t>(p_.functions.size());
        // The body is filled in below, as opening it needs the function's number first.
        p_.functions.push_back({std::string(name), kNone, 0});
        open_body(kNone, function, "FUNCTION " + std::string(name));
        p_.functions.back().body = open_.back().body;
    }

    void close_function() {
        // Also refuses to close while a block inside the function is still open, since that block
        // is then the innermost entry.
        if (open_.empty() || open_.back().statement != kNone || open_.back().function == kNone)
            fail_here("ENDFUNCTION without FUNCTION");
        close_body();
        open_.pop_back();
    }

    void read_else() {
        // The tests run from left to right, so the statement is looked up only when the innermost
        // entry has one.
        if (open_.empty() || open_.back().statement == kNone || p_.statements[open_.back().statement].op != Op::IfElse ||
            open_.back().has_else)
            fail_here("ELSE without IFELSE");
        // Closes the if body but keeps its entry, so one ENDIF ends both branches and the nesting
        // depth does not grow.
        close_body();
        OpenBody& b = open_.back();
        b.has_else = true;
        // The else body has the same owner statement as the if body; is_else tells them apart.
        b.body = new_body(b.statement, b.function);
        p_.bodies[b.body].is_else = true;
        p_.statements[b.statement].else_body = b.body;
    }

    void close_container(std::initializer_list<Op> ops, std::string_view keyword) {
        // The main program and function bodies have no statement, so no END line of a block can
        // close them.
        bool matches = !open_.empty() && open_.back().statement != kNone;
        if (matches) {
            const Op op = p_.statements[open_.back().statement].op;
            matches = false;
            for (Op o : ops) matches = matches || o == op;
            // An if-else needs its ELSE before ENDIF.
            if (op == Op::IfElse && !open_.back().has_else) matches = false;
        }
        if (!matches) fail_here(std::string(keyword) + " does not close an open block");
        close_body();
        open_.pop_back();
    }

    void resolve_calls() {
        // The keys are views of the names in p_.functions, so that table must not change while the
        // map is in use.
        std::unordered_map<std::string_view, std::uint32_t> by_name;
        // try_emplace keeps the first entry, so of two functions with the same name the one
        // defined first is called.
        for (std::uint32_t i = 0; i < p_.functions.size(); ++i) by_name.try_emplace(p_.functions[i].name, i);
        for (const auto& [statement, name] : calls_) {
            auto it = by_name.find(name);
            if (it == by_name.end())
                fail("line " + std::to_string(p_.statements[statement].line) + ": no FUNCTION " + quoted(name) + " is defined");
            // From here on the call's body is the function's own, shared by all the lines that
            // call it.
            p_.statements[statement].body = p_.functions[it->second].body;
            ++p_.functions[it->second].call_sites;
        }
    }

    // The board's loop tests the functions of the call lines in the order its generator meets
    // them: the main program's bodies, then the functions from the last one defined, each body
    // after the body around it and an else body after its if body; within a body, line order.
    void order_call_sites() {
        const auto function_count = static_cast<std::uint32_t>(p_.functions.size());
        auto rank = [&](std::uint32_t s) {
            const Body& body = p_.bodies[p_.statements[s].parent_body];
            // The main program is section 0. With three functions, number 2 gets 3 - 2 = 1 and
            // number 0 gets 3, so the last one defined comes first.
            const std::uint32_t section = body.function == kNone ? 0 : function_count - body.function;
            const std::uint32_t owner_line = body.owner == kNone ? 0 : p_.statements[body.owner].line;
            // Compared from left to right. The statement number is last and unique, so no two
            // ranks are equal and the unstable std::sort still gives one fixed order.
            return std::tuple(section, owner_line, body.is_else, s);
        };
        // Calls with no function chosen were not recorded, so they get no call site.
        for (const auto& [statement, name] : calls_) p_.call_sites.push_back(statement);
        std::sort(p_.call_sites.begin(), p_.call_sites.end(), [&](auto a, auto b) { return rank(a) < rank(b); });
    }

    Program& p_;
    std::uint32_t line_ = 0;
    // The innermost body is last; references into it do not survive a push.
    std::vector<OpenBody> open_;
    std::string_view keyword_;  // of the line being read, for messages
    std::uint32_t declarations_ = 0;
    // The number of each call statement and the name it calls.
    std::vector<std::pair<std::uint32_t, std::string>> calls_;
};

}  // namespace

std::string parse_script(std::string_view text, Program& program) {
    // Starts from nothing, so a program loaded earlier leaves no entries behind.
    program = Program{};
    try {
        Parser(program).run(text);
    } catch (const ParseError& e) {
        // The half-built tables may hold unclosed bodies and unbound calls, so they are dropped
        // before the message is returned.
        program = Program{};
        return e.message;
    }
    return {};
}

}  // namespace vyn
