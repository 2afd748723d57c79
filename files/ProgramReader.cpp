/*
 * Turns program text into blocks in two stages: split_text cuts it into lines and fields, and Walk
 * goes through those in order. Walk runs once with a context to check the lines and once with a
 * builder to make the blocks, so both passes follow the same rules for roots, parents and slots.
 * The check makes no blocks, so a refused text leaves nothing behind. A build relies on a check
 * that found no failure.
 */
#include "files/ProgramReader.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "editor/Arduino_Element.h"
#include "editor/BlockTemplate.h"
#include "engine/core/Log.h"
#include "files/ProgramText.h"
#include "files/ProgramTextReader.h"

namespace program_text {

namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The number after the first '#', or -1 when there is none or anything but digits follows:
// "Motor-Block#12" gives 12, "Motor-Block#12a" gives -1.
int block_number(std::string_view name) {
    const auto hash = name.find('#');
    if (hash == std::string_view::npos) return -1;
    int number = -1;
    const auto digits = name.substr(hash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : -1;
}

bool names_function_root(std::string_view name) { return contains(name, "Function-Block") || contains(name, "Setup-Block"); }
bool names_variable_root(std::string_view name) { return contains(name, "InitVar-Block"); }

// The slots a block offers a child: the Start block only its first.
bool offers_slot(const BlockTemplate& owner, SlotType type) {
    const auto slots = owner.slots;
    const std::size_t usable = owner.kind == Flowcontrols::Start ? std::min<std::size_t>(1, slots.size()) : slots.size();
    for (std::size_t i = 0; i < usable; ++i)
        if (slots[i].type == type) return true;
    return false;
}

// One pass over the lines; check decides whether lines are read (true) or built (false).
class Walk {
public:
    // One of the two pointers is null: a check passes only the context, a build only the builder.
    // A null builder is what the methods below take as the sign to check.
    Walk(const ReadContext* context, ProgramBuilder* builder, bool function)
        : context_(context), builder_(builder), function_(function) {}

    std::optional<LoadFailure> run(const SplitText& text) {
        // The builder learns the line count and highest block number before the first block is
        // made.
        if (builder_) builder_->begin(text.line_count, text.highest_block_number);
        for (const ProgramLine& line : text.lines)
            if (auto failure = function_ ? function_line(line) : program_line(line)) return failure;
        return std::nullopt;
    }

private:
    struct Entry {
        const BlockTemplate* block = nullptr;
        // Stays null while checking; only the build follows it.
        engine::SceneObject* object = nullptr;
    };

    static std::optional<LoadFailure> fail(const ProgramLine& line, std::string phrase, std::string detail) {
        return LoadFailure{line.number, std::move(phrase), std::move(detail)};
    }

    std::optional<LoadFailure> read(const ProgramLine& line, Flowcontrols kind) {
        // Checking only stores into the record; one serves every line.
        if (auto why = read_properties(kind, line.fields, scratch_, *context_, words_))
            return fail(line, *why == kTooFewFields ? "It has too few fields." : "It holds a value that cannot be used.", *why);
        return std::nullopt;
    }

    // Forgets the blocks of the root before, so a line can only name a parent under the current
    // root, even when an earlier root held a block of the same name.
    void become_root(const std::string& name, const BlockTemplate* block, engine::SceneObject* object) {
        current_.clear();
        current_.emplace(name, Entry{block, object});
        has_root_ = true;
    }

    std::optional<LoadFailure> program_line(const ProgramLine& line) {
        const std::string& name = line.fields[0];
        if (name == kStartRoot) {
            become_root(name, line.block, builder_ ? builder_->start_root(line) : nullptr);
            return std::nullopt;
        }
        const bool function_root = names_function_root(name);
        const bool variable_root = names_variable_root(name);
        // A variable root is made but does not become current, so block lines after it still
        // belong to the Start or function root before it.
        if (function_root || variable_root) return root(line, function_root);
        // A first line that is no root, a line with a single field and lines ahead of the first
        // root are passed over without a failure.
        if (line.number == 1 || line.fields.size() < 2 || !has_root_) return std::nullopt;
        return block(line, line.fields[1]);
    }

    std::optional<LoadFailure> function_line(const ProgramLine& line) {
        if (!has_root_) {
            const std::string& name = line.fields[0];
            // The first kept line has to be a function block, since all later lines hang below it.
            if (!line.block || line.block->kind != Flowcontrols::Function)
                return fail(line, "The file is not a saved function.", name);
            if (!builder_)
                if (auto failure = read(line, Flowcontrols::Function)) return failure;
            become_root(name, line.block, builder_ ? builder_->function_root(line) : nullptr);
            function_root_name_ = name;
            return std::nullopt;
        }
        // A line with one field is skipped before the flag below is set, so it does not use up the
        // place of the first block.
        if (line.fields.size() < 2) return std::nullopt;
        // The first block joins the root whatever parent it names.
        const bool first = !first_block_read_;
        first_block_read_ = true;
        return block(line, first ? function_root_name_ : line.fields[1]);
    }

    std::optional<LoadFailure> root(const ProgramLine& line, bool becomes_current) {
        const std::string& name = line.fields[0];
        if (!line.block) return fail(line, "It names a block that does not exist.", name);
        if (!builder_) {
            // The position stands in field 4 for InitVar and in field 2 for other roots. A line
            // too short to have that field passes this test and is left to read.
            const std::size_t position_field = line.kind == Flowcontrols::InitVar ? 4 : 2;
            if (line.fields.size() > position_field && !parse_position(line.fields[position_field]))
                return fail(line, "It holds a value that cannot be used.", "position " + line.fields[position_field]);
            if (auto failure = read(line, line.kind)) return failure;
        }
        engine::SceneObject* made = builder_ ? builder_->make_root(line) : nullptr;
        if (becomes_current) become_root(name, line.block, made);
        return std::nullopt;
    }

    // The order of the tests matters: the field count comes before fields[2] is used, and the
    // parent is found before its slots are asked. A line without a parent is skipped in both
    // passes, so its properties are not checked either.
    std::optional<LoadFailure> block(const ProgramLine& line, const std::string& parent_name) {
        const std::string& name = line.fields[0];
        if (!line.block) return fail(line, "It names a block that does not exist.", name);
        if (line.fields.size() < 4) return fail(line, "It has too few fields.", std::string(kTooFewFields));
        const auto parent = current_.find(parent_name);
        if (parent == current_.end()) {
            // As every version has read such a line: it has no place, so it is left out.
            if (builder_) engine::Log::warning("Program line " + std::to_string(line.number) + ": no block named " +
                                               parent_name + " holds " + name + "; the line is left out");
            return std::nullopt;
        }
        const auto slot = slot_type_named(line.fields[2]);
        if (!slot || !offers_slot(*parent->second.block, *slot))
            return fail(line, "It names a slot its block does not have.", parent_name + " " + line.fields[2]);
        if (!builder_) {
            if (auto failure = read(line, line.kind)) return failure;
            // The check records the name as well, so that later lines can find this block as their
            // parent just as in the build.
            current_.emplace(name, Entry{line.block, nullptr});
            return std::nullopt;
        }
        // A block the builder does not make is not recorded, so lines naming it as parent are left
        // out with the warning above instead of reaching a null object.
        if (engine::SceneObject* made = builder_->make_block(*parent->second.object, line))
            current_.emplace(name, Entry{line.block, made});
        return std::nullopt;
    }

    const ReadContext* context_;
    ProgramBuilder* builder_;
    // Reading a saved function: its head names the root, and its first block joins that root.
    bool function_;
    std::string function_root_name_;
    bool first_block_read_ = false;
    EnglishWords words_;
    Arduino_Element scratch_;
    // The current root and the blocks made below it, by name; the first of a name is kept.
    std::unordered_map<std::string, Entry> current_;
    bool has_root_ = false;
};

}  // namespace

// Applies the size limits and cuts the text into lines, but does not judge the order of blocks or
// their parents. An unknown block name is no failure here; its template stays null for Walk to
// refuse.
std::variant<SplitText, LoadFailure> split_text(std::string_view text) {
    if (text.size() > kLongestFile)
        return LoadFailure{0, "The file is too large for a program.", std::to_string(text.size()) + " bytes"};
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    SplitText out;
    // The count of line ends is only a hint and is capped, so a text of nothing but line ends
    // cannot reserve more than the line limit.
    out.lines.reserve(std::min<std::size_t>(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), kMostLines));
    bool trailer = false;
    std::size_t start = 0;
    // What follows the last line end is never a program line.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Empty lines and lines after the closing one count too, so line numbers in messages match
        // those of a text editor.
        if (++out.line_count > kMostLines)
            return LoadFailure{0, "The file has too many lines for a program.", "more than " + std::to_string(kMostLines)};
        // Measured before the '\r' is taken off, so that byte counts towards the limit.
        if (line.size() > kLongestLine)
            return LoadFailure{out.line_count, "A line of the file is too long.", std::to_string(line.size()) + " bytes"};
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Lines after the closing one are still held to both limits, but not kept.
        if (trailer || line.empty()) continue;
        if (line == kTrailer) {
            trailer = true;
            continue;
        }
        ProgramLine& made = out.lines.emplace_back();
        made.number = out.line_count;
        made.fields = split_fields(line);
        // Taken from each kept line, also when its block is unknown.
        out.highest_block_number = std::max(out.highest_block_number, block_number(made.fields[0]));
        made.block = find_block_template(template_of(made.fields[0]));
        if (made.block) made.kind = made.block->kind;
    }
    // The closing line counts only with a line end after it, because the loop never sees a last
    // line without one.
    if (!trailer) return LoadFailure{0, "The file is not a program.", "no \"!--!\" line"};
    return out;
}

