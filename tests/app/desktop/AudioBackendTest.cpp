#include "engine/audio/sdl_AudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"

namespace {

using Lane = engine::SdlAudioBackend::Lane;

// SDL's file driver writing to /dev/null keeps time like a sound card, so sounds end and loops
// go on as they would with speakers, and like a sound server it opens several devices at once
// (SDL's silent driver opens one: see OneDevice below).
class SdlAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        // The file driver warns at every open that it writes to a file.
        SDL_LogGetOutputFunction(&m_log, &m_log_data);
        SDL_LogSetOutputFunction(&quiet_disk, this);
        log.set_echo(false);
        backend = engine::SdlAudioBackend::open(log);
        ASSERT_NE(backend, nullptr);
        ASSERT_EQ(backend->driver(), "disk");
    }
    void TearDown() override {
        backend.reset();
        SDL_LogSetOutputFunction(m_log, m_log_data);
    }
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

  private:
    static void quiet_disk(void* self, int category, SDL_LogPriority priority,
                           const char* message) {
        auto* test = static_cast<SdlAudio*>(self);
        if (priority == SDL_LOG_PRIORITY_CRITICAL && category == SDL_LOG_CATEGORY_AUDIO) return;
        if (test->m_log != nullptr) test->m_log(test->m_log_data, category, priority, message);
    }
    SDL_LogOutputFunction m_log = nullptr;
    void* m_log_data = nullptr;
};

