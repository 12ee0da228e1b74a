#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Sound as mono float samples at AudioClip::rate, generated in code. A clip only knows how to
/// make its samples; it makes them when they are first needed, so a program that never plays a
/// sound (the tests, the console) never pays for it.
class AudioClip {
  public:
    static constexpr int rate = 44100;
    using Maker = std::function<std::vector<float>()>;

    AudioClip(std::string clip_name, Maker make);
    /// A clip of samples already made.
    AudioClip(std::string clip_name, std::vector<float> samples);

    std::string name;

    /// The samples, made at the first call and kept with the clip from then on.
    [[nodiscard]] const std::vector<float>& samples() const;
    /// The samples made afresh and handed over without keeping them: for a player that keeps
    /// its own copy in another format, so the sound is in memory only once.
    [[nodiscard]] std::vector<float> render() const;
    [[nodiscard]] float seconds() const { return static_cast<float>(samples().size()) / rate; }

  private:
    Maker m_make;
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
