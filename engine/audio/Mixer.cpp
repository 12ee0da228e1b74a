/*
 * Sums voices into one mono float buffer, a piece at a time. prepare() turns a clip into 16-bit
 * samples or a stream pointer, start() adds a voice for it, and mix() moves the voices on and
 * drops finished ones. Stopping only sets a voice's source to 0; mix() then glides its gain
 * towards 0. The methods take no lock themselves, so calls from different threads must be
 * serialised by the caller.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFromShort = 1.0f / 32767.0f;

float clamp_volume(float v) {
    if (std::isnan(v)) return 0.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

// The gain k + 1 samples into a glide from `from` to `to`.
float glided(float from, float to, std::size_t k) {
    // The end of the glide returns the target itself, free of rounding; a glide from 0 to 1 starts
    // at 1 / glide, not at 0.
    if (k + 1 >= Mixer::glide) return to;
    return from + (to - from) * static_cast<float>(k + 1) / static_cast<float>(Mixer::glide);
}

}  // namespace

std::shared_ptr<const Mixer::Sound> Mixer::prepare(const ClipPtr& clip) {
    auto sound = std::make_shared<Sound>();
    if (const SampleStream* stream = clip->stream()) {
        stream->prepare();
        // Only the plain pointer is kept, so the clip must outlive this Sound.
        sound->stream = stream;
        sound->length = stream->length();
        return sound;
    }
    const std::vector<float> samples = clip->render();
    sound->samples.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Clamping keeps the product within 16 bits: 1.5 becomes 32767 and -0.5 becomes -16384,
        // while NaN and infinity become 0.
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        sound->samples[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    sound->length = sound->samples.size();
    return sound;
}

Mixer::Mixer(std::size_t largest_piece) : m_piece(largest_piece) {
    // Room for every voice up front: the audio callback never allocates.
    m_voices.reserve(most_voices + 1);
}

void Mixer::start(int source, std::shared_ptr<const Sound> sound, float volume, bool loop) {
    // Refused before stop(), so whatever the source was playing goes on.
    if (!sound || sound->length == 0) return;
    // Frees the id first: the old voice fades out beside the new one, and is among the first to go
    // if room is needed.
    stop(source);
    if (m_voices.size() >= most_voices) {
        // Every place taken: stopped voices (source 0) go first, then the lowest source id,
        // the oldest sound.
        m_voices.erase(
            std::min_element(m_voices.begin(), m_voices.end(),
                             [](const Voice& a, const Voice& b) { return a.source < b.source; }));
    }
    Voice v;
    v.source = source;
    v.sound = std::move(sound);
    v.loop = loop;
    v.volume = clamp_volume(volume);
    // Starts at its target gain, so the attack of the sound isn't faded in.
    v.gain = v.volume * m_master;
    m_voices.push_back(std::move(v));
}

void Mixer::stop(int source) {
    for (Voice& v : m_voices) {
        if (v.source == source) v.source = 0;
    }
}

void Mixer::stop_all() {
    for (Voice& v : m_voices) v.source = 0;
}

void Mixer::set_volume(int source, float volume) {
    for (Voice& v : m_voices) {
        if (v.source == source) v.volume = clamp_volume(volume);
    }
}

void Mixer::set_master(float volume) {
    // Voices pick this up as a new target in the next mix(), which glides to it.
    m_master = clamp_volume(volume);
}

bool Mixer::playing(int source) const {
    return source != 0 && std::any_of(m_voices.begin(), m_voices.end(),
                                      [source](const Voice& v) { return v.source == source; });
}

bool Mixer::sounding() const {
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [](const Voice& v) { return v.source != 0; });
}

bool Mixer::looping() const {
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [](const Voice& v) { return v.source != 0 && v.loop; });
}

void Mixer::mix(float* out, std::size_t count) {
    std::fill(out, out + count, 0.0f);
    // A request larger than the scratch buffer yields silence, and no voice moves on.
    if (count > m_piece.size()) return;
    for (Voice& v : m_voices) {
        const float target = v.source != 0 ? v.volume * m_master : 0.0f;
        const float from = v.gain;
        const Sound& sound = *v.sound;
        std::size_t done = 0;
        // A loop may need several rounds: with length 100, at 90 and count 25, it takes 10
        // samples, wraps, then takes 15.
        while (done < count && v.at < sound.length) {
            const std::size_t n = std::min(count - done, sound.length - v.at);
            if (sound.stream) {
                sound.stream->fill(v.at, m_piece.data(), n);
            } else {
                const std::int16_t* s = sound.samples.data() + v.at;
                for (std::size_t i = 0; i < n; ++i) {
                    m_piece[i] = static_cast<float>(s[i]) * kFromShort;
                }
            }
            for (std::size_t i = 0; i < n; ++i)
                out[done + i] += m_piece[i] * glided(from, target, done + i);
            done += n;
            v.at += n;
            // Wrapping at once keeps a loop clear of the end test below.
            if (v.loop && v.at >= sound.length) v.at = 0;
        }
        // With count 0, count - 1 would wrap round and jump straight to the target.
        v.gain = count == 0 ? from : glided(from, target, count - 1);
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    // A sound that ended, or that was stopped and has faded out, leaves the mixer.
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [](const Voice& v) {
                                      // Zero gain alone doesn't remove a voice: one muted by
                                      // volume keeps its place and can be turned up again.
                                      return v.at >= v.sound->length ||
                                             (v.source == 0 && v.gain <= 0.0f);
                                  }),
                   m_voices.end());
}

}  // namespace engine
