/*
 * Turns the blocks on the canvas into a script and an Arduino sketch in three stages. The
 * collection walks the canvas's roots and sorts the attached blocks into bodies, the second stage
 * splits each body into groups at its "AFTER" blocks, and the writers then work from the bodies
 * and the kept walk. Results are committed once all writing has succeeded; an exception marks the
 * outputs stale instead. The walk is stored with the hierarchy version it was made at and reused
 * while that version and the list of roots still match.
 */
#include "Program.h"

#include <algorithm>
#include <unordered_map>

#include "Arduino_Mode_Code.h"
#include "GenerationError.h"
#include "ScriptFiles.h"
#include "Tusko_Code.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Drop_Slot.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LineView.h"
#include "link/Manager.h"

Program* Program::instance = nullptr;

namespace {

bool is_function_root(Flowcontrols kind) { return kind == Flowcontrols::Function || kind == Flowcontrols::Setup; }

// Compares scene objects, not components; a depth without a parent belongs to nobody, which is the
// case for the start body when there is no Start block.
bool owns(const Depth& depth, const engine::SceneObject* owner) {
    return depth.Depth_Parent && &depth.Depth_Parent->object() == owner;
}

bool clears_arduino_marks() {
    return Manager::Instance && Manager::Instance->_isSarvento && Functions::Instance &&
           Functions::Instance->Arduino_Mode();
}

bool has_drag_behaviour(const Arduino_Element& block) {
    return block.dragHandeler_script || block.object().get_component<Arduino_DragHandeler>();
}

// Whether a block is snapped: attached in a slot, or a function, setup or variable root placed on
// the canvas (dropping those counts as a slot drop). The drag behaviour will carry this flag
// itself once drag and drop exists; until then it follows from where the block hangs.
bool is_snapped(const engine::SceneObject& block, const Arduino_Element& element) {
    const engine::SceneObject* parent = block.parent();
    if (parent && parent->get_component<Drop_Slot>()) return true;
    const Flowcontrols kind = element.Flowcontrol;
    return kind == Flowcontrols::Function || kind == Flowcontrols::Setup || kind == Flowcontrols::InitVar;
}

// Where each body's depth sits in the list, by owner object; the first depth made for an owner
// wins, as a first-match search over the list would find.
struct DepthIndex {
    // Positions in Depths rather than pointers, because the list may reallocate as it grows. An
    // Else block's two bodies go to owned and else_body, so neither hides the other; a function
    // root's one body is in both owned and function_body.
    std::unordered_map<const engine::SceneObject*, std::size_t> owned, else_body, function_body;

    static void remember(std::unordered_map<const engine::SceneObject*, std::size_t>& map,
                         const engine::SceneObject* owner, std::size_t index) {
        map.try_emplace(owner, index);
    }
};

}  // namespace

void Program::on_startup() { instance = this; }

void Program::on_destroy() {
    // A program that started later has taken the pointer over and must keep it.
    if (instance == this) instance = nullptr;
}

// The order is fixed: the steps are built from the bodies just collected, and condition_counter,
// which the steps advance, is reset by the collection.
void Program::Generate_Program() {
    collect_depths();
    build_steps();
    Generate_Code();
}

