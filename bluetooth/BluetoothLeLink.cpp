// The Bluetooth link's start-up, scan, result rows, connect request, pairing state and the steps
// of a fresh and of a lost link.
#include "BluetoothLeLink.h"

#include <algorithm>
#include <fstream>

#include "CloudCompile.h"
#include "foundation/services/LinkState.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "link/Battery.h"
#include "link/HexText.h"
#include "link/LinkMessage.h"
#include "link/LinkPanels.h"
#include "link/Manager.h"
#include "platform/BlueZActivity.h"

using link_panels::set_active;

namespace {

std::string upper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for the negative values a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Bars shown for a signal strength in dBm.
int bars_of(int rssi) {
    // The limits are inclusive and tested from strongest to weakest: -50 gives 4 bars, -51 gives
    // 3, and anything below -70 still gives 1, so a found board never shows none.
    if (rssi >= -40) return 5;
    if (rssi >= -50) return 4;
    if (rssi >= -60) return 3;
    if (rssi >= -70) return 2;
    return 1;
}

// Whether a row with this name belongs in the list of the chosen edition.
bool listed(const std::string& name, const Manager* hub) {
    const std::string caps = upper(name);
    // Edition names must match whole, in any letter case: "qvt dorv" passes for the DORV edition,
    // "QVT DORV 2" does not. The last test applies to every edition, even without a hub, and there
    // "ESP32" and "QUILLAN" are case-sensitive.
    if (hub && hub->_isVeka && caps == "QVT VEKA") return true;
    if (hub && hub->_isDorv && caps == "QVT DORV") return true;
    if (hub && hub->_isSarvento && caps == "SARVENTO") return true;
    return contains(name, "ESP32") || contains(name, "QUILLAN") || contains(caps, "OFFICE USE");
}

engine::ui::Text* text_of(engine::SceneObject& row, std::size_t child) {
    return row.child_count() > child ? row.child(child).get_component<engine::ui::Text>() : nullptr;
}

void set_interactable(engine::ui::Button* button, bool on) {
    if (button) button->set_interactable(on);
}

// The board family from the tapped row's name; a name without a board word leaves it as it was.
void detect_board_kind(engine::SceneObject& row) {
    // The family is judged by the text the row displays, not by the scan result, so it depends on
    // what refresh_results wrote into child 0.
    const engine::ui::Text* name_text = text_of(row, 0);
    const std::string name = upper(name_text ? name_text->text() : "");
    if (contains(name, "ZORVINO") || contains(name, "QVT VEKA") || contains(name, "QVT DORV"))
        Bluetooth_Manager::Device_Connected_Type_BT = 0;
    else if (contains(name, "SARVENTO"))
        Bluetooth_Manager::Device_Connected_Type_BT = 1;
}

void create_if_missing(const std::filesystem::path& file) {
    // Opening the stream would empty an existing file, hence the test first: saved content
    // survives a restart.
    if (!std::filesystem::exists(file)) std::ofstream(file, std::ios::binary);
}

}  // namespace

BluetoothLeLink::BluetoothLeLink() : BluetoothLeLink(Generation{}) {}
BluetoothLeLink::BluetoothLeLink(Generation generation) : generation_(generation) {}
BluetoothLeLink::~BluetoothLeLink() = default;

void BluetoothLeLink::on_startup() {
    Instance = this;
    // -1 stands for no family known yet; detect_board_kind later sets 0 or 1 from the tapped row.
    Device_Connected_Type_BT = -1;
    start_radio();
    const std::filesystem::path data = engine::Paths::persistent_data();
    std::error_code error;
    // The folder has to exist before the two files below, because an output stream creates a file
    // but not its directory.
    std::filesystem::create_directories(data, error);
    create_if_missing(data / "send.txt");
    create_if_missing(data / "receive.txt");
    if (Inventory* inventory = Inventory::Instance) set_active(inventory->Disconnect_Button, false);
    buildPath = data / "build";
    std::filesystem::create_directories(buildPath, error);
    std::filesystem::create_directories(data / "tmp", error);
}