TEST_F(SdlAudio, SourcesPlayOnTheirOwnChannelsUntilTheirSoundEnds) {
    backend->play(1, engine::clips::click(), 1.0f, false);  // 50 ms
    backend->play(2, engine::clips::rattle(), 0.5f, true);  // a loop of 0.4 s
    EXPECT_TRUE(backend->playing(1));
    EXPECT_TRUE(backend->playing(2));
    EXPECT_FALSE(backend->playing(3));
    const auto started = std::chrono::steady_clock::now();
    // The click is over once the device has taken its 50 ms (a loaded machine may take longer
    // to mix them, so this waits for it rather than a fixed time).
    ASSERT_TRUE(frames_until([&] { return !backend->playing(1); }));
    // Past the loop's length, the loop goes on.
    std::this_thread::sleep_until(started + std::chrono::milliseconds(600));
    EXPECT_TRUE(backend->playing(2));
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
    // A tune whose stream is still being prepared starts in the first frame that finds it
    // ready. It takes half a second, so the question below is asked while it is being
    // prepared even when a busy machine lets the preparing thread run first.
    struct SlowStream : engine::SampleStream {
        std::size_t length() const override { return 4 * engine::AudioClip::rate; }
        void prepare() const override {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        void fill(std::size_t, float* out, std::size_t count) const override {
            std::fill(out, out + count, 0.25f);
        }
    };
    auto tune =
        std::make_shared<engine::AudioClip>("slow tune", std::make_shared<const SlowStream>());
    backend->play(1, tune, 1.0f, true);
    EXPECT_EQ(backend->next_update_in(), 0.0);
    ASSERT_TRUE(frames_until([&] { return backend->converted(tune) && backend->playing(1); }));
    // A loop sounds until a frame stops it: nothing wakes the game meanwhile.
    EXPECT_EQ(backend->next_update_in(), std::numeric_limits<double>::infinity());
    // A one-shot's end is known: its device is let go the idle time after it.
    auto shot = std::make_shared<engine::AudioClip>(
        "one second", [] { return std::vector<float>(engine::AudioClip::rate, 0.25f); });
    backend->play(2, shot, 1.0f, false);
    EXPECT_GT(backend->next_update_in(), 1.0);
    EXPECT_LE(backend->next_update_in(), 1.2);
    backend->stop(2);
    backend->update();
    // Once the tune stops, its device too.
    backend->stop(1);
    backend->update();
    // Quiet: the frame that lets it go is due when the idle time is over.
    const double wait = backend->next_update_in();
    EXPECT_GT(wait, 0.0);
    EXPECT_LE(wait, 0.2);
    ASSERT_TRUE(frames_until([&] { return !backend->device_open(); }, 1000));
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

// Where the first piece holding a sound lies among the pieces a lane's mixer makes.
class PieceTap {
  public:
    explicit PieceTap(engine::SdlAudioBackend& backend, Lane lane)
        : m_backend(backend), m_lane(lane) {
        backend.set_tap(lane, [this](const float* samples, std::size_t count) {
            const long piece = pieces.fetch_add(1);
            if (heard_in.load() >= 0) return;
            for (std::size_t i = 0; i < count; ++i) {
                if (std::abs(samples[i]) > 0.0f) {
                    heard_at = static_cast<long>(i);
                    heard_in = piece;
                    return;
                }
            }
        });
    }
    ~PieceTap() { m_backend.set_tap(m_lane, {}); }
    PieceTap(const PieceTap&) = delete;
    PieceTap& operator=(const PieceTap&) = delete;

    std::atomic<long> pieces{0};
    std::atomic<long> heard_in{-1};
    std::atomic<long> heard_at{-1};

  private:
    engine::SdlAudioBackend& m_backend;
    Lane m_lane;
};

TEST_F(SdlAudio, TunesTakeTheLongPiecesAndEveryOtherSoundTheShortOnes) {
    backend->set_idle_ms(100);
    ASSERT_TRUE(frames_until([&] { return !backend->device_open(); }, 1000));
    const struct {
        engine::ClipPtr clip;
        bool loop;
        Lane lane;
    } cases[] = {{engine::clips::music(1), true, Lane::tune},
                 {engine::clips::music(2), true, Lane::tune},
                 {engine::clips::correct(), false, Lane::effect},
                 {engine::clips::click(), false, Lane::effect},
                 {engine::clips::rattle(), true, Lane::effect}};  // a loop that marks an event
    for (const auto& c : cases) {
        EXPECT_EQ(engine::SdlAudioBackend::lane_of(*c.clip), c.lane) << c.clip->name;
        backend->play(1, c.clip, 1.0f, c.loop);
        ASSERT_TRUE(frames_until([&] { return backend->device_open(c.lane); })) << c.clip->name;
        const Lane other = c.lane == Lane::tune ? Lane::effect : Lane::tune;
        EXPECT_FALSE(backend->device_open(other)) << c.clip->name;
        EXPECT_TRUE(backend->playing(1)) << c.clip->name;
        if (c.lane == Lane::tune) {
            EXPECT_GT(backend->piece_seconds(Lane::tune), 0.08);
            EXPECT_LE(backend->piece_seconds(Lane::tune), 0.1);
        } else {
            EXPECT_GT(backend->piece_seconds(Lane::effect), 0.0);
            EXPECT_LE(backend->piece_seconds(Lane::effect), 0.025);
        }
        backend->stop(1);
        EXPECT_FALSE(backend->playing(1));
        ASSERT_TRUE(frames_until([&] { return !backend->device_open(); }, 1000)) << c.clip->name;
    }
}

TEST_F(SdlAudio, AChimeIsMixedFromItsFirstSampleIntoTheNextPieceOfItsDevice) {
    // The tune plays on its own device, as in a level run; its long pieces do not hold the
    // chime up.
    backend->play(1, engine::clips::music(1), 0.1f, true);
    ASSERT_TRUE(frames_until([&] { return backend->converted(engine::clips::music(1)); }));
    PieceTap tap(*backend, Lane::effect);

    // A chime on a closed device opens it, and its first piece holds the chime from its
    // start (the chime's first sample is 0, the one after is not).
    ASSERT_FALSE(backend->device_open(Lane::effect));
    backend->play(2, engine::clips::correct(), 1.0f, false);
    EXPECT_TRUE(backend->device_open(Lane::effect));
    ASSERT_TRUE(frames_until([&] { return tap.heard_in.load() >= 0; }, 2000));
    EXPECT_EQ(tap.heard_in.load(), 0);
    EXPECT_LE(tap.heard_at.load(), 2);

    // While the device is open (a silent sound keeps it taking pieces), the next piece it
    // takes after the press holds the chime.
    backend->stop(2);
    auto hush = std::make_shared<engine::AudioClip>(
        "hush", [] { return std::vector<float>(engine::AudioClip::rate, 0.0f); });
    backend->play(3, hush, 1.0f, false);
    const long opened = tap.pieces.load();
    ASSERT_TRUE(frames_until([&] { return tap.pieces.load() >= opened + 3; }));
    tap.heard_in = -1;
    // The device mixes a piece and hands it to the tap under its lock, which play() takes:
    // the first piece counted after play() returned is the first mixed after the press. (A
    // count taken before the call would also count pieces mixed while a loaded machine kept
    // this thread waiting.)
    backend->play(2, engine::clips::correct(), 1.0f, false);
    const long after = tap.pieces.load();
    ASSERT_TRUE(frames_until([&] { return tap.heard_in.load() >= 0; }, 2000));
    EXPECT_LE(tap.heard_in.load(), after);
    EXPECT_LE(tap.heard_at.load(), 2);
    EXPECT_TRUE(backend->playing(1));  // the tune plays on
}

TEST_F(SdlAudio, AClosedDeviceStaysClosedUntilSomethingSounds) {
    backend->set_idle_ms(100);
    ASSERT_TRUE(frames_until([&] { return !backend->device_open(); }, 1000));
    EXPECT_EQ(backend->piece_seconds(Lane::tune), 0.0);
    EXPECT_EQ(backend->piece_seconds(Lane::effect), 0.0);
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

TEST_F(SdlAudio, TheChimesDeviceClosesSoonAfterEachSoundWhileTheTunePlaysOn) {
    backend->play(1, engine::clips::music(1), 0.5f, true);
    ASSERT_TRUE(frames_until([&] { return backend->converted(engine::clips::music(1)); }));
    for (int press = 0; press < 2; ++press) {
        backend->play(2, engine::clips::click(), 1.0f, false);  // 50 ms
        EXPECT_TRUE(backend->device_open(Lane::effect));
        // Let go within its idle time after the click, long before the tunes' would be.
        const auto pressed = std::chrono::steady_clock::now();
        ASSERT_TRUE(frames_until([&] { return !backend->device_open(Lane::effect); }, 1500));
        EXPECT_LT(std::chrono::steady_clock::now() - pressed,
                  std::chrono::milliseconds(engine::SdlAudioBackend::default_idle_ms));
        EXPECT_TRUE(backend->device_open(Lane::tune));
        EXPECT_TRUE(backend->playing(1));
        // Only the tune plays: nothing wakes the game.
        EXPECT_EQ(backend->next_update_in(), std::numeric_limits<double>::infinity());
    }
}

// The screens stop their tune and start the next as they change: the tunes' device is never
// let go in between, and the tune is heard on every screen.
TEST_F(SdlAudio, TheTunePlaysOnThroughScreenSwitches) {
    backend.reset();  // the game's own takes its place
    std::atomic<long> heard{0};
    engine::Engine engine;
    engine.log().set_echo(false);
    auto owned = engine::SdlAudioBackend::open(engine.log());
    ASSERT_NE(owned, nullptr);
    engine::SdlAudioBackend* game = owned.get();
    engine.audio().set_backend(std::move(owned));
    scenes::register_all(engine.scenes());
    engine.prefs().set_int("modus", 2);
    engine.prefs().set_float("volume", 0.7f);
    game->set_tap(Lane::tune, [&heard](const float* samples, std::size_t count) {
        if (std::any_of(samples, samples + count, [](float x) { return x != 0.0f; })) ++heard;
    });
    for (const int screen :
         {scenes::kMainMenu, scenes::kLevelRun, scenes::kMainMenu, scenes::kLevelRun}) {
        ASSERT_TRUE(engine.scenes().load_now(screen));
        const long before = heard.load();
        for (int frame = 0; frame < 200 && heard.load() < before + 3; ++frame) {
            engine.frame(1.0f / 60.0f);
            ASSERT_TRUE(game->device_open(Lane::tune)) << screen << ", frame " << frame;
            SDL_Delay(16);
        }
        EXPECT_GE(heard.load(), before + 3) << screen;
    }
    game->set_tap(Lane::tune, {});
}

// SDL's silent driver, which the game falls back to without a sound card, opens one device at a
// time: every sound plays on the one that is open, and a device that is still being closed
// does not keep the next sound from opening one.
TEST(SdlAudioOneDevice, EverySoundSharesTheOpenDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log log;
    log.set_echo(false);
    auto backend = engine::SdlAudioBackend::open(log);
    ASSERT_NE(backend, nullptr);
    ASSERT_EQ(backend->driver(), "dummy");
    backend->set_idle_ms(50);
    backend->play(1, engine::clips::music(1), 0.5f, true);
    backend->play(2, engine::clips::correct(), 1.0f, false);
    EXPECT_TRUE(backend->device_open(Lane::tune));
    EXPECT_FALSE(backend->device_open(Lane::effect));
    EXPECT_TRUE(backend->playing(2));  // on the tunes' device
    backend->stop(1);
    backend->stop(2);
    for (int i = 0; i < 100 && backend->device_open(); ++i) {
        backend->update();
        SDL_Delay(10);
    }
    ASSERT_FALSE(backend->device_open());
    // At once, while SDL is still closing that device: the click opens its own.
    backend->play(3, engine::clips::click(), 1.0f, false);
    EXPECT_TRUE(backend->device_open(Lane::effect));
    EXPECT_TRUE(backend->playing(3));
}

}  // namespace
