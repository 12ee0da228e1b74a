#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Where sound goes. Sources are known by an id that the audio system hands out.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void play(int source, const ClipPtr& clip, float volume, bool loop) = 0;
    virtual void stop(int source) = 0;
    virtual void set_volume(int source, float volume) = 0;
    virtual void set_master_volume(float volume) = 0;
    /// Whether the source's sound is still playing.
    [[nodiscard]] virtual bool playing(int source) const = 0;
};

/// Plays nothing and records every play and stop ("play NAME", "stop NAME").
class NullAudioBackend : public AudioBackend {
  public:
    void play(int source, const ClipPtr& clip, float volume, bool loop) override;
    void stop(int source) override;
    void set_volume(int, float) override {}
    void set_master_volume(float v) override { master = v; }
    [[nodiscard]] bool playing(int source) const override;

    std::vector<std::string> record;
    float master = 1.0f;

  private:
    void stop_silently(int source);

    struct Playing {
        int source;
        std::string clip;
        bool loop;
    };
    std::vector<Playing> m_playing;
};

}  // namespace engine
