/*
 * Passes sentences to a replaceable back end and records each one it hands over as an event. A
 * Speech starts with the recording back end, so its methods have one to call before set_backend()
 * runs. say() checks text, volume and voice, adds the event, then starts the sentence; update()
 * gets the volume again and stops the sentence once that is no longer above zero.
 */
#include "engine/audio/Speech.h"

#include <algorithm>
#include <limits>

#include "engine/core/Services.h"

namespace engine {

double SpeechBackend::next_update_in() const {
    return std::numeric_limits<double>::infinity();
}

bool RecordingSpeechBackend::has_voice(const std::string& language) const {
    return std::find(missing.begin(), missing.end(), language) == missing.end();
}

void RecordingSpeechBackend::speak(const std::string&, const std::string&, float volume) {
    last_volume = volume;
    m_speaking = lasting;
}

namespace {

// Text in double quotes for an event line, as a JSON string: quotes, backslashes and control
// characters escaped, so a sentence is always one line.
std::string quoted(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

Speech::Speech(EventLog& events)
    : m_events(&events), m_backend(std::make_unique<RecordingSpeechBackend>()) {}

void Speech::set_backend(std::unique_ptr<SpeechBackend> backend) {
    // Keeps m_backend non-null, since the other methods call through it unchecked.
    if (!backend) return;
    m_backend->stop();
    m_backend = std::move(backend);
}

bool Speech::available(const std::string& language) const {
    return m_backend->has_voice(language);
}

bool Speech::say(const std::string& language, const std::string& text, float volume) {
    // The negated comparison also turns away a NaN volume.
    if (text.empty() || !(volume > 0.0f) || !available(language)) return false;
    m_events->add("speak " + language + " " + quoted(text));
    m_backend->speak(language, text, volume);
    return true;
}

void Speech::stop() {
    if (!m_backend->speaking()) return;
    m_backend->stop();
    m_events->add("stop speaking");
}

void Speech::update(float volume) {
    if (!(volume > 0.0f)) stop();
    m_backend->update();
}

}  // namespace engine