void BluetoothLeLink::start_radio() {
    assembler_.reset();
    engine::Settings::set_int("timesOpened", engine::Settings::get_int("timesOpened") + 1);
    engine::Settings::save();
    pairedIsDone = false;
    isDisconnected = false;
    // An activity that was put in place before start-up is kept; only an empty pointer gets the
    // BlueZ one.
    if (!functions) functions = std::make_unique<platform::BlueZActivity>();
    functions->SetLanguage(PhraseStore::current_language());
}

void BluetoothLeLink::on_destroy() {
    cloud_.reset();
    if (isConnected) functions->Disconnect();
    Bluetooth_Manager::on_destroy();
}

// Each frame first delivers what the radio has collected, then handles a missing radio, the cloud
// compile, the progress bar and last the pairing state. Notifications are therefore decoded before
// a lost link resets the reply reader in the same frame.
void BluetoothLeLink::on_frame() {
    // The activity's notifications reach the decoder as upper-case hexadecimal text.
    functions->Deliver({.Notified = [this](std::span<const std::uint8_t> bytes) { Get_Notifications(HexText::from_bytes(bytes)); },
                        .Log_Message = [](const std::string& text) { engine::Log::info(text); }});
    if (is_scanning && functions->State() == platform::BluetoothActivity::Radio::Missing) {
        Stop_Scan();
        PhraseStore& phrases = PhraseStore::instance();
        phrases.ensure_loaded();
        if (scan_status) {
            scan_status->set_text(phrases.text(unavailable_phrase, unavailable_phrase));
            scan_status->object().set_active(true);
        }
        // Turns off follow_pairing below until the next CallScan sets the flag again.
        allow = false;
    }
    follow_cloud_compile();
    if (sending && generation_.shows_upload_progress)
        if (Inventory* inventory = Inventory::Instance; inventory && inventory->Sending_Panel)
            if (auto* bar = inventory->Sending_Panel->get_component_in_children<TolvarCommon::ProgressBarUI>(true))
                bar->SetPercentage(100.0f * loaded_size);
    if (allow) follow_pairing();
}

void BluetoothLeLink::CallScan() {
    if (generation_.scan_shows_panels) {
        functions->EnableBluetooth();
        if (Inventory* inventory = Inventory::Instance) {
            set_active(inventory->BT_Scan_Panel, true);
            set_active(inventory->BT_Scan_Results_Panel, true);
        }
    }
    if (scan_status) scan_status->object().set_active(false);
    // From here on_frame follows the pairing state. The flag outlives the scan, since the link
    // comes up only after Stop_Scan, and Device_Disconnected clears it.
    allow = true;
    results.clear();
    // All rows are hidden here because refresh_results only ever switches rows on; without this,
    // boards of the previous scan would stay listed.
    if (results_content)
        for (std::size_t i = 0; i < results_content->child_count(); ++i) results_content->child(i).set_active(false);
    show_scanning(true);
    functions->CallScan();
    is_scanning = true;
    // Cancelling first leaves a single refresh timer when a scan is requested while another is
    // running.
    cancel_invoke("Custom_Update");
    invoke_repeating("Custom_Update", SCAN_REFRESH, SCAN_REFRESH, [this] { refresh_results(); });
    // A second request does not move the end of the first.
    invoke("Stop_Scan", SCAN_LIMIT, [this] { Stop_Scan(); });
}

