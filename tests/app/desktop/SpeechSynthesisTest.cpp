/*
 * Follows speech from a question's text to samples and on to the mixer. The synthesizer and the
 * resampler are first tested alone, by measuring the samples they return. The back end is then
 * driven as a game loop would do it: speak() starts a sentence, repeated update() calls carry it
 * forward, and stop() ends it. A silent audio back end records what it is told, so the tests can
 * count the sentences that reached it without a sound device.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/espeak_SpeechBackend.h"
#include "engine/audio/espeak_Synthesizer.h"
#include "engine/core/Services.h"
#include "game/speech/SpokenQuestion.h"

namespace {

constexpr int kRate = engine::AudioClip::rate;

// Root mean square, a measure of loudness over the whole clip. The squares are summed in double
// because a clip has many thousands of samples, and an empty clip gives 0 instead of a division by
// zero.
float rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Each language's voice says a question of the game as sound a child hears: loud enough, not
// clipped, and about as long as a person takes to say it (a short question in 1 to 6
// seconds; a longer one takes longer).
TEST(EspeakSynthesizer, EveryLanguageVoiceSaysAQuestionAudiblyAtAPlausibleLength) {
    std::string why;
    auto synth = engine::EspeakSynthesizer::open(why);
    ASSERT_NE(synth, nullptr) << why;
    struct Language {
        int number;
        const char* code;
    };
    // The number picks the wording in spoken_question() and the code picks the voice, so each pair
    // must name the same language. The numbers are not consecutive: 11 follows 8.
    const Language languages[] = {{1, "de"}, {2, "en"}, {3, "es"}, {4, "it"}, {5, "ru"},
                                  {6, "pt"}, {7, "fr"}, {8, "tr"}, {11, "sv"}};
    for (const Language& l : languages) {
        SCOPED_TRACE(l.code);
        ASSERT_TRUE(synth->has_voice(l.code));
        const std::string short_one = game::spoken_question(l.number, "7 × 8 = ?");
        const std::string long_one = game::spoken_question(l.number, "√49=?") + " " +
                                     game::spoken_question(l.number, "12 ÷ ? =4");
        const std::vector<float> a = synth->synthesize(l.code, short_one, kRate);
        const std::vector<float> b = synth->synthesize(l.code, long_one, kRate);
        const double seconds = static_cast<double>(a.size()) / kRate;
        EXPECT_GT(seconds, 1.0) << short_one;
        EXPECT_LT(seconds, 6.0) << short_one;
        // Compares sample counts: if the short question has 100000 samples, the long one needs
        // more than 150000. This catches a voice that stops after the first sentence.
        EXPECT_GT(b.size(), a.size() * 3 / 2) << long_one;
        EXPECT_GT(rms(a), 0.02f);
        float peak = 0.0f;
        for (float x : a) peak = std::max(peak, std::fabs(x));
        EXPECT_LE(peak, 1.0f);
    }
    // An unknown voice or an empty text gives an empty clip, not an error.
    EXPECT_FALSE(synth->has_voice("xx"));
    EXPECT_TRUE(synth->synthesize("xx", "hello", kRate).empty());
    EXPECT_TRUE(synth->synthesize("en", "", kRate).empty());

    // The same sentence at another mixer rate is as long in seconds.
    const std::vector<float> at_44 = synth->synthesize("en", "What is 7 times 8?", kRate);
    const std::vector<float> at_22 = synth->synthesize("en", "What is 7 times 8?", 22050);
    EXPECT_NEAR(static_cast<double>(at_44.size()) / kRate,
                static_cast<double>(at_22.size()) / 22050, 0.01);
}

TEST(EspeakSynthesizer, ResamplingKeepsTheLengthInTimeAndThePitch) {
    struct Case {
        int from;
        int to;
    };
    // The rates cover doubling, a ratio that is not a whole number, no change, and halving.
    for (const Case c :
         {Case{22050, 44100}, Case{22050, 24000}, Case{22050, 22050}, Case{44100, 22050}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // One second of 440 Hz.
        std::vector<float> tone(static_cast<std::size_t>(c.from));
        for (std::size_t i = 0; i < tone.size(); ++i) {
            tone[i] = std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / c.from);
        }
        const std::vector<float> out = engine::resampled(tone, c.from, c.to);
        // The input lasts one second, so the output must have as many samples as its new rate,
        // give or take one.
        EXPECT_NEAR(static_cast<double>(out.size()), c.to, 1.0);
        int crossings = 0;
        for (std::size_t i = 1; i < out.size(); ++i) {
            // A sine crosses zero twice in each period, so 440 Hz gives about 880 sign changes in
            // a second at any rate. The tolerance of 4 allows for the two ends of the clip.
            if ((out[i - 1] < 0.0f) != (out[i] < 0.0f)) ++crossings;
        }
        EXPECT_NEAR(crossings, 880, 4);
    }
    EXPECT_TRUE(engine::resampled({}, 22050, 44100).empty());
    EXPECT_TRUE(engine::resampled({0.5f}, 0, 44100).empty());
}

// The speaker makes sentences beside the game and plays each as one sound through the audio
// system's back end; a newer sentence or a stop drops the one being made or played.
class EspeakBackend : public ::testing::Test {
  protected:
    // The raw pointer is taken before the move, which leaves the local unique_ptr empty. ASSERT_NE
    // cannot be used in a constructor, so a missing voice is only noted here and each test checks
    // the pointer again before using it.
    EspeakBackend() {
        auto backend = std::make_unique<engine::NullAudioBackend>();
        null = backend.get();
        audio.set_backend(std::move(backend));
        std::string why;
        voice = engine::EspeakSpeechBackend::open(audio, kRate, why);
        EXPECT_NE(voice, nullptr) << why;
    }

    // Frames until the sentence is made (at most 10 seconds).
    void until_made() {
        // On a timeout this simply returns, and the play count checked by the caller fails. The
        // short sleep leaves processor time for the synthesis.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (voice->making() && std::chrono::steady_clock::now() < end) {
            voice->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // making() can turn false after the loop's last update(), so one more call is needed to
        // pick up the finished sentence.
        voice->update();
    }

    // The record is not cleared during a test, so this counts all plays since the fixture was
    // built.
    int plays() const {
        int n = 0;
        for (const std::string& line : null->record()) n += line == "play speech" ? 1 : 0;
        return n;
    }

    // The order matters: audio is built with events, and voice, declared last, is destroyed first,
    // while the audio system it was opened with still exists.
    engine::EventLog events;
    engine::AudioSystem audio{events};
    engine::NullAudioBackend* null = nullptr;
    std::unique_ptr<engine::EspeakSpeechBackend> voice;
};

TEST_F(EspeakBackend, ASentencePlaysOnceThroughTheMixerAndAStopEndsIt) {
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->has_voice("sv"));
    EXPECT_FALSE(voice->has_voice("zz"));
    voice->speak("en", "What is 7 times 8?", 1.0f);
    EXPECT_TRUE(voice->speaking());
    // Zero asks for an update at once while the sentence is being made. After it has started to
    // play the answer is infinity, as no further update is needed.
    EXPECT_EQ(voice->next_update_in(), 0.0);
    until_made();
    EXPECT_EQ(plays(), 1);
    EXPECT_TRUE(voice->speaking());  // the silent back end plays it until it is stopped
    EXPECT_TRUE(std::isinf(voice->next_update_in()));
    voice->stop();
    EXPECT_FALSE(voice->speaking());
    EXPECT_EQ(null->record().back(), "stop speech");
}

TEST_F(EspeakBackend, ANewSentenceOrAStopDropsTheOneBeingMade) {
    ASSERT_NE(voice, nullptr);
    voice->speak("de", "Wie viel ist 7 mal 8?", 1.0f);
    voice->speak("de", "Wie viel ist 9 mal 9?", 1.0f);
    until_made();
    EXPECT_EQ(plays(), 1);

    voice->speak("de", "Wie viel ist 3 mal 3?", 1.0f);
    voice->stop();
    EXPECT_FALSE(voice->speaking());
    // Gives the dropped sentence time to finish, so that a late result would show up in the next
    // update(). The count stays at the 1 from the first half of the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    voice->update();
    EXPECT_EQ(plays(), 1);
    EXPECT_FALSE(voice->speaking());
}

}  // namespace
