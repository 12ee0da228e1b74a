#include "engine/audio/espeak_Synthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {

namespace {

std::atomic<bool> g_open{false};

// Milliseconds of sound per callback: short pieces let a cancel end a sentence early.
constexpr int kPieceMs = 60;
// Words a minute: a little slower than espeak-ng's usual 175, for children.
constexpr int kWordsPerMinute = 150;

struct Making {
    std::vector<float> samples;
    const std::function<bool()>* cancelled = nullptr;
    bool stopped = false;
};

// The sentence being made: espeak-ng names it only in the events of some pieces, and one
// synthesiser works at a time.
Making* g_making = nullptr;

int on_samples(short* wav, int count, espeak_EVENT*) {
    Making* making = g_making;
    if (making == nullptr) return 1;
    if (making->stopped) return 1;
    if (wav != nullptr) {
        for (int i = 0; i < count; ++i) {
            making->samples.push_back(static_cast<float>(wav[i]) / 32768.0f);
        }
    }
    if (*making->cancelled && (*making->cancelled)()) {
        making->stopped = true;
        return 1;
    }
    return 0;
}

// The voice a language code asks for: Portuguese speaks as the game's texts are written.
std::string voice_language(const std::string& language) {
    if (language == "pt") return "pt-br";
    return language;
}

}  // namespace

std::unique_ptr<EspeakSynthesizer> EspeakSynthesizer::open(std::string& why) {
    if (g_open.exchange(true)) {
        why = "espeak-ng is already in use";
        return nullptr;
    }
    // espeak-ng is started once and kept until the process ends: its espeak_Terminate() can
    // wait forever for its own helper thread, and its data is small.
    static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kPieceMs, nullptr, 0);
    if (rate <= 0) {
        why = "espeak-ng found no voice data";
        g_open = false;
        return nullptr;
    }
    std::unique_ptr<EspeakSynthesizer> synth(new EspeakSynthesizer());
    synth->m_rate = rate;
    espeak_SetSynthCallback(&on_samples);
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    // Each voice names its languages as a list of (priority byte, name, zero byte).
    for (const espeak_VOICE** v = espeak_ListVoices(nullptr); v != nullptr && *v != nullptr; ++v) {
        for (const char* l = (*v)->languages; l != nullptr && *l != 0;
             l += std::strlen(l + 1) + 2) {
            synth->m_languages.emplace_back(l + 1);
        }
    }
    return synth;
}

EspeakSynthesizer::~EspeakSynthesizer() {
    g_open = false;
}

bool EspeakSynthesizer::has_voice(const std::string& language) const {
    const std::string wanted = voice_language(language);
    return std::find(m_languages.begin(), m_languages.end(), wanted) != m_languages.end();
}

bool EspeakSynthesizer::select(const std::string& language) {
    if (language == m_selected) return true;
    if (!has_voice(language)) return false;
    const std::string wanted = voice_language(language);
    espeak_VOICE spec{};
    spec.languages = wanted.c_str();
    if (espeak_SetVoiceByProperties(&spec) != EE_OK) return false;
    m_selected = language;
    return true;
}

std::vector<float> EspeakSynthesizer::synthesize(const std::string& language,
                                                 const std::string& text, int rate,
                                                 const std::function<bool()>& cancelled) {
    if (text.empty() || rate <= 0 || !select(language)) return {};
    Making making;
    making.cancelled = &cancelled;
    making.samples.reserve(static_cast<std::size_t>(m_rate) * 3);
    g_making = &making;
    const espeak_ERROR error = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                            espeakCHARS_UTF8, nullptr, nullptr);
    g_making = nullptr;
    if (error != EE_OK || making.stopped) return {};
    return resampled(making.samples, m_rate, rate);
}

std::vector<float> resampled(const std::vector<float>& samples, int from_rate, int to_rate) {
    if (from_rate <= 0 || to_rate <= 0 || samples.empty()) return {};
    if (from_rate == to_rate) return samples;
    const double step = static_cast<double>(from_rate) / static_cast<double>(to_rate);
    const auto count = static_cast<std::size_t>(static_cast<double>(samples.size()) / step);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto k = static_cast<std::size_t>(at);
        const float frac = static_cast<float>(at - static_cast<double>(k));
        const float a = samples[std::min(k, samples.size() - 1)];
        const float b = samples[std::min(k + 1, samples.size() - 1)];
        out[i] = a + (b - a) * frac;
    }
    return out;
}

}  // namespace engine
