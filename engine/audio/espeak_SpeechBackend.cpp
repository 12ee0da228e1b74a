/*
 * Makes sentences into clips on a helper thread and plays them from update(). speak() stores the
 * text under a new number and wakes work(), which synthesizes it without the lock and leaves the
 * samples for the next update(). The mutex guards the text, the samples and the two numbers:
 * m_asked differing from m_made means a sentence is still to be made, and a changed m_asked makes
 * the one in progress stale.
 */
#include "engine/audio/espeak_SpeechBackend.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/espeak_Synthesizer.h"

namespace engine {

namespace {

// The codes of the languages the game speaks.
constexpr const char* kLanguages[] = {"de", "en", "es", "it", "ru", "pt", "fr", "tr", "sv"};

}  // namespace

std::unique_ptr<EspeakSpeechBackend> EspeakSpeechBackend::open(AudioSystem& audio, int rate,
                                                               std::string& why) {
    return open(audio, rate, rate > 0 ? EspeakSynthesizer::open(why) : nullptr, why);
}

std::unique_ptr<EspeakSpeechBackend> EspeakSpeechBackend::open(
    AudioSystem& audio, int rate, std::unique_ptr<EspeakSynthesizer> synth, std::string& why) {
    if (rate <= 0) {
        why = "no sample rate";
        return nullptr;
    }
    if (!synth) return nullptr;
    return std::unique_ptr<EspeakSpeechBackend>(
        new EspeakSpeechBackend(audio, rate, std::move(synth)));
}

EspeakSpeechBackend::EspeakSpeechBackend(AudioSystem& audio, int rate,
                                         std::unique_ptr<EspeakSynthesizer> synth)
    : m_audio(&audio), m_rate(rate), m_source(audio.new_source()), m_synth(std::move(synth)) {
    // Asked before the thread starts: afterwards only the helper calls m_synth, and has_voice()
    // reads the unchanging list without a lock.
    for (const char* language : kLanguages) {
        if (m_synth->has_voice(language)) m_voices.emplace_back(language);
    }
    m_thread = std::thread([this] { work(); });
}

EspeakSpeechBackend::~EspeakSpeechBackend() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
    m_audio->backend().stop(m_source);
}

bool EspeakSpeechBackend::has_voice(const std::string& language) const {
    return std::find(m_voices.begin(), m_voices.end(), language) != m_voices.end();
}

void EspeakSpeechBackend::work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || m_asked != m_made; });
        if (m_quit) return;
        const std::uint64_t number = m_asked;
        const std::string language = m_language;
        const std::string text = m_text;
        // The cancel check locks this same mutex, so holding it here would deadlock, and speak()
        // or stop() would wait for the whole synthesis.
        lock.unlock();
        // A newer sentence (or a stop) ends this one between pieces.
        std::vector<float> samples = m_synth->synthesize(language, text, m_rate, [this, number] {
            std::lock_guard<std::mutex> l(m_mutex);
            return m_quit || m_asked != number;
        });
        lock.lock();
        // If 5 was being made when speak() raised m_asked to 6, the result is dropped, m_made
        // stays behind, and the next wait returns at once for 6.
        if (m_asked == number) {
            m_samples = std::move(samples);
            // Set for an empty result too, or a sentence that failed would be made again and
            // again.
            m_made = number;
        }
    }
}

void EspeakSpeechBackend::speak(const std::string& language, const std::string& text, float) {
    m_audio->backend().stop(m_source);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_asked;
        m_language = language;
        m_text = text;
        m_samples.clear();
    }
    m_wake.notify_all();
}

void EspeakSpeechBackend::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Nothing waits any more: what is being made is dropped.
        ++m_asked;
        // Equal numbers let the helper sleep: from 5 asked and 4 made both become 6, so a result
        // for 5 no longer matches.
        m_made = m_asked;
        m_text.clear();
        m_samples.clear();
    }
    m_audio->backend().stop(m_source);
}

bool EspeakSpeechBackend::making() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Samples waiting for update() count too, so speaking() shows no gap between making and
    // playing.
    return m_asked != m_made || !m_samples.empty();
}

bool EspeakSpeechBackend::speaking() const {
    return making() || m_audio->backend().playing(m_source);
}

void EspeakSpeechBackend::update() {
    std::vector<float> samples;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_asked != m_made || m_samples.empty()) return;
        samples = std::move(m_samples);
        m_samples.clear();
    }
    auto clip = std::make_shared<const AudioClip>("speech", std::move(samples));
    // The mixer keeps its own copy of what it plays: the back end need not remember the clip.
    AudioBackend& backend = m_audio->backend();
    backend.play(m_source, clip, 1.0f, false);
    backend.forget(clip);
}

double EspeakSpeechBackend::next_update_in() const {
    return making() ? 0.0 : std::numeric_limits<double>::infinity();
}

}  // namespace engine