namespace {

// Splits the text and checks it, as a whole program or as a saved function.
std::optional<LoadFailure> check_text(std::string_view text, const ReadContext& context, bool function) {
    auto split = split_text(text);
    if (auto* failure = std::get_if<LoadFailure>(&split)) return std::move(*failure);
    return Walk(&context, nullptr, function).run(std::get<SplitText>(split));
}

}  // namespace

// Looks only at the first kept line. A text with no lines besides the closing one counts as a
// program, an empty one.
bool begins_as_program(const SplitText& text) {
    if (text.lines.empty()) return true;
    const std::string& name = text.lines.front().fields[0];
    return name == kStartRoot || names_function_root(name) || names_variable_root(name);
}

std::optional<LoadFailure> check_program(const SplitText& text, const ReadContext& context) {
    return Walk(&context, nullptr, false).run(text);
}

std::optional<LoadFailure> check_program(std::string_view text, const ReadContext& context) {
    return check_text(text, context, false);
}

// The text must have passed check_program: the build does not read properties or positions again.
// A failure here is only logged, and the blocks made up to that line are not taken back.
void build_program(const SplitText& text, ProgramBuilder& builder) {
    if (auto failure = Walk(nullptr, &builder, false).run(text))
        engine::Log::error("A program text was built without being checked: " + failure->detail);
}

std::optional<LoadFailure> check_function(const SplitText& text, const ReadContext& context) {
    return Walk(&context, nullptr, true).run(text);
}

std::optional<LoadFailure> check_function(std::string_view text, const ReadContext& context) {
    return check_text(text, context, true);
}

// Needs a text that passed check_function, for the same reasons as build_program.
void build_function(const SplitText& text, ProgramBuilder& builder) {
    if (auto failure = Walk(nullptr, &builder, true).run(text))
        engine::Log::error("A function text was built without being checked: " + failure->detail);
}

}  // namespace program_text
