#include "LWX_BluetoothManager.h"

#include <functional>

#include "LWXManager.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/services/Bluetooth_Manager.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "link/Helper.h"
#include "link/HexText.h"

namespace {

void show_waiting(bool visible) {
    if (Inventory* registry = Inventory::Instance)
        if (engine::SceneObject* panel = registry->Waiting_Panel.get()) panel->set_active(visible);
}

}  // namespace

void LWX_BluetoothManager::on_enable() {
    auto when_linked = [this](void (LWX_BluetoothManager::*action)()) {
        return [this, action] {
            if (linked()) (this->*action)();
        };
    };
    subscriptions_.add(EventManager::OnSendProgramEvent.add(when_linked(&LWX_BluetoothManager::SendProgram)));
    subscriptions_.add(EventManager::OnDataOrProgramSentSuccessfully.add([this] { writeWait_.acknowledged(); }));
    subscriptions_.add(EventManager::OnAskForLiveReadings.add([this] {
        if (linked()) SendBLECommand(Dataset::CreatePacket_SendReadLiveReadings());
    }));
    subscriptions_.add(EventManager::OnLiveDataWrite.add([this](const std::vector<std::uint8_t>&) {
        if (linked()) SendWriteData();
    }));
    subscriptions_.add(EventManager::OnReceiveProgramRequest.add(when_linked(&LWX_BluetoothManager::ReceiveProgram)));
    // The robot's one play/stop button toggles: play and stop are the same press.
    subscriptions_.add(EventManager::OnPlayVYNProgramPressed.add([this] {
        if (linked()) start_routine(VirtualButtonPress::Short(write_bytes(), true));
    }));
    subscriptions_.add(EventManager::OnStopVYNProgramPressed.add([this] {
        if (linked()) start_routine(VirtualButtonPress::Short(write_bytes(), true));
    }));
    subscriptions_.add(EventManager::OnManualStepsAndDegreesChanged.add([this] {
        if (linked()) SendBLECommand(Dataset::CreatePacket_SetManualSteps());
    }));
    subscriptions_.add(EventManager::OnManualStepsAndDegreesAsked.add([this] {
        if (linked()) SendBLECommand(Dataset::CreatePacket_GetManualSteps());
    }));

    // The link's own upload action sends a robot's program this way (its Send button).
    Bluetooth_Manager::RobotSendProgram = [this] { SendProgram(); };
}

void LWX_BluetoothManager::on_disable() {
    subscriptions_.clear();
    Bluetooth_Manager::RobotSendProgram = nullptr;
}

// Requests go over this link only while the robot is on it: a robot on the USB cable gets them
// from the serial link alone.
bool LWX_BluetoothManager::linked() const {
    return Bluetooth_Manager::Instance && Dataset::connectionStatus == Connection_Status::BT_CONNECTED && BoardFlags::Current &&
           BoardFlags::Current->_isQuillan;
}

void LWX_BluetoothManager::on_frame() {
    // The link reports the robot paired by its connected state; the greeting follows, and a link
    // that drops during it ends it, so a robot gone does not show as connected.
    if (linked() != greeted_) linked_changed(linked());
}

void LWX_BluetoothManager::linked_changed(bool now_linked) {
    greeted_ = now_linked;
    if (TestProgramControl) TestProgramControl->set_active(now_linked);
    if (now_linked) {
        PlayConnectProgram();
        return;
    }
    stop_routine(connectProgram_);
    connectProgram_ = 0;
    show_waiting(false);
    // A robot gone cannot be tested: the test's control closes with the link.
    stop_routine(testProgramCoroutine);
    testProgramCoroutine = 0;
    if (PlayingLWXTestProgram) PlayingLWXTestProgram->set_active(false);
}

void LWX_BluetoothManager::SendBLECommand(std::span<const std::uint8_t> bytes) {
    // The link the scene has, whichever object it is on.
    if (Bluetooth_Manager* link = Bluetooth_Manager::Instance) link->Send_hex_Via_BT(HexText::from_bytes(bytes));
}

std::vector<std::vector<std::uint8_t>> LWX_BluetoothManager::Chunks(std::span<const std::uint8_t> packet) {
    std::vector<std::vector<std::uint8_t>> chunks;
    for (std::size_t at = 0; at < packet.size(); at += CHUNK_SIZE) {
        const auto piece = packet.subspan(at, std::min(CHUNK_SIZE, packet.size() - at));
        chunks.emplace_back(piece.begin(), piece.end());
    }
    return chunks;
}

void LWX_BluetoothManager::SendProgram() {
    // A second upload would cut a new packet under the one going out.
    if (uploading_) return;
    const auto packet = writeWait_.program_packet();
    if (!packet) return;
    uploading_ = true;
    start_routine(_SendProgram(Chunks(*packet)));
}

engine::Routine LWX_BluetoothManager::_SendProgram(std::vector<std::vector<std::uint8_t>> chunks) {
    progress_ = 0;
    co_await engine::wait_seconds(FIRST_CHUNK_DELAY);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        SendBLECommand(chunks[i]);
        progress_ = static_cast<float>(i + 1) / static_cast<float>(chunks.size());
        co_await engine::wait_seconds(CHUNK_PERIOD);
    }
    uploading_ = false;
    // The robot can answer only once it has the whole packet: the wait starts after the last write.
    writeWait_.start();
}

