/*
 * Ties the application's events to one serial line: requests become text lines or packets on the
 * port, and connecting walks a list of ports. Connect fetches the list, and CheckPort opens one
 * entry and starts the delayed question and, if enabled, the answer window. A who-am-I event
 * inside the window makes the link connected, while a window that runs out moves on through
 * NextPort until the list ends. Progress is held in sweeping_, the routine handles and the line's
 * generation together, so a change to one path has to keep all of them in step.
 */
#include "SerialPortManager.h"

#include "LWXGeneralFunctions.h"
#include "LWXManager.h"
#include "RobotNickname.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "engine/core/Log.h"
#include "link/Helper.h"

SerialPortManager* SerialPortManager::instance = nullptr;

SerialPortManager::SerialPortManager() : list_ports(&LWXGeneralFunctions::GetPorts) { instance = this; }

SerialPortManager::~SerialPortManager() {
    // A newer instance may have taken the pointer over, and then it must stay.
    if (instance == this) instance = nullptr;
}

void SerialPortManager::on_enable() {
    subscriptions_.add(EventManager::OnSerialPortConnectButtonClicked.add([this] { Connect(); }));
    subscriptions_.add(EventManager::OnWhoAmI_Received.add([this] { StopWaitingForSuccessfuConnect(); }));
    // The reading loop raises this same event when the port fails, so a pulled cable and a
    // requested disconnection both end in Disconnect().
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] { Disconnect(); }));
    subscriptions_.add(EventManager::OnAskForLiveReadings.add([this] { GetLiveReadings(); }));
    subscriptions_.add(EventManager::OnSendProgramEvent.add([this] { SendProgram(); }));
    subscriptions_.add(EventManager::OnLiveDataWrite.add([this](const std::vector<std::uint8_t>& bytes) { SendWriteData(bytes); }));
    subscriptions_.add(EventManager::OnDataOrProgramSentSuccessfully.add([this] { writeWait_.acknowledged(); }));
    subscriptions_.add(EventManager::OnReceiveProgramRequest.add([this] { ReceiveProgram(); }));
    subscriptions_.add(EventManager::OnManualStepsAndDegreesAsked.add([this] { WriteBytes(Dataset::CreatePacket_GetManualSteps()); }));
    subscriptions_.add(EventManager::OnManualStepsAndDegreesChanged.add([this] { WriteBytes(Dataset::CreatePacket_SetManualSteps()); }));
    subscriptions_.add(EventManager::OnNicknameButtonChange.add([this] { NickNameChange(); }));
    subscriptions_.add(EventManager::OnSerialPortStringDataWrite.add([this](const std::string& text) { WriteText(text); }));
    subscriptions_.add(EventManager::OnPlayVYNProgramPressed.add([this] { PlayVynProgram(); }));
    subscriptions_.add(EventManager::OnStopVYNProgramPressed.add([this] { StopVynProgram(); }));
}

void SerialPortManager::on_disable() { subscriptions_.clear(); }

void SerialPortManager::on_destroy() { Disconnect(); }

bool SerialPortManager::connected() const { return Dataset::connectionStatus == Connection_Status::USB_CONNECTED; }

bool SerialPortManager::PortOpen() const { return line_.is_open(); }

void SerialPortManager::Connect() {
    // A second request while a port is being tried or the robot is connected would open another
    // port and leave this one behind.
    if (Sweeping() || (connected() && PortOpen())) return;
    ports = list_ports();
    portIdx = 0;
    // Set before the routine starts: a second Connect() within the frame it waits returns early,
    // and a Disconnect() in that frame clears it, which calls the sweep off.
    sweeping_ = true;
    start_routine(begin_sweep());
}

// The connect control's other handlers, the connecting panel's search view among them, run before
// the first port is tried: with no port at all, the no-robot view must come after that view.
engine::Routine SerialPortManager::begin_sweep() {
    co_await engine::next_frame();
    if (sweeping_) CheckPort(0);
}

// Goes on through NextPort() when a port does not open, so with three ports of which the first two
// fail, the calls for 0, 1 and 2 run nested within one frame. An empty list is reported at index
// 0.
void SerialPortManager::CheckPort(std::size_t idx) {
    if (idx >= ports.size()) {
        sweeping_ = false;
        EventManager::Raise_OnSerialPortCantConnect();
        return;
    }
    if (!line_.open(ports[idx])) {
        NextPort();
        return;
    }
    // The generation is read after open(), which raised it by closing the port before; read
    // earlier, it would never match.
    whoAmIRoutine = start_routine(Send_Who_Am_I(line_.generation()));
    if (WaitForSuccessfulConnectBool) waitForSuccessfulConnect = start_routine(WaitForSuccessfulConnect());
}

engine::Routine SerialPortManager::Send_Who_Am_I(std::uint64_t port) {
    // The answer window starts together with this delay, so 3 s of its 5.5 s are gone when the
    // question is sent and 2.5 s remain for the reply.
    co_await engine::wait_seconds(WHO_AM_I_DELAY);
    if (port != line_.generation() || !PortOpen()) co_return;
    line_.discard_input();
    // Nor is half a reply from the port tried before: the answer must not be read as its end.
    if (LWXManager* hub = LWXManager::instance) hub->ForgetPartialReply();
    // No handle is kept for the reading loop; close_port() ends it by changing the line's
    // generation.
    start_routine(line_.announce_reads([] { EventManager::Raise_OnDeviceDisconnected(); }));
    WriteBytes(Dataset::CreatePacket_SendWhoAmI());
}

