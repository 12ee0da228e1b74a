#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// A long sound made piece by piece while it plays, so that it is never in memory whole (a
/// minute of tune would take megabytes). It may be asked for any stretch, from any thread.
class SampleStream {
  public:
    virtual ~SampleStream() = default;
    /// The number of samples in the sound (one round of a loop).
    [[nodiscard]] virtual std::size_t length() const = 0;
    /// Work done once before the first stretch, which may take a while: a player does it
    /// beside the game. fill() does it itself when nobody did.
    virtual void prepare() const {}
    /// Writes the samples [from, from + count) into out; from + count <= length().
    virtual void fill(std::size_t from, float* out, std::size_t count) const = 0;
};

/// Sound as mono float samples at AudioClip::rate, generated in code. A clip only knows how to
/// make its samples; it makes them when they are first needed, so a program that never plays a
/// sound (the tests, the console) never pays for it.
class AudioClip {
  public:
    /// Samples a second. The game's sounds are tones, chimes and soft noise that carry nothing
    /// above 10 kHz, so half the usual rate loses nothing a child hears, and the sound server
    /// has half the samples to take and resample.
    static constexpr int rate = 22050;
    using Maker = std::function<std::vector<float>()>;

    AudioClip(std::string clip_name, Maker make);
    /// A clip of samples already made.
    AudioClip(std::string clip_name, std::vector<float> samples);
    /// A clip made piece by piece as it plays.
    AudioClip(std::string clip_name, std::shared_ptr<const SampleStream> stream);

    std::string name;

    /// The samples, made at the first call and kept with the clip from then on.
    [[nodiscard]] const std::vector<float>& samples() const;
    /// The samples made afresh and handed over without keeping them: for a player that keeps
    /// its own copy in another format, so the sound is in memory only once.
    [[nodiscard]] std::vector<float> render() const;
    /// The clip's stream when it is made piece by piece, else nullptr.
    [[nodiscard]] const SampleStream* stream() const { return m_stream.get(); }
    /// The number of samples; a streamed clip tells it without making them.
    [[nodiscard]] std::size_t length() const;
    [[nodiscard]] float seconds() const { return static_cast<float>(length()) / rate; }

  private:
    [[nodiscard]] std::vector<float> make() const;

    Maker m_make;
    std::shared_ptr<const SampleStream> m_stream;
    mutable std::mutex m_mutex;
    mutable bool m_made = false;
    mutable std::vector<float> m_samples;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// The game's sounds, made from tones, chords and noise.
namespace clips {
/// A short rising two-note chime for a correct answer.
ClipPtr correct();
/// A low soft buzz for a wrong answer.
ClipPtr wrong();
/// A dry ticking rattle that loops while numbers count.
ClipPtr rattle();
/// A soft click for button presses.
ClipPtr click();
/// A bright arpeggio for stars and level-ups.
ClipPtr fanfare();
/// A soft, muffled double knock for a press on something locked.
ClipPtr locked();
/// Looping background music; track 1 or 2.
ClipPtr music(int track);
}  // namespace clips

}  // namespace engine
