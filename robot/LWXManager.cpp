/*
 * Bytes from a link enter through Decode, reader_ joins them into whole replies, and
 * AnalyzePayload picks an analyzer by the reply's letter. The analyzers store what they read
 * before they raise the matching event, because listeners fetch the values from shared state and
 * not from the event. poll_ is nonzero exactly while the live-reading routine is held, and
 * Dataset::RestartReadings remembers across a pause whether it has to come back. Delayed steps are
 * invoked by name so that a reply or a disconnect can cancel them.
 */
#include "LWXManager.h"

#include <charconv>

#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "codegen/Tusko_Code.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "link/Helper.h"
#include "link/Manager.h"
#include "link/VersionCheck.h"
#include "platform/HttpClient.h"

namespace {

// Index of the first content byte in a reply. Dataset::REPLY_OVERHEAD is subtracted from the whole
// size, so it has to cover these 8 bytes and whatever follows the content.
constexpr std::size_t CONTENT_AT = 8;

void set_active(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->set_active(active);
}

// "10;3": the newest ESP32 and STM32 firmware numbers.
std::optional<std::pair<int, int>> firmware_numbers(const std::string& body) {
    // Cuts at the first ";" only: "10;3" gives 10 and 3, while "10;3;1" leaves "3;1" for the
    // second number and is refused.
    const std::size_t split = body.find(';');
    if (split == std::string::npos) return std::nullopt;
    auto number = [](std::string text) -> std::optional<int> {
        // On text of blanks alone both searches find nothing: this erase empties the string, and
        // the next one starts at npos + 1, which is 0, so it stays valid.
        text.erase(0, text.find_first_not_of(" \t\r\n"));
        text.erase(text.find_last_not_of(" \t\r\n") + 1);
        int value = 0;
        // The number has to use up the whole trimmed text: "3\n" is read as 3, but "3b" stops
        // early and a value too large for int sets an error, and both give no number.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        return value;
    };
    const auto esp32 = number(body.substr(0, split));
    const auto stm32 = number(body.substr(split + 1));
    if (!esp32 || !stm32) return std::nullopt;
    return std::pair{*esp32, *stm32};
}

}  // namespace

LWXManager* LWXManager::instance = nullptr;

// The callbacks capture this, which holds because reader_ is a member and goes away with the
// manager. The manager built last becomes the instance.
LWXManager::LWXManager()
    : reader_({.reply = [this](std::uint8_t letter, std::span<const std::uint8_t> packet) { AnalyzePayload(letter, packet); },
               .acknowledged = [] { EventManager::Raise_OnDataOrProgramSentSuccessfully(); },
               .manual_steps = [this](std::span<const std::uint8_t> digits) { manual_steps_and_degrees_analyze(digits); }}) {
    instance = this;
}

// Only the current instance clears the pointer, so destroying an older manager leaves a newer one
// reachable.
LWXManager::~LWXManager() {
    if (instance == this) instance = nullptr;
}

// 18 and 14 are used when the settings hold no value of their own.
void LWXManager::on_startup() {
    Dataset::MANUAL_STEPS_ROTATE = engine::Settings::get_int("MANUAL_STEPS_ROTATE", 18);
    Dataset::MANUAL_STEPS_MOVEMENT = engine::Settings::get_int("MANUAL_STEPS_MOVEMENT", 14);
}

void LWXManager::on_enable() {
    subscriptions_.add(EventManager::OnDataRetrieved.add([this](const std::vector<std::uint8_t>& piece) { Decode(piece); }));
    // Polling begins half a second after the connection. The wait has a name so that ResetWhoAmI
    // can cancel it when the link drops within that time.
    subscriptions_.add(EventManager::OnDeviceConnected.add([this] { invoke("StartLiveReadings", 0.5, [this] { StartLiveReadings(); }); }));
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] {
        StopLiveReadings();
        ResetWhoAmI();
    }));
    subscriptions_.add(EventManager::OnWhoAmI_Received.add([this] { start_routine(check_for_update()); }));
    subscriptions_.add(EventManager::OnVYNProgramIsPlaying.add([this](bool playing) { OnVynProgramIsPlaying(playing); }));
    // A block dropped in the port panel may have changed a slot, so the modules on the 3D model
    // are worked out again after each drag.
    subscriptions_.add(EventManager::OnSimulatorBlockDragEnded.add([this](bool, BeginDragState) { Configure_Simulator_3D(); }));
}

void LWXManager::on_disable() { subscriptions_.clear(); }

// A piece may be any part of a reply. What is incomplete stays in reader_ until later pieces
// finish it or Clear drops it.
void LWXManager::Decode(std::span<const std::uint8_t> piece) {
    if (piece.empty()) return;
    reader_.Read(piece);
}

