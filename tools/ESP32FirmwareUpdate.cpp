#include "ESP32FirmwareUpdate.h"

#include "DFU_Update.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"
#include "link/VersionCheck.h"

ESP32FirmwareUpdate* ESP32FirmwareUpdate::instance = nullptr;

void ESP32FirmwareUpdate::on_destroy() {
    if (instance == this) instance = nullptr;
    LWXUpdateFW::on_destroy();
}

void ESP32FirmwareUpdate::SetForceUpdate(bool value) {
    engine::Log::info(std::string("ForceUpdate: ") + (value ? "true" : "false"));
    LWXUpdateFW::SetForceUpdate(value);
}

std::optional<std::string> ESP32FirmwareUpdate::base_address() const {
    const Manager* edition = Manager::Instance;
    std::string board;
    if (edition) {
        if (edition->_isDorv) board = "dorv";
        else if (edition->_isSkarn) board = "skarn";
        else if (edition->_isVeka) board = "veka";
        else if (edition->_isSarvento) board = "sarvento";
    }
    // Without a board there is no folder of images to flash.
    if (board.empty()) return std::nullopt;
    const std::optional<std::string> server = version_check::server_address();
    if (!server) return std::nullopt;
    return *server + "/apps/esp32/" + board + "/firmware/";
}

void ESP32FirmwareUpdate::subscribe() {
    subscriptions_.push_back(EventManager::OnESP32FWUpdateBegin.add([this] { BeginUpdate(); }));
    subscriptions_.push_back(EventManager::OnESP32FWUpdateFinished.add([this] { UpdateFinished(); }));
}

void ESP32FirmwareUpdate::raise_running() {
    EventManager::Raise_OnESP32FWUpdateRunning();
    if (!fromRecoveryDFUMode) return;
    // The flash runs: the recovery's waiting panel gives way to the update's progress.
    if (Inventory* panels = Inventory::Instance)
        if (engine::SceneObject* recovery = panels->RecoveryDFUPanel.get()) recovery->set_active(false);
    // The time-out still hands over a flash that has not passed 1 %.
    fromRecoveryDFUMode = false;
}

void ESP32FirmwareUpdate::raise_percentage(int value) { EventManager::Raise_OnESP32FWUpdatePercentageChanged(value); }
void ESP32FirmwareUpdate::raise_finished() { EventManager::Raise_OnESP32FWUpdateFinished(); }

void ESP32FirmwareUpdate::on_launched() {
    engine::Log::info(fromRecoveryDFUMode ? "in force mode" : "NOT in force mode");
    if (!fromRecoveryDFUMode) return;
    hand_over_pending_ = true;
    start_routine(recovery_timeout());
}

engine::Routine ESP32FirmwareUpdate::recovery_timeout() {
    co_await engine::wait_seconds(kRecoveryTimeout);
    TimeOutMoveToPreviousFWUpdate();
}

void ESP32FirmwareUpdate::TimeOutMoveToPreviousFWUpdate() {
    if (!hand_over_pending_ || percentage > 1) return;
    hand_over();
}

void ESP32FirmwareUpdate::report_failure(Failed_Step step, const std::string& why) {
    if (fromRecoveryDFUMode) {
        // No ESP32 took the flash: the older controllers' sweep is next.
        hand_over();
        return;
    }
    engine::SceneObject* page = Failed_Page.get();
    if (!page) {
        LWXUpdateFW::report_failure(step, why);
        return;
    }
    // The failure takes the place of whichever page the update had reached.
    if (engine::SceneObject* panel = page->parent()) {
        for (engine::SceneObject* shown : panel->children()) shown->set_active(shown == page);
        panel->set_active(true);
    }
    if (Failure_Text) Failure_Text->set_text(Failure_Message(step));
    if (Failure_Detail) Failure_Detail->set_text(why);
}

void ESP32FirmwareUpdate::hand_over() {
    hand_over_pending_ = false;
    fromRecoveryDFUMode = false;
    stop_tool();
    busy_ = false;
    esptool_flash::DeleteDirectory();
    engine::Log::info("No ESP32 answered the flash: trying the older controllers");
    if (DFU_Update::instance) DFU_Update::instance->Start_Recovery_For_Prev_Devices();
}
