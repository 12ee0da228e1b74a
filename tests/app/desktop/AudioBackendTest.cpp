#include "engine/audio/sdl_AudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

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
    // Runs frames (about 60 a second) until the condition holds; false after max_ms.
    template <class Condition>
    bool frames_until(Condition done, int max_ms = 5000) {
        for (int waited = 0; waited < max_ms; waited += 16) {
            backend->update();
            if (done()) return true;
            wait_ms(16);
        }
        return false;
    }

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
    // A one-shot long enough that a slow machine cannot see it end before it asks.
    auto long_shot = std::make_shared<engine::AudioClip>(
        "long shot", [] { return std::vector<float>(10 * engine::AudioClip::rate, 0.25f); });
    backend->play(5, long_shot, 1.0f, false);
    backend->set_volume(5, 0.3f);
    EXPECT_TRUE(backend->playing(5));
    backend->pause_all(true);
    backend->pause_all(false);
    EXPECT_TRUE(backend->playing(5));
    EXPECT_TRUE(backend->playing(6));
}

TEST_F(SdlAudio, ATuneIsMadeBesideTheGameAndStartsWhenReadyAOneShotAtOnce) {
    // Its own clip, so no other test has converted it already.
    auto tune = std::make_shared<engine::AudioClip>(
        "tune", [] { return std::vector<float>(engine::AudioClip::rate, 0.25f); });
    backend->play(1, tune, 1.0f, true);
    EXPECT_TRUE(backend->playing(1));  // waiting for its samples counts as playing
    backend->play(2, engine::clips::click(), 1.0f, false);
    EXPECT_TRUE(backend->converted(engine::clips::click()));
    ASSERT_TRUE(frames_until([&] { return backend->converted(tune); }));
    EXPECT_TRUE(backend->playing(1));
    // Stopping a tune before it is ready means it never starts.
    auto late = std::make_shared<engine::AudioClip>(
        "late", [] { return std::vector<float>(engine::AudioClip::rate, 0.25f); });
    backend->play(3, late, 1.0f, true);
    backend->stop(3);
    EXPECT_FALSE(backend->playing(3));
    frames_until([&] { return backend->converted(late); }, 300);
    EXPECT_FALSE(backend->playing(3));
}

TEST_F(SdlAudio, TheDeviceClosesWhileNothingSoundsAndOpensForTheNextSound) {
    backend->set_idle_ms(100);
    EXPECT_TRUE(backend->device_open());
    backend->play(1, engine::clips::click(), 1.0f, false);  // 50 ms
    backend->update();
    EXPECT_TRUE(backend->device_open());
    ASSERT_TRUE(frames_until([&] { return !backend->device_open(); }, 1000));
    EXPECT_FALSE(backend->playing(1));
    // The next sound opens it again and is heard from its start.
    backend->play(2, engine::clips::rattle(), 1.0f, true);
    ASSERT_TRUE(frames_until([&] { return backend->playing(2) && backend->device_open(); }));
    wait_ms(300);
    backend->update();
    EXPECT_TRUE(backend->device_open());  // a loop keeps it open
    backend->stop(2);
    EXPECT_TRUE(frames_until([&] { return !backend->device_open(); }, 1000));
}

TEST_F(SdlAudio, AsksForFramesOnlyWhileItHasWorkToDo) {
    backend->set_idle_ms(200);
    // A tune whose samples are still being made starts in the first frame that finds them.
    // It takes half a second to make, so the question below is asked while it is being made
    // even when a busy machine lets the making thread run first.
    auto tune = std::make_shared<engine::AudioClip>("slow tune", [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return std::vector<float>(4 * engine::AudioClip::rate, 0.25f);
    });
    backend->play(1, tune, 1.0f, true);
    EXPECT_EQ(backend->next_update_in(), 0.0);
    ASSERT_TRUE(frames_until([&] { return backend->converted(tune) && backend->playing(1); }));
    // A loop sounds until a frame stops it: nothing wakes the game meanwhile.
    EXPECT_EQ(backend->next_update_in(), std::numeric_limits<double>::infinity());
    // A one-shot's end is known: the device is let go the idle time after it.
    auto shot = std::make_shared<engine::AudioClip>(
        "one second", [] { return std::vector<float>(engine::AudioClip::rate, 0.25f); });
    backend->play(2, shot, 1.0f, false);
    EXPECT_EQ(backend->next_update_in(), std::numeric_limits<double>::infinity());
    backend->stop(1);
    EXPECT_GT(backend->next_update_in(), 1.0);
    EXPECT_LE(backend->next_update_in(), 1.2);
    backend->stop(2);
    backend->update();
    // Quiet: the frame that lets it go is due when the idle time is over.
    const double wait = backend->next_update_in();
    EXPECT_GT(wait, 0.0);
    EXPECT_LE(wait, 0.2);
    wait_ms(static_cast<int>(wait * 1000.0) + 20);
    EXPECT_EQ(backend->next_update_in(), 0.0);
    backend->update();
    EXPECT_FALSE(backend->device_open());
    EXPECT_EQ(backend->next_update_in(), std::numeric_limits<double>::infinity());
}

