/*
 * Turns a request for new code into two steps: relink the blocks under the canvas, then have
 * Program write its outputs. Requests come from the first frame, from OnGenerateProgram while the
 * component is enabled, or from direct calls, and go nowhere unless this component is the
 * registered Instance. The check made on a program walks the same canvas, collects the draggable
 * blocks and flashes the failing ones through routines whose state sits in flashes_, keyed by
 * image.
 */
#include "Generate_Arduino_Code.h"

#include "BlockWalk.h"
#include "Program.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/services/EditorSwitches.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/SlotType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "link/Manager.h"
#include "editor/ProgramTree.h"

Generate_Arduino_Code* Generate_Arduino_Code::Instance = nullptr;

namespace {

constexpr engine::ui::Color kFlashRed{1, 0, 0, 1};
// Even, so the last toggle puts the original colour back: red, original, red, original, red,
// original, over 6 x 0.2 = 1.2 seconds.
constexpr int kFlashToggles = 6;
constexpr double kFlashStep = 0.2;

// Kinds that cannot run without a port.
bool needs_port(Flowcontrols kind) {
    // A kind not listed falls to the default and passes the port check, so a new kind that needs a
    // port must be added here.
    switch (kind) {
        case Flowcontrols::Led: case Flowcontrols::Motor: case Flowcontrols::IRLine: case Flowcontrols::IRObject:
        case Flowcontrols::Servo180: case Flowcontrols::ColorSensor: case Flowcontrols::SimpleTouchSensor:
        case Flowcontrols::MoveForward: case Flowcontrols::Servo360: case Flowcontrols::Ultrasonic:
        case Flowcontrols::MPU6050: case Flowcontrols::MoveBackward: case Flowcontrols::MoveLeft:
        case Flowcontrols::MoveRight: case Flowcontrols::Compass: case Flowcontrols::BooleanTouchSensor:
            return true;
        default:
            return false;
    }
}

// The block above: the first ancestor that is a block or a function root's holder ("BlockF").
engine::SceneObject* block_above(engine::SceneObject& block) {
    for (engine::SceneObject* o = block.parent(); o; o = o->parent())
        if (o->get_component<Arduino_Element>() || o->compare_tag("BlockF")) return o;
    return nullptr;
}

}  // namespace

void Generate_Arduino_Code::on_startup() {
    // The first instance to start stays registered; a later one destroys its own object without
    // taking the pointer.
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
}

void Generate_Arduino_Code::on_first_frame() {
    if (auto* panel = engine::SceneObject::find("Canvas_Panel_Messages/Error_Messages_Handling", true))
        Error_Message_Handling = panel->get_component<engine::ui::PanelAnimator>();
    is_Serial_Programming = Manager::Instance && Manager::Instance->_isSarvento;
    Generate_Code();
}

void Generate_Arduino_Code::on_enable() {
    subscriptions_.add(EventManager::OnGenerateProgram.add([this] { Generate_Code(); }));
}

void Generate_Arduino_Code::on_disable() { subscriptions_.clear(); }

void Generate_Arduino_Code::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void Generate_Arduino_Code::Generate_Code() {
    // A second instance is on its way out (it destroys itself when it starts).
    if (!EditorSwitches::allowGenerateCode || Instance != this) return;
    Test();
    if (Program::instance) Program::instance->Generate_Program();
}

void Generate_Arduino_Code::Test() {
    engine::SceneObject* canvas = object().parent();
    if (!canvas) return;
    // A drop relinks just before it asks for the code; the relink set these same links and lines.
    // An edit of a block's settings leaves the hierarchy, and so the links, as the last pass had it.
    if (Functions::Instance && ProgramTree::Relationship_Current(*Functions::Instance)) return;
    if (linked_hierarchy_ == engine::SceneObject::hierarchy_version()) return;
    // Noted before the walk, so a hierarchy change made while linking would cause another pass on
    // the next call.
    linked_hierarchy_ = engine::SceneObject::hierarchy_version();
    codegen::for_each_block(*canvas, codegen::Inactive::Include, [](Block_ID& ids, Arduino_Element& element) {
        engine::SceneObject& block = ids.object();
        if (!block.get_component<Arduino_DragHandeler>()) return;
        element.my_Parent = block_above(block);
        // The next block is the slot's child at index 1. With two children it becomes my_Child,
        // with one the link is cleared, and with no children or no slot my_Child keeps its value.
        if (engine::SceneObject* next = ProgramTree::Return_Slot(ids, SlotType::TYPE_10)) {
            if (next->child_count() > 1) element.my_Child = &next->child(1);
            else if (next->child_count() == 1) element.my_Child = nullptr;
        }
        element.Set_Linker();
    });
}