void Program::Generate_Code() {
    // Alone, after the tree changed, the kept walk points at what is no longer there.
    if (!walk_current()) forget_walk();
    // The blocks the writers walked themselves go; the collection's walk stays for the next pass.
    struct PassOutline {
        Program& program;
        ~PassOutline() {
            if (program.walk_current()) program.walked_.shrink_to(program.collected_);
            else program.forget_walk();
        }
    } pass_outline{*this};
    // Both outputs are written before either is committed, so a block that the second writer
    // rejects does not leave a new script beside an old sketch.
    try {
        Tusko_Code::Pass script;
        if (Tusko_Code::instance) script = Tusko_Code::instance->write_pass(walked_);
        // In Arduino mode on the Sarvento board the sketch comes from its own generator, and the
        // timed sketch keeps what it last held.
        const bool timed_sketch = !clears_arduino_marks();
        Arduino_Mode_Code* const arduino_mode = timed_sketch ? nullptr : Arduino_Mode_Code::instance;
        Arduino_Mode_Code::Pass plain_sketch;
        if (timed_sketch) write_sketch();
        else if (arduino_mode) plain_sketch = arduino_mode->write_pass(Depths, walked_);
        if (Tusko_Code::instance) {
            // Replacing the files can fail, so it comes ahead of both commits: the exception then
            // skips them and the texts held in memory stay as they were.
            if (auto failure = codegen::ScriptFiles::replace(script.script)) throw std::runtime_error(*failure);
            Tusko_Code::instance->commit(std::move(script));
        }
        if (timed_sketch) commit_sketch();
        else if (arduino_mode) arduino_mode->commit(std::move(plain_sketch));
        outputs_stale_ = false;
        stale_reason_.clear();
        stale_block_name_.clear();
    } catch (const GenerationError& failure) {
        // This handler has to stand before the one for std::exception, a base of GenerationError,
        // or the block's name would be lost.
        clear_marks();
        mark_stale(failure.what(), failure.block_name());
    } catch (const std::exception& failure) {
        clear_marks();
        mark_stale(failure.what());
    }
}

// Generate_Arduino_Code::check_for_errors reads this state: the flag alone fails the check, and
// the block name picks which block flashes.
void Program::mark_stale(const std::string& reason, const std::string& block_name) {
    outputs_stale_ = true;
    stale_reason_ = reason;
    stale_block_name_ = block_name;
    engine::Log::error("The program was not generated: " + reason);
}

// The file must be joined first, while the sections still hold this pass's text; after the
// hand-overs below they hold the old buffers.
void Program::commit_sketch() {
    // The builder reports lines of the file, whose sections stand apart by more than the view's.
    codegen::join_sketch_file(file_, sketch_.libraries, sketch_.variables, sketch_.setup, sketch_.functions, sketch_.loop);
    // Built before file_ hands its text over on the next line. The map changes only with a commit,
    // so it goes on describing the last committed sketch after a failed pass.
    line_map_ = codegen::SketchLineMap(file_);
    file_.hand_over(sketch_file_text_);
    // The sections take over the buffers of the texts they replace, for the next pass to write.
    sketch_.libraries.hand_over(libraries);
    sketch_.variables.hand_over(variables);
    sketch_.setup.hand_over(setup);
    sketch_.functions.hand_over(functions);
    sketch_.loop.hand_over(loop);
    // Cleared before show, which could call back at once and would otherwise get the previous
    // sketch.
    sketch_text_joined_ = false;
    if (arduino_code) arduino_code->show(*this, [this]() -> const std::string& { return sketch_text(); });
}

// Joins the committed sections on the first request after a commit and returns the cached text
// from then on. The 3 in the reserve is for the three line breaks added between sections. The
// reference's content changes with the first request after the next commit.
const std::string& Program::sketch_text() const {
    if (!sketch_text_joined_) {
        sketch_text_joined_ = true;
        sketch_text_.clear();
        sketch_text_.reserve(libraries.size() + variables.size() + setup.size() + functions.size() + loop.size() + 3);
        sketch_text_.append(libraries).append("\n").append(variables).append(setup).append("\n");
        sketch_text_.append(functions).append("\n").append(loop);
    }
    return sketch_text_;
}

Arduino_Element* Program::block_of_builder_error(std::string_view message) const {
    return line_map_.block_of_message(message);
}

