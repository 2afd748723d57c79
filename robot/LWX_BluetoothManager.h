#pragma once
// The robot's requests over the Bluetooth LE link: the program in 100-byte writes 0.1 s apart,
// write data built from the write fields when it goes out, the live-reading poll, the program
// request, the manual amounts and the play/stop button, each a robot packet handed to the link
// (Bluetooth_Manager) as one write. It reads nothing: the link raises the robot's notifications as
// OnDataRetrieved for the hub. When the robot connects it greets it: who-am-I, then a short tune,
// and only then the robot counts as connected for the rest of the scene. While it is connected a
// test program can run the robot's wheels, speaker and lights in turn.
#include <cstdint>
#include <span>
#include <vector>

#include "RobotWriteWait.h"
#include "VirtualButtonPress.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class LWX_BluetoothManager final : public engine::Component {
public:
    static constexpr std::size_t CHUNK_SIZE = 100;
    static constexpr double CHUNK_PERIOD = 0.1;
    static constexpr double FIRST_CHUNK_DELAY = 0.4;
    // The test program's control, shown while the robot is connected over this link.
    engine::Ref<engine::SceneObject> TestProgramControl;
    // What the test's control shows while the test runs; the test hides it when it ends.
    engine::Ref<engine::SceneObject> PlayingLWXTestProgram;

    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

    void SendProgram();
    void SendBLECommand(std::span<const std::uint8_t> bytes);
    void PlayConnectProgram();
    void PlayTestProgram();
    // Ends the test program at once; the robot is then stilled by a write of all fields off.
    void StopTestProgram();
    bool TestProgramRunning() const { return testProgramCoroutine != 0; }
    // The play/stop button held for 3 s.
    void _play_long_press();
    bool Uploading() const { return uploading_; }
    // The share of the upload's chunks sent so far (0 to 1).
    float Progress() const { return progress_; }
    // The cut of a packet into the link's writes.
    static std::vector<std::vector<std::uint8_t>> Chunks(std::span<const std::uint8_t> packet);

private:
    bool linked() const;
    void SendWriteData();
    void ReceiveProgram();
    static void resetValues();
    static void write_fields();

    engine::Routine _SendProgram(std::vector<std::vector<std::uint8_t>> chunks);
    engine::Routine _sendWriteData();
    engine::Routine _connectProgram();
    engine::Routine _testProgram();
    VirtualButtonPress::Write write_bytes();
    void linked_changed(bool linked);

    RobotWriteWait writeWait_{*this};
    engine::RoutineHandle connectProgram_ = 0;
    engine::RoutineHandle testProgramCoroutine = 0;
    bool greeted_ = false;
    bool uploading_ = false;
    float progress_ = 0;
    EventSubscriptions subscriptions_;
};
