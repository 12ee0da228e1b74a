#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Sound as mono float samples at AudioClip::rate, generated in code.
struct AudioClip {
    static constexpr int rate = 44100;
    std::string name;
    std::vector<float> samples;

    [[nodiscard]] float seconds() const { return static_cast<float>(samples.size()) / rate; }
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
