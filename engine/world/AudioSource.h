#pragma once
// A sound source playing a looping tone: a sine at 1000 Hz times its pitch, through SDL2's audio.
// Where the machine has no audio device it stays silent (one log line says so) and behaves
// the same in every other way.
#include <memory>

#include "engine/core/Component.h"

namespace engine::world {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void play();
    void stop();
    bool is_playing() const { return playing_; }
    float pitch() const { return pitch_; }
    void set_pitch(float pitch);
    float volume() const { return volume_; }
    void set_volume(float volume);
    // Whether an audio device plays what this source plays.
    static bool audible();

    void on_disable() override { stop(); }

    struct Voice;

private:
    std::shared_ptr<Voice> voice_;
    bool playing_ = false;
    float pitch_ = 1;
    float volume_ = 1;
};

}  // namespace engine::world
