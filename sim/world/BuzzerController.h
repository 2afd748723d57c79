#pragma once
// The buzzer: a looping tone whose pitch follows the frequency (1000 Hz plays the tone at its own
// pitch); switched off it keeps playing at volume 0.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/world/AudioSource.h"

class BuzzerController : public engine::Component {
public:
    bool BuzzerState = false;
    // The pitch: frequency / 1000.
    float BuzzerFrequency = 0;
    engine::Ref<engine::world::AudioSource> BuzzerAudio;

    void Set_BuzzerState(bool state, float frequency);
    // Plays the scale from C to C, half a second a note, again and again until stopped.
    engine::Routine DoReMi();

    void on_enable() override;
};
