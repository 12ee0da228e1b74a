#include "engine/audio/sdl_AudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 16;
// More simultaneous sources than any screen has; past this a new sound takes the channel of
// the oldest source instead of growing without bound.
constexpr int kMostChannels = 128;

int mixer_volume(float v) {
    if (std::isnan(v)) return 0;
    v = std::clamp(v, 0.0f, 1.0f);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

bool open_mixer() {
    return Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) == 0;
}

}  // namespace

// Renders the clip and converts it to the device format; the float samples live only for the
// conversion. Touches nothing shared, so it may run on a helper thread.
std::unique_ptr<SdlAudioBackend::Converted> SdlAudioBackend::convert(const ClipPtr& clip,
                                                                     unsigned short format,
                                                                     int frequency, int channels) {
    auto converted = std::make_unique<Converted>();
    converted->format = format;
    converted->frequency = frequency;
    converted->channels = channels;
    std::vector<float> samples = clip->render();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::rate, format,
                          static_cast<Uint8>(channels), frequency) < 0) {
        return converted;
    }
    const std::size_t frame_bytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8) *
                                    static_cast<std::size_t>(channels);
    if (frequency == AudioClip::rate && frame_bytes <= sizeof(float)) {
        // Without a change of rate every sample converts on its own and takes no more room
        // than its float (16-bit stereo takes as much), so the clip converts block by block
        // in the samples' own memory: a minute of music is in memory once, even while it
        // converts. A block's output never reaches past the floats already read.
        constexpr std::size_t kBlock = 16384;
        auto* out = reinterpret_cast<unsigned char*>(samples.data());
        std::vector<unsigned char> work(kBlock * sizeof(float) *
                                        static_cast<std::size_t>(cvt.len_mult));
        for (std::size_t at = 0; at < samples.size(); at += kBlock) {
            const std::size_t n = std::min(kBlock, samples.size() - at);
            std::memcpy(work.data(), samples.data() + at, n * sizeof(float));
            cvt.buf = work.data();
            cvt.len = static_cast<int>(n * sizeof(float));
            if (cvt.needed && (SDL_ConvertAudio(&cvt) != 0 ||
                               static_cast<std::size_t>(cvt.len_cvt) != n * frame_bytes)) {
                return converted;
            }
            std::memcpy(out + at * frame_bytes, work.data(), n * frame_bytes);
        }
        converted->size = samples.size() * frame_bytes;
        converted->storage = std::move(samples);
        return converted;
    }
    const std::size_t in_bytes = samples.size() * sizeof(float);
    const std::size_t room = in_bytes * static_cast<std::size_t>(cvt.len_mult);
    converted->storage.resize((room + sizeof(float) - 1) / sizeof(float));
    if (in_bytes > 0) std::memcpy(converted->storage.data(), samples.data(), in_bytes);
    samples = std::vector<float>();
    cvt.buf = converted->data();
    cvt.len = static_cast<int>(in_bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return converted;
    converted->size = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : in_bytes;
    return converted;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(Log& log) {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && open_mixer();
    if (!ok) {
        // A machine with no sound card (or a broken driver choice) still plays: SDL's silent
        // driver keeps time like a real device, so loops and "still playing" behave the same.
        std::string why = SDL_GetError();
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && open_mixer();
        if (!ok) {
            log.error("audio: no sound device and no silent driver (" +
                      std::string(SDL_GetError()) + "); running without sound");
            if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        log.error("audio: no sound device (" + why + "); playing silently");
    }
    backend->m_subsystem = true;
    backend->m_device_open = true;
    int channels = 2;
    Mix_QuerySpec(&backend->m_frequency, &backend->m_format, &channels);
    backend->m_channels = channels;
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->m_driver = driver ? driver : "";
    Mix_AllocateChannels(kFirstChannels);
    backend->m_source_of_channel.assign(kFirstChannels, 0);
    backend->m_last_sound_ms = SDL_GetTicks64();
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!m_subsystem) return;
    if (m_device_open) Mix_HaltChannel(-1);
    for (auto& entry : m_clips) {
        if (entry.second.making.valid()) entry.second.making.wait();
    }
    free_converted();
    if (m_device_open) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::free_converted() {
    for (auto& entry : m_clips) {
        if (entry.second.ready && entry.second.ready->chunk) {
            Mix_FreeChunk(entry.second.ready->chunk);
            entry.second.ready->chunk = nullptr;
        }
    }
    m_clips.clear();
}

bool SdlAudioBackend::open_device() {
    if (m_device_open) return true;
    if (!open_mixer()) return false;
    m_device_open = true;
    int frequency = 0, channels = 0;
    unsigned short format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (frequency != m_frequency || format != m_format || channels != m_channels) {
        // A device that came back in another format cannot play the old copies.
        m_frequency = frequency;
        m_format = format;
        m_channels = channels;
        for (auto it = m_clips.begin(); it != m_clips.end();) {
            if (it->second.making.valid()) {
                ++it;
                continue;
            }
            if (it->second.ready && it->second.ready->chunk) Mix_FreeChunk(it->second.ready->chunk);
            it = m_clips.erase(it);
        }
    }
    Mix_AllocateChannels(static_cast<int>(m_source_of_channel.size()));
    Mix_MasterVolume(mixer_volume(m_master));
    m_last_sound_ms = SDL_GetTicks64();
    return true;
}

void SdlAudioBackend::close_device() {
    if (!m_device_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    m_device_open = false;
    // Every channel is free when the device comes back.
    m_channel_of_source.clear();
    std::fill(m_source_of_channel.begin(), m_source_of_channel.end(), 0);
}

Mix_Chunk* SdlAudioBackend::chunk_for(const ClipPtr& clip, bool wait, bool& pending) {
    pending = false;
#ifdef __EMSCRIPTEN__
    // A web page has no helper threads: a clip is made here, at its first play.
    wait = true;
#endif
    // The mixer makes chunks only while the device is open, and the device decides the format.
    if (!open_device()) return nullptr;
    Clip& entry = m_clips[clip.get()];
    if (!entry.clip) entry.clip = clip;
    if (entry.ready && (entry.ready->format != m_format || entry.ready->frequency != m_frequency ||
                        entry.ready->channels != m_channels)) {
        if (entry.ready->chunk) Mix_FreeChunk(entry.ready->chunk);
        entry.ready.reset();
    }
    if (!entry.ready) {
        if (!entry.making.valid()) {
            if (wait) {
                entry.ready = convert(clip, m_format, m_frequency, m_channels);
            } else {
                entry.making = std::async(std::launch::async, convert, clip, m_format, m_frequency,
                                          m_channels);
            }
        }
        if (entry.making.valid()) {
            if (!wait &&
                entry.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                pending = true;
                return nullptr;
            }
            entry.ready = entry.making.get();
            // Made for a format the device has since left: make it again.
            if (entry.ready->format != m_format || entry.ready->frequency != m_frequency ||
                entry.ready->channels != m_channels) {
                entry.ready.reset();
                return chunk_for(clip, wait, pending);
            }
        }
        if (entry.ready->size > 0) {
            entry.ready->chunk =
                Mix_QuickLoad_RAW(entry.ready->data(), static_cast<Uint32>(entry.ready->size));
        }
    }
    return entry.ready->chunk;
}

bool SdlAudioBackend::converted(const ClipPtr& clip) const {
    auto found = m_clips.find(clip.get());
    return found != m_clips.end() && found->second.ready && found->second.ready->chunk;
}

int SdlAudioBackend::channel_for(int source) {
    auto mapped = m_channel_of_source.find(source);
    if (mapped != m_channel_of_source.end()) return mapped->second;

    // A channel whose sound has ended is free again, whoever played on it before.
    int channel = -1;
    for (std::size_t i = 0; i < m_source_of_channel.size(); ++i) {
        if (m_source_of_channel[i] == 0 || Mix_Playing(static_cast<int>(i)) == 0) {
            channel = static_cast<int>(i);
            break;
        }
    }
    if (channel < 0 && static_cast<int>(m_source_of_channel.size()) < kMostChannels) {
        channel = static_cast<int>(m_source_of_channel.size());
        int grown = std::min(kMostChannels, channel * 2);
        Mix_AllocateChannels(grown);
        m_source_of_channel.resize(static_cast<std::size_t>(grown), 0);
    }
    if (channel < 0) {
        // Every channel busy: the lowest source id is the oldest sound.
        auto oldest = std::min_element(m_source_of_channel.begin(), m_source_of_channel.end());
        channel = static_cast<int>(oldest - m_source_of_channel.begin());
        Mix_HaltChannel(channel);
    }
    int previous = m_source_of_channel[static_cast<std::size_t>(channel)];
    if (previous != 0) m_channel_of_source.erase(previous);
    m_source_of_channel[static_cast<std::size_t>(channel)] = source;
    m_channel_of_source[source] = channel;
    return channel;
}

void SdlAudioBackend::start(int source, Mix_Chunk* chunk, const Sound& sound) {
    int channel = channel_for(source);
    Mix_HaltChannel(channel);
    Mix_Volume(channel, mixer_volume(sound.volume));
    Mix_PlayChannel(channel, chunk, sound.loop ? -1 : 0);
    if (m_app_paused) Mix_Pause(channel);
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
    Mix_Chunk* chunk = chunk_for(clip, !loop, pending);
    if (pending) {
        m_waiting[source] = sound;
    } else if (chunk) {
        start(source, chunk, sound);
    }
}

void SdlAudioBackend::stop(int source) {
    m_waiting.erase(source);
    m_loops.erase(source);
    auto mapped = m_channel_of_source.find(source);
    if (mapped != m_channel_of_source.end() && m_device_open) Mix_HaltChannel(mapped->second);
}

void SdlAudioBackend::set_volume(int source, float volume) {
    auto waiting = m_waiting.find(source);
    if (waiting != m_waiting.end()) waiting->second.volume = volume;
    auto loop = m_loops.find(source);
    if (loop != m_loops.end()) loop->second.volume = volume;
    auto mapped = m_channel_of_source.find(source);
    if (mapped != m_channel_of_source.end() && m_device_open) {
        Mix_Volume(mapped->second, mixer_volume(volume));
    }
}

void SdlAudioBackend::set_master_volume(float volume) {
    if (std::isnan(volume)) volume = 0.0f;
    volume = std::clamp(volume, 0.0f, 1.0f);
    const bool silenced = volume <= 0.0f && m_master > 0.0f;
    m_master = volume;
    if (m_device_open) Mix_MasterVolume(mixer_volume(volume));
    if (silenced && m_device_open) {
        // Nothing is heard now: the loops wait (and start over when the volume returns), the
        // one-shots end, and the idle device will close.
        for (const auto& [source, sound] : m_loops) {
            if (playing(source)) m_waiting[source] = sound;
        }
        Mix_HaltChannel(-1);
        m_loops.clear();
    }
}

bool SdlAudioBackend::playing(int source) const {
    if (m_waiting.count(source) != 0) return true;
    if (!m_device_open) return false;
    auto mapped = m_channel_of_source.find(source);
    return mapped != m_channel_of_source.end() && Mix_Playing(mapped->second) != 0;
}

void SdlAudioBackend::update() {
    if (m_master > 0.0f) {
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            bool pending = false;
            Mix_Chunk* chunk = chunk_for(it->second.clip, false, pending);
            if (pending) {
                ++it;
                continue;
            }
            const int source = it->first;
            const Sound sound = it->second;
            it = m_waiting.erase(it);
            if (chunk) start(source, chunk, sound);
        }
    }
    if (!m_device_open) return;
    const std::uint64_t now = SDL_GetTicks64();
    if (m_master > 0.0f && (Mix_Playing(-1) > 0 || !m_waiting.empty())) {
        m_last_sound_ms = now;
    } else if (now - m_last_sound_ms >= m_idle_ms) {
        close_device();
    }
}

double SdlAudioBackend::next_update_in() const {
    // A play that waits for its converted clip starts in the first frame that finds it ready.
    if (m_master > 0.0f && !m_waiting.empty()) return 0.0;
    if (!m_device_open) return std::numeric_limits<double>::infinity();
    // The mixer does not say when a sound ends, so a sounding device is looked at now and
    // then; once it is quiet, the idle time left decides when it is let go.
    if (m_master > 0.0f && Mix_Playing(-1) > 0) return sounding_poll_seconds;
    const std::uint64_t quiet = SDL_GetTicks64() - m_last_sound_ms;
    if (quiet >= m_idle_ms) return 0.0;
    return static_cast<double>(m_idle_ms - quiet) / 1000.0;
}

void SdlAudioBackend::pause_all(bool paused) {
    m_app_paused = paused;
    if (!m_device_open) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace engine
