/*
 * Polls three keys each frame and turns a press into events, keeping no state of its own. The S
 * and D pairs mirror each other: the heartbeat is told to stop before readings start, and to
 * resume after they stop.
 */
#include "Test_Keys.h"

#include "foundation/state/EventManager.h"
#include "engine/ui/EventSystem.h"

void Test_Keys::on_frame() {
    auto* events = engine::ui::EventSystem::current_or_null();
    if (!events || events->focused_input_field()) return;
    const auto& input = events->input();
    using engine::ui::Key;
    if (input.key_went_down(Key::A)) EventManager::Raise_OnUSB_InitialiseConnection();
    if (input.key_went_down(Key::S)) {
        EventManager::Raise_OnUSB_StopHeartBeat();
        EventManager::Raise_OnStartLiveReadings();
    }
    if (input.key_went_down(Key::D)) {
        EventManager::Raise_OnStopLiveReadings();
        EventManager::Raise_OnUSB_InitialiseHeartBeat();
    }
}
