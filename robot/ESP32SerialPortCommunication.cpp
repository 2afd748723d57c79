/*
 * Probes the serial ports one by one for an ESP32 controller, keeps the first that answers, and
 * then turns editor events into commands on that line. CheckPort opens a port and starts two
 * routines: one sends the who-am-I after a delay, the other moves on through NextPort when the
 * answer window ends. An accepted answer stops that window and raises OnDeviceConnected; live
 * readings are requested a second later. A lost line or a long silence raises
 * OnDeviceDisconnected, which Disconnect handles here. The line's generation ties the delayed
 * request and the silence watch to the port they were started for.
 */
#include "ESP32SerialPortCommunication.h"

#include "LWXGeneralFunctions.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Util.h"
#include "codegen/ScriptFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "link/LinkMessage.h"

ESP32SerialPortCommunication* ESP32SerialPortCommunication::instance = nullptr;

ESP32SerialPortCommunication::ESP32SerialPortCommunication() : list_ports(&LWXGeneralFunctions::GetPorts) { instance = this; }

ESP32SerialPortCommunication::~ESP32SerialPortCommunication() {
    // Another component may have taken the pointer over already; it must then stay set.
    if (instance == this) instance = nullptr;
}

void ESP32SerialPortCommunication::on_enable() {
    subscriptions_.add(EventManager::OnSerialPortConnectButtonClicked.add([this] { Connect(); }));
    subscriptions_.add(EventManager::OnWhoAmI_Received.add([this] { StopWaitingForSuccessfulConnect(); }));
    subscriptions_.add(EventManager::OnDeviceConnected.add([this] {
        if (accepted_) start_routine(TolvarCommon::Util::WaitSecondsToExecute([] { EventManager::Raise_OnStartLiveReadings(); }, 1.0f));
    }));
    subscriptions_.add(EventManager::OnStartLiveReadings.add([this] { StartLiveReadings(); }));
    subscriptions_.add(EventManager::OnStopLiveReadings.add([this] { StopLiveReadings(); }));
    subscriptions_.add(EventManager::OnLiveDataWriteESP32.add([this] { WriteLiveData(); }));
    subscriptions_.add(EventManager::OnESP32SendProgramEvent.add([this] { SendProgram(); }));
    subscriptions_.add(EventManager::OnESP32ReceiveProgram.add([this] { SendReceiveProgramCommand(); }));
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] { Disconnect(); }));
}

void ESP32SerialPortCommunication::on_disable() { subscriptions_.clear(); }

void ESP32SerialPortCommunication::on_destroy() { Disconnect(); }

void ESP32SerialPortCommunication::on_quit() { Disconnect(); }

bool ESP32SerialPortCommunication::PortOpen() const { return line_.is_open(); }

bool ESP32SerialPortCommunication::Connected() const { return accepted_ && PortOpen(); }

void ESP32SerialPortCommunication::Connect() {
    // A second request while a port is being tried or a controller is connected would open
    // another port and leave this one behind.
    if (probing_ || Connected()) return;
    ports = list_ports();
    engine::Log::info("ESP32 ports to check: " + std::to_string(ports.size()));
    portIdx = 0;
    probing_ = true;
    CheckPort(0);
}

void ESP32SerialPortCommunication::CheckPort(std::size_t idx) {
    // Also reached at once when the list is empty. With two ports NextPort raises the index from 0
    // to 1 to 2, and 2 ends the probe. probing_ is cleared before the event, so a handler that
    // calls Connect is not turned away.
    if (idx >= ports.size()) {
        engine::Log::info("NO MORE PORTS TO CHECK");
        probing_ = false;
        EventManager::Raise_OnSerialPortCantConnect();
        return;
    }
    engine::Log::info("ESP32 port " + ports[idx]);
    if (!line_.open(ports[idx])) {
        NextPort();
        return;
    }
    // The generation is taken now: if this port closes during the routine's delay, the check there
    // keeps the request off the next port.
    start_routine(Send_Who_Am_I(line_.generation()));
    if (WaitForSuccessfulConnectBool) waitForSuccessfulConnect = start_routine(WaitForSuccessfulConnect());
}

engine::Routine ESP32SerialPortCommunication::Send_Who_Am_I(std::uint64_t port) {
    co_await engine::wait_seconds(WHO_AM_I_DELAY);
    if (port != line_.generation() || !PortOpen()) co_return;
    // Input from before the request is dropped, so old bytes are not taken for the answer; the
    // reading routine is started before the request goes out.
    line_.discard_input();
    start_routine(line_.announce_reads([this] { line_lost(); }));
    WriteText(Dataset::ESP32_REQUEST_WHO_AM_I);
}

engine::Routine ESP32SerialPortCommunication::WaitForSuccessfulConnect() {
    co_await engine::wait_seconds(ANSWER_WINDOW);
    // Cleared first because NextPort stops the routine behind this handle, which would be the very
    // one making the call.
    waitForSuccessfulConnect = 0;
    engine::Log::info("No answer move on");
    NextPort();
}

