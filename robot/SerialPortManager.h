#pragma once
// The robot's link over a USB serial cable. A connect request sweeps the candidate ports one at a
// time: each is opened, sent "?" after 3 s and given 5.5 s to answer with its who-am-I. Once the
// robot answered, every byte read (once per frame) is announced as OnDataRetrieved for the hub,
// and the requests the hub and the robot scene raise are written as the robot's line commands and
// bracketed packets; a program or write-data packet waits 3 s for its "O". Everything runs on the
// main thread: ports open without waiting for a carrier and reads take only what has arrived.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "RobotWriteWait.h"
#include "SerialLine.h"
#include "VirtualButtonPress.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"

class SerialPortManager final : public engine::Component {
public:
    static SerialPortManager* instance;
    static constexpr double WHO_AM_I_DELAY = 3.0;

    // Where the sweep finds its ports (LWXGeneralFunctions::GetPorts unless a test says otherwise).
    std::function<std::vector<std::string>()> list_ports;
    // Whether each port gets an answer window; without one no answer connects the link.
    bool WaitForSuccessfulConnectBool = true;
    // The new name the nickname request sends (the settings panel's field).
    std::function<std::string()> nickname;

    SerialPortManager();
    ~SerialPortManager() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    void Connect();
    void Disconnect();
    // One line of text, ending in a line feed.
    void WriteText(const std::string& data);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    bool Sweeping() const { return waitForSuccessfulConnect != 0 || sweeping_; }
    bool PortOpen() const;
    const std::string& PortName() const { return line_.name(); }
    bool WaitingForAcknowledgement() const { return writeWait_.waiting(); }
    // The play/stop button held for 3 s.
    void _play_long_press();

private:
    bool connected() const;
    void CheckPort(std::size_t idx);
    void NextPort();
    void close_port();
    void StopWaitingForSuccessfuConnect();
    void GetLiveReadings();
    void SendProgram();
    void SendWriteData(const std::vector<std::uint8_t>& bytes);
    void ReceiveProgram();
    void NickNameChange();
    void PlayVynProgram();
    void StopVynProgram();

    engine::Routine begin_sweep();
    engine::Routine Send_Who_Am_I(std::uint64_t port);
    engine::Routine WaitForSuccessfulConnect();
    engine::Routine _sendWriteData(std::vector<std::uint8_t> bytes);
    VirtualButtonPress::Write write_bytes();

    SerialLine line_;
    std::vector<std::string> ports;
    std::size_t portIdx = 0;
    bool sweeping_ = false;
    engine::RoutineHandle waitForSuccessfulConnect = 0;
    RobotWriteWait writeWait_{*this};
    engine::RoutineHandle whoAmIRoutine = 0;
    EventSubscriptions subscriptions_;
};