void BluetoothLeLink::refresh_results() {
    if (!is_scanning) return;
    results.clear();
    const int found = functions->Return_Results_Count();
    for (int i = 0; i < found; ++i)
        results.push_back({functions->Return_Name(i), functions->Return_Address(i), functions->Return_Rssi(i)});
    if (!results_content) return;
    const Manager* hub = Manager::Instance;
    // Row i always holds result i, and results beyond the fixed rows are dropped: 12 results with
    // 8 rows fill 8. Unlisted boards keep their hidden row instead of being skipped, because
    // Connect_To_Device uses the row's position as the radio's index.
    const std::size_t rows = std::min(results.size(), results_content->child_count());
    for (std::size_t i = 0; i < rows; ++i) {
        engine::SceneObject& row = results_content->child(i);
        const Result_Item& result = results[i];
        if (!generation_.rows_show_details) {
            // The older link's rows: the name alone, shown for the DORV board (never hidden here).
            if (auto* name = text_of(row, 0)) name->set_text(result.Name);
            if (upper(result.Name) == "QVT DORV") row.set_active(true);
            continue;
        }
        // A result without a name leaves the row's earlier name and address standing.
        if (!result.Name.empty()) {
            // Only a name that is exactly "ESP32", in any case, is replaced; "ESP32-A" stays as it
            // is.
            if (auto* name = text_of(row, 0)) name->set_text(upper(result.Name) == "ESP32" ? "QUILLAN" : result.Name);
            if (auto* address = text_of(row, 1)) address->set_text(result.Address);
        }
        if (row.child_count() > 2) {
            engine::SceneObject& signal = row.child(2);
            const int bars = bars_of(result.Rssi);
            // Bars fill from child 0: at -55 dBm bars is 3, so children 0 to 2 are lit and the
            // rest go dark.
            for (std::size_t bar = 0; bar < signal.child_count(); ++bar) signal.child(bar).set_active(static_cast<int>(bar) < bars);
        }
        const engine::ui::Text* name = text_of(row, 0);
        // The displayed text is tested, not result.Name. A board called "esp32" would fail the
        // case-sensitive test, but passes here as "QUILLAN".
        if (name && listed(name->text(), hub)) row.set_active(true);
    }
}

void BluetoothLeLink::Stop_Scan() {
    // Without this, the 12 s limit of a scan that was stopped early would cut short the next one.
    cancel_invoke("Stop_Scan");
    cancel_invoke("Custom_Update");
    is_scanning = false;
    functions->stopScanning();
    show_scanning(false);
}

void BluetoothLeLink::show_scanning(bool scanning) {
    if (Scan_Btn) {
        Scan_Btn->set_interactable(!scanning);
        engine::SceneObject& scan = Scan_Btn->object();
        if (generation_.scan_shows_panels && scan.child_count() > 1) {
            scan.child(0).set_active(scanning);
            scan.child(1).set_active(!scanning);
        }
    }
    set_interactable(Stop_Scan_Btn.get(), scanning);
}

void BluetoothLeLink::ConnectToIt(engine::SceneObject& row) {
    invoke("CheckIfTryingToConnet", CONNECT_CHECK, [this] { functions->CheckIfTryingToConnet(); });
    // Done before the connect request, so the family is already set when the follow-up steps of
    // the new link run.
    if (generation_.detects_board_kind) detect_board_kind(row);
    Connect_To_Device(row);
}

void BluetoothLeLink::Connect_To_Device(engine::SceneObject& row) {
    // The radio is asked by position, not by address, so the children of results_content must keep
    // the order in which refresh_results filled them.
    const int index = row.sibling_index();
    Stop_Scan();
    functions->Connect_To_Device(index);
}

void BluetoothLeLink::follow_pairing() {
    isPaired = functions->ReturnIfPaired();
    isDisconnected = functions->ReturnIfDisconnected();
    // pairedIsDone makes this a single step per link although the state is polled every frame. If
    // a link is reported paired and lost in the same frame, the connect steps run first and the
    // disconnect steps follow at once.
    if (isPaired && !pairedIsDone) {
        Device_Connected();
        pairedIsDone = true;
    }
    if (isPaired && isDisconnected && pairedIsDone) {
        // Both answers are taken before Device_Disconnected resets the link, as they describe the
        // moment of the loss and pick the message. The user gets one message: through end_upload
        // when a program was being sent, otherwise directly.
        const bool was_sending = sending;
        const bool radio_off = functions->State() == platform::BluetoothActivity::Radio::SwitchedOff;
        Device_Disconnected();
        if (was_sending) end_upload(radio_off ? radio_off_phrase : link_message::lost_while_sending);
        else link_message::show(radio_off ? radio_off_phrase : link_message::board_lost);
    }
}

