/*
 * Keeps one audio source playing and shapes its tone by pitch and volume, so switching the buzzer
 * changes the volume and does not stop the source. DoReMi restarts the source for each note.
 */
#include "BuzzerController.h"

void BuzzerController::on_enable() {
    BuzzerAudio = get_component<engine::world::AudioSource>();
    if (BuzzerAudio) {
        BuzzerAudio->set_volume(0);
        BuzzerAudio->play();
    }
    BuzzerFrequency = 0;
}

void BuzzerController::Set_BuzzerState(bool state, float frequency) {
    BuzzerState = state;
    BuzzerFrequency = frequency / 1000;
    // Without a source the state and pitch are still recorded; 440 Hz gives 0.44.
    if (!BuzzerAudio) return;
    BuzzerAudio->set_pitch(BuzzerFrequency);
    BuzzerAudio->set_volume(state ? 1.0f : 0.0f);
}

engine::Routine BuzzerController::DoReMi() {
    static constexpr float notes[] = {0.523f, 0.587f, 0.659f, 0.698f, 0.783f, 0.880f, 0.987f, 1.046f};
    for (;;)
        for (float pitch : notes) {
            if (BuzzerAudio) {
                BuzzerAudio->stop();
                BuzzerAudio->set_pitch(pitch);
                BuzzerAudio->play();
            }
            co_await engine::wait_seconds(0.5);
        }
}
