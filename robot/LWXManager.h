#pragma once
// The centre of the robot mode, whatever link reaches the robot: it reads the robot's bytes from
// every transport (OnDataRetrieved) into whole replies, hands them to the parsers and announces
// what they said, runs the live-reading poll on its slow and fast periods, stops and restarts it
// around writes, asks the robot for its program, sends threshold and record-mode changes as write
// data, shows the port panel's modules on the 3D model and, after each who-am-I, asks the firmware
// server whether newer robot firmware exists.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "RobotReplyReader.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"

class LWXManager final : public engine::Component {
public:
    static LWXManager* instance;

    // Seconds a receive request is given to bring the robot's program back.
    static constexpr double RECEIVE_PROGRAM_TIMEOUT = 5.0;
    // The server's file of the newest robot firmware: ESP32 and STM32 numbers joined by ";".
    static constexpr const char* FIRMWARE_VERSION_PATH = "/apps/quillan/firmware/version";

    // The description text of the last live-data reply.
    std::string livereadingsString;

    LWXManager();
    ~LWXManager() override;
    void on_startup() override;
    void on_enable() override;
    void on_disable() override;

    void Decode(std::span<const std::uint8_t> piece);
    // Forgets a reply half received: a transport that starts on a new line calls it.
    void ForgetPartialReply() { reader_.Clear(); }

    void StartLiveReadings();
    void StopLiveReadings();
    void RestartFastLiveReadings();
    void RestartSlowLiveReadings();
    void CheckIfLiveReadingsRunningAndStopThemForRestart();
    void RestartLiveReadings();
    bool LiveReadingsRunning() const { return poll_ != 0; }

    // Bound to the robot scene's controls.
    void OpenSimulator();
    void CloseSimulator();
    void OnPlayVYNProgramPressed();
    void rest();
    void OnStopVYNProgramPressed();
    void ReceiveProgram();
    void SetIRThresholds(int option);
    void SetRecordMode(bool toggleVal);
    // Opens or closes the 3D robot view; the port panel stays beside it either way.
    void Toggle_Simulator_Mode(bool value);
    // The modules the port panel holds, shown on the 3D model's connectors.
    void Configure_Simulator_3D();

private:
    void AnalyzePayload(std::uint8_t letter, std::span<const std::uint8_t> packet);
    void who_am_i_data_analyze(std::span<const std::uint8_t> content);
    void live_data_analyze(std::span<const std::uint8_t> content);
    void manual_steps_and_degrees_analyze(std::span<const std::uint8_t> digits);
    void manual_program_data_analyze(std::span<const std::uint8_t> packet);
    void ResetWhoAmI();
    void OnVynProgramIsPlaying(bool playing);
    void show_nothing_received();

    engine::Routine _StartLiveReadings();
    engine::Routine check_for_update();

    engine::RoutineHandle poll_ = 0;
    RobotReplyReader reader_;
    EventSubscriptions subscriptions_;
};
