#include "files/ProgramReader.h"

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

// The lines before the trailer, each without a Windows line end; or why there are none.
struct Lines {
    std::vector<std::string_view> lines;
    std::size_t line_count = 0;  // every line of the text, the script's included
};

std::optional<LoadFailure> split_lines(std::string_view text, Lines& out) {
    if (text.size() > kLongestFile)
        return LoadFailure{0, "The file is too large for a program.", std::to_string(text.size()) + " bytes"};
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    bool trailer = false;
    std::size_t start = 0;
    // What follows the last line end is never a program line.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (++out.line_count > kMostLines)
            return LoadFailure{0, "The file has too many lines for a program.", "more than " + std::to_string(kMostLines)};
        if (line.size() > kLongestLine)
            return LoadFailure{out.line_count, "A line of the file is too long.", std::to_string(line.size()) + " bytes"};
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (trailer) continue;
        if (line == kTrailer) trailer = true;
        else out.lines.push_back(line);
    }
    if (!trailer) return LoadFailure{0, "The file is not a program.", "no \"!--!\" line"};
    return std::nullopt;
}

int block_number(std::string_view name) {
    const auto hash = name.find('#');
    if (hash == std::string_view::npos) return -1;
    int number = -1;
    const auto digits = name.substr(hash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : -1;
}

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
    Walk(const ReadContext* context, ProgramBuilder* builder, bool function)
        : context_(context), builder_(builder), function_(function) {}

    std::optional<LoadFailure> run(std::string_view text) {
        Lines lines;
        if (auto failure = split_lines(text, lines)) return failure;
        if (builder_) builder_->begin(lines.line_count, highest_number(lines.lines));
        for (std::size_t i = 0; i < lines.lines.size(); ++i)
            if (auto failure = line(i, lines.lines[i])) return failure;
        return std::nullopt;
    }

private:
    struct Entry {
        const BlockTemplate* block = nullptr;
        engine::SceneObject* object = nullptr;
    };

    static int highest_number(const std::vector<std::string_view>& lines) {
        int highest = -1;
        for (std::string_view line : lines) highest = std::max(highest, block_number(line.substr(0, line.find(';'))));
        return highest;
    }

    std::optional<LoadFailure> fail(std::size_t index, std::string phrase, std::string detail) const {
        return LoadFailure{index + 1, std::move(phrase), std::move(detail)};
    }

    std::optional<LoadFailure> read(std::size_t index, const ProgramLine& line) {
        // Checking only stores into the record; one serves every line.
        if (auto why = read_properties(line.kind, line.fields, scratch_, *context_, words_))
            return fail(index, *why == kTooFewFields ? "It has too few fields." : "It holds a value that cannot be used.",
                        *why);
        return std::nullopt;
    }

    void become_root(const std::string& name, const BlockTemplate* block, engine::SceneObject* object) {
        current_.clear();
        current_.emplace(name, Entry{block, object});
        has_root_ = true;
    }

    std::optional<LoadFailure> line(std::size_t index, std::string_view text) {
        if (text.empty()) return std::nullopt;
        ProgramLine line{index + 1, split_fields(text), Flowcontrols::Null};
        if (function_) return function_line(index, line);
        const std::string& name = line.fields[0];
        if (name == kStartRoot) {
            become_root(name, find_block_template(kStartRoot), builder_ ? builder_->start_root(line) : nullptr);
            return std::nullopt;
        }
        const bool function_root = contains(name, "Function-Block") || contains(name, "Setup-Block");
        const bool variable_root = contains(name, "InitVar-Block");
        if (function_root || variable_root) return root(index, line, function_root);
        if (index == 0 || line.fields.size() < 2 || !has_root_) return std::nullopt;
        return block(index, line);
    }

    std::optional<LoadFailure> function_line(std::size_t index, ProgramLine& line) {
        if (!has_root_) {
            const std::string& name = line.fields[0];
            const BlockTemplate* root_template = find_block_template(template_of(name));
            if (!root_template || root_template->kind != Flowcontrols::Function)
                return fail(index, "The file is not a saved function.", name);
            line.kind = Flowcontrols::Function;
            if (!builder_)
                if (auto failure = read(index, line)) return failure;
            become_root(name, root_template, builder_ ? builder_->function_root(line) : nullptr);
            function_root_name_ = name;
            return std::nullopt;
        }
        if (line.fields.size() < 2) return std::nullopt;
        if (!first_block_read_) {
            first_block_read_ = true;
            line.fields[1] = function_root_name_;
        }
        return block(index, line);
    }

    std::optional<LoadFailure> root(std::size_t index, ProgramLine& line, bool becomes_current) {
        const std::string& name = line.fields[0];
        const BlockTemplate* root_template = find_block_template(template_of(name));
        if (!root_template) return fail(index, "It names a block that does not exist.", name);
        line.kind = root_template->kind;
        if (!builder_) {
            const std::size_t position_field = line.kind == Flowcontrols::InitVar ? 4 : 2;
            if (line.fields.size() > position_field && !parse_position(line.fields[position_field]))
                return fail(index, "It holds a value that cannot be used.", "position " + line.fields[position_field]);
            if (auto failure = read(index, line)) return failure;
        }
        engine::SceneObject* made = builder_ ? builder_->make_root(line) : nullptr;
        if (becomes_current) become_root(name, root_template, made);
        return std::nullopt;
    }

    std::optional<LoadFailure> block(std::size_t index, ProgramLine& line) {
        const std::string& name = line.fields[0];
        const BlockTemplate* own = find_block_template(template_of(name));
        if (!own) return fail(index, "It names a block that does not exist.", name);
        line.kind = own->kind;
        if (line.fields.size() < 4) return fail(index, "It has too few fields.", std::string(kTooFewFields));
        const auto parent = current_.find(line.fields[1]);
        if (parent == current_.end()) {
            // As every version has read such a line: it has no place, so it is left out.
            if (builder_) engine::Log::warning("Program line " + std::to_string(line.number) + ": no block named " +
                                               line.fields[1] + " holds " + name + "; the line is left out");
            return std::nullopt;
        }
        const auto slot = slot_type_named(line.fields[2]);
        if (!slot || !offers_slot(*parent->second.block, *slot))
            return fail(index, "It names a slot its block does not have.", line.fields[1] + " " + line.fields[2]);
        if (!builder_) {
            if (auto failure = read(index, line)) return failure;
            current_.emplace(name, Entry{own, nullptr});
            return std::nullopt;
        }
        if (engine::SceneObject* made = builder_->make_block(*parent->second.object, line))
            current_.emplace(name, Entry{own, made});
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

std::optional<LoadFailure> check_program(std::string_view text, const ReadContext& context) {
    return Walk(&context, nullptr, false).run(text);
}

void build_program(std::string_view text, ProgramBuilder& builder) {
    if (auto failure = Walk(nullptr, &builder, false).run(text))
        engine::Log::error("A program text was built without being checked: " + failure->detail);
}

std::optional<LoadFailure> check_function(std::string_view text, const ReadContext& context) {
    return Walk(&context, nullptr, true).run(text);
}

void build_function(std::string_view text, ProgramBuilder& builder) {
    if (auto failure = Walk(nullptr, &builder, true).run(text))
        engine::Log::error("A function text was built without being checked: " + failure->detail);
}

}  // namespace program_text
