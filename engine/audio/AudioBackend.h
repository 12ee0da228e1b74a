#pragma once

#include <cstddef>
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
    /// The clip will not be played again: a back end that keeps clips ready drops it (a
    /// sound already playing plays on).
    virtual void forget(const ClipPtr& clip) { (void)clip; }
    /// Called once a frame: a back end starts plays that waited and sees whether it is idle.
    virtual void update() {}
    /// Seconds of real time until update() has work again (a play that waits, an idle
    /// device to let go); infinity when it has none. Sounds play on without frames.
    [[nodiscard]] virtual double next_update_in() const;
};

/// Plays nothing and records the plays and stops ("play NAME", "stop NAME"), the newest
/// max_kept_lines of them: it also stands in for a missing sound device in a long session.
class NullAudioBackend : public AudioBackend {
  public:
    void play(int source, const ClipPtr& clip, float volume, bool loop) override;
    void stop(int source) override;
    void set_volume(int, float) override {}
    void set_master_volume(float v) override { master = v; }
    [[nodiscard]] bool playing(int source) const override;

    /// The record keeps at most this many lines, as the log's sink does; the oldest go first.
    static constexpr std::size_t max_kept_lines = 10000;
    /// The recorded plays and stops, oldest first.
    [[nodiscard]] const std::vector<std::string>& record() const { return m_record; }

    float master = 1.0f;

  private:
    void stop_silently(int source);
    void note(std::string line);

    std::vector<std::string> m_record;

    struct Playing {
        int source;
        std::string clip;
        bool loop;
    };
    std::vector<Playing> m_playing;
};

}  // namespace engine
