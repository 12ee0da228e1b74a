#include "engine/audio/sdl_AudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Samples per callback: about 23 ms, short enough for a press to sound at once.
constexpr Uint16 kCallbackSamples = 1024;
// Volume changes and stops glide over this many samples (5 ms): a jump in gain is a click.
constexpr std::size_t kGlide = 220;
constexpr float kFromShort = 1.0f / 32767.0f;

float clamp_volume(float v) {
    if (std::isnan(v)) return 0.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

// Holds the device's lock, so the audio callback is not mixing meanwhile.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : m_device(device) {
        if (m_device != 0) SDL_LockAudioDevice(m_device);
    }
    ~DeviceLock() {
        if (m_device != 0) SDL_UnlockAudioDevice(m_device);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID m_device;
};

}  // namespace

// Makes the clip ready to mix: a short sound as 16-bit samples (half the room of its floats,
// and the floats are not kept), a stream after its one slow pass. Touches nothing shared, so it
// may run on a helper thread.
std::shared_ptr<const SdlAudioBackend::Ready> SdlAudioBackend::make_ready(const ClipPtr& clip) {
    auto ready = std::make_shared<Ready>();
    if (const SampleStream* stream = clip->stream()) {
        stream->prepare();
        ready->stream = stream;
        ready->length = stream->length();
        return ready;
    }
    const std::vector<float> samples = clip->render();
    ready->samples.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        ready->samples[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    ready->length = ready->samples.size();
    return ready;
}

void SdlAudioBackend::mix_callback(void* self, unsigned char* stream, int len) {
    static_cast<SdlAudioBackend*>(self)->mix(reinterpret_cast<float*>(stream),
                                             static_cast<std::size_t>(len) / sizeof(float));
}

void SdlAudioBackend::mix(float* out, std::size_t count) {
    std::fill(out, out + count, 0.0f);
    if (m_piece.size() < count) return;  // never: the device was opened for this size
    for (Voice& v : m_voices) {
        const float target = v.source != 0 ? v.volume * m_master : 0.0f;
        const float from_gain = v.gain;
        std::size_t done = 0;
        while (done < count && v.at < v.ready->length) {
            const std::size_t n = std::min(count - done, v.ready->length - v.at);
            const float* piece = nullptr;
            if (v.ready->stream) {
                v.ready->stream->fill(v.at, m_piece.data(), n);
                piece = m_piece.data();
            } else {
                const std::int16_t* s = v.ready->samples.data() + v.at;
                for (std::size_t i = 0; i < n; ++i)
                    m_piece[i] = static_cast<float>(s[i]) * kFromShort;
                piece = m_piece.data();
            }
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t k = done + i;
                const float g = k >= kGlide ? target
                                            : from_gain + (target - from_gain) *
                                                              static_cast<float>(k + 1) / kGlide;
                out[k] += piece[i] * g;
            }
            done += n;
            v.at += n;
            if (v.loop && v.at >= v.ready->length) v.at = 0;
        }
        v.gain = count >= kGlide
                     ? target
                     : from_gain + (target - from_gain) * static_cast<float>(count) / kGlide;
        if (v.source == 0 && count >= kGlide) v.gain = 0.0f;
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    // A sound that ended, or that was stopped and has faded out, leaves the mixer.
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [](const Voice& v) {
                                      return v.at >= v.ready->length ||
                                             (v.source == 0 && v.gain <= 0.0f);
                                  }),
                   m_voices.end());
}

bool SdlAudioBackend::open_device() {
    if (m_device != 0) return true;
    SDL_AudioSpec want{};
    want.freq = AudioClip::rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kCallbackSamples;
    want.callback = &SdlAudioBackend::mix_callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts the mono floats to what the sound card takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) return false;
    m_piece.assign(std::max<std::size_t>(have.samples, kCallbackSamples) * 2, 0.0f);
    m_voices.clear();
    m_voices.reserve(most_voices);
    m_device = device;
    SDL_PauseAudioDevice(m_device, m_app_paused ? 1 : 0);
    m_last_sound_ms = SDL_GetTicks64();
    return true;
}

void SdlAudioBackend::close_device() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    m_voices.clear();
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(Log& log) {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && backend->open_device();
    if (!ok) {
        // A machine with no sound card (or a broken driver choice) still plays: SDL's silent
        // driver keeps time like a real device, so loops and "still playing" behave the same.
        std::string why = SDL_GetError();
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && backend->open_device();
        if (!ok) {
            log.error("audio: no sound device and no silent driver (" +
                      std::string(SDL_GetError()) + "); running without sound");
            if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        log.error("audio: no sound device (" + why + "); playing silently");
    }
    backend->m_subsystem = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->m_driver = driver ? driver : "";
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!m_subsystem) return;
    close_device();
    for (auto& entry : m_clips) {
        if (entry.second.making.valid()) entry.second.making.wait();
    }
    m_clips.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const SdlAudioBackend::Ready> SdlAudioBackend::ready_for(const ClipPtr& clip,
                                                                         bool wait, bool& pending) {
    pending = false;
#ifdef __EMSCRIPTEN__
    // A web page has no helper threads: a clip is made here, at its first play.
    wait = true;
#endif
    if (!open_device()) return nullptr;
    Clip& entry = m_clips[clip.get()];
    if (!entry.clip) entry.clip = clip;
    if (!entry.ready) {
        if (!entry.making.valid()) {
            if (wait) {
                entry.ready = make_ready(clip);
            } else {
                entry.making = std::async(std::launch::async, make_ready, clip);
            }
        }
        if (entry.making.valid()) {
            if (!wait &&
                entry.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                pending = true;
                return nullptr;
            }
            entry.ready = entry.making.get();
        }
    }
    return entry.ready->length > 0 ? entry.ready : nullptr;
}

bool SdlAudioBackend::converted(const ClipPtr& clip) const {
    auto found = m_clips.find(clip.get());
    return found != m_clips.end() && found->second.ready && found->second.ready->length > 0;
}

void SdlAudioBackend::end_voices(int source) {
    for (Voice& v : m_voices) {
        if (v.source == source) v.source = 0;
    }
}

bool SdlAudioBackend::sounding() const {
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [](const Voice& v) { return v.source != 0; });
}

