#include "engine/audio/sdl_AudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Samples per callback at the clips' rate. The sound server wakes for a stream about once a
// piece, so a longer piece costs it less, but a sound that starts in a playing stream waits
// for the next piece and then behind what the server holds: with 46 ms pieces an answer chime
// was heard up to 86 ms after the press, with 23 ms pieces within 47 ms, with 93 ms pieces
// within 160 ms (bench_chime). A stream that opens for the sound is heard within a few
// milliseconds of its opening whatever its piece. So the tunes, which answer no press, take
// the long pieces, and the sounds that do take the short ones in a device of their own.
constexpr Uint16 kEffectSamples = 512;  // 23 ms
#ifdef __EMSCRIPTEN__
// The browser's SDL keeps the buffer of the first device it made and fails a device with
// another ("512 samples vs expected 2048 samples!"): the page has one device, with the short
// piece, for every sound.
constexpr Uint16 kTuneSamples = kEffectSamples;
#else
constexpr Uint16 kTuneSamples = 2048;  // 93 ms
#endif
// The lane open() tries the sound device with: the one a screen's first sound, its tune, takes
// (the page has only the one).
#ifdef __EMSCRIPTEN__
constexpr SdlAudioBackend::Lane kFirstLane = SdlAudioBackend::Lane::effect;
#else
constexpr SdlAudioBackend::Lane kFirstLane = SdlAudioBackend::Lane::tune;
#endif
Uint16 piece_samples(SdlAudioBackend::Lane lane) {
    return lane == SdlAudioBackend::Lane::tune ? kTuneSamples : kEffectSamples;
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

void SdlAudioBackend::mix_callback(void* userdata, unsigned char* stream, int len) {
    auto* device = static_cast<Device*>(userdata);
    auto* out = reinterpret_cast<Sint16*>(stream);
    const std::size_t frames = static_cast<std::size_t>(len) / (kChannels * sizeof(Sint16));
    std::vector<float>& mono = device->piece;
    if (!device->mixer || frames > mono.size()) {
        std::fill(out, out + frames * kChannels, Sint16{0});
        return;
    }
    device->mixer->mix(mono.data(), frames);
    if (device->tap) device->tap(mono.data(), frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const float x = std::clamp(mono[i], -1.0f, 1.0f);
        const auto v = static_cast<Sint16>(std::lround(x * 32767.0f));
        out[2 * i] = v;
        out[2 * i + 1] = v;
    }
}

SdlAudioBackend::Lane SdlAudioBackend::lane_of([[maybe_unused]] const AudioClip& clip) {
#ifdef __EMSCRIPTEN__
    return Lane::effect;
#else
    return clip.stream() != nullptr ? Lane::tune : Lane::effect;
#endif
}

bool SdlAudioBackend::open_device(Lane lane) {
    Device& d = device(lane);
    if (d.id != 0) return true;
    // A device SDL is still closing on a helper thread does not hold this one up: SDL frees
    // its slot only once its thread has ended, and the sound server's back end locks its own
    // connection for each open and close.
    SDL_AudioSpec want{};
    want.freq = AudioClip::rate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = piece_samples(lane);
    want.callback = &SdlAudioBackend::mix_callback;
    want.userdata = &d;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to what the sound card takes, if it must.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0 && !m_closing.empty()) {
        // A driver with a single device (SDL's silent one) opens none while one is closing.
        finish_closing();
        id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (id == 0) return false;
    d.piece_seconds = have.freq > 0 ? static_cast<double>(have.samples) / have.freq : 0.0;
    // The device is not started yet: the callback does not run while the mixer is made, nor
    // until the first sound is in it, which so starts with the device's first piece.
    const std::size_t piece = 2 * std::max<std::size_t>(have.samples, want.samples);
    d.mixer = std::make_unique<Mixer>(piece);
    d.mixer->set_master(m_master);
    if (d.piece.size() < piece) d.piece.assign(piece, 0.0f);
    d.id = id;
    d.running = false;
    d.last_sound_ms = SDL_GetTicks64();
    return true;
}

void SdlAudioBackend::close_device(Lane lane) {
    Device& d = device(lane);
    if (d.id == 0) return;
    const SDL_AudioDeviceID id = d.id;
    // Once paused the device's callback does not run again (SDL looks under the device's
    // lock), so the mixer can go now, and a device opened for the lane meanwhile has the
    // lane's mixer to itself.
    SDL_PauseAudioDevice(id, 1);
    d.mixer.reset();
    d.id = 0;
    d.ends.clear();
    d.piece_seconds = 0.0;
#ifdef __EMSCRIPTEN__
    SDL_CloseAudioDevice(id);
#else
    // SDL's audio thread sleeps two pieces before it ends, and the closing waits for it.
    try {
        m_closing.push_back(std::async(std::launch::async, [id] { SDL_CloseAudioDevice(id); }));
    } catch (const std::system_error&) {
        SDL_CloseAudioDevice(id);  // no thread to spare: the frame waits instead
    }
#endif
}

void SdlAudioBackend::finish_closing() {
    for (std::future<void>& closing : m_closing) closing.wait();
    m_closing.clear();
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(Log& log) {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && backend->open_device(kFirstLane);
    if (!ok) {
        // A machine with no sound card (or a broken driver choice) still plays: SDL's silent
        // driver keeps time like a real device, so loops and "still playing" behave the same.
        std::string why = SDL_GetError();
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && backend->open_device(kFirstLane);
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
    close_device(Lane::tune);
    close_device(Lane::effect);
    finish_closing();
    for (auto& entry : m_clips) {
        if (entry.second.making.valid()) entry.second.making.wait();
    }
    m_clips.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioBackend::piece_seconds(Lane lane) const {
    const Device& d = device(lane);
    return d.id != 0 ? d.piece_seconds : 0.0;
}

bool SdlAudioBackend::lane_for(const ClipPtr& clip, Lane& lane) {
    lane = lane_of(*clip);
    if (open_device(lane)) return true;
    // A driver with a single device (SDL's silent one, a sound card only one stream may use
    // at a time): the sound plays in the open device, late rather than never.
    const Lane other = lane == Lane::tune ? Lane::effect : Lane::tune;
    if (!device_open(other)) return false;
    lane = other;
    return true;
}

std::shared_ptr<const SdlAudioBackend::Ready> SdlAudioBackend::ready_for(const ClipPtr& clip,
                                                                         bool wait, bool& pending,
                                                                         Lane& lane) {
    pending = false;
#ifdef __EMSCRIPTEN__
    // A web page has no helper threads: a clip is made here, at its first play.
    wait = true;
#endif
    if (!lane_for(clip, lane)) return nullptr;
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

void SdlAudioBackend::start(int source, std::shared_ptr<const Ready> ready, const Sound& sound,
                            Lane lane) {
    Device& d = device(lane);
    const std::size_t ready_length = ready->length;
    {
        DeviceLock lock(d.id);
        if (d.mixer) d.mixer->start(source, std::move(ready), sound.volume, sound.loop);
    }
    if (!d.running) {
        d.running = true;
        if (!m_app_paused) SDL_PauseAudioDevice(d.id, 0);
    }
    const std::uint64_t now = SDL_GetTicks64();
    d.last_sound_ms = std::max(d.last_sound_ms, now);
    if (sound.loop) {
        m_loops[source] = sound;
        d.ends.erase(source);
    } else {
        m_loops.erase(source);
        // The device is quiet once the one-shot is over: that is when the idle time starts.
        d.ends[source] = now + static_cast<std::uint64_t>(std::ceil(
                                   1000.0 * static_cast<double>(ready_length) / AudioClip::rate));
    }
}

std::uint64_t SdlAudioBackend::idle_ms(Lane lane) const {
#ifdef __EMSCRIPTEN__
    (void)lane;
    return m_idle_ms;
#else
    return lane == Lane::tune ? m_idle_ms : std::min(m_idle_ms, effect_idle_ms);
#endif
}

std::uint64_t SdlAudioBackend::quiet_from_ms(Lane lane) const {
    const Device& d = device(lane);
    std::uint64_t from = d.last_sound_ms;
    for (const auto& [source, end] : d.ends) from = std::max(from, end);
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
    Lane lane = Lane::tune;
    std::shared_ptr<const Ready> ready = ready_for(clip, !loop, pending, lane);
    if (pending) {
        m_waiting[source] = sound;
    } else if (ready) {
        start(source, std::move(ready), sound, lane);
    }
}

void SdlAudioBackend::stop(int source) {
    m_waiting.erase(source);
    m_loops.erase(source);
    for (Device& d : m_devices) {
        d.ends.erase(source);
        if (d.id == 0) continue;
        DeviceLock lock(d.id);
        if (!d.mixer->playing(source)) continue;
        d.mixer->stop(source);
        // A stopped sound was sounding until now.
        d.last_sound_ms = std::max(d.last_sound_ms, SDL_GetTicks64());
    }
}

void SdlAudioBackend::set_volume(int source, float volume) {
    auto waiting = m_waiting.find(source);
    if (waiting != m_waiting.end()) waiting->second.volume = volume;
    auto loop = m_loops.find(source);
    if (loop != m_loops.end()) loop->second.volume = volume;
    for (Device& d : m_devices) {
        if (d.id == 0) continue;
        DeviceLock lock(d.id);
        d.mixer->set_volume(source, volume);
    }
}

void SdlAudioBackend::set_master_volume(float volume) {
    volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    const bool silenced = volume <= 0.0f && m_master > 0.0f;
    m_master = volume;
    for (Device& d : m_devices) {
        if (d.id == 0) continue;
        DeviceLock lock(d.id);
        d.mixer->set_master(volume);
        if (!silenced) continue;
        d.last_sound_ms = std::max(d.last_sound_ms, SDL_GetTicks64());
        d.ends.clear();
        // Nothing is heard now: the loops wait (and start over when the volume returns), the
        // one-shots end, and the idle device will close.
        for (const auto& [source, sound] : m_loops) {
            if (d.mixer->playing(source)) m_waiting[source] = sound;
        }
        d.mixer->stop_all();
    }
    if (silenced) m_loops.clear();
}

bool SdlAudioBackend::playing(int source) const {
    if (m_waiting.count(source) != 0) return true;
    return std::any_of(std::begin(m_devices), std::end(m_devices), [source](const Device& d) {
        if (d.id == 0) return false;
        DeviceLock lock(d.id);
        return d.mixer->playing(source);
    });
}

void SdlAudioBackend::update() {
    if (m_master > 0.0f) {
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            bool pending = false;
            Lane lane = Lane::tune;
            std::shared_ptr<const Ready> ready = ready_for(it->second.clip, false, pending, lane);
            if (pending) {
                ++it;
                continue;
            }
            const int source = it->first;
            const Sound sound = it->second;
            it = m_waiting.erase(it);
            if (ready) start(source, std::move(ready), sound, lane);
        }
    }
    // The devices SDL has finished closing.
    std::erase_if(m_closing, [](const std::future<void>& closing) {
        return closing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const std::uint64_t now = SDL_GetTicks64();
    for (const Lane lane : {Lane::tune, Lane::effect}) {
        Device& d = device(lane);
        if (d.id == 0) continue;
        bool busy = std::any_of(m_waiting.begin(), m_waiting.end(), [lane](const auto& waiting) {
            return lane_of(*waiting.second.clip) == lane;
        });
        if (!busy) {
            DeviceLock lock(d.id);
            busy = d.mixer->sounding();
        }
        for (auto it = d.ends.begin(); it != d.ends.end();) {
            if (it->second <= now) {
                d.last_sound_ms = std::max(d.last_sound_ms, it->second);
                it = d.ends.erase(it);
            } else {
                ++it;
            }
        }
        if (m_master > 0.0f && busy) {
            d.last_sound_ms = std::max(d.last_sound_ms, now);
        } else if (now >= quiet_from_ms(lane) + idle_ms(lane)) {
            close_device(lane);
        }
    }
}

double SdlAudioBackend::next_update_in() const {
    // A play that waits for its converted clip starts in the first frame that finds it ready.
    if (m_master > 0.0f && !m_waiting.empty()) return 0.0;
    double soonest = std::numeric_limits<double>::infinity();
    const std::uint64_t now = SDL_GetTicks64();
    for (const Lane lane : {Lane::tune, Lane::effect}) {
        const Device& d = device(lane);
        if (d.id == 0) continue;
        // A loop sounds until a frame stops it (or the volume goes): nothing to look at on
        // its device until then. A one-shot's end is known, so the frame that lets the
        // device go is due the idle time after the last one ends; one that is still sounding
        // then (the audio thread mixes a little behind) moves the idle time on.
        if (m_master > 0.0f && !m_loops.empty()) {
            DeviceLock lock(d.id);
            if (d.mixer->looping()) continue;
        }
        const std::uint64_t due = quiet_from_ms(lane) + idle_ms(lane);
        if (now >= due) return 0.0;
        soonest = std::min(soonest, static_cast<double>(due - now) / 1000.0);
    }
    return soonest;
}

void SdlAudioBackend::set_tap(Lane lane, Tap tap) {
    Device& d = device(lane);
    DeviceLock lock(d.id);
    d.tap = std::move(tap);
}

void SdlAudioBackend::pause_all(bool paused) {
    m_app_paused = paused;
    for (const Device& d : m_devices) {
        if (d.id != 0) SDL_PauseAudioDevice(d.id, paused || !d.running ? 1 : 0);
    }
}

}  // namespace engine
