#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The answer sounds of a level run.
class sounds : public engine::Component {
  public:
    engine::AudioSource* clip = nullptr;
    engine::AudioSource* rightsound = nullptr;

    const char* type_name() const override { return "sounds"; }
    void declare(engine::Fields& fields) override;

    /// Plays the wrong-answer sound.
    void play();
    /// Plays the correct-answer sound.
    void right();
};

}  // namespace game
