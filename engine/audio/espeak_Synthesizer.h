#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Speech made with espeak-ng, on the calling thread: text in, mono float samples out, at
/// any rate asked for. espeak-ng keeps one state per process, so there is at most one
/// synthesiser at a time, used by one thread at a time.
class EspeakSynthesizer {
  public:
    /// Loads espeak-ng's data; nullptr (and why) when it cannot, or another one is open.
    static std::unique_ptr<EspeakSynthesizer> open(std::string& why);
    ~EspeakSynthesizer();
    EspeakSynthesizer(const EspeakSynthesizer&) = delete;
    EspeakSynthesizer& operator=(const EspeakSynthesizer&) = delete;

    /// Whether a voice for the language (ISO 639-1 code) is installed.
    [[nodiscard]] bool has_voice(const std::string& language) const;
    /// The rate espeak-ng makes its samples at.
    [[nodiscard]] int native_rate() const { return m_rate; }

    /// Says text in the language into samples at rate; empty when the language has no voice
    /// or cancelled() returned true while it was being made (it is asked between pieces).
    std::vector<float> synthesize(const std::string& language, const std::string& text, int rate,
                                  const std::function<bool()>& cancelled = {});

  private:
    EspeakSynthesizer() = default;
    bool select(const std::string& language);

    int m_rate = 0;
    std::vector<std::string> m_languages;  // of the installed voices, e.g. "de", "pt-br"
    std::string m_selected;
};

/// Samples at from_rate made into samples at to_rate (linear between neighbours).
std::vector<float> resampled(const std::vector<float>& samples, int from_rate, int to_rate);

}  // namespace engine
