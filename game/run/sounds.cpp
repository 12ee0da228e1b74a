#include "game/run/sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"

namespace game {

void sounds::declare(engine::Fields& fields) {
    fields.add("clip", clip);
    fields.add("rightsound", rightsound);
    fields.op("play", [this] { play(); });
    fields.op("right", [this] { right(); });
}

void sounds::play() {
    if (clip != nullptr) clip->play();
}

void sounds::right() {
    if (rightsound != nullptr) rightsound->play();
}

}  // namespace game
