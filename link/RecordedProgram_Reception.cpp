// The hub's side of receiving a recorded program: the reply checked, the canvas emptied, the
// blocks made by the program-file loader as if a file had been opened.
#include "ControllerLink.h"
#include "HexText.h"
#include "Manager.h"
#include "RecordedProgram.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"

namespace {

// A dropdown that is not there counts as option 1, a motor, so that port's moves stay as recorded.
int option_of(const engine::Ref<engine::ui::Dropdown>& dropdown) { return dropdown ? dropdown->value() : 1; }

// The Start block: the first child of the program canvas.
engine::SceneObject* start_block() {
    // Gives null when the shared object, the canvas or its first child is missing, so callers must
    // expect a null parent.
    const Functions* shared = Functions::Instance;
    engine::SceneObject* canvas = shared ? shared->Drop_Content_Panel.get() : nullptr;
    return canvas && canvas->child_count() > 0 ? &canvas->child(0) : nullptr;
}

void close_receive_panel() {
    if (Inventory* inventory = Inventory::Instance)
        if (engine::SceneObject* panel = inventory->Receive_panel.get()) panel->set_active(false);
}

}  // namespace

// Everything that can refuse the reply runs before Clear_Blocks. After that point the old program
// is gone, so a new check belongs above it.
void Manager::Receive_Recording(const std::string& hex) {
    // The text arrives with its byte pairs in reverse, and they are put back in wire order before
    // decoding. Text that fails either step becomes an empty payload, which read refuses as
    // TooShort.
    const std::optional<std::string> in_order = HexText::reverse_pairs(hex);
    const std::vector<std::uint8_t> payload =
        in_order ? HexText::to_bytes(*in_order).value_or(std::vector<std::uint8_t>{}) : std::vector<std::uint8_t>{};
    const recorded_program::ReceivePorts ports{option_of(port_a_receive), option_of(port_b_receive),
                                               option_of(port_c_receive)};
    auto result = recorded_program::read(payload, {_isDorv, _isVeka}, ports);
    if (const auto* refusal = std::get_if<recorded_program::Refusal>(&result)) {
        engine::Log::warning("A recorded program of " + std::to_string(payload.size()) + " bytes was refused");
        close_receive_panel();
        if (Panel_Animation* panels = Panel_Animation::Instance)
            panels->Set_Error_Message_Text(recorded_program::english_of(*refusal), recorded_program::phrase_of(*refusal));
        if (ControllerLink* link = ControllerLink::Active()) link->Invoke_check_allow_live_readings();
        return;
    }
    // Tested before anything is cleared, so with no file functions the canvas is left alone.
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    if (!files) {
        engine::Log::error("A recorded program arrived with no program canvas to put it on");
        return;
    }
    engine::Log::info("A recorded program arrived (" + std::to_string(payload.size()) + " bytes)");
    close_receive_panel();
    files->Clear_Blocks(0.1);
    // The lines are moved into the routine, which goes on after this method has returned and its
    // result is destroyed.
    start_routine(Receive_Program(std::move(std::get<std::vector<recorded_program::BlockLine>>(result))));
}

// The lines are taken by value because the routine is suspended while its caller finishes; a
// reference would dangle after the wait.
engine::Routine Manager::Receive_Program(std::vector<recorded_program::BlockLine> lines) {
    co_await engine::wait_seconds(0.5);
    // Looked up again after the wait, as the object may have gone in the meantime.
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    if (!files) co_return;
    // The Start block is looked up only now, after the clearing and the wait, so no pointer is
    // held across them.
    engine::SceneObject* parent = start_block();
    // Each block made becomes the parent of the next. If one cannot be made, the parent stays and
    // the next line joins the last block that was.
    for (const auto& line : lines)
        if (engine::SceneObject* made = files->Create_Block_In_Flow(parent, line.name, line.fields)) parent = made;
    files->Open_File_Ending();
}
