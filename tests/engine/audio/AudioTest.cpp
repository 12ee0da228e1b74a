/*
 * Follows sounds from a source through the audio system to a silent back end that notes each start
 * and stop as a line of text. The engine owns the back end once it is set, and each test keeps a
 * plain pointer to read the record, valid only while the engine holds that back end.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

TEST(Audio, SourcesPlayAndStopThroughTheBackendAndTheEventLog) {
    engine::Engine engine;
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // The pointer has to be taken before the move, which leaves the unique_ptr empty.
    auto* null = backend.get();
    engine.audio().set_backend(std::move(backend));
    auto clip = std::make_shared<engine::AudioClip>("rattle", std::vector<float>());
    engine::AudioSource* src = nullptr;
    engine.scenes().add(0, "audio", [&](engine::Scene& s) {
        src = &s.create("Rattle").add<engine::AudioSource>(clip, true);
    });
    engine.scenes().load_now(0);
    EXPECT_FALSE(src->playing());
    src->stop();  // stopping what does not play is silent
    src->play();
    EXPECT_TRUE(src->playing());
    src->stop();
    EXPECT_FALSE(src->playing());
    // The stop before the first play left no line, neither here nor in the event log.
    EXPECT_EQ(null->record(), (std::vector<std::string>{"play rattle", "stop rattle"}));
    EXPECT_EQ(engine.events().take(), (std::vector<std::string>{"play rattle", "stop rattle"}));
}

TEST(Audio, GlobalVolumeIsClampedAndPassedOn) {
    engine::Engine engine;
    auto backend = std::make_unique<engine::NullAudioBackend>();
    auto* null = backend.get();
    engine.audio().set_backend(std::move(backend));
    engine.audio().set_volume(0.7f);
    EXPECT_FLOAT_EQ(null->master, 0.7f);
    // Volumes are held to 0 to 1: 3 becomes 1 and -1 becomes 0.
    engine.audio().set_volume(3.0f);
    EXPECT_FLOAT_EQ(engine.audio().volume(), 1.0f);
    engine.audio().set_volume(-1.0f);
    EXPECT_FLOAT_EQ(engine.audio().volume(), 0.0f);
}

TEST(Audio, TheSilentBackEndKeepsABoundedRecordOfTheNewestSounds) {
    // A window game without a sound device plays through this back end for hours.
    engine::Engine engine;
    auto backend = std::make_unique<engine::NullAudioBackend>();
    auto* null = backend.get();
    engine.audio().set_backend(std::move(backend));
    int loads = 0;
    engine.scenes().add(0, "music", [&](engine::Scene& s) {
        // The counter gives each load its own clip name, so the record shows which load a line
        // came from.
        auto clip = std::make_shared<engine::AudioClip>("music" + std::to_string(++loads),
                                                        std::vector<float>());
        s.create("Music").add<engine::AudioSource>(clip, true).play();
    });
    for (int i = 0; i < 20000; ++i) {
        engine.scenes().load_now(0);
        // Checked after each load, so a record that outgrows its bound for a moment and is trimmed
        // later fails as well.
        ASSERT_LE(null->record().size(), engine::NullAudioBackend::max_kept_lines);
    }
    // Every load stopped the last scene's music and started its own: the newest stay.
    EXPECT_GE(null->record().size(), engine::NullAudioBackend::max_kept_lines * 9 / 10);
    // The old scene's stop comes before the new scene's play, so the last two lines belong to
    // loads 19999 and 20000.
    EXPECT_EQ(null->record().back(), "play music20000");
    EXPECT_EQ(null->record()[null->record().size() - 2], "stop music19999");
}

}  // namespace
