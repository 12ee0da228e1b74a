#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"

namespace {

// The level run plays its music at every start; without a sound device the silent back end
// records it, and its record must stay bounded over a long session of runs.
TEST(SilentAudio, ThousandsOfLevelLoadsKeepTheRecordBounded) {
    engine::Engine engine;
    engine.log().set_echo(false);
    auto backend = std::make_unique<engine::NullAudioBackend>();
    auto* null = backend.get();
    engine.audio().set_backend(std::move(backend));
    scenes::register_all(engine.scenes());
    engine.prefs().set_int("modus", 2);
    std::size_t most = 0;
    for (int i = 0; i < 6000; ++i) {
        ASSERT_TRUE(engine.scenes().load_now(scenes::kLevelRun));
        engine.frame(1.0f / 60.0f);
        most = std::max(most, null->record().size());
    }
    EXPECT_LE(most, engine::NullAudioBackend::max_kept_lines);
    EXPECT_GE(most, engine::NullAudioBackend::max_kept_lines * 9 / 10);
}

}  // namespace
