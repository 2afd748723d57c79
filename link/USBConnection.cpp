/*
 * Finds a board by trying serial ports in turn, then keeps the line busy with heartbeats and
 * live-reading requests. CheckPort opens a port, starts its reader, queues the first request and
 * starts a timer. The identification events each queue the next request, until OnDeviceConnected
 * stops the timer; if the timer runs out first, the next port is tried. ProcessMessages takes
 * frames off the shared queue at a fixed pace, and only the first heartbeat bypasses it.
 * Disconnect undoes all of this and clears the queue.
 */
#include "USBConnection.h"

#include "Helper.h"
#include "Manager.h"
#include "UsbSerialLink.h"
#include "foundation/services/LinkState.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "engine/core/Log.h"
#include "platform/IoError.h"
#include "platform/SerialPort.h"

namespace {

#if defined(__linux__) || defined(__APPLE__)
constexpr bool unix_like = true;
#else
constexpr bool unix_like = false;
#endif

constexpr double live_readings_interval =
    unix_like ? USBConnection::LIVE_READINGS_INTERVAL_LINUX : USBConnection::LIVE_READINGS_INTERVAL_WINDOWS;

// True for a connection of any kind, since only NOT_CONNECTED is ruled out.
bool connected() { return LinkState::connectionStatus != Connection_Status::NOT_CONNECTED; }

}  // namespace

USBConnection::USBConnection()
    : list_ports(&Helper::GetPorts),
      // The port panel keeps its slots on the other USB link; with none, every slot is empty.
      port_slots([] {
          const UsbSerialLink* usb = UsbSerialLink::Current();
          return usb ? usb->Slots_Components : std::array<SimulatorBlock_ID, 7>{};
      }),
      requests_(*this, LinkRequests::ADDRESS_USB, {.send = [this](const std::string& hex) { queue(hex); }}) {}

USBConnection::~USBConnection() = default;

void USBConnection::on_enable() {
    writeQueue.clear();
    subscriptions_.add(EventManager::OnUSB_InitialiseConnection.add([this] { InitialiseConnection(); }));
    subscriptions_.add(EventManager::OnQVTType_Received.add([this] { GetHardwareVersion(); }));
    subscriptions_.add(EventManager::OnHWVersion_Received.add([this] { GetFirmwareVersion(); }));
    subscriptions_.add(EventManager::OnDeviceConnected.add([this] { StopWaitingForSuccessfuConnect(); }));
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] { Disconnect(); }));
    subscriptions_.add(EventManager::OnUSB_InitialiseHeartBeat.add([this] { StartHeartBeat(); }));
    subscriptions_.add(EventManager::OnUSB_StopHeartBeat.add([this] { StopHeartBeat(); }));
    subscriptions_.add(EventManager::OnSimulatorOpen.add([this] { StartLiveReadings(); }));
    subscriptions_.add(EventManager::OnSimulatorClose.add([this] { StopLiveReadings(); }));
}

void USBConnection::on_disable() { subscriptions_.clear(); }

void USBConnection::on_destroy() { close_port(); }

void USBConnection::InitialiseConnection() {
    // A port still held from an earlier sweep or connection would stay open and unread.
    close_port();
    stop_routine(waitForSuccessfulConnect);
    // Zero stands for "no routine": Sweeping() and StopWaitingForSuccessfuConnect() both test for
    // it, so the handle is cleared whenever the routine is stopped.
    waitForSuccessfulConnect = 0;
    // Requests of an earlier board must not reach the one found now.
    writeQueue.clear();
    stop_routine(processQueueRoutine);
    processQueueRoutine = start_routine(ProcessMessages());
    ports = list_ports();
    portIdx = 0;
    CheckPort();
}

// Opens the first port from portIdx on that will open, and gives up once the list is used up. With
// three ports where the first fails to open and the second stays silent, index 0 is skipped here,
// index 1 is left by the timer through NextPort, and index 2 is tried last. An empty list goes
// straight to OnDeviceCantConnect.
void USBConnection::CheckPort() {
    while (portIdx < ports.size()) {
        auto port = std::make_unique<platform::SerialPort>();
        try {
            port->open(ports[portIdx]);
        } catch (const platform::IoError& e) {
            engine::Log::info(std::string("Could not open serial port: ") + e.what());
            ++portIdx;
            continue;
        }
        // Handed over only after a successful open, and before the reader starts, because the
        // reading loop ends at once without an open port.
        serialPort = std::move(port);
        port_name_ = ports[portIdx];
        StartSerialRoutine();
        requests_.send(0x01);
        // This one timer covers the whole exchange up to OnDeviceConnected; the replies in between
        // do not restart it. Three requests paced 0.08 s apart take at least 0.16 s of its 0.3 s.
        waitForSuccessfulConnect = start_routine(WaitForSuccessfulConnect());
        return;
    }
    EventManager::Raise_OnDeviceCantConnect();
    stop_routine(processQueueRoutine);
    processQueueRoutine = 0;
}

void USBConnection::NextPort() {
    ++portIdx;
    CheckPort();
}

engine::Routine USBConnection::WaitForSuccessfulConnect() {
    co_await engine::wait_seconds(WAIT_TO_CONNECT_INTERVAL);
    // Cleared before moving on, because NextPort may store the handle of a new timer here; if no
    // port is left, it must read zero so that the sweep counts as over.
    waitForSuccessfulConnect = 0;
    engine::Log::info("No answer move on");
    close_port();
    // What was queued for this port is not for the next one.
    writeQueue.clear();
    NextPort();
}

void USBConnection::GetHardwareVersion() { requests_.send(0x02); }

void USBConnection::GetFirmwareVersion() { requests_.send(0x03); }

