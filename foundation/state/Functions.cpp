/*
 * Keeps the editor's shared state: the Arduino mode, the program file extension, the opened file's
 * path and one IR threshold per port. Startup loads the stored mode and claims Instance; the first
 * frame then resets the per-scene values and settles the extension from the board flags. Changing
 * the mode takes two steps, storing the toggle and reloading the scene, after which startup reads
 * the stored choice again. The path and Save_State are static, so they outlive the object and have
 * to be reset explicitly.
 */
#include "foundation/state/Functions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "foundation/state/BoardFlags.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/services/PortOrder.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

Functions* Functions::Instance = nullptr;
int Functions::Save_State = 0;
std::string Functions::Opened_File_Path;

namespace {

constexpr int kPortCount = static_cast<int>(port_order::count);
const char* const kDefaultThreshold = "100";

bool is_true_text(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

void show(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (object) object->set_active(visible);
}

}  // namespace

// Maps a port position to a child index of the panel's slots. Sarvento and Veka go through the
// order table; other boards, missing flags and positions beyond the table give the position back.
std::size_t Functions::port_panel_slot(std::size_t position) {
    const BoardFlags* board = BoardFlags::Current;
    const bool panel_order = board && (board->_isSarvento || board->_isVeka);
    return panel_order && position < port_order::count ? port_order::panel_slot[position] : position;
}

// The field is cleared as soon as the object goes, so a reloaded scene starts its own.
void Functions::on_destroy() {
    // A duplicate destroyed in on_startup also comes through here, and the check keeps it from
    // clearing the surviving object's pointer.
    if (Instance == this) Instance = nullptr;
}

void Functions::on_startup() {
    _arduino_mode = is_true_text(engine::Settings::get_string("Arduino_Mode", "false"));
    // Showing the stored mode must not start a mode switch.
    if (Arduino_Mode_Toggle) Arduino_Mode_Toggle->set_is_on_without_notify(_arduino_mode);
    // A second instance removes itself; it must return at once, since its object is gone.
    if (Instance && Instance != this) {
        engine::SceneObject::destroy_immediate(object());
        return;
    }
    Instance = this;
}

void Functions::on_first_frame() {
    Reset_IR_Thresholds();
    Save_State = 0;
    Opened_File_Path.clear();
    Drop_Content_Panel = engine::SceneObject::find("Drop_Panel/Viewport/Drop_Content", true);
    // Without a known board the extension keeps its earlier value.
    if (auto extension = Extension_For_Board(_arduino_mode)) _file_extension = *extension;
    // Arduino mode exists on the Sarvento board only; the stored choice stays as it is.
    const BoardFlags* board = BoardFlags::Current;
    if (_arduino_mode && !(board && board->_isSarvento)) _arduino_mode = false;
    invoke("u", 1.5, [this] { u(); });
}

// The first matching flag wins. KALMO and the blue DORV also set _isDorv, so both get ".qvtm"; the
// mode matters for Sarvento alone.
std::optional<std::string> Functions::Extension_For_Board(bool arduino_mode) {
    const BoardFlags* board = BoardFlags::Current;
    if (!board) return std::nullopt;
    if (board->_isSarvento) return arduino_mode ? ".qvta" : ".qvtd";
    if (board->_isVeka) return ".qvtr";
    if (board->_isDorv) return ".qvtm";
    if (board->_isQuillan) return ".qlan";
    return std::nullopt;
}

void Functions::u() {
    engine::SceneObject* view = Arduino_Code.get();
    if (!view) return;
    auto* scroll = view->get_component<engine::ui::ScrollRect>();
    if (!scroll) return;
    scroll->set_deceleration_rate(0.136f);
}

void Functions::Toggle_Arduino_Mode() {
    if (!Arduino_Mode_Toggle) return;
    _arduino_mode = Arduino_Mode_Toggle->is_on();
    // Reads back correctly at startup because is_true_text ignores case.
    engine::Settings::set_string("Arduino_Mode", _arduino_mode ? "True" : "False");
    engine::Settings::save();
}

// Does not store the mode itself: Toggle_Arduino_Mode must have run before the reload, or startup
// restores the old choice. The half second leaves the panel visible before the scene goes.
void Functions::Switch_Mode() {
    if (Inventory* inventory = Inventory::Instance) {
        const bool on = Arduino_Mode_Toggle && Arduino_Mode_Toggle->is_on();
        show(on ? inventory->M_to_A_Panel : inventory->A_to_M_Panel, true);
    }
    start_routine([]() -> engine::Routine {
        co_await engine::wait_seconds(0.5);
        engine::Scenes::reload_active();
    }());
}

void Functions::Reset_IR_Thresholds() { ir_thresholds.assign(kPortCount, kDefaultThreshold); }

int Functions::Return_Port_Index(const std::string& port) {
    return port_order::configuration_index(port);
}

// First puts every position whose slot does not hold an IRObject block back to "100", then writes
// the new value. The written position is not checked for such a block, so its value lasts until a
// later call resets it.
void Functions::Set_IR_Threshold_Array(int position, const std::string& value) {
    if (ir_thresholds.size() != kPortCount) Reset_IR_Thresholds();
    const Panel_Animation* panels = Panel_Animation::Instance;
    if (engine::SceneObject* slots = panels ? panels->slots.get() : nullptr) {
        const std::size_t count = std::min<std::size_t>(slots->child_count(), kPortCount);
        for (std::size_t i = 0; i < count; ++i) {
            // Thresholds are indexed by port position, slots by panel order, hence the
            // translation.
            const std::size_t slot_index = port_panel_slot(i);
            if (slot_index >= slots->child_count()) continue;
            engine::SceneObject& slot = slots->child(slot_index);
            const auto* block = slot.child_count() > 0 ? slot.child(0).get_component<SimulatorBlock_DragHandler>() : nullptr;
            if (!block || block->blockID != SimulatorBlock_ID::IRObject) ir_thresholds[i] = kDefaultThreshold;
        }
    }
    // A label that names no port gives -1; such a position changes nothing.
    if (position < 0 || position >= kPortCount) {
        engine::Log::warning("IR threshold for an unknown port position " + std::to_string(position) + " ignored");
        return;
    }
    ir_thresholds[static_cast<std::size_t>(position)] = value;
}

void Functions::Play_Open_Panel(engine::ui::PanelAnimator& animator) { animator.set_bool("Open", true); }

void Functions::Play_Close_Panel(engine::ui::PanelAnimator& animator) { animator.set_bool("Open", false); }

bool Functions::Check_If_Installed(const std::string&) {
    // Only Windows keeps an installed-programs registry to look in.
    return true;
}

void Functions::Delete_Temp_Folder() {
    namespace fs = std::filesystem;
    const fs::path assets = fs::weakly_canonical(engine::Paths::streaming_assets());
    // Resolving links first means a folder linked to another place gets a different parent and is
    // left alone.
    const fs::path folder = fs::weakly_canonical(assets / "MAZET Programs");
    // Never delete anything outside the streaming-assets folder.
    if (folder.parent_path() == assets) {
        std::error_code error;
        fs::remove_all(folder, error);
        if (error) engine::Log::error("Cannot delete " + folder.string() + ": " + error.message());
    }
    // Cleared even when nothing was deleted.
    Opened_File_Path.clear();
}
