// Sound output for the sound port, through SDL2's audio.
//
// Playback is asynchronous: the samples are queued on an audio device that
// SDL feeds from its own thread, and the call returns at once. A new sound
// clears what is still queued (and reopens the device when the format
// changes), so it replaces the sound playing; `sound_stop` clears the queue
// and releases the device.
// SDL's audio is started on first use only, and the SDL library itself is
// loaded then (it brings the display and sound-server libraries with it,
// which a script that plays nothing should not pay for at start-up). When
// the library is missing or no audio device can be opened (no sound
// hardware, no audio server) every call quietly does nothing: a script that
// plays sounds still runs, silently.
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "net/net.h"

namespace kelvo {

namespace {

// The SDL functions this file calls, looked up in the library at first use.
struct SdlCalls {
    decltype(&SDL_InitSubSystem) init_subsystem;
    decltype(&SDL_QuitSubSystem) quit_subsystem;
    decltype(&SDL_LogSetOutputFunction) log_set_output;
    decltype(&SDL_OpenAudioDevice) open_device;
    decltype(&SDL_CloseAudioDevice) close_device;
    decltype(&SDL_PauseAudioDevice) pause_device;
    decltype(&SDL_ClearQueuedAudio) clear_queue;
    decltype(&SDL_QueueAudio) queue;
};

SdlCalls g_sdl;

template <typename F>
bool resolve(void* library, const char* name, F& slot) {
    slot = reinterpret_cast<F>(dlsym(library, name));
    return slot != nullptr;
}

bool load_sdl() {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    return resolve(library, "SDL_InitSubSystem", g_sdl.init_subsystem) &&
           resolve(library, "SDL_QuitSubSystem", g_sdl.quit_subsystem) &&
           resolve(library, "SDL_LogSetOutputFunction", g_sdl.log_set_output) &&
           resolve(library, "SDL_OpenAudioDevice", g_sdl.open_device) &&
           resolve(library, "SDL_CloseAudioDevice", g_sdl.close_device) &&
           resolve(library, "SDL_PauseAudioDevice", g_sdl.pause_device) &&
           resolve(library, "SDL_ClearQueuedAudio", g_sdl.clear_queue) &&
           resolve(library, "SDL_QueueAudio", g_sdl.queue);
}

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
    if (audio.device) g_sdl.close_device(audio.device);
    audio.device = 0;
    g_sdl.quit_subsystem(SDL_INIT_AUDIO);
}

// SDL reports through its log; the layer answers failures by staying silent.
void discard_log(void*, int, SDL_LogPriority, const char*) {}

bool audio_ready() {
    AudioOutput& audio = output();
    if (!audio.tried) {
        audio.tried = true;
        if (!load_sdl()) return false;
        g_sdl.log_set_output(discard_log, nullptr);
        audio.available = g_sdl.init_subsystem(SDL_INIT_AUDIO) == 0;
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
        case 24:  // widened to 32 bits before queueing
        case 32: return AUDIO_S32LSB;
        default: return 0;
    }
}

bool device_for(int rate, int channels, SDL_AudioFormat format) {
    AudioOutput& audio = output();
    if (audio.device && audio.spec.freq == rate && audio.spec.channels == channels &&
        audio.spec.format == format)
        return true;
    if (audio.device) g_sdl.close_device(audio.device);
    audio.device = 0;
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = format;
    wanted.channels = Uint8(channels);
    wanted.samples = 1024;
    audio.device = g_sdl.open_device(nullptr, 0, &wanted, &audio.spec, 0);
    return audio.device != 0;
}

}  // namespace

void sound_play(const uint8_t* samples, int64_t length, int rate, int channels, int bits) {
    SDL_AudioFormat format = sample_format(bits);
    if (!samples || length <= 0 || rate <= 0 || channels < 1 || channels > 8 || !format) return;
    if (!audio_ready() || !device_for(rate, channels, format)) return;
    AudioOutput& audio = output();
    g_sdl.pause_device(audio.device, 1);
    g_sdl.clear_queue(audio.device);
    int64_t frame = int64_t(channels) * (bits / 8);
    length -= length % frame;
    std::vector<uint8_t> widened;
    if (bits == 24) {
        // SDL has no 24-bit format: each sample gets a low zero byte.
        widened.resize(size_t(length / 3 * 4));
        for (int64_t in = 0, out = 0; in < length; in += 3, out += 4) {
            widened[size_t(out)] = 0;
            std::memcpy(&widened[size_t(out + 1)], samples + in, 3);
        }
        samples = widened.data();
        length = int64_t(widened.size());
    }
    if (length > 0 && length <= INT32_MAX) g_sdl.queue(audio.device, samples, Uint32(length));
    g_sdl.pause_device(audio.device, 0);
}

void sound_stop() {
    AudioOutput& audio = output();
    if (!audio.device) return;
    g_sdl.pause_device(audio.device, 1);
    g_sdl.clear_queue(audio.device);
    g_sdl.close_device(audio.device);
    audio.device = 0;
}

}  // namespace kelvo
