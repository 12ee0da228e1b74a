#include "game/settings/musik.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

constexpr std::int32_t kSecondTrack = 2;
constexpr std::int32_t kFirstTrack = 1;

}  // namespace

void musik::declare(engine::Fields& fields) {
    fields.add("source", source, "the music player, playing the chosen track");
    fields.add("text", text, "the caption of the music button");
    fields.op("music", "switches between the two background tracks", [this] { music(); });
}

void musik::start() {
    auto& prefs = engine().prefs();
    if (prefs.get_int(keys::sprache) != 1) set_text(text, "Change music");
    // Only level runs apply the stored volume while they play; without this the menu of a
    // freshly started app would play at full volume whatever the player chose.
    engine().audio().set_volume(prefs.get_float(keys::volume));
    play(prefs.get_int(keys::musik) == kSecondTrack ? audio : audio1);
}

void musik::music() {
    auto& prefs = engine().prefs();
    if (prefs.get_int(keys::musik) == kSecondTrack) {
        prefs.set_int(keys::musik, kFirstTrack);
        play(audio1);
    } else {
        prefs.set_int(keys::musik, kSecondTrack);
        play(audio);
    }
}

void musik::play(const engine::ClipPtr& clip) {
    if (source == nullptr) return;
    source->set_clip(clip);
    source->set_loop(true);
    source->play();
}

}  // namespace game