// The packet must hold at least REPLY_OVERHEAD bytes, since the content length is an unsigned
// subtraction that would wrap below zero.
void LWXManager::AnalyzePayload(std::uint8_t letter, std::span<const std::uint8_t> packet) {
    const std::span<const std::uint8_t> content = packet.subspan(CONTENT_AT, packet.size() - Dataset::REPLY_OVERHEAD);
    switch (letter) {
        case Dataset::WHO_AM_I:
            Dataset::FIRMWARE_VERSION = packet[4];
            Dataset::HARDWARE_VERSION = packet[3];
            // Hardware version 0 marks a reply that is not used further: it is logged, its content
            // is not parsed and no who-am-I event follows.
            if (Dataset::HARDWARE_VERSION != 0) who_am_i_data_analyze(content);
            else engine::Log::error("A who-am-I reply with hardware version 0: " + Helper::ByteArrayToHex(packet));
            break;
        case Dataset::READ_LIVE_DATA: live_data_analyze(content); break;
        case Dataset::MANUAL_PROGRAM:
            engine::Log::info(Helper::ByteArrayToHex(packet));
            // This analyzer gets the whole packet, not the content, and cuts the content out
            // itself.
            manual_program_data_analyze(packet);
            break;
        default: break;
    }
}

// The nickname starts at content byte 4, so the content must be at least 4 bytes long. Content the
// parser refuses changes neither the nickname nor the script and raises no event.
void LWXManager::who_am_i_data_analyze(std::span<const std::uint8_t> content) {
    if (!Dataset::AnalyzePacket_WhoAmI(content)) return;
    // One character per name byte, a zero byte read as the character with code 1.
    Dataset::Device_Nickname.clear();
    for (std::uint8_t byte : content.subspan(4)) Dataset::Device_Nickname += byte == 0 ? '\x01' : static_cast<char>(byte);
    // The script's header carries the firmware the robot runs.
    if (Tusko_Code* script = Tusko_Code::instance) script->robot.FIRMWARE_VERSION = Dataset::FIRMWARE_VERSION;
    EventManager::Raise_OnWhoAmIReceived();
}

void LWXManager::live_data_analyze(std::span<const std::uint8_t> content) {
    auto text = Dataset::AnalyzePacket_ReadLiveData(content);
    if (!text) return;
    // The text is stored before the event, because the readings view takes it from here while it
    // handles that event.
    livereadingsString = std::move(*text);
    EventManager::Raise_OnLiveReadingsAnalyzed();
}

// The text serves the log alone; listeners are only told that the amounts have arrived.
void LWXManager::manual_steps_and_degrees_analyze(std::span<const std::uint8_t> digits) {
    const auto text = Dataset::AnalyzePacket_ManualStepsAndDegrees(digits);
    if (!text) return;
    engine::Log::info("Manual steps and degrees " + *text);
    EventManager::Raise_ManualStepsAndDegreesReceived();
}

// Ends a receive request: the timeout is cancelled first so that it cannot report a missing
// program after one has come. Zero bytes are left out of the text, so a reply made only of zeros
// counts as no program.
void LWXManager::manual_program_data_analyze(std::span<const std::uint8_t> packet) {
    cancel_invoke("ReceiveProgramTimeout");
    set_active(Inventory::Instance ? Inventory::Instance->Waiting_Panel : nullptr, false);
    std::string text;
    for (std::uint8_t byte : packet.subspan(CONTENT_AT, packet.size() - Dataset::REPLY_OVERHEAD))
        if (byte != 0) text += static_cast<char>(byte);
    // Stored before the event is raised, so that listeners find the new program.
    Helper::ManualProgramReceivedText = text;
    if (text.empty()) show_nothing_received();
    else EventManager::Raise_OnManualProgramReceived();
    // Has an effect only if ReceiveProgram found the poll running when it stopped it.
    invoke("RestartLiveReadings", 1.0, [this] { RestartLiveReadings(); });
}

void LWXManager::show_nothing_received() {
    Inventory* registry = Inventory::Instance;
    engine::SceneObject* panel = registry ? registry->Receive_panel.get() : nullptr;
    if (!panel) return;
    panel->set_active(true);
    // Children 1 and 2 trade places, so at least three children are needed; a panel with fewer is
    // only shown.
    if (panel->child_count() > 2) {
        panel->child(1).set_active(false);
        panel->child(2).set_active(true);
    }
}

// Forgets the robot that has gone, so that its versions are not taken for those of the next one.
void LWXManager::ResetWhoAmI() {
    Dataset::who_am_i_data = {};
    if (Manager* hub = Manager::Instance) hub->fw_version_string = "N/A";
    // A reply cut off by the disconnect must not join the first bytes of the next link.
    reader_.Clear();
    cancel_invoke("StartLiveReadings");
}

