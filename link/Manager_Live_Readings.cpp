// Live port readings on the hub: each reply decoded, its trailer's run state followed, and the
// port panel told what to show. While a program runs on the controller itself the panel mirrors
// the controller's own set-up and the user's comes back when it stops.
#include "HexText.h"
#include "Manager.h"
#include "PortPanelMirror.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

PortReadingsReply Manager::Decode_PortReading(const std::string& hex, bool live) {
    const std::vector<std::uint8_t> bytes = HexText::to_bytes(hex).value_or(std::vector<std::uint8_t>{});
    return Decode_PortReading(std::span(bytes), live);
}

PortReadingsReply Manager::Decode_PortReading(std::span<const std::uint8_t> payload, bool live) {
    PortReadingsReply reply = Port_Readings::Decode(payload, live, _isDorv);
    reply.time = engine::Time::time();
    if (reply.stopped_at_unknown_type)
        engine::Log::warning("A port reported a component type this program does not know; the ports after it are not read");
    if (!live) return reply;
    if (reply.run_state) Read_DeviceStateByte(*reply.run_state);
    const bool place_components = configSimulatorBlocks;
    // One reply rebuilds the whole panel.
    configSimulatorBlocks = false;
    if (PortPanelMirror* panel = PortPanelMirror::Current) panel->Show_Readings(reply, place_components);
    Port_Readings::Decoded.raise(reply);
    return reply;
}

void Manager::Read_DeviceStateByte(std::uint8_t state) {
    const bool playing = state == 0x01 || state == 0x02;
    switch (currentDeviceState) {
        case DeviceState::IDLE:
            if (playing) enter_play_mode();
            else if (state == 0x03) currentDeviceState = DeviceState::RECORD;
            break;
        case DeviceState::PLAY:
            if (state == 0x00) {
                RecoverFromPlayMode();
                invoke("send_conf", SEND_CONFIGURATION_DELAY, [this] { send_conf(); });
            }
            break;
        case DeviceState::RECORD:
            // A recording that ended leaves the controller idle, so a later program is mirrored too.
            if (state == 0x00) currentDeviceState = DeviceState::IDLE;
            break;
    }
}

void Manager::enter_play_mode() {
    currentDeviceState = DeviceState::PLAY;
    if (PortPanelMirror* panel = PortPanelMirror::Current) panel->Park_Components();
    invoke("Call_Check_For_Sensor_Readings", SENSOR_READINGS_DELAY, [this] { Call_Check_For_Sensor_Readings(); });
    start_routine(arm_play_mirror());
}

engine::Routine Manager::arm_play_mirror() {
    co_await engine::wait_seconds(PLAY_MIRROR_DELAY);
    if (currentDeviceState == DeviceState::PLAY) configSimulatorBlocks = true;
}

void Manager::RecoverFromPlayMode() {
    if (currentDeviceState != DeviceState::PLAY) return;
    configSimulatorBlocks = false;
    if (PortPanelMirror* panel = PortPanelMirror::Current) panel->Restore_Components();
    currentDeviceState = DeviceState::IDLE;
}

void Manager::send_conf() {
    if (PortPanelMirror* panel = PortPanelMirror::Current) panel->Set_Slots_Components();
}

void Manager::Call_Check_For_Sensor_Readings() {
    if (PortPanelMirror* panel = PortPanelMirror::Current) panel->Check_For_Sensor_Readings();
}

void Manager::Clear_Live_Readings() {
    if (PortPanelMirror* panel = PortPanelMirror::Current) panel->Clear_Live_Readings();
}
