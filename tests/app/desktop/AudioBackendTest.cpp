#include "engine/audio/sdl_AudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

// SDL's silent driver keeps time like a sound card, so sounds end and loops go on as they
// would with speakers.
class SdlAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        log.set_echo(false);
        backend = engine::SdlAudioBackend::open(log);
        ASSERT_NE(backend, nullptr);
    }
    void TearDown() override { backend.reset(); }
    void wait_ms(int ms) { SDL_Delay(static_cast<Uint32>(ms)); }

    engine::Log log;
    std::unique_ptr<engine::SdlAudioBackend> backend;
};

TEST_F(SdlAudio, SourcesPlayOnTheirOwnChannelsUntilTheirSoundEnds) {
    EXPECT_EQ(backend->driver(), "dummy");
    backend->play(1, engine::clips::click(), 1.0f, false);  // 50 ms
    backend->play(2, engine::clips::rattle(), 0.5f, true);  // a loop of 0.4 s
    EXPECT_TRUE(backend->playing(1));
    EXPECT_TRUE(backend->playing(2));
    EXPECT_FALSE(backend->playing(3));
    wait_ms(600);
    EXPECT_FALSE(backend->playing(1));  // the click is over
    EXPECT_TRUE(backend->playing(2));   // the loop goes on
    backend->stop(2);
    EXPECT_FALSE(backend->playing(2));
    backend->stop(7);  // a source that never played: nothing happens
}

TEST_F(SdlAudio, PlayingAgainRestartsTheSourceAndManySourcesGetChannels) {
    for (int source = 1; source <= 40; ++source) {
        backend->play(source, engine::clips::music(1), 0.2f, true);
    }
    for (int source = 1; source <= 40; ++source) EXPECT_TRUE(backend->playing(source)) << source;
    backend->play(5, engine::clips::correct(), 1.0f, false);
    backend->set_volume(5, 0.3f);
    backend->set_master_volume(0.0f);  // silences, but does not stop
    EXPECT_TRUE(backend->playing(5));
    backend->pause_all(true);
    backend->pause_all(false);
    EXPECT_TRUE(backend->playing(6));
}

}  // namespace