void ESP32SerialPortCommunication::NextPort() {
    close_port();
    stop_routine(waitForSuccessfulConnect);
    waitForSuccessfulConnect = 0;
    // The list holds only serial devices, so every candidate is tried, not only "usbserial" names.
    CheckPort(++portIdx);
}

void ESP32SerialPortCommunication::RefuseController() {
    // A nonzero handle means an answer window is running. Once a controller is accepted the handle
    // is 0, so a late refusal does not close the link.
    if (waitForSuccessfulConnect != 0) NextPort();
}

void ESP32SerialPortCommunication::StopWaitingForSuccessfulConnect() {
    engine::Log::info("ESP32 StopWaitingForSuccessfulConnect");
    if (waitForSuccessfulConnect == 0) return;
    stop_routine(waitForSuccessfulConnect);
    waitForSuccessfulConnect = 0;
    probing_ = false;
    accepted_ = true;
    // The shared state is filled in before OnDeviceConnected, because its handlers read it: the
    // user interface shows the disconnect button only for USB_CONNECTED with
    // ESP32ControllerConnected set.
    Dataset::connectionStatus = Connection_Status::USB_CONNECTED;
    Dataset::ESP32ControllerConnected = true;
    Dataset::portConnected = line_.name();
    if (Functions* shared = Functions::Instance) shared->isConnected_USB(true);
    EventManager::Raise_OnDeviceConnected();
}

void ESP32SerialPortCommunication::line_lost() {
    // A port that fails while it is being probed holds no controller: the probe goes on.
    if (probing_) {
        NextPort();
        return;
    }
    link_message::show(UNPLUGGED);
    EventManager::Raise_OnDeviceDisconnected();
}

engine::Routine ESP32SerialPortCommunication::watch_for_silence(std::uint64_t port) {
    while (port == line_.generation() && live_data_asked_) {
        co_await engine::wait_seconds(1.0);
        if (port != line_.generation() || !live_data_asked_) co_return;
        // Checked about once a second, so the loss shows between 3 and roughly 4 s after the last
        // byte: with checks at 2.8 s and 3.8 s of silence, the second one ends the link.
        if (engine::Time::time() - line_.last_read_time() > SILENCE_LIMIT) {
            engine::Log::error("The ESP32 controller sent nothing for " + std::to_string(SILENCE_LIMIT) + " s");
            link_message::show(SILENT);
            EventManager::Raise_OnDeviceDisconnected();
            co_return;
        }
    }
}

void ESP32SerialPortCommunication::close_port() {
    live_data_asked_ = false;
    // The controller stops its replies before its line closes; the handler writes on this port.
    if (PortOpen()) EventManager::Raise_OnStopLiveReadings();
    line_.close();
}

void ESP32SerialPortCommunication::Disconnect() {
    // Kept before the flags are reset: a port that was only being probed never set the shared
    // status, so it must not clear it either. A repeated call ends at the same check.
    const bool was_connected = accepted_;
    close_port();
    probing_ = false;
    accepted_ = false;
    stop_routine(waitForSuccessfulConnect);
    waitForSuccessfulConnect = 0;
    if (!was_connected) return;
    Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
    Dataset::portConnected.clear();
    if (Functions* shared = Functions::Instance) shared->isConnected_USB(false);
}

bool ESP32SerialPortCommunication::WriteText(const std::string& text) { return line_.write_line(text); }

bool ESP32SerialPortCommunication::WriteBytes(std::span<const std::uint8_t> bytes) { return line_.write(bytes); }

void ESP32SerialPortCommunication::StartLiveReadings() {
    if (!Connected()) return;
    engine::Log::info("START REP LIVE READINGS");
    if (!WriteText(Dataset::ESP32_START_LIVE_DATA)) return;
    // The silence is counted from the request: the controller answers within a few frames.
    if (!live_data_asked_) {
        live_data_asked_ = true;
        start_routine(watch_for_silence(line_.generation()));
    }
}

void ESP32SerialPortCommunication::StopLiveReadings() {
    // An open port is enough here, while the start needs an accepted controller: close_port raises
    // this event for ports still being probed too.
    if (!PortOpen()) return;
    engine::Log::info("STOP REP LIVE READINGS");
    live_data_asked_ = false;
    WriteText(Dataset::ESP32_STOP_LIVE_DATA);
}

void ESP32SerialPortCommunication::WriteLiveData() {
    if (!Connected()) return;
    engine::Log::info("WRITE LIVE DATA");
    WriteBytes(Dataset::ESP32CreateWriteDataPacket(Dataset::ESP32ConstructWriteDataPaylodCommand()));
}

// There is no silent return for a missing controller, as the other requests have: the failure must
// reach the sending panel.
void ESP32SerialPortCommunication::SendProgram() {
    const auto packet = Dataset::ESP32CreateVYNProgramPacket(codegen::ScriptFiles::send_file());
    // The sending panel hears at once that nothing went out.
    if (!packet || !WriteBytes(*packet)) EventManager::Raise_OnDataOrProgramUnsuccessfullSend();
}

void ESP32SerialPortCommunication::SendReceiveProgramCommand() {
    if (!Connected()) return;
    engine::Log::info("REQUEST RECEIVE PROGRAM");
    WriteText(Dataset::ESP32_REQUEST_PROGRAM);
}
