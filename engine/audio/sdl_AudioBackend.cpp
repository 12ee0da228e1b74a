#include "engine/audio/sdl_AudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Samples per callback at the clips' rate. The sound server wakes for the stream about once a
// piece, so a longer piece costs it less, but a new sound waits for the next piece and then
// behind what the server holds: with 46 ms pieces an answer chime was heard up to 86 ms after
// the press, with 23 ms pieces within 40 ms (bench_chime). So the short pieces serve the
// screens where a press must be heard at once, the long ones the menus playing their tune
// (93 ms pieces: a menu click is heard about 0.1 s after the press, at worst 0.16 s).
constexpr Uint16 kLowLatencySamples = 512;       // 23 ms
constexpr Uint16 kRelaxedLatencySamples = 2048;  // 93 ms
// The mixer is made for the longer piece, so it can move to a device of either size.
constexpr std::size_t kLargestPiece = 2 * kRelaxedLatencySamples;
// The piece a device of this mode opens with. The browser's SDL keeps the buffer of the first
// device it made and fails a device with another ("512 samples vs expected 2048 samples!"), so
// the page uses the short piece on every screen.
Uint16 piece_samples([[maybe_unused]] AudioBackend::Latency latency) {
#ifdef __EMSCRIPTEN__
    return kLowLatencySamples;
#else
    return latency == AudioBackend::Latency::low ? kLowLatencySamples : kRelaxedLatencySamples;
#endif
}
// The mix is mono; the device gets it as 16-bit stereo, the form a desktop sound server
// mixes in, so it only brings the rate up to its own (sending mono measured no cheaper).
constexpr Uint8 kChannels = 2;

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

void SdlAudioBackend::mix_callback(void* self, unsigned char* stream, int len) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    auto* out = reinterpret_cast<Sint16*>(stream);
    const std::size_t frames = static_cast<std::size_t>(len) / (kChannels * sizeof(Sint16));
    std::vector<float>& mono = backend->m_piece;
    if (!backend->m_mixer || frames > mono.size()) {
        std::fill(out, out + frames * kChannels, Sint16{0});
        return;
    }
    backend->m_mixer->mix(mono.data(), frames);
    if (backend->m_tap) backend->m_tap(mono.data(), frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const float x = std::clamp(mono[i], -1.0f, 1.0f);
        const auto v = static_cast<Sint16>(std::lround(x * 32767.0f));
        out[2 * i] = v;
        out[2 * i + 1] = v;
    }
}

bool SdlAudioBackend::open_device() {
    if (m_device != 0) return true;
    SDL_AudioSpec want{};
    want.freq = AudioClip::rate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = piece_samples(latency());
    want.callback = &SdlAudioBackend::mix_callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to what the sound card takes, if it must.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) return false;
    m_piece_seconds = have.freq > 0 ? static_cast<double>(have.samples) / have.freq : 0.0;
    m_piece_samples = want.samples;
    // The device is not started yet: the callback does not run while the mixer is made (or,
    // when the device is opened again with another piece, while the playing one moves over).
    const std::size_t piece = std::max<std::size_t>(have.samples, kLargestPiece);
    if (!m_mixer) {
        m_mixer = std::make_unique<Mixer>(piece);
        m_mixer->set_master(m_master);
    }
    if (m_piece.size() < piece) m_piece.assign(piece, 0.0f);
    m_device = device;
    SDL_PauseAudioDevice(m_device, m_app_paused ? 1 : 0);
    m_last_sound_ms = SDL_GetTicks64();
    return true;
}

void SdlAudioBackend::close_device() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    m_mixer.reset();
    m_ends.clear();
}