// Does nothing without a connection or while a poll is held, so callers may call it freely and
// there are never two polls side by side.
void LWXManager::StartLiveReadings() {
    if (Dataset::connectionStatus == Connection_Status::NOT_CONNECTED || poll_ != 0) return;
    EventManager::Raise_OnLiveReadingStarted();
    poll_ = start_routine(_StartLiveReadings());
}

// Never returns by itself: it runs until StopLiveReadings stops it through poll_.
engine::Routine LWXManager::_StartLiveReadings() {
    for (;;) {
        EventManager::Raise_OnAskForLiveReadings();
        // The period in force now: a change takes effect at the next wait.
        co_await engine::wait_seconds(Dataset::LIVE_READINGS_TIMER);
    }
}

// With no poll running it returns early, so the stopped event is raised once for each poll
// stopped.
void LWXManager::StopLiveReadings() {
    if (poll_ == 0) return;
    stop_routine(poll_);
    poll_ = 0;
    EventManager::Raise_OnLiveReadingStopped();
}

// The poll is stopped first because StartLiveReadings refuses while one runs. The new poll asks
// without waiting out a slow period already begun. It also starts a poll where none was running.
void LWXManager::RestartFastLiveReadings() {
    StopLiveReadings();
    // A desktop system (Linux among them) polls at the serial period; the Bluetooth period is the
    // phones'.
    Dataset::LIVE_READINGS_TIMER = Dataset::FAST_LIVE_READINGS_TIMER_SERIAL;
    StartLiveReadings();
}

// Changes the period alone and leaves a running poll going, which slows down after its present
// wait. While the simulator panel is open the call is ignored and the fast period stays.
void LWXManager::RestartSlowLiveReadings() {
    if (!Dataset::SIMULATOR_PANEL_OPEN) Dataset::LIVE_READINGS_TIMER = Dataset::SLOW_LIVE_READINGS_TIMER;
}

void LWXManager::CheckIfLiveReadingsRunningAndStopThemForRestart() {
    // Has to be read before the stop, which clears poll_ and would make this false every time.
    Dataset::RestartReadings = LiveReadingsRunning();
    StopLiveReadings();
}

void LWXManager::RestartLiveReadings() {
    if (Dataset::RestartReadings) StartLiveReadings();
}

void LWXManager::OnVynProgramIsPlaying(bool playing) {
    if (playing) RestartFastLiveReadings();
    else RestartSlowLiveReadings();
}

void LWXManager::OpenSimulator() {
    Dataset::SIMULATOR_PANEL_OPEN = true;
    RestartFastLiveReadings();
}

// The flag is cleared first, since RestartSlowLiveReadings does nothing while it is set.
void LWXManager::CloseSimulator() {
    Dataset::SIMULATOR_PANEL_OPEN = false;
    RestartSlowLiveReadings();
}

void LWXManager::OnPlayVYNProgramPressed() {
    RestartFastLiveReadings();
    EventManager::Raise_OnPlayVYNProgramPressed();
}

// Does what OnPlayVYNProgramPressed does, with the waiting panel shown first.
void LWXManager::rest() {
    set_active(Inventory::Instance ? Inventory::Instance->Waiting_Panel : nullptr, true);
    RestartFastLiveReadings();
    EventManager::Raise_OnPlayVYNProgramPressed();
}

void LWXManager::OnStopVYNProgramPressed() { EventManager::Raise_OnStopVYNProgramPressed(); }

// Stops the poll, waits 1.5 s, then raises the request. From there either
// manual_program_data_analyze or the timeout hides the waiting panel and brings the poll back.
void LWXManager::ReceiveProgram() {
    if (Dataset::connectionStatus == Connection_Status::NOT_CONNECTED) return;
    CheckIfLiveReadingsRunningAndStopThemForRestart();
    set_active(Inventory::Instance ? Inventory::Instance->Waiting_Panel : nullptr, true);
    // The blocks on the canvas stay until a program has come back: a robot that answers nothing
    // must not leave the child with an empty workspace.
    invoke("ReceiveProgramRequest", 1.5, [] { EventManager::Raise_OnReceiveProgramRequest(); });
    // Counted from the same moment as the request, hence the sum: 1.5 + 5 = 6.5 s after the press,
    // which leaves the robot the full 5 s to answer.
    invoke("ReceiveProgramTimeout", 1.5 + RECEIVE_PROGRAM_TIMEOUT, [this] {
        engine::Log::warning("The robot sent no program");
        set_active(Inventory::Instance ? Inventory::Instance->Waiting_Panel : nullptr, false);
        show_nothing_received();
        RestartLiveReadings();
    });
}

