#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class Log;

/// Plays the game's clips through SDL_mixer. Every source gets its own mixer channel, so one
/// source's stop or volume never touches another's sound; a clip is converted to the device's
/// format once and shared by every source that plays it. Music is a looping clip like any
/// other, so the master volume reaches it too.
class SdlAudioBackend : public AudioBackend {
  public:
    /// Opens the audio device. When there is no usable device it falls back to SDL's silent
    /// driver (one line in log), so the game runs on and sounds still count as playing.
    /// Returns nullptr (with one line) only when not even that works.
    static std::unique_ptr<SdlAudioBackend> open(Log& log);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void play(int source, const ClipPtr& clip, float volume, bool loop) override;
    void stop(int source) override;
    void set_volume(int source, float volume) override;
    void set_master_volume(float volume) override;
    [[nodiscard]] bool playing(int source) const override;

    /// Pauses or resumes every channel (the application went to the background and back).
    void pause_all(bool paused);
    /// The name of the SDL audio driver in use ("dummy" when silent).
    [[nodiscard]] const std::string& driver() const { return m_driver; }

  private:
    SdlAudioBackend() = default;

    struct Converted {
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    /// The clip in the device format, converted at its first play.
    Mix_Chunk* chunk_for(const ClipPtr& clip);
    /// The channel the source plays on, claimed when the source first plays.
    int channel_for(int source);

    int m_frequency = 44100;
    unsigned short m_format = 0;
    int m_channels = 2;
    std::string m_driver;
    bool m_opened = false;
    // Clips stay alive while their converted chunk may still be mixed.
    std::map<const AudioClip*, std::pair<ClipPtr, std::unique_ptr<Converted>>> m_chunks;
    std::map<int, int> m_channel_of_source;
    std::vector<int> m_source_of_channel;
};

}  // namespace engine