void SdlAudioBackend::latency_changed() {
    // A closed device takes the new piece when it next opens; one of the right piece stays.
    if (m_device == 0 || m_piece_samples == piece_samples(latency())) return;
    // What plays goes on in the new device: the mixer keeps its sounds where they are, so a
    // tune only pauses for as long as the reopening takes.
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    if (!open_device()) {
        m_mixer.reset();
        m_ends.clear();
    }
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
                entry.ready = Mixer::prepare(clip);
            } else {
                entry.making = std::async(std::launch::async, Mixer::prepare, clip);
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

void SdlAudioBackend::forget(const ClipPtr& clip) {
    if (!clip) return;
    auto found = m_clips.find(clip.get());
    if (found == m_clips.end()) return;
    // A play waiting for this clip keeps it; the mixer holds its own copy of what it plays.
    for (const auto& [source, sound] : m_waiting) {
        if (sound.clip == clip) return;
    }
    if (found->second.making.valid()) found->second.making.wait();
    m_clips.erase(found);
}

bool SdlAudioBackend::converted(const ClipPtr& clip) const {
    auto found = m_clips.find(clip.get());
    return found != m_clips.end() && found->second.ready && found->second.ready->length > 0;
}

void SdlAudioBackend::start(int source, std::shared_ptr<const Ready> ready, const Sound& sound) {
    const std::size_t ready_length = ready->length;
    {
        DeviceLock lock(m_device);
        if (m_mixer) m_mixer->start(source, std::move(ready), sound.volume, sound.loop);
    }
    const std::uint64_t now = SDL_GetTicks64();
    m_last_sound_ms = std::max(m_last_sound_ms, now);
    if (sound.loop) {
        m_loops[source] = sound;
        m_ends.erase(source);
    } else {
        m_loops.erase(source);
        // The device is quiet once the one-shot is over: that is when the idle time starts.
        m_ends[source] = now + static_cast<std::uint64_t>(std::ceil(
                                   1000.0 * static_cast<double>(ready_length) / AudioClip::rate));
    }
}

std::uint64_t SdlAudioBackend::quiet_from_ms() const {
    std::uint64_t from = m_last_sound_ms;
    for (const auto& [source, end] : m_ends) from = std::max(from, end);
    return from;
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
    m_ends.erase(source);
    if (m_device == 0) return;
    // A stopped sound was sounding until now.
    m_last_sound_ms = std::max(m_last_sound_ms, SDL_GetTicks64());
    DeviceLock lock(m_device);
    m_mixer->stop(source);
}

void SdlAudioBackend::set_volume(int source, float volume) {
    auto waiting = m_waiting.find(source);
    if (waiting != m_waiting.end()) waiting->second.volume = volume;
    auto loop = m_loops.find(source);
    if (loop != m_loops.end()) loop->second.volume = volume;
    if (m_device == 0) return;
    DeviceLock lock(m_device);
    m_mixer->set_volume(source, volume);
}

void SdlAudioBackend::set_master_volume(float volume) {
    volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    const bool silenced = volume <= 0.0f && m_master > 0.0f;
    m_master = volume;
    if (m_device == 0) return;
    DeviceLock lock(m_device);
    m_mixer->set_master(volume);
    if (silenced) {
        m_last_sound_ms = std::max(m_last_sound_ms, SDL_GetTicks64());
        m_ends.clear();
        // Nothing is heard now: the loops wait (and start over when the volume returns), the
        // one-shots end, and the idle device will close.
        for (const auto& [source, sound] : m_loops) {
            if (m_mixer->playing(source)) m_waiting[source] = sound;
        }
        m_mixer->stop_all();
        m_loops.clear();
    }
}

bool SdlAudioBackend::playing(int source) const {
    if (m_waiting.count(source) != 0) return true;
    if (m_device == 0) return false;
    DeviceLock lock(m_device);
    return m_mixer->playing(source);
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
        busy = m_mixer->sounding();
    }
    for (auto it = m_ends.begin(); it != m_ends.end();) {
        if (it->second <= now) {
            m_last_sound_ms = std::max(m_last_sound_ms, it->second);
            it = m_ends.erase(it);
        } else {
            ++it;
        }
    }
    if (m_master > 0.0f && busy) {
        m_last_sound_ms = std::max(m_last_sound_ms, now);
    } else if (now >= quiet_from_ms() + m_idle_ms) {
        close_device();
    }
}

double SdlAudioBackend::next_update_in() const {
    // A play that waits for its converted clip starts in the first frame that finds it ready.
    if (m_master > 0.0f && !m_waiting.empty()) return 0.0;
    if (m_device == 0) return std::numeric_limits<double>::infinity();
    // A loop sounds until a frame stops it (or the volume goes): nothing to look at until
    // then. A one-shot's end is known, so the frame that lets the device go is due the idle
    // time after the last one ends; one that is still sounding then (the audio thread mixes a
    // little behind) moves the idle time on.
    if (m_master > 0.0f && !m_loops.empty()) {
        DeviceLock lock(m_device);
        if (m_mixer->looping()) return std::numeric_limits<double>::infinity();
    }
    const std::uint64_t now = SDL_GetTicks64();
    const std::uint64_t due = quiet_from_ms() + m_idle_ms;
    if (now >= due) return 0.0;
    return static_cast<double>(due - now) / 1000.0;
}

void SdlAudioBackend::set_tap(Tap tap) {
    DeviceLock lock(m_device);
    m_tap = std::move(tap);
}

void SdlAudioBackend::pause_all(bool paused) {
    m_app_paused = paused;
    if (m_device != 0) SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

}  // namespace engine