TEST_F(SdlAudio, AtVolumeZeroTheDeviceClosesAndTheLoopsComeBackWithTheVolume) {
    backend->set_idle_ms(100);
    backend->play(1, engine::clips::rattle(), 0.5f, true);
    ASSERT_TRUE(frames_until([&] { return backend->converted(engine::clips::rattle()); }));
    backend->set_master_volume(0.0f);
    EXPECT_TRUE(backend->playing(1));
    ASSERT_TRUE(frames_until([&] { return !backend->device_open(); }, 1000));
    EXPECT_TRUE(backend->playing(1));  // the loop waits for the volume
    backend->play(2, engine::clips::click(), 1.0f, false);
    EXPECT_FALSE(backend->playing(2));  // a one-shot nobody hears is over at once
    EXPECT_FALSE(backend->device_open());
    backend->set_master_volume(0.8f);
    ASSERT_TRUE(frames_until([&] { return backend->device_open(); }));
    EXPECT_TRUE(backend->playing(1));
    wait_ms(500);  // longer than the loop: it goes on
    EXPECT_TRUE(backend->playing(1));
}

TEST_F(SdlAudio, AChimeIsMixedFromItsFirstSampleIntoTheDevicesNextPiece) {
    // At low latency the device takes pieces short enough that a press sounds within 60 ms:
    // the chime waits for the next piece, and that piece behind what the sound server holds
    // (about as much).
    backend->set_latency(engine::AudioBackend::Latency::low);
    EXPECT_GT(backend->piece_seconds(), 0.0);
    EXPECT_LE(backend->piece_seconds(), 0.025);
    std::atomic<long> pieces{0};
    std::atomic<long> heard_in{-1};
    std::atomic<long> heard_at{-1};
    backend->set_tap([&](const float* samples, std::size_t count) {
        const long piece = pieces.fetch_add(1);
        if (heard_in.load() >= 0) return;
        for (std::size_t i = 0; i < count; ++i) {
            if (std::abs(samples[i]) > 0.0f) {
                heard_in = piece;
                heard_at = static_cast<long>(i);
                return;
            }
        }
    });
    // A silent loop keeps the device taking pieces, as the menu's tune does.
    auto hush = std::make_shared<engine::AudioClip>(
        "hush", [] { return std::vector<float>(engine::AudioClip::rate, 0.0f); });
    backend->play(1, hush, 1.0f, true);
    ASSERT_TRUE(frames_until([&] { return backend->playing(1) && pieces.load() >= 2; }));
    EXPECT_EQ(heard_in.load(), -1);
    // The next piece the device takes after the press holds the chime, from its start (its
    // first sample is 0, the one after is not).
    const long before = pieces.load();
    backend->play(2, engine::clips::correct(), 1.0f, false);
    ASSERT_TRUE(frames_until([&] { return heard_in.load() >= 0; }, 2000));
    EXPECT_LE(heard_in.load(), before + 1);
    EXPECT_LE(heard_at.load(), 2);
    backend->set_tap({});
}

TEST_F(SdlAudio, AClosedDeviceStaysClosedUntilSomethingSounds) {
    backend->set_idle_ms(100);
    ASSERT_TRUE(frames_until([&] { return !backend->device_open(); }, 1000));
    EXPECT_EQ(backend->piece_seconds(), 0.0);
    // Stops, volume changes and questions about sources that are not playing open nothing.
    backend->stop(1);
    backend->set_volume(1, 0.5f);
    backend->set_master_volume(0.5f);
    EXPECT_FALSE(backend->playing(1));
    backend->update();
    EXPECT_FALSE(backend->device_open());
    EXPECT_EQ(backend->next_update_in(), std::numeric_limits<double>::infinity());
    // A one-shot reopens it, and it closes again the idle time after the sound ends.
    backend->play(1, engine::clips::click(), 1.0f, false);
    EXPECT_TRUE(backend->device_open());
    EXPECT_GT(backend->next_update_in(), 0.1);
    ASSERT_TRUE(frames_until([&] { return !backend->device_open(); }, 1000));
}

TEST_F(SdlAudio, ALatencySwitchOpensTheDeviceAgainWithItsPieceAndTheSoundsPlayOn) {
    using Latency = engine::AudioBackend::Latency;
    EXPECT_EQ(backend->latency(), Latency::relaxed);  // the menus' pieces until a screen asks
    const double relaxed = backend->piece_seconds();
    EXPECT_GT(relaxed, 0.040);
    EXPECT_LE(relaxed, 0.100);
    backend->play(1, engine::clips::rattle(), 1.0f, true);
    ASSERT_TRUE(frames_until([&] { return backend->playing(1); }));
    backend->set_latency(Latency::low);
    EXPECT_TRUE(backend->device_open());
    EXPECT_LE(backend->piece_seconds(), 0.025);
    EXPECT_TRUE(backend->playing(1));  // the loop moved to the new device
    wait_ms(500);
    backend->update();
    EXPECT_TRUE(backend->playing(1));
    backend->play(2, engine::clips::click(), 1.0f, false);
    EXPECT_TRUE(backend->playing(2));
    backend->set_latency(Latency::relaxed);
    EXPECT_EQ(backend->piece_seconds(), relaxed);
    EXPECT_TRUE(backend->playing(1));
    backend->stop(1);

    // A closed device stays closed through a switch and opens with the piece asked last.
    backend->set_idle_ms(100);
    ASSERT_TRUE(frames_until([&] { return !backend->device_open(); }, 1000));
    backend->set_latency(Latency::low);
    EXPECT_FALSE(backend->device_open());
    backend->play(3, engine::clips::click(), 1.0f, false);
    EXPECT_TRUE(backend->device_open());
    EXPECT_LE(backend->piece_seconds(), 0.025);
}

}  // namespace