void LWX_BluetoothManager::SendWriteData() {
    if (LWXManager* hub = LWXManager::instance) hub->CheckIfLiveReadingsRunningAndStopThemForRestart();
    start_routine(_sendWriteData());
}

engine::Routine LWX_BluetoothManager::_sendWriteData() {
    co_await engine::wait_seconds(0.5);
    // The write fields as they are now, not as they were when the write was asked for.
    SendBLECommand(Dataset::CreatePacket_SendWriteData(Dataset::ConstructCommand()));
    writeWait_.start();
}

void LWX_BluetoothManager::ReceiveProgram() {
    Helper::ManualProgramReceivedText = std::string();
    SendBLECommand(Dataset::CreatePacket_ReceiveManualProgram());
}

void LWX_BluetoothManager::_play_long_press() { start_routine(VirtualButtonPress::Long(write_bytes())); }

VirtualButtonPress::Write LWX_BluetoothManager::write_bytes() {
    return [this](std::span<const std::uint8_t> bytes) { SendBLECommand(bytes); };
}

void LWX_BluetoothManager::resetValues() {
    internal_periph_data_t& p = Dataset::per_internal;
    p.Wheel_L_Set_Power_Percentage = p.Wheel_R_Set_Power_Percentage = 0;
    p.Speaker = 0;
    p.RGB_Front_R = p.RGB_Front_G = p.RGB_Front_B = 0;
    p.RGB_Back_R = p.RGB_Back_G = p.RGB_Back_B = 0;
}

void LWX_BluetoothManager::write_fields() { EventManager::Raise_OnLiveDataWrite(Dataset::ConstructCommand()); }

void LWX_BluetoothManager::PlayConnectProgram() {
    show_waiting(true);
    stop_routine(connectProgram_);
    connectProgram_ = start_routine(_connectProgram());
}

engine::Routine LWX_BluetoothManager::_connectProgram() {
    co_await engine::wait_seconds(1.5);
    SendBLECommand(Dataset::CreatePacket_SendWhoAmI());
    co_await engine::wait_seconds(1.2);
    // Each step is a write-data packet the link sends 0.5 s after it: silence, then the tune.
    struct Note {
        int hz;  // 0: everything off
        double wait;
    };
    for (const Note note : {Note{0, 0.1}, Note{880, 0.2}, Note{987, 0.2}, Note{1108, 0.2}, Note{1174, 0.1}, Note{0, 0.1},
                            Note{880, 0.1}, Note{0, 0.1}, Note{1174, 0.1}, Note{0, 0.2}}) {
        if (note.hz == 0) resetValues();
        else Dataset::per_internal.Speaker = note.hz;
        write_fields();
        co_await engine::wait_seconds(note.wait);
    }
    co_await engine::wait_seconds(1.0);
    connectProgram_ = 0;
    show_waiting(false);
    EventManager::Raise_OnDeviceConnected();
}

void LWX_BluetoothManager::PlayTestProgram() {
    stop_routine(testProgramCoroutine);
    testProgramCoroutine = start_routine(_testProgram());
}

void LWX_BluetoothManager::StopTestProgram() {
    resetValues();
    write_fields();
    stop_routine(testProgramCoroutine);
    testProgramCoroutine = 0;
}

engine::Routine LWX_BluetoothManager::_testProgram() {
    using Fields = internal_periph_data_t;
    auto rear = [](Fields& p, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        p.RGB_Back_R = r, p.RGB_Back_G = g, p.RGB_Back_B = b;
    };
    auto wheels = [](Fields& p, int left, int right) {
        p.Wheel_L_Set_Power_Percentage = left, p.Wheel_R_Set_Power_Percentage = right;
    };
    struct Step {
        std::function<void(Fields&)> set;  // null: the fields are all turned off
        double wait;
    };
    // Each part in turn, every step written at once, without waiting for the robot's answer.
    const std::vector<Step> steps{
        {[&](Fields& p) {
             wheels(p, 100, 100);
             p.Speaker = 0;
             rear(p, 255, 0, 0);
             p.RGB_Front_R = p.RGB_Front_G = p.RGB_Front_B = 0;
         },
         2},
        {nullptr, 0.5},
        {[&](Fields& p) {
             p.Speaker = 523;
             rear(p, 0, 255, 0);
         },
         2},
        {nullptr, 0.5},
        {[&](Fields& p) {
             wheels(p, -100, 100);
             rear(p, 0, 0, 255);
         },
         1},
        {nullptr, 0.5},
        {[&](Fields& p) {
             wheels(p, 100, 100);
             p.RGB_Front_R = p.RGB_Front_G = 0, p.RGB_Front_B = 255;
         },
         2},
        {nullptr, 0.5},
        {[&](Fields& p) { wheels(p, -100, -100); }, 3},
        {nullptr, 0.5},
        {[](Fields& p) { p.Speaker = 698; }, 3},
    };
    auto send = [this] { SendBLECommand(Dataset::CreatePacket_SendWriteData(Dataset::ConstructCommand())); };
    co_await engine::wait_seconds(0.3);
    for (const Step& step : steps) {
        if (step.set) step.set(Dataset::per_internal);
        else resetValues();
        send();
        co_await engine::wait_seconds(step.wait);
    }
    resetValues();
    send();
    testProgramCoroutine = 0;
    if (PlayingLWXTestProgram) PlayingLWXTestProgram->set_active(false);
}
