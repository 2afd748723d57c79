/*
 * Mixes a sine tone for each playing source on SDL's audio thread. A source shares its voice with
 * the single output, which sums the voices into each buffer SDL asks for. Play, stop, pitch and
 * volume reach that thread through atomics, while adding and removing voices takes the device
 * lock.
 */
#include "AudioSource.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine::world {

// What the audio thread reads of a source.
struct AudioSource::Voice {
    std::atomic<float> frequency{1000};
    std::atomic<float> volume{1};
    std::atomic<bool> playing{false};
    // Touched only by the audio callback, so it needs no atomic.
    double phase = 0;
};

namespace {
constexpr int sample_rate = 44100;
constexpr float base_frequency = 1000;

// The one audio device of the program, opened on first use; the audio thread mixes the voices.
class AudioOutput {
public:
    static AudioOutput& get() {
        static AudioOutput* output = new AudioOutput;  // never destroyed: the audio thread may still run at exit
        return *output;
    }
    bool open() const { return device_ != 0; }
    void add(std::shared_ptr<AudioSource::Voice> voice) {
        if (!open()) return;
        // SDL holds this lock while the callback runs, so the list cannot change in the middle of
        // a mix.
        SDL_LockAudioDevice(device_);
        voices_.push_back(std::move(voice));
        SDL_UnlockAudioDevice(device_);
    }
    void remove(const AudioSource::Voice* voice) {
        if (!open()) return;
        SDL_LockAudioDevice(device_);
        std::erase_if(voices_, [&](auto& v) { return v.get() == voice; });
        SDL_UnlockAudioDevice(device_);
    }

private:
    AudioOutput() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::info(std::string("No audio device: sounds stay silent (") + SDL_GetError() + ")");
            return;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = sample_rate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = 512;
        wanted.callback = &AudioOutput::fill;
        wanted.userdata = this;
        SDL_AudioSpec got{};
        // The last 0 allows no changes to the format: SDL converts if needed, and the callback
        // still gets mono floats at 44100 Hz.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
        if (device_ == 0) {
            Log::info(std::string("No audio device: sounds stay silent (") + SDL_GetError() + ")");
            return;
        }
        // SDL opens devices paused; without this the callback would never run.
        SDL_PauseAudioDevice(device_, 0);
    }

    static void fill(void* self, Uint8* stream, int bytes) {
        auto& output = *static_cast<AudioOutput*>(self);
        auto* samples = reinterpret_cast<float*>(stream);
        const int count = bytes / static_cast<int>(sizeof(float));
        // Voices are added onto the buffer, so it must start as silence.
        std::fill(samples, samples + count, 0.0f);
        for (auto& voice : output.voices_) {
            if (!voice->playing) continue;
            // Radians per sample: at 1000 Hz about 0.142, or 44.1 samples a cycle.
            const double step = 2 * M_PI * voice->frequency / sample_rate;
            // A quarter of full scale each, so four voices at full volume still fit within 1.
            const float gain = std::clamp(voice->volume.load(), 0.0f, 1.0f) * 0.25f;
            for (int i = 0; i < count; ++i) {
                samples[i] += gain * static_cast<float>(std::sin(voice->phase));
                // The phase carries over between buffers, which avoids clicks, and wrapping keeps
                // it small and precise.
                voice->phase = std::fmod(voice->phase + step, 2 * M_PI);
            }
        }
    }

    SDL_AudioDeviceID device_ = 0;
    std::vector<std::shared_ptr<AudioSource::Voice>> voices_;
};
}  // namespace

AudioSource::AudioSource() : voice_(std::make_shared<Voice>()) { AudioOutput::get().add(voice_); }

AudioSource::~AudioSource() { AudioOutput::get().remove(voice_.get()); }

bool AudioSource::audible() { return AudioOutput::get().open(); }

void AudioSource::play() {
    playing_ = true;
    voice_->playing = true;
}

void AudioSource::stop() {
    playing_ = false;
    voice_->playing = false;
}

void AudioSource::set_pitch(float pitch) {
    pitch_ = pitch;
    voice_->frequency = pitch * base_frequency;
}

void AudioSource::set_volume(float volume) {
    volume_ = volume;
    voice_->volume = volume;
}

}  // namespace engine::world