void SdlAudioBackend::start(int source, std::shared_ptr<const Ready> ready, const Sound& sound) {
    {
        DeviceLock lock(m_device);
        end_voices(source);
        if (m_voices.size() >= most_voices) {
            // Every place taken: the lowest source id is the oldest sound; it goes at once.
            auto oldest = std::min_element(m_voices.begin(), m_voices.end(),
                                           [](const Voice& a, const Voice& b) {
                                               // Stopped voices (source 0) go first.
                                               return a.source < b.source;
                                           });
            m_voices.erase(oldest);
        }
        Voice v;
        v.source = source;
        v.ready = std::move(ready);
        v.loop = sound.loop;
        v.volume = clamp_volume(sound.volume);
        // A sound starts at its full volume: clips begin in silence, and a one-shot's attack
        // must stay crisp.
        v.gain = v.volume * m_master;
        m_voices.push_back(std::move(v));
    }
    if (sound.loop) {
        m_loops[source] = sound;
    } else {
        m_loops.erase(source);
    }
    m_last_sound_ms = SDL_GetTicks64();
}

void SdlAudioBackend::play(int source, const ClipPtr& clip, float volume, bool loop) {
    if (!clip) return;
    stop(source);
    const Sound sound{clip, volume, loop};
    // A one-shot at volume 0 would be heard by nobody; a loop waits for the volume to return.
    if (m_master <= 0.0f) {
        if (loop) m_waiting[source] = sound;
        return;
    }
    bool pending = false;
    std::shared_ptr<const Ready> ready = ready_for(clip, !loop, pending);
    if (pending) {
        m_waiting[source] = sound;
    } else if (ready) {
        start(source, std::move(ready), sound);
    }
}

void SdlAudioBackend::stop(int source) {
    m_waiting.erase(source);
    m_loops.erase(source);
    if (m_device == 0) return;
    DeviceLock lock(m_device);
    end_voices(source);
}

void SdlAudioBackend::set_volume(int source, float volume) {
    auto waiting = m_waiting.find(source);
    if (waiting != m_waiting.end()) waiting->second.volume = volume;
    auto loop = m_loops.find(source);
    if (loop != m_loops.end()) loop->second.volume = volume;
    if (m_device == 0) return;
    DeviceLock lock(m_device);
    for (Voice& v : m_voices) {
        if (v.source == source) v.volume = clamp_volume(volume);
    }
}

void SdlAudioBackend::set_master_volume(float volume) {
    volume = clamp_volume(volume);
    const bool silenced = volume <= 0.0f && m_master > 0.0f;
    DeviceLock lock(m_device);
    m_master = volume;
    if (silenced && m_device != 0) {
        // Nothing is heard now: the loops wait (and start over when the volume returns), the
        // one-shots end, and the idle device will close.
        for (const auto& [source, sound] : m_loops) {
            for (const Voice& v : m_voices) {
                if (v.source == source) m_waiting[source] = sound;
            }
        }
        for (Voice& v : m_voices) v.source = 0;
        m_loops.clear();
    }
}

bool SdlAudioBackend::playing(int source) const {
    if (m_waiting.count(source) != 0) return true;
    if (m_device == 0 || source == 0) return false;
    DeviceLock lock(m_device);
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [source](const Voice& v) { return v.source == source; });
}

void SdlAudioBackend::update() {
    if (m_master > 0.0f) {
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            bool pending = false;
            std::shared_ptr<const Ready> ready = ready_for(it->second.clip, false, pending);
            if (pending) {
                ++it;
                continue;
            }
            const int source = it->first;
            const Sound sound = it->second;
            it = m_waiting.erase(it);
            if (ready) start(source, std::move(ready), sound);
        }
    }
    if (m_device == 0) return;
    const std::uint64_t now = SDL_GetTicks64();
    bool busy = !m_waiting.empty();
    if (!busy) {
        DeviceLock lock(m_device);
        busy = sounding();
    }
    if (m_master > 0.0f && busy) {
        m_last_sound_ms = now;
    } else if (now - m_last_sound_ms >= m_idle_ms) {
        close_device();
    }
}

void SdlAudioBackend::pause_all(bool paused) {
    m_app_paused = paused;
    if (m_device != 0) SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

}  // namespace engine
