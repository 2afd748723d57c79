// Recording the port panel's virtual button presses as blocks: a press of the buzzer or idle
// button while recording appends that block, a wait as long as the press and the block again to
// the end of the program.
#include <cmath>
#include <cstdio>

#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Commands_Inventory.h"
#include "editor/Drop_Slot.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Ui.h"
#include "sim/Simulator_Buttons.h"
#include "editor/ProgramTree.h"

namespace {

using engine::SceneObject;

// The next-block slot of a block, or nullptr.
Drop_Slot* next_slot(const SceneObject& block) {
    // TYPE_10 is the slot type that continues the program below a block. A block without one ends
    // its chain.
    const Block_ID* id = block.get_component<Block_ID>();
    if (!id) return nullptr;
    for (const auto& slot : id->Slots)
        if (slot && slot->slotType == SlotType::TYPE_10) return slot.get();
    return nullptr;
}

// The block a slot holds, or nullptr.
SceneObject* held_block(const Drop_Slot& slot) {
    // A slot may have other children too; only one with an Arduino_Element counts as a block.
    for (SceneObject* child : slot.object().children())
        if (child->get_component<Arduino_Element>()) return child;
    return nullptr;
}

// The last next-block slot of the chain that hangs below the start block.
Drop_Slot* program_end(SceneObject& start) {
    // Example: for Start, A, B the walk goes from Start's slot to A's to B's, which is empty and
    // is returned. When the last block has no next slot, the result is nullptr and nothing can be
    // appended. The guard keeps a chain that leads back to itself from looping forever.
    Drop_Slot* slot = next_slot(start);
    for (int guard = 0; slot && guard < 10000; ++guard) {
        SceneObject* below = held_block(*slot);
        Drop_Slot* further = below ? next_slot(*below) : nullptr;
        if (!further) return below ? nullptr : slot;
        slot = further;
    }
    return slot;
}

// Seconds as the wait block's text: "." as the decimal mark, no trailing zeros.
std::string seconds_text(double seconds) {
    // Examples: 1.5 gives "1.50", then "1.5"; 10 gives "10.00", then "10." and "10". The two
    // decimals are always printed, so the stripping stops at the mark and the zero of 10 survives.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::round(seconds * 100) / 100);
    std::string result = text;
    while (result.back() == '0') result.pop_back();
    if (result.back() == '.') result.pop_back();
    return result;
}

}  // namespace

void Simulator_Buttons::on_first_frame() {
    // The program's start block on the canvas (the palette's template has the same name).
    if (!start_block) start_block = SceneObject::find("Drop_Panel/Viewport/Drop_Content/Start-Block", true);
}

void Simulator_Buttons::on_frame() {
    // Before the early return below, so a press is timed even without a debug screen. The length
    // is a sum of frame times.
    if (StartTimer) Touch_Duration += engine::Time::delta_time();
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current_or_null();
    if (!DebugScreen || !events) return;
    using engine::ui::Key;
    const auto& keys = events->input();
    // V must go down while D and E are held, so holding all three toggles the screen once, not
    // every frame.
    if (keys.key_held(Key::D) && keys.key_held(Key::E) && keys.key_went_down(Key::V))
        DebugScreen->set_active(!DebugScreen->active_self());
}

void Simulator_Buttons::Recording() {
    IsRecording = !IsRecording;
    if (Program_Led) Program_Led->set_bool("isRecording", IsRecording);
}

// The time starts again from zero on each press, so lengths do not add up. Touched_Button_Up stops
// the timer and uses the result.
void Simulator_Buttons::Touched_Button_Down_2() {
    if (!IsRecording) return;
    Touch_Duration = 0;
    StartTimer = true;
}

void Simulator_Buttons::Touched_Button_Up() {
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current_or_null();
    Touched_Button_Up(events ? events->selected_object() : nullptr);
}

void Simulator_Buttons::Touched_Button_Up(const SceneObject* pressed) {
    // Set even when not recording. For a button other than the two known ones it is empty, and no
    // block is made.
    block_name = Return_Block_Name(pressed ? pressed->name() : std::string());
    if (!IsRecording) return;
    StartTimer = false;
    if (!block_name.empty()) Create_Block_In_Flow(block_name);
}

// Matches the button's object name and returns the name of a block template, so renaming either
// object breaks the link between them.
std::string Simulator_Buttons::Return_Block_Name(const std::string& button) {
    if (button == "Buzzer") return "Buzzer-Block";
    if (button == "Idle") return "Idle-Block";
    return {};
}

// Example: a buzzer press of 1.25 seconds appends Buzzer-Block, Wait-Block with "1.25" and
// Buzzer-Block. Each block is put at the end found at that moment, so the order of the calls is
// the order in the program. If the first cannot be made, nothing follows.
void Simulator_Buttons::Create_Block_In_Flow(const std::string& name) {
    if (!Init_Block_Created(name)) return;
    // The wait block counts seconds.
    if (SceneObject* wait = Init_Block_Created("Wait-Block"))
        if (auto* element = wait->get_component<Arduino_Element>()) {
            element->DelayTime(seconds_text(Touch_Duration));
            if (auto* id = wait->get_component<Block_ID>()) id->Set_Properties();
        }
    Init_Block_Created(name);
    // Once, after all the blocks are in place, so the program is generated from the complete
    // sequence.
    if (Functions* shared = Functions::Instance) ProgramTree::Set_Relationship(*shared);
    EventManager::Raise_OnGenerateProgram();
}

SceneObject* Simulator_Buttons::Init_Block_Created(const std::string& template_name) {
    const Commands_Inventory* templates = Commands_Inventory::Instance;
    SceneObject* original = templates ? templates->Return_Inventory_Item(template_name) : nullptr;
    Drop_Slot* end = start_block ? program_end(*start_block) : nullptr;
    // Checked before anything is created, so a failure leaves the program as it was.
    if (!original || !end) return nullptr;
    // Made as a child of the end slot, which is where the next call to program_end looks for it.
    SceneObject& block = SceneObject::instantiate(*original, &end->object());
    // The running count keeps copies of one template apart: at 7 the name is "Buzzer-Block#7", and
    // the count moves on to 8.
    block.set_name(template_name + "#" + std::to_string(Inventory_Blocks::count++));
    block.transform().set_local_scale({1, 1, 1});
    auto& placed = engine::ui::rect_of(block);
    placed.set_pivot({0, 0});
    placed.set_anchors({0, 0}, {0, 0});
    placed.set_anchored_position({0, 0});
    if (auto* image = block.get_component<engine::ui::Image>()) image->set_color(engine::ui::Color::white());
    if (auto* group = block.get_component<engine::ui::CanvasGroup>()) group->set_alpha(1);
    if (auto* drag = block.get_component<Arduino_DragHandeler>()) drag->snapped = true;
    // No drag put the block here, so the slot and the block's drag handler are marked as joined by
    // hand.
    end->isFull = true;
    if (auto* id = block.get_component<Block_ID>()) id->Set_Properties();
    if (auto* element = block.get_component<Arduino_Element>()) {
        // Links both ways: the new block to the block that owns the slot, and that block to its
        // new child.
        element->my_Parent = end->Parent;
        if (end->Parent)
            if (auto* parent = end->Parent->get_component<Arduino_Element>()) parent->my_Child = &block;
    }
    return &block;
}
