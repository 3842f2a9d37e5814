// Sound output for the sound port, through SDL2's audio.
//
// Playback is asynchronous: the samples are queued on an audio device that
// SDL feeds from its own thread, and the call returns at once. A new sound
// clears what is still queued (and reopens the device when the format
// changes), so it replaces the sound playing; `sound_stop` clears the queue
// and releases the device.
// SDL's audio is started on first use only. When no audio device can be
// opened (no sound hardware, no audio server) every call quietly does
// nothing: a script that plays sounds still runs, silently.
#include <SDL2/SDL.h>

#include <cstdlib>

#include "net/net.h"

namespace kelvo {

namespace {

struct AudioOutput {
    bool tried = false;  // SDL audio initialisation attempted
    bool available = false;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec spec{};
};

AudioOutput& output() {
    static AudioOutput audio;
    return audio;
}

void shut_audio_down() {
    AudioOutput& audio = output();
    if (audio.device) SDL_CloseAudioDevice(audio.device);
    audio.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL reports through its log; the layer answers failures by staying silent.
void discard_log(void*, int, SDL_LogPriority, const char*) {}

bool audio_ready() {
    AudioOutput& audio = output();
    if (!audio.tried) {
        audio.tried = true;
        SDL_LogSetOutputFunction(discard_log, nullptr);
        audio.available = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (audio.available) std::atexit(shut_audio_down);
    }
    return audio.available;
}

// SDL's sample format for WAV samples of that many bits, or 0 for a size
// that cannot be played as it stands.
SDL_AudioFormat sample_format(int bits) {
    switch (bits) {
        case 8: return AUDIO_U8;
        case 16: return AUDIO_S16LSB;
        case 32: return AUDIO_S32LSB;
        default: return 0;
    }
}

bool device_for(int rate, int channels, SDL_AudioFormat format) {
    AudioOutput& audio = output();
    if (audio.device && audio.spec.freq == rate && audio.spec.channels == channels &&
        audio.spec.format == format)
        return true;
    if (audio.device) SDL_CloseAudioDevice(audio.device);
    audio.device = 0;
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = format;
    wanted.channels = Uint8(channels);
    wanted.samples = 1024;
    audio.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &audio.spec, 0);
    return audio.device != 0;
}

}  // namespace

void sound_play(const uint8_t* samples, int64_t length, int rate, int channels, int bits) {
    SDL_AudioFormat format = sample_format(bits);
    if (!samples || length <= 0 || rate <= 0 || channels < 1 || channels > 8 || !format) return;
    if (!audio_ready() || !device_for(rate, channels, format)) return;
    AudioOutput& audio = output();
    SDL_PauseAudioDevice(audio.device, 1);
    SDL_ClearQueuedAudio(audio.device);
    int64_t frame = int64_t(channels) * (bits / 8);
    length -= length % frame;
    if (length > 0 && length <= INT32_MAX) SDL_QueueAudio(audio.device, samples, Uint32(length));
    SDL_PauseAudioDevice(audio.device, 0);
}

void sound_stop() {
    AudioOutput& audio = output();
    if (!audio.device) return;
    SDL_PauseAudioDevice(audio.device, 1);
    SDL_ClearQueuedAudio(audio.device);
    SDL_CloseAudioDevice(audio.device);
    audio.device = 0;
}

}  // namespace kelvo
