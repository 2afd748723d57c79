/*
 * Runs an older variant of the Bluetooth link next to the current one, sharing its scene controls
 * but holding its own radio and link state. Start-up registers the object in this class's own
 * Instance, which hides the inherited one, and then takes only the shared radio steps. Log text
 * gathers in log_Txt until Export_Log writes it out. Compile_BT checks the program, empties the
 * build folder and hands a script to the inherited Send_Program after half a second.
 */
#include "BT_Connect.h"

#include <fstream>

#include "foundation/state/Inventory.h"
#include "codegen/Generate_Arduino_Code.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "link/LinkMessage.h"
#include "link/LinkPanels.h"

BT_Connect* BT_Connect::Instance = nullptr;

BluetoothLeLink::Generation BT_Connect::Older() {
    // Each flag here is the opposite of its default in Generation. A flag added there and not
    // named here takes the current link's default, and the names must stay in declaration order.
    return {.scan_shows_panels = false,
            .rows_show_details = false,
            .detects_board_kind = false,
            .follows_connection = false,
            .heartbeat_yields_to_slots = true,
            .knows_quillan = false,
            .configuration_delay = 0.2,
            .writes_configuration = false,
            .hides_loading = false,
            .uploads_cloud_result = false,
            .shows_upload_progress = false,
            .announces_disconnection = false};
}

BT_Connect::BT_Connect() : BluetoothLeLink(Older()) {}

BT_Connect& BT_Connect::Add_Beside(const BluetoothLeLink& current) {
    auto& link = engine::SceneObject::create("BT_Connect").add_component<BT_Connect>();
    link.GreenOn = current.GreenOn;
    link.RedOn = current.RedOn;
    link.connect_Button = current.connect_Button;
    link.send_Button = current.send_Button;
    link.receive_Button = current.receive_Button;
    link.send_Button_Cloud = current.send_Button_Cloud;
    // This is a copy, so a handler given to the current link after this call does not reach this
    // one.
    link.desktopBuild = current.desktopBuild;
    link.Scan_Btn = current.Scan_Btn;
    link.Stop_Scan_Btn = current.Stop_Scan_Btn;
    link.results_content = current.results_content;
    link.scan_status = current.scan_status;
    return link;
}

void BT_Connect::on_startup() {
    Instance = this;
    deviceFirmware.clear();
    start_radio();
    // Read after start_radio, which has already added this start: a stored 4 gives 5 here.
    times = engine::Settings::get_int("timesOpened");
}

void BT_Connect::on_destroy() {
    // An instance that has been replaced must not clear the pointer to its successor.
    if (Instance == this) Instance = nullptr;
    BluetoothLeLink::on_destroy();
}

void BT_Connect::Log_From_Android(const std::string& text) {
    log_Txt += "Android Log :: " + text + "\n";
    engine::Log::error("Android Log :: " + text);
}

void BT_Connect::Export_Log() {
    const std::filesystem::path file = engine::Paths::persistent_data() / "log.txt";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << log_Txt;
    // A failed open leaves the stream in a failed state too, so this one test covers both opening
    // and writing.
    if (!out) engine::Log::warning("Bluetooth: the log could not be written to " + file.string());
}

void BT_Connect::Compile_BT(const std::string& file_name) {
    Generate_Arduino_Code* generator = Generate_Arduino_Code::Instance;
    if (!generator || !generator->check_for_errors()) return;
    const FileKind kind = kind_of_upload();
    if (kind != FileKind::Script) {
        // No family, no clock to build for: an image built blind would not run on the board.
        engine::Log::warning("Bluetooth: " + file_name + " was not built, the board family is unknown");
        link_message::show(link_message::reconnect);
        return;
    }
    const std::filesystem::path build = engine::Paths::persistent_data() / "build";
    std::error_code error;
    std::filesystem::remove_all(build, error);
    std::filesystem::create_directories(build, error);
    buildPath = build;
    Stop_Live_Readings();
    if (Inventory* inventory = Inventory::Instance) link_panels::set_active(inventory->Sending_Panel, true);
    isAnythingUploading = false;
    invoke("Send_Program", 0.5, [this] { Send_Program(0, ""); });
}
