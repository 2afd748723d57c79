#pragma once
// The event-driven USB link: a second USB serial link to the controller boards, driven entirely by
// the event hub. An event starts its port sweep; every chunk it reads is announced as
// OnDataRetrieved; the frame decoder (ConnectionManager) answers with the identification events
// that move it on. Every request goes through one queue of frames (hex text without CRC) written
// one every PROCESS_MESSAGES_INTERVAL. Everything runs on the main thread: ports are opened without
// waiting for a carrier, so a sweep never stalls a frame.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LinkRequests.h"
#include "engine/core/EventSubscription.h"
#include "foundation/services/SimulatorBlock_ID.h"
#include "engine/core/Component.h"

namespace platform {
class SerialPort;
}

class USBConnection final : public engine::Component {
public:
    static constexpr double WAIT_TO_CONNECT_INTERVAL = 0.3;
    static constexpr double HEART_BEAT_INTERVAL = 2.0;
    static constexpr double PROCESS_MESSAGES_INTERVAL = 0.08;
    static constexpr double LIVE_READINGS_INTERVAL_WINDOWS = 0.15;
    static constexpr double LIVE_READINGS_INTERVAL_LINUX = 0.2;
    static constexpr std::size_t BUFFER_SIZE = 1024;

    // Where the sweep finds its ports: the real serial devices and the setting "serial_ports_extra".
    std::function<std::vector<std::string>()> list_ports;
    // The port panel's slots in panel order A, B, C, 1, 2, 3, 4, which the configuration codes.
    std::function<std::array<SimulatorBlock_ID, 7>()> port_slots;

    USBConnection();
    ~USBConnection() override;

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // Stops everything and closes the port (OnDeviceDisconnected, from any link).
    void Disconnect();
    // Starts reading the open port once per frame.
    void StartSerialRoutine();

    // What the panels and tests look at.
    const std::string& Port_Name() const { return port_name_; }
    std::size_t Queued_Requests() const { return writeQueue.size(); }
    bool Sweeping() const { return waitForSuccessfulConnect != 0; }

private:
    void InitialiseConnection();
    void GetHardwareVersion();
    void GetFirmwareVersion();
    void StopWaitingForSuccessfuConnect();
    void StartHeartBeat();
    void StopHeartBeat();
    void StartLiveReadings();
    void StopLiveReadings();

    void CheckPort();
    void NextPort();
    void close_port();
    void WriteBytes(const std::string& hex);
    void queue(const std::string& hex) { writeQueue.push_back(hex); }

    engine::Routine ProcessMessages();
    engine::Routine WaitForSuccessfulConnect();
    engine::Routine HeartBeat();
    engine::Routine LiveReadings();
    engine::Routine SerialRoutineLoop();

    std::vector<std::string> ports;
    std::size_t portIdx = 0;
    std::unique_ptr<platform::SerialPort> serialPort;
    std::string port_name_;
    engine::RoutineHandle waitForSuccessfulConnect = 0;
    engine::RoutineHandle heartBeatRoutine = 0;
    engine::RoutineHandle liveReadingsRoutine = 0;
    engine::RoutineHandle processQueueRoutine = 0;
    // Changes whenever the port is closed, which ends its read routine.
    std::uint64_t port_generation_ = 0;
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(BUFFER_SIZE);
    std::deque<std::string> writeQueue;
    // The request frames, with the USB address, as the other USB link builds them.
    LinkRequests requests_;
    EventSubscriptions subscriptions_;
};
