/*
 * Plays one of two answer sounds on request, through a named operation or a direct call; a sound
 * that is not set is skipped silently.
 */
#include "game/run/sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"

namespace game {

void sounds::declare(engine::Fields& fields) {
    fields.add("clip", clip, "the wrong-answer sound");
    fields.add("rightsound", rightsound, "the correct-answer sound");
    fields.op("play", "plays the wrong-answer sound", [this] { play(); });
    fields.op("right", "plays the correct-answer sound", [this] { right(); });
}

void sounds::play() {
    if (clip != nullptr) clip->play();
}

// The run timer plays rightsound directly instead of calling this, so a change here does not reach
// it.
void sounds::right() {
    if (rightsound != nullptr) rightsound->play();
}

}  // namespace game