engine::Routine SerialPortManager::WaitForSuccessfulConnect() {
    co_await engine::wait_seconds(Dataset::WAIT_TO_CONNECT_INTERVAL);
    // Cleared first, because NextPort() stops whatever routine this handle names, and that would
    // be the one now running.
    waitForSuccessfulConnect = 0;
    engine::Log::error("No answer move on");
    NextPort();
}

void SerialPortManager::NextPort() {
    close_port();
    stop_routine(waitForSuccessfulConnect);
    waitForSuccessfulConnect = 0;
    ++portIdx;
    engine::Log::info("portIdx " + std::to_string(portIdx));
    // The list holds only serial devices, so every candidate is tried, not only "usbserial" names.
    CheckPort(portIdx);
}

void SerialPortManager::StopWaitingForSuccessfuConnect() {
    // A who-am-I outside an answer window, such as a repeated one or one that came over another
    // link, changes nothing here.
    if (waitForSuccessfulConnect == 0) return;
    stop_routine(waitForSuccessfulConnect);
    waitForSuccessfulConnect = 0;
    sweeping_ = false;
    // Status, flag and port name are set before the event, so its handlers already find the link
    // connected.
    Dataset::connectionStatus = Connection_Status::USB_CONNECTED;
    if (Functions* shared = Functions::Instance) shared->isConnected_USB(true);
    Dataset::portConnected = line_.name();
    EventManager::Raise_OnDeviceConnected();
}

void SerialPortManager::close_port() {
    // A question still in its delay belongs to the port being closed.
    stop_routine(whoAmIRoutine);
    whoAmIRoutine = 0;
    line_.close();
}

void SerialPortManager::Disconnect() {
    // Taken before the lines below clear both values. When this link had neither a port nor a
    // sweep, the shared status is left alone, since it may belong to the wireless link.
    const bool had_link = line_.is_open() || sweeping_;
    close_port();
    sweeping_ = false;
    stop_routine(waitForSuccessfulConnect);
    waitForSuccessfulConnect = 0;
    // A write the robot can no longer acknowledge is not reported as a failed send as well.
    writeWait_.cancel();
    if (!had_link) return;
    Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
    Dataset::portConnected.clear();
    if (Functions* shared = Functions::Instance) shared->isConnected_USB(false);
}

void SerialPortManager::WriteText(const std::string& data) { line_.write_line(data); }

// The result is not passed on: a failed write is logged by the line, and a program or data packet
// that got lost shows when its wait runs out.
void SerialPortManager::WriteBytes(std::span<const std::uint8_t> bytes) { line_.write(bytes); }

void SerialPortManager::GetLiveReadings() {
    if (connected()) WriteBytes(Dataset::CreatePacket_SendReadLiveReadings());
}

void SerialPortManager::SendProgram() {
    if (!connected()) return;
    const auto packet = writeWait_.program_packet();
    // The failure has already been raised by program_packet(), so no wait may start and report it
    // again.
    if (!packet) return;
    WriteBytes(*packet);
    writeWait_.start();
}

void SerialPortManager::SendWriteData(const std::vector<std::uint8_t>& bytes) {
    if (!connected()) return;
    if (LWXManager* hub = LWXManager::instance) hub->CheckIfLiveReadingsRunningAndStopThemForRestart();
    start_routine(_sendWriteData(bytes));
}

// Takes the bytes by value, since the caller's vector may be gone when the 0.5 s are over. The
// pause lies between asking the hub to stop the live readings and sending the packet.
engine::Routine SerialPortManager::_sendWriteData(std::vector<std::uint8_t> bytes) {
    co_await engine::wait_seconds(0.5);
    WriteBytes(Dataset::CreatePacket_SendWriteData(bytes));
    writeWait_.start();
}

void SerialPortManager::ReceiveProgram() {
    Helper::ManualProgramReceivedText = std::string();
    WriteBytes(Dataset::CreatePacket_ReceiveManualProgram());
}

void SerialPortManager::NickNameChange() {
    if (!connected() || !nickname) return;
    WriteText("NI:" + robot_nickname::safe(nickname()));
}

// The robot's one play/stop button toggles: play and stop are the same press.
void SerialPortManager::PlayVynProgram() { start_routine(VirtualButtonPress::Short(write_bytes(), true)); }

void SerialPortManager::StopVynProgram() { start_routine(VirtualButtonPress::Short(write_bytes(), true)); }

void SerialPortManager::_play_long_press() { start_routine(VirtualButtonPress::Long(write_bytes())); }

// The callable holds a bare pointer to this component and must not outlive it; it is handed to
// routines started on the component itself.
VirtualButtonPress::Write SerialPortManager::write_bytes() {
    return [this](std::span<const std::uint8_t> bytes) { WriteBytes(bytes); };
}