void BluetoothLeLink::Device_Connected() {
    engine::Log::info("Device Connected Successfully");
    // The robot's greeting is its own layer's; a controller board goes on at once.
    if (generation_.follows_connection) Device_Connected_FollowUp();
}

void BluetoothLeLink::Device_Connected_FollowUp() {
    Inventory* inventory = Inventory::Instance;
    Manager* hub = Manager::Instance;
    if (inventory) {
        set_active(inventory->BT_Scan_Panel, false);
        set_active(inventory->BT_Scan_Results_Panel, false);
        set_active(inventory->Disconnect_Button, true);
        set_active(inventory->Play_Button_Sarvento, true);
    }
    if (GreenOn) GreenOn->object().set_active(true);
    if (RedOn) RedOn->object().set_active(false);
    if (hub) set_active(hub->GamePad_Button, true);
    set_active(connect_Button, false);
    set_active(send_Button, true);
    // The cloud button appears only when the settings name a compiler server.
    set_active(send_Button_Cloud, !CloudCompile::Account_From_Settings().server.empty());
    if (hub && hub->_isDorv) hub->Set_GamepadPorts_Dorv();
    if (hub && (hub->_isDorv || hub->_isVeka || hub->_isSarvento))
        invoke("Check_For_HW_Update", 1.0, [this] { Send_hex_Via_BT("0200"); });
    isConnected = true;
    Send_Configuration();
    set_active(receive_Button, true);
    LinkState::connectionStatus = Connection_Status::BT_CONNECTED;
    if (Functions* shared = Functions::Instance) shared->isConnected_BT(true);
}

// A requested close takes the same steps as a lost link but shows no message, since the messages
// belong to follow_pairing.
void BluetoothLeLink::CloseConnection() { Device_Disconnected(); }

void BluetoothLeLink::Device_Disconnected() {
    functions->SetIsDisconnected();
    functions->SetIsPaired();
    functions->Disconnect();
    Stop_Live_Readings();
    // Drops a half-received reply, which would otherwise be joined to the first bytes of the next
    // link.
    assembler_.reset();
    if (RedOn) RedOn->object().set_active(true);
    if (GreenOn) GreenOn->object().set_active(false);
    set_active(connect_Button, true);
    set_active(send_Button, false);
    set_active(send_Button_Cloud, false);
    set_active(receive_Button, false);
    Manager* hub = Manager::Instance;
    if (hub) {
        set_active(hub->GamePad_Button, false);
        hub->RecoverFromPlayMode();
    }
    cancel_invoke("Check_if_USB_connected");
    // These delayed steps would otherwise fire with no link, or on the next one. Each name must
    // match the one given to invoke, so a new delayed request needs its name here too.
    for (const char* pending : {"Check_For_HW_Update", "Check_For_FW_Update", "Check_For_Screen_FW_Update",
                                "Send_Configuration_Invoked", "Check_Allow_Live_Readings", "Send_IR_Threshold",
                                "_calibrate_ir_sensors", "_calibrate_magnetometer_sensors", "Receive_Program"})
        cancel_invoke(pending);
    // Clearing pairedIsDone lets the next link run its connect steps, and clearing allow stops the
    // polling, so a loss is handled once.
    pairedIsDone = false;
    isDisconnected = false;
    allow = false;
    isConnected = false;
    if (Functions* shared = Functions::Instance) shared->isConnected_BT(false);
    if (Battery* battery = Battery::instance) battery->SetDisconnected();
    Inventory* inventory = Inventory::Instance;
    if (inventory) set_active(inventory->Play_Button_Sarvento, false);
    link_panels::hide_loading();
    // The older link ends here: its controls are reset, but the editor-wide connection status
    // stays untouched and no listener is told.
    if (!generation_.announces_disconnection) return;
    if (inventory) {
        set_active(inventory->Disconnect_Button, false);
        set_active(inventory->Disable_While_Recording_Panel, false);
    }
    LinkState::connectionStatus = Connection_Status::NOT_CONNECTED;
    // Raised last, so listeners find the controls reset and the status already NOT_CONNECTED.
    EventManager::Raise_OnDeviceDisconnected();
}