void USBConnection::StopWaitingForSuccessfuConnect() {
    // OnDeviceConnected counts only while a port is being tried; at other times this link has
    // nothing to complete.
    if (waitForSuccessfulConnect == 0) return;
    // Set before the heartbeat and the readings are started, as both refuse to start while the
    // status is NOT_CONNECTED.
    LinkState::connectionStatus = Connection_Status::USB_CONNECTED;
    // Left running, the timer would close the port of the board that has just connected.
    stop_routine(waitForSuccessfulConnect);
    waitForSuccessfulConnect = 0;
    if (const Manager* hub = Manager::Instance) requests_.send(0x25, hub->Configuration_Codes(port_slots()));
    else engine::Log::warning("No link hub: the ports are not configured");
    EventManager::Raise_OnUSB_InitialiseHeartBeat();
    if (LinkState::IsSimulatorOpen) StartLiveReadings();
}

void USBConnection::StartHeartBeat() {
    if (!connected()) return;
    // Written directly, so it goes out ahead of whatever is still queued, such as the port
    // configuration.
    WriteBytes(requests_.frame(0x4D, "FF"));
    // Stopping the earlier loop first keeps a repeated event from leaving two heartbeats running.
    stop_routine(heartBeatRoutine);
    heartBeatRoutine = start_routine(HeartBeat());
}

engine::Routine USBConnection::HeartBeat() {
    for (;;) {
        co_await engine::wait_seconds(HEART_BEAT_INTERVAL);
        // These boards answer a steady heartbeat on the desktop systems with a stall of the line.
        if constexpr (!unix_like) requests_.send(0x4D);
    }
}

void USBConnection::StopHeartBeat() {
    stop_routine(heartBeatRoutine);
    heartBeatRoutine = 0;
}

void USBConnection::StartLiveReadings() {
    if (!connected()) return;
    stop_routine(liveReadingsRoutine);
    liveReadingsRoutine = start_routine(LiveReadings());
}

engine::Routine USBConnection::LiveReadings() {
    for (;;) {
        // A poll every 0.15 or 0.2 s is slower than the queue's 0.08 s per frame, so polls alone
        // do not pile up while frames are short.
        co_await engine::wait_seconds(live_readings_interval);
        requests_.send(0x3C);
    }
}

void USBConnection::StopLiveReadings() {
    stop_routine(liveReadingsRoutine);
    liveReadingsRoutine = 0;
}

engine::Routine USBConnection::ProcessMessages() {
    for (;;) {
        while (!writeQueue.empty()) {
            // Copied, because pop_front destroys the element; the frame is then off the queue
            // before the pause, during which the queue may be cleared.
            const std::string hex = writeQueue.front();
            writeQueue.pop_front();
            WriteBytes(hex);
            // Spaces the frames: three queued together leave at about 0, 0.08 and 0.16 s.
            co_await engine::wait_seconds(PROCESS_MESSAGES_INTERVAL);
        }
        co_await engine::end_of_frame();
    }
}

// A frame is dropped when no port is open, and a failed write is only logged; it is the reading
// loop's error that announces a lost board.
void USBConnection::WriteBytes(const std::string& hex) {
    if (!serialPort) return;
    try {
        serialPort->write(Manager::Frame_Bytes(hex));
    } catch (const std::exception& e) {
        engine::Log::info(std::string("Could not open serial port: ") + e.what());
    }
}

void USBConnection::StartSerialRoutine() { start_routine(SerialRoutineLoop()); }

engine::Routine USBConnection::SerialRoutineLoop() {
    // The routine reads the port it was started for and ends when that one is closed, even if a
    // handler of the data closed it.
    const std::uint64_t port = port_generation_;
    // The number tells ports apart where serialPort cannot: a loop started at generation 4 ends
    // once close_port makes it 5, even if the next port is already open in serialPort.
    while (port == port_generation_ && serialPort && serialPort->is_open()) {
        try {
            const std::size_t n = serialPort->read_some(buffer);
            // Each read is one event, whatever part of a frame or number of frames it holds.
            if (n > 0) EventManager::Raise_OnDataRetrieved(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n)));
        } catch (const platform::IoError& e) {
            engine::Log::error(std::string("IOException ") + e.what());
            EventManager::Raise_OnDeviceDisconnected();
            co_return;
        }
        co_await engine::next_frame();
    }
}

void USBConnection::close_port() {
    // Counted up even when no port is held, so calling this repeatedly does no harm.
    ++port_generation_;
    if (serialPort) {
        try {
            serialPort->close();
        } catch (const std::exception& e) {
            engine::Log::info(std::string("Could not open serial port: ") + e.what());
        }
    }
    // Reached even if close throws, so the link does not keep a port that failed to close.
    serialPort.reset();
    port_name_.clear();
}

// May be called from inside the reading loop, through the event it raises on a read error; closing
// the port here changes the generation, and that loop returns right after the event.
void USBConnection::Disconnect() {
    engine::Log::info("DeviceDisconnected");
    StopHeartBeat();
    close_port();
    stop_routine(waitForSuccessfulConnect);
    waitForSuccessfulConnect = 0;
    stop_routine(processQueueRoutine);
    processQueueRoutine = 0;
    StopLiveReadings();
    // Requests left for this board must not go to the next one.
    writeQueue.clear();
    // From here on StartHeartBeat and StartLiveReadings do nothing until a link connects again.
    // IsSimulatorOpen is left as it is, so readings resume with the next board if the simulator is
    // still open.
    LinkState::connectionStatus = Connection_Status::NOT_CONNECTED;
    if (Functions* shared = Functions::Instance) shared->isConnected_USB(false);
}