// The option picks the value and the registry's index picks the sensor: option 1 with index 2 sets
// the front right threshold to 60. An option outside 0 to 2 gives 0. With another index, or no
// registry, no threshold changes, yet the write still goes out.
void LWXManager::SetIRThresholds(int option) {
    Dataset::per_internal.Device_Command = 0;
    const std::uint8_t threshold = option == 0 ? 30 : option == 1 ? 60 : option == 2 ? 95 : 0;
    switch (Inventory::Instance ? Inventory::Instance->IRSensitivityIndex() : -1) {
        case 0: Dataset::per_internal.IR_BACK_Threshold = threshold; break;
        case 1: Dataset::per_internal.IR_FL_Value_Threshold = threshold; break;
        case 2: Dataset::per_internal.IR_FR_Value_Threshold = threshold; break;
        default: break;
    }
    EventManager::Raise_OnLiveDataWrite(Dataset::ConstructCommand());
}

void LWXManager::SetRecordMode(bool toggleVal) {
    Dataset::per_internal.Record_Mode = toggleVal ? 1 : 0;
    EventManager::Raise_OnLiveDataWrite(Dataset::ConstructCommand());
}

void LWXManager::Toggle_Simulator_Mode(bool value) {
    set_active(Inventory::Instance ? Inventory::Instance->Simulator_3D : nullptr, value);
    // Filled only on opening; a closed view needs no modules.
    if (value) Configure_Simulator_3D();
}

void LWXManager::Configure_Simulator_3D() {
    Inventory* registry = Inventory::Instance;
    engine::SceneObject* slots = registry ? registry->SlotsParent_Quillan.get() : nullptr;
    if (!slots) return;
    // All modules are hidden before any is shown, so one taken out of its slot disappears from the
    // model. The registry cannot be null here, since slots came from it.
    for (engine::SceneObject* connector : {registry->Simulator_3D_PortA.get(), registry->Simulator_3D_PortB.get()})
        if (connector)
            for (engine::SceneObject* module : connector->children()) module->set_active(false);
    // Each slot is the connector its label names.
    for (engine::SceneObject* slot : slots->children()) {
        const std::string label = port_panel::label_of(*slot);
        engine::SceneObject* connector = label == "A" ? registry->Simulator_3D_PortA.get()
                                         : label == "B" ? registry->Simulator_3D_PortB.get()
                                                        : nullptr;
        const SimulatorBlock_ID kind = port_panel::component_in(*slot);
        // An empty slot, or one labelled neither A nor B, leaves its connector bare.
        if (!connector || kind == SimulatorBlock_ID::Empty) continue;
        if (engine::SceneObject* module = connector->find_child(simulator_block_name(kind))) module->set_active(true);
    }
}

// Every way out but the last logs at most a line and raises nothing, so listeners hear of an
// update only after a full comparison.
engine::Routine LWXManager::check_for_update() {
    if (!version_check::server_configured()) {
        engine::Log::info("No firmware server is set: the robot firmware is not checked online");
        co_return;
    }
    const auto server = version_check::server_address();
    if (!server) co_return;
    auto answer = platform::HttpClient::get(*server + FIRMWARE_VERSION_PATH);
    // The routine is suspended here while the request runs, so the robot may have changed or gone
    // by the time it goes on.
    co_await engine::wait_until([answer] { return answer->done(); });
    if (!answer->succeeded()) {
        engine::Log::error("The newest robot firmware could not be asked for: " + answer->error());
        co_return;
    }
    const auto newest = firmware_numbers(answer->body_text());
    if (!newest) {
        engine::Log::warning("The robot firmware version file is not two numbers joined by \";\"");
        co_return;
    }
    // Taken after the wait, so the comparison uses the versions known now and not those from when
    // the request began.
    const who_am_i_data_t& robot = Dataset::who_am_i_data;
    if (robot.Hardware_Version == 0 || robot.Hardware_Model == 0 || robot.Firmware_Version_ESP32 == 0 ||
        robot.Firmware_Version_STM32 == 0) {
        engine::Log::info("The robot firmware is not compared: the robot did not give all its versions");
        co_return;
    }
    // One older number is enough: against "10;3" a robot with 10 and 2 gets the update event,
    // while one with 11 and 3 counts as up to date.
    if (robot.Firmware_Version_ESP32 < newest->first || robot.Firmware_Version_STM32 < newest->second) {
        engine::Log::info("Newer robot firmware exists");
        EventManager::Raise_OnFWUpdateExists();
    } else {
        engine::Log::info("The robot firmware is up to date");
    }
}