void Program::collect_depths() {
    variables_added.clear();
    variable_type_arr.clear();
    variable_name_arr.clear();
    variable_initval_arr.clear();
    pins.clear();
    condition_counter = 0;
    Depths.clear();
    Depth start;
    start.Depth_Parent = Start_Block;
    // Depths[0] is the start body even when Start_Block is null; the variable declarations below
    // are put there without a check.
    Depths.push_back(std::move(start));

    DepthIndex index;
    if (Start_Block) DepthIndex::remember(index.owned, &Start_Block->object(), 0);
    auto add_depth = [&](Arduino_Element& owner, int position, bool is_function, bool is_else) {
        Depth depth;
        depth.Depth_Parent = &owner;
        depth.Depth_Position = position;
        depth.Is_Function = is_function;
        depth.Else_Depth = is_else;
        Depths.push_back(std::move(depth));
        const std::size_t at = Depths.size() - 1;
        DepthIndex::remember(is_else ? index.else_body : index.owned, &owner.object(), at);
        if (is_function) DepthIndex::remember(index.function_body, &owner.object(), at);
    };
    // The pointer it returns is good only until the next add_depth, which may move the whole list.
    auto lookup = [&](const std::unordered_map<const engine::SceneObject*, std::size_t>& map,
                      const engine::SceneObject* owner) -> Depth* {
        auto it = map.find(owner);
        return it == map.end() ? nullptr : &Depths[it->second];
    };

    // The canvas's children in order: its variable declarations and the roots to walk.
    struct Root {
        engine::SceneObject* object;
        Arduino_Element* element;
        bool snapped;
    };
    std::vector<Root> roots;
    std::vector<engine::SceneObject*> walked_roots;
    for (std::size_t r = 0; r < object().child_count(); ++r) {
        engine::SceneObject& root = object().child(r);
        auto* element = root.get_component<Arduino_Element>();
        if (!element) continue;
        const bool snapped = has_drag_behaviour(*element) && is_snapped(root, *element);
        const Flowcontrols kind = element->Flowcontrol;
        if (kind != Flowcontrols::InitVar && !snapped && kind != Flowcontrols::Start) continue;  // a loose chain
        roots.push_back({&root, element, snapped});
        if (kind != Flowcontrols::InitVar) walked_roots.push_back(&root);
    }
    walk_roots(walked_roots);

    const bool clear_written = clears_arduino_marks();
    // Numbers the bodies across all walked roots. If Start comes first it takes 0, a loop inside
    // it gets 1, the two bodies of an Else block after that share 2, and a function root that
    // follows gets 3.
    int body_counter = 0;
    std::size_t walked_root = 0;
    for (const Root& r : roots) {
        engine::SceneObject& root = *r.object;
        Arduino_Element* const element = r.element;
        const bool snapped = r.snapped;
        const Flowcontrols kind = element->Flowcontrol;
        if (kind == Flowcontrols::InitVar) {
            Depths[0].depth_all_blocks.emplace_back(element);
            continue;
        }
        // root_walks_ has no entry for variable roots, so this index advances only past the
        // continue above and stays in step with the roots that were walked.
        const RootWalk& walk = root_walks_[walked_root++];
        // Added before the root's blocks are visited, since those inside the function look this
        // body up.
        if (is_function_root(kind)) add_depth(*element, body_counter, true, false);
        ++body_counter;
        // Takes this root's share of the common outline: with first 5 and end 9, the four entries
        // 5 to 8.
        for (const codegen::BlockOutline::Entry& entry : walked_.entries().subspan(walk.first, walk.end - walk.first)) {
            Arduino_Element* block = entry.record;
            block->_tusko_written = false;
            if (clear_written) block->written = false;
            // Every block below the root was reached through a slot, so it is attached there.
            const bool attached = block == element ? snapped : has_drag_behaviour(*block);
            if (!attached || block->Flowcontrol == Flowcontrols::Start || block->block_type != Block_Type::Plugable)
                continue;
            // The bodies a block opens are added before its own target is looked up, so no pointer
            // into Depths is held while the list grows.
            if (block->is_Control_Parent) {
                add_depth(*block, body_counter, false, false);
                if (block->Flowcontrol == Flowcontrols::Else) add_depth(*block, body_counter, false, true);
                ++body_counter;
            }
            Depth* target = nullptr;
            // The order decides the body: a block with a control parent goes there even if it is
            // also in a function, and the root's own body comes last. If the lookup finds nothing,
            // the block joins no body.
            if (block->control_parent) target = lookup(index.owned, block->control_parent.get());
            else if (block->if_else_parent) target = lookup(index.else_body, block->if_else_parent.get());
            else if (block->is_in_Function) target = lookup(index.function_body, block->in_Function_GO.get());
            else target = lookup(index.owned, &root);
            if (target) target->depth_all_blocks.emplace_back(block);
        }
    }
}

