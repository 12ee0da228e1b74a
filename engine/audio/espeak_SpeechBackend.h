#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Speech.h"

namespace engine {

class AudioSystem;
class EspeakSynthesizer;

/// Speaks with espeak-ng into the game's own mixer: a helper thread makes each sentence
/// (resampled to the mixer's rate) while frames go on, and the first frame after it is made
/// plays it as a sound of its own through the audio system's back end, so the global volume,
/// the application's pause and the device's comings and goings apply to it as to every sound.
/// A new sentence or a stop ends the one in progress, also while it is still being made.
class EspeakSpeechBackend : public SpeechBackend {
  public:
    /// A speaker for sentences at rate samples a second (the mixer's); nullptr (and why) when
    /// espeak-ng cannot start.
    static std::unique_ptr<EspeakSpeechBackend> open(AudioSystem& audio, int rate,
                                                     std::string& why);
    /// The same with espeak-ng's data loaded already (on another thread, say, while the
    /// window opens); nullptr when synth is (why then says what the loading said).
    static std::unique_ptr<EspeakSpeechBackend> open(AudioSystem& audio, int rate,
                                                     std::unique_ptr<EspeakSynthesizer> synth,
                                                     std::string& why);
    ~EspeakSpeechBackend() override;
    EspeakSpeechBackend(const EspeakSpeechBackend&) = delete;
    EspeakSpeechBackend& operator=(const EspeakSpeechBackend&) = delete;

    [[nodiscard]] bool has_voice(const std::string& language) const override;
    void speak(const std::string& language, const std::string& text, float volume) override;
    void stop() override;
    [[nodiscard]] bool speaking() const override;
    void update() override;
    [[nodiscard]] double next_update_in() const override;

    /// Whether a sentence is being made (it sounds at the first update() after).
    [[nodiscard]] bool making() const;

  private:
    EspeakSpeechBackend(AudioSystem& audio, int rate, std::unique_ptr<EspeakSynthesizer> synth);
    void work();

    AudioSystem* m_audio;
    int m_rate;
    int m_source;
    std::unique_ptr<EspeakSynthesizer> m_synth;  // used on the helper thread only
    std::vector<std::string> m_voices;           // the languages that have a voice

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::uint64_t m_asked = 0;  // the number of the newest sentence asked for
    std::uint64_t m_made = 0;   // the number of the newest sentence made (or dropped)
    std::string m_language;
    std::string m_text;
    std::vector<float> m_samples;  // the newest sentence made, waiting to be played
    bool m_quit = false;
    std::thread m_thread;
};

}  // namespace engine
