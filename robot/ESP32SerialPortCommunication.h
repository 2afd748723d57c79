#pragma once
// The ESP32 controller's link over a USB serial cable. A USB connect request first comes here:
// the candidate ports are probed one at a time (opened, asked who they are 1 s later and given
// 2.5 s from opening to answer); the first whose controller answers is kept, and when none does
// the controller link's own sweep is started (OnSerialPortCantConnect). Once connected, every
// byte read (once per frame) is announced as OnDataRetrieved for the frame decoder, and the
// requests of the port panel, the send action and the shell are written as the controller's
// frames. A controller that is unplugged, or that stops sending the live data it was asked for,
// ends the link with a message. Everything runs on the main thread.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "SerialLine.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"

class ESP32SerialPortCommunication final : public engine::Component {
public:
    static ESP32SerialPortCommunication* instance;
    static constexpr double WHO_AM_I_DELAY = 1.0;
    // From the port's opening: the controller so has 1.5 s after the request.
    static constexpr double ANSWER_WINDOW = 2.5;
    // Live data comes several times a second; this long without a byte means the controller is gone.
    static constexpr double SILENCE_LIMIT = 3.0;
    // The texts, by phrase name (assets/Phrases/esp32.json holds their translations).
    static constexpr const char* UNPLUGGED = "The ESP32 controller was unplugged";
    static constexpr const char* SILENT = "The ESP32 controller stopped answering";

    // Where the probe finds its ports (LWXGeneralFunctions::GetPorts unless a test says otherwise).
    std::function<std::vector<std::string>()> list_ports;
    // Whether each port gets an answer window; without one no answer connects the link.
    bool WaitForSuccessfulConnectBool = true;

    ESP32SerialPortCommunication();
    ~ESP32SerialPortCommunication() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void on_quit() override;

    void Connect();
    void Disconnect();
    // One line of text, ending in a line feed; false when it could not be written.
    bool WriteText(const std::string& text);
    bool WriteBytes(std::span<const std::uint8_t> bytes);

    // The port being probed holds a controller that is not this editor's: the probe goes on.
    void RefuseController();

    bool Probing() const { return probing_; }
    bool PortOpen() const;
    bool Connected() const;
    const std::string& PortName() const { return line_.name(); }
    // Changes whenever the port in hand closes: bytes read before belong to another line.
    std::uint64_t LineGeneration() const { return line_.generation(); }

private:
    void CheckPort(std::size_t idx);
    void NextPort();
    void close_port();
    void StopWaitingForSuccessfulConnect();
    void StartLiveReadings();
    void StopLiveReadings();
    void WriteLiveData();
    void SendProgram();
    void SendReceiveProgramCommand();
    void line_lost();

    engine::Routine Send_Who_Am_I(std::uint64_t port);
    engine::Routine WaitForSuccessfulConnect();
    engine::Routine watch_for_silence(std::uint64_t port);

    SerialLine line_;
    std::vector<std::string> ports;
    std::size_t portIdx = 0;
    bool probing_ = false;
    bool accepted_ = false;
    bool live_data_asked_ = false;
    engine::RoutineHandle waitForSuccessfulConnect = 0;
    EventSubscriptions subscriptions_;
};