bool Program::walk_current() const {
    // After forget_walk the stored version is empty and equals no hierarchy version, so a
    // forgotten walk does not count as current.
    return walked_version_ == engine::SceneObject::hierarchy_version();
}

void Program::forget_walk() {
    walked_.clear();
    root_walks_.clear();
    collected_ = {};
    walked_version_.reset();
}

void Program::walk_roots(const std::vector<engine::SceneObject*>& roots) {
    // The version alone is not enough, because which roots are walked also depends on the blocks'
    // kinds. Sizes are compared first since this form of std::equal does not check the length of
    // the second range.
    if (walk_current() && root_walks_.size() == roots.size() &&
        std::equal(roots.begin(), roots.end(), root_walks_.begin(),
                   [](const engine::SceneObject* root, const RootWalk& walk) { return walk.root == root; }))
        return;
    forget_walk();
    for (engine::SceneObject* root : roots) {
        const std::size_t first = walked_.entries().size();
        walked_.add(*root, codegen::Inactive::Skip);
        root_walks_.push_back({root, first, walked_.entries().size()});
    }
    // Marks where the collection's entries end; Generate_Code shrinks the outline back to here
    // after the writers have added theirs.
    collected_ = walked_.extent();
    walked_version_ = engine::SceneObject::hierarchy_version();
}

void Program::build_steps() {
    for (Depth& depth : Depths) {
        // One empty group to begin with, so back() is valid even for a body without blocks.
        depth.after_groups.assign(1, After_Group{});
        for (std::size_t j = 0; j < depth.depth_all_blocks.size(); ++j) {
            Arduino_Element* element = depth.depth_all_blocks[j].get();
            Block record;
            record.ardElement = element;
            // A time that is not a number must not stop the regeneration; nothing reads these two.
            record.Duration = Arduino_Element::FloatParse(element->DurationTime()).value_or(0.0f);
            record.Delay = Arduino_Element::FloatParse(element->IdleTime()).value_or(0.0f);
            // Counts on through all bodies, so no two control blocks of one pass share a number.
            if (element->is_Control_Parent) record.Condition_Count = condition_counter++;
            // Blocks A, B and C with "AFTER" on B give the groups A and B, C, the second at
            // position 1. The first block opens no new group whatever its type, which keeps the
            // first group from staying empty.
            if (j > 0 && element->PreviousType() == "AFTER") {
                // Called once the group has all its blocks; the last group of the body gets its
                // call after the loop.
                depth.after_groups.back().Find_Condition_Blocks();
                After_Group next;
                next.position = static_cast<int>(depth.after_groups.size());
                next.group_blocks.push_back(std::move(record));
                depth.after_groups.push_back(std::move(next));
            } else {
                depth.after_groups.back().group_blocks.push_back(std::move(record));
            }
        }
        depth.after_groups.back().Find_Condition_Blocks();
    }
}

// An Else block owns two bodies under one number. Its main body is added first, so this search
// finds that one, and else_depth_of finds the other. Both return null when there is none, and
// their pointers last only until Depths is rebuilt.
Depth* Program::depth_owned_by(const Arduino_Element& owner) {
    for (Depth& depth : Depths)
        if (owns(depth, &owner.object())) return &depth;
    return nullptr;
}

Depth* Program::else_depth_of(const Arduino_Element& owner) {
    for (Depth& depth : Depths)
        if (depth.Else_Depth && owns(depth, &owner.object())) return &depth;
    return nullptr;
}

// Setup roots are searched too, as they carry Is_Function. If two roots share a name, the one
// earlier on the canvas is returned.
Depth* Program::function_depth_named(const std::string& function_name) {
    for (Depth& depth : Depths)
        if (depth.Is_Function && depth.Depth_Parent && depth.Depth_Parent->FunctionName() == function_name)
            return &depth;
    return nullptr;
}

// Null without a Start block, although Depths[0] exists even then.
Depth* Program::start_depth() {
    for (Depth& depth : Depths)
        if (Start_Block && owns(depth, &Start_Block->object())) return &depth;
    return nullptr;
}
