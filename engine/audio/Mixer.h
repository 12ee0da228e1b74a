#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Mixes the sounds that play into one stream of mono float samples at AudioClip::rate, a
/// piece at a time (an audio callback's worth). A short sound is kept as 16-bit samples; a
/// streamed clip is made piece by piece as it is mixed. Volume changes and stops glide over
/// `glide` samples, so they do not click. It knows nothing of devices or threads: its owner
/// keeps mix() and the other calls apart (an audio device's lock).
class Mixer {
  public:
    /// A clip ready to mix: its samples as 16-bit numbers, or its stream.
    struct Sound {
        std::vector<std::int16_t> samples;
        const SampleStream* stream = nullptr;
        std::size_t length = 0;
    };
    /// Makes a clip ready to mix: a short sound is rendered and kept in 16 bits (half the room
    /// of its floats); a stream does its one slow pass. May run on any thread.
    static std::shared_ptr<const Sound> prepare(const ClipPtr& clip);

    /// Samples over which a change of volume or a stop glides (5 ms).
    static constexpr std::size_t glide = AudioClip::rate / 200;
    /// More sounds at once than any screen plays; past this a new sound takes the place of
    /// the oldest source's.
    static constexpr std::size_t most_voices = 128;

    /// A mixer for pieces of at most largest_piece samples.
    explicit Mixer(std::size_t largest_piece);

    /// Starts the sound for the source from its beginning (a sound the source played before
    /// fades out). A sound starts at its full volume: clips begin in silence themselves, and
    /// a one-shot's attack must stay crisp.
    void start(int source, std::shared_ptr<const Sound> sound, float volume, bool loop);
    /// The source's sound fades out and goes.
    void stop(int source);
    /// Every sound fades out and goes.
    void stop_all();
    void set_volume(int source, float volume);
    /// The volume every sound is multiplied by, 0 to 1.
    void set_master(float volume);
    /// Whether the source's sound still plays (a stopped one no longer does while it fades).
    [[nodiscard]] bool playing(int source) const;
    /// Whether any source's sound still plays.
    [[nodiscard]] bool sounding() const;
    /// Whether a loop plays (it sounds until it is stopped).
    [[nodiscard]] bool looping() const;
    /// Writes the next count samples of the mix into out (silence past largest_piece).
    void mix(float* out, std::size_t count);
    /// Drops every sound at once (the device that played them is gone).
    void clear() { m_voices.clear(); }

  private:
    struct Voice {
        int source = 0;  // 0 once stopped: it fades out and goes
        std::shared_ptr<const Sound> sound;
        std::size_t at = 0;
        bool loop = false;
        float volume = 1.0f;  // the source's volume
        float gain = 0.0f;    // what the last sample was scaled by
    };

    std::vector<Voice> m_voices;
    std::vector<float> m_piece;  // room for a piece of one sound
    float m_master = 1.0f;
};

}  // namespace engine
