// How soon a new question is heard when questions are read aloud: from the moment the game
// asks for the sentence to its first audible sample in the game's mixer, with espeak-ng making
// it beside the game as in play, and the voice's own lead-in silence counted at its playing
// time. The front end adds at most one frame (the frame that hands
// the made sentence to the mixer) and one audio callback (the device's buffer) on top; the
// counter first_sound_ms is the measured time plus both, against a target of 150 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/espeak_SpeechBackend.h"
#include "engine/core/Services.h"
#include "game/speech/SpokenQuestion.h"

namespace {

constexpr std::size_t kPiece = 512;  // samples per audio callback, as the SDL back end asks in runs
constexpr double kFrameMs = 1000.0 / 60.0;

// The game's mixer without a device: sounds start in it at once, and a test mixes its pieces.
class MixingBackend : public engine::AudioBackend {
  public:
    void play(int source, const engine::ClipPtr& clip, float volume, bool loop) override {
        mixer.start(source, engine::Mixer::prepare(clip), volume, loop);
    }
    void stop(int source) override { mixer.stop(source); }
    void set_volume(int source, float volume) override { mixer.set_volume(source, volume); }
    void set_master_volume(float volume) override { mixer.set_master(volume); }
    [[nodiscard]] bool playing(int source) const override { return mixer.playing(source); }

    engine::Mixer mixer{kPiece};
};

void FirstSoundOfANewQuestion(benchmark::State& state) {
    const int language = static_cast<int>(state.range(0));
    engine::EventLog events;
    engine::AudioSystem audio(events);
    auto mixing = std::make_unique<MixingBackend>();
    MixingBackend* backend = mixing.get();
    audio.set_backend(std::move(mixing));
    std::string why;
    auto voice = engine::EspeakSpeechBackend::open(audio, engine::AudioClip::rate, why);
    if (!voice) {
        state.SkipWithError(why.c_str());
        return;
    }
    const char* code = game::speech_language(language);
    const std::vector<std::string> questions = {"7 × 8 = ?", "3 + ? =6", "√49=?", "12 = ?"};
    std::vector<float> piece(kPiece);
    double worst = 0.0;
    std::size_t k = 0;
    for (auto _ : state) {
        const std::string sentence =
            game::spoken_question(language, questions[k++ % questions.size()], "3 × 4");
        const auto start = std::chrono::steady_clock::now();
        voice->speak(code, sentence, 1.0f);
        bool heard = false;
        std::size_t silent = 0;  // samples the mixer played before the first audible one
        while (!heard) {
            voice->update();
            if (backend->mixer.sounding()) {
                backend->mixer.mix(piece.data(), piece.size());
                for (float s : piece) {
                    if (std::fabs(s) > 1.0e-3f) {
                        heard = true;
                        break;
                    }
                    ++silent;
                }
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) break;
        }
        // The silence before the voice plays in real time, as the device would play it.
        const double made =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double spent = made + static_cast<double>(silent) / engine::AudioClip::rate;
        state.SetIterationTime(spent);
        worst = std::max(worst, spent * 1000.0);
        voice->stop();
        backend->mixer.clear();
        if (!heard) state.SkipWithError("no sound within 5 seconds");
    }
    const double callback_ms = 1000.0 * static_cast<double>(kPiece) / engine::AudioClip::rate;
    state.counters["worst_ms"] = worst;
    state.counters["first_sound_ms"] = worst + kFrameMs + callback_ms;
    state.counters["target_ms"] = 150.0;
    state.SetLabel(code);
}
// German, English, Spanish, Italian, Russian, Portuguese, French, Turkish, Swedish.
BENCHMARK(FirstSoundOfANewQuestion)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Arg(8)
    ->Arg(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