bool Generate_Arduino_Code::check_for_errors() {
    block_elemets.clear();
    blocks_without_port.clear();
    engine::SceneObject* canvas = object().parent();
    if (!canvas) return true;
    // Stale outputs are not the program on the canvas: nothing may be sent, compiled or simulated.
    const Program* program = Program::instance;
    const bool stale = program && program->outputs_stale();
    bool ok = !stale;
    codegen::for_each_block(*canvas, codegen::Inactive::Skip, [&](Block_ID& ids, Arduino_Element& element) {
        engine::SceneObject& block = ids.object();
        auto* handler = block.get_component<Arduino_DragHandeler>();
        if (!handler) return;
        block_elemets.emplace_back(handler);
        // stale implies that program is not null, so the name is read only behind it. Stale
        // outputs fail the check even when no block matches the name.
        const bool failed = stale && block.name() == program->stale_block_name();
        const bool without_port = needs_port(element.Flowcontrol) && element.Generalport() == "NULL";
        if (!failed && !without_port) return;
        ok = false;
        // Cuts the name at the first '#': "Led#12" is listed as "Led", and a name without one is
        // kept whole.
        if (without_port) blocks_without_port.push_back(block.name().substr(0, block.name().find('#')));
        if (auto* image = block.get_component<engine::ui::Image>()) start_flash(*image);
    });
    return ok;
}

void Generate_Arduino_Code::start_flash(engine::ui::Image& image) {
    engine::ui::Color original = image.color();
    if (auto it = flashes_.find(&image); it != flashes_.end()) {
        // Restart instead of overlapping: a second routine would take the red as the original.
        stop_routine(it->second.routine);
        original = it->second.original;
        image.set_color(original);
    }
    // The entry goes in ahead of the routine, which reads the original colour from it.
    flashes_[&image] = Flash{0, original};
    const engine::RoutineHandle routine = start_routine(Flash_Blocks_Red(engine::Ref<engine::ui::Image>(&image)));
    // Looked up again, not indexed: if the routine has already ended and erased the entry,
    // indexing would bring back one that nothing removes.
    if (auto it = flashes_.find(&image); it != flashes_.end()) it->second.routine = routine;
}

engine::Routine Generate_Arduino_Code::Flash_Blocks_Red(engine::Ref<engine::ui::Image> img) {
    // Kept as the map key, since img may turn null during a wait and the entry still has to be
    // erased. It is not dereferenced after the first wait.
    engine::ui::Image* const key = img.get();
    if (!key) co_return;
    startTimer = true;
    auto known = flashes_.find(key);
    const engine::ui::Color remembered = known != flashes_.end() ? known->second.original : key->color();
    if (known == flashes_.end()) flashes_[key] = Flash{0, remembered};
    for (int i = 0; i < kFlashToggles && img; ++i) {
        img->set_color(img->color() == remembered ? kFlashRed : remembered);
        co_await engine::wait_seconds(kFlashStep);
    }
    flash_ended(key);
}

// With two images flashing, the end of the first leaves startTimer set; it drops when the last
// entry goes.
void Generate_Arduino_Code::flash_ended(engine::ui::Image* image) {
    flashes_.erase(image);
    startTimer = !flashes_.empty();
}

void Generate_Arduino_Code::Set_Program_Loop(const engine::ui::Dropdown& _dropdown) {
    engine::Log::info("Program Loop = " + std::to_string(_Program_loop));
    _Program_loop = _dropdown.value() != 0 ? 1 : 0;
}

// Drops "PIN" wherever it occurs, in one pass from the left: "PIN13" gives "13". Text joined by a
// removal is not searched again, so "PPININ" gives "PIN".
std::string Generate_Arduino_Code::Return_Pin_String(const std::string& pinString) {
    std::string out;
    for (std::size_t i = 0; i < pinString.size();) {
        if (pinString.compare(i, 3, "PIN") == 0) {
            i += 3;
        } else {
            out += pinString[i++];
        }
    }
    return out;
}
