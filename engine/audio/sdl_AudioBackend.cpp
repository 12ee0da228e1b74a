#include "engine/audio/sdl_AudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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
    backend->m_opened = true;
    int channels = 2;
    Mix_QuerySpec(&backend->m_frequency, &backend->m_format, &channels);
    backend->m_channels = channels;
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->m_driver = driver ? driver : "";
    Mix_AllocateChannels(kFirstChannels);
    backend->m_source_of_channel.assign(kFirstChannels, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!m_opened) return;
    Mix_HaltChannel(-1);
    for (auto& entry : m_chunks) {
        if (entry.second.second->chunk) Mix_FreeChunk(entry.second.second->chunk);
    }
    m_chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::chunk_for(const ClipPtr& clip) {
    auto found = m_chunks.find(clip.get());
    if (found != m_chunks.end()) return found->second.second->chunk;

    auto converted = std::make_unique<Converted>();
    const auto in_bytes = static_cast<int>(clip->samples.size() * sizeof(float));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::rate, m_format,
                          static_cast<Uint8>(m_channels), m_frequency) < 0) {
        return nullptr;
    }
    cvt.len = in_bytes;
    converted->bytes.resize(static_cast<std::size_t>(in_bytes) *
                            static_cast<std::size_t>(cvt.len_mult));
    if (in_bytes > 0) std::memcpy(converted->bytes.data(), clip->samples.data(), in_bytes);
    cvt.buf = converted->bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    converted->bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    if (converted->bytes.empty()) return nullptr;
    converted->chunk =
        Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(converted->bytes.size()));
    Mix_Chunk* chunk = converted->chunk;
    m_chunks.emplace(clip.get(), std::make_pair(clip, std::move(converted)));
    return chunk;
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

void SdlAudioBackend::play(int source, const ClipPtr& clip, float volume, bool loop) {
    if (!clip) return;
    Mix_Chunk* chunk = chunk_for(clip);
    int channel = channel_for(source);
    Mix_HaltChannel(channel);
    if (!chunk) return;
    Mix_Volume(channel, mixer_volume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudioBackend::stop(int source) {
    auto mapped = m_channel_of_source.find(source);
    if (mapped == m_channel_of_source.end()) return;
    Mix_HaltChannel(mapped->second);
}

void SdlAudioBackend::set_volume(int source, float volume) {
    auto mapped = m_channel_of_source.find(source);
    if (mapped != m_channel_of_source.end()) Mix_Volume(mapped->second, mixer_volume(volume));
}

void SdlAudioBackend::set_master_volume(float volume) {
    Mix_MasterVolume(mixer_volume(volume));
}

bool SdlAudioBackend::playing(int source) const {
    auto mapped = m_channel_of_source.find(source);
    return mapped != m_channel_of_source.end() && Mix_Playing(mapped->second) != 0;
}

void SdlAudioBackend::pause_all(bool paused) {
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace engine
