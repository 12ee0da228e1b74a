#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Label;
}  // namespace engine

namespace game {

/// The main menu's music: plays the chosen background track from the start of the scene, and
/// its button switches between the two tracks.
class musik : public engine::Component {
  public:
    /// The track "musik" 2 selects.
    engine::ClipPtr audio;
    /// The track every other "musik" value selects.
    engine::ClipPtr audio1;
    engine::AudioSource* source = nullptr;
    engine::Label* text = nullptr;

    const char* type_name() const override { return "musik"; }
    void declare(engine::Fields& fields) override;
    /// Start hook: the English caption outside German; the chosen track starts playing.
    void start() override;

    /// Switches to the other track and plays it from its beginning (bound to a button).
    void music();

  private:
    void play(const engine::ClipPtr& clip);
};

}  // namespace game
