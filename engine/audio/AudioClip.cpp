#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr int kRate = AudioClip::rate;

double midi_hz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Every sound is made of short voices laid into one buffer. Music tracks wrap their voices
// around the end of the buffer, so a note that rings past the last bar sounds at the start of
// the next repeat and the loop has no seam.
class Mixdown {
  public:
    Mixdown(std::size_t length, bool wrap) : m_samples(length, 0.0f), m_wrap(wrap) {}

    void add(std::size_t at, float value) {
        if (m_samples.empty()) return;
        if (at >= m_samples.size()) {
            if (!m_wrap) return;
            at %= m_samples.size();
        }
        m_samples[at] += value;
    }
    [[nodiscard]] std::size_t size() const { return m_samples.size(); }

    // Scales the mix so that its loudest sample reaches peak. A one-shot sound also fades out
    // over its last 30 ms, so a ringing tail that is cut off does not end in a click.
    std::vector<float> normalized(float peak) {
        if (!m_wrap) {
            const std::size_t fade =
                std::min(m_samples.size(), static_cast<std::size_t>(kRate * 3 / 100));
            for (std::size_t i = 0; i < fade; ++i) {
                m_samples[m_samples.size() - 1 - i] *=
                    static_cast<float>(i) / static_cast<float>(fade);
            }
        }
        float top = 0.0f;
        for (float s : m_samples) top = std::max(top, std::fabs(s));
        if (top > 0.0f) {
            float k = peak / top;
            for (float& s : m_samples) s *= k;
        }
        return std::move(m_samples);
    }

  private:
    std::vector<float> m_samples;
    bool m_wrap;
};

// The timbres. Each is a partial recipe plus an envelope; all start at phase zero and end
// at silence, so nothing clicks.
enum class Voice {
    Bell,      // struck metal: clear fundamental, a soft octave and a fading twelfth
    Marimba,   // wooden bar: round fundamental, a quick bright knock
    MusicBox,  // tiny tines: pure and high, long ring
    Pluck,     // soft pizzicato for bass and chords
    Pad,       // slow warm chord bed
    Brass,     // bright fanfare horn
};

struct Note {
    double start;   // seconds
    double length;  // seconds the note is held
    double hz;
    float amp;
};

float voice_sample(Voice v, double t, double hold, double hz) {
    const double w = kTau * hz * t;
    switch (v) {
        case Voice::Bell: {
            double env = std::exp(-t / 0.28) * std::min(1.0, t / 0.002);
            double body = std::sin(w) + 0.35 * std::sin(2.0 * w) * std::exp(-t / 0.12) +
                          0.12 * std::sin(3.01 * w) * std::exp(-t / 0.06);
            return static_cast<float>(env * body);
        }
        case Voice::Marimba: {
            double env = std::exp(-t / 0.22) * std::min(1.0, t / 0.003);
            double body = std::sin(w) + 0.25 * std::sin(4.0 * w) * std::exp(-t / 0.03);
            return static_cast<float>(env * body);
        }
        case Voice::MusicBox: {
            double env = std::exp(-t / 0.45) * std::min(1.0, t / 0.002);
            double body = std::sin(w) + 0.18 * std::sin(2.0 * w) * std::exp(-t / 0.1) +
                          0.06 * std::sin(5.4 * w) * std::exp(-t / 0.02);
            return static_cast<float>(env * body);
        }
        case Voice::Pluck: {
            double env = std::exp(-t / 0.16) * std::min(1.0, t / 0.004);
            double body = std::sin(w) + 0.3 * std::sin(2.0 * w) * std::exp(-t / 0.05);
            return static_cast<float>(env * body);
        }
        case Voice::Pad: {
            // Swells in, holds, and fades out over a quarter second after the hold.
            double attack = std::min(1.0, t / 0.25);
            double release = t > hold ? std::max(0.0, 1.0 - (t - hold) / 0.25) : 1.0;
            double body = std::sin(w) + 0.2 * std::sin(2.0 * w + 0.3) + 0.1 * std::sin(w * 1.003);
            return static_cast<float>(attack * release * body);
        }
        case Voice::Brass: {
            double attack = std::min(1.0, t / 0.02);
            double release = t > hold ? std::max(0.0, 1.0 - (t - hold) / 0.12) : 1.0;
            // A gentle vibrato that sets in after the attack keeps the held note alive.
            double vib = 1.0 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.2);
            double ww = w * vib;
            double body = std::sin(ww) + 0.5 * std::sin(2.0 * ww) + 0.28 * std::sin(3.0 * ww) +
                          0.14 * std::sin(4.0 * ww) + 0.07 * std::sin(5.0 * ww);
            return static_cast<float>(attack * release * body * 0.6);
        }
    }
    return 0.0f;
}

// How long a voice rings after its hold time.
double tail_of(Voice v) {
    switch (v) {
        case Voice::Bell:
            return 1.4;
        case Voice::Marimba:
            return 1.0;
        case Voice::MusicBox:
            return 2.0;
        case Voice::Pluck:
            return 0.8;
        case Voice::Pad:
            return 0.26;
        case Voice::Brass:
            return 0.13;
    }
    return 0.5;
}

void render(Mixdown& mix, Voice v, const Note& n) {
    // Struck voices ring from their start; held voices sound for their length, then fade.
    const double held = (v == Voice::Pad || v == Voice::Brass) ? n.length : 0.0;
    const double total = held + tail_of(v);
    const auto first = static_cast<std::size_t>(std::llround(n.start * kRate));
    const auto count = static_cast<std::size_t>(total * kRate);
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        mix.add(first + i, n.amp * voice_sample(v, t, n.length, n.hz));
    }
}

// A small deterministic noise source, so every build makes the same sounds.
class Noise {
  public:
    float next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
    }

  private:
    std::uint32_t m_state = 0x9E3779B9u;
};

ClipPtr make(std::string name, std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    return clip;
}

std::size_t samples_for(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kRate));
}

ClipPtr make_correct() {
    Mixdown mix(samples_for(0.9), false);
    // Two notes a fifth apart, the second brighter: the "ding-ding" of a right answer.
    render(mix, Voice::Bell, {0.0, 0.0, midi_hz(84), 0.8f});    // C6
    render(mix, Voice::Bell, {0.09, 0.0, midi_hz(91), 0.9f});   // G6
    render(mix, Voice::Bell, {0.09, 0.0, midi_hz(96), 0.25f});  // C7 sparkle
    return make("correct", mix.normalized(0.85f));
}

ClipPtr make_wrong() {
    const std::size_t n = samples_for(0.42);
    Mixdown mix(n, false);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        // A low note that sags a little, like a friendly "uh-oh", without any harsh edge:
        // only the first few odd harmonics of a square wave.
        double hz = 170.0 - 50.0 * std::min(1.0, t / 0.4);
        phase += kTau * hz / kRate;
        double wobble = 1.0 + 0.15 * std::sin(kTau * 18.0 * t);
        double body = std::sin(phase) + 0.3 * std::sin(3.0 * phase) + 0.12 * std::sin(5.0 * phase);
        double env = std::min(1.0, t / 0.015) * std::min(1.0, (0.42 - t) / 0.1);
        mix.add(i, static_cast<float>(env * wobble * body));
    }
    return make("wrong", mix.normalized(0.7f));
}

ClipPtr make_rattle() {
    // Eight ticks in 0.4 s; the loop length is a whole number of ticks, so it repeats evenly.
    const std::size_t n = samples_for(0.4);
    const std::size_t step = n / 8;
    Mixdown mix(n, true);
    Noise noise;
    for (int k = 0; k < 8; ++k) {
        double hz = (k % 2 == 0) ? 2400.0 : 2000.0;
        for (std::size_t i = 0; i < samples_for(0.012); ++i) {
            double t = static_cast<double>(i) / kRate;
            double env = std::exp(-t / 0.0025);
            double body = 0.6 * noise.next() + std::sin(kTau * hz * t);
            mix.add(static_cast<std::size_t>(k) * step + i, static_cast<float>(env * body));
        }
    }
    return make("rattle", mix.normalized(0.6f));
}

ClipPtr make_click() {
    const std::size_t n = samples_for(0.05);
    Mixdown mix(n, false);
    Noise noise;
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::exp(-t / 0.007) * std::min(1.0, t / 0.0005);
        double body =
            std::sin(kTau * 1500.0 * t) + 0.4 * std::sin(kTau * 3100.0 * t) + 0.15 * noise.next();
        mix.add(i, static_cast<float>(env * body));
    }
    return make("click", mix.normalized(0.6f));
}

ClipPtr make_fanfare() {
    Mixdown mix(samples_for(1.5), false);
    // Up the C major chord, then a held top note with the whole chord under it.
    const int run[] = {72, 76, 79};
    for (int k = 0; k < 3; ++k) {
        double at = 0.11 * k;
        render(mix, Voice::Brass, {at, 0.1, midi_hz(run[k]), 0.7f});
        render(mix, Voice::Bell, {at, 0.0, midi_hz(run[k] + 12), 0.25f});
    }
    for (int note : {84, 79, 76, 72}) {
        render(mix, Voice::Brass, {0.33, 0.75, midi_hz(note), note == 84 ? 0.8f : 0.4f});
    }
    render(mix, Voice::Bell, {0.33, 0.0, midi_hz(96), 0.35f});
    return make("fanfare", mix.normalized(0.85f));
}

struct Step {
    int note;  // MIDI number, 0 for a rest
    double beats;
};

// Lays a melody line out beat by beat from a start beat.
void melody(Mixdown& mix, Voice v, const std::vector<Step>& line, double beat_s, float amp) {
    double at = 0.0;
    for (const Step& s : line) {
        if (s.note > 0) render(mix, v, {at * beat_s, s.beats * beat_s, midi_hz(s.note), amp});
        at += s.beats;
    }
}

// "Sunny": a bright C major tune on marimba over a soft pad, bass and a light beat.
ClipPtr make_music_sunny() {
    const std::size_t beat = 23625;  // 112 beats a minute, a whole number of samples
    const double beat_s = static_cast<double>(beat) / kRate;
    const int bars = 8;
    Mixdown mix(beat * 4 * bars, true);

    const std::vector<Step> tune = {
        {76, 1},   {79, 1},   {76, 0.5}, {74, 0.5}, {72, 1},               // C
        {74, 1},   {67, 1},   {71, 1},   {74, 1},                          // G
        {72, 1},   {76, 1},   {81, 2},                                     // Am
        {77, 1},   {76, 0.5}, {74, 0.5}, {72, 2},                          // F
        {76, 1},   {79, 1},   {84, 1},   {79, 1},                          // C
        {83, 1},   {81, 0.5}, {79, 0.5}, {74, 2},                          // G
        {77, 1},   {81, 1},   {79, 0.5}, {77, 0.5}, {76, 0.5}, {74, 0.5},  // F
        {74, 0.5}, {76, 0.5}, {72, 3},                                     // C
    };
    melody(mix, Voice::Marimba, tune, beat_s, 0.55f);

    // Root, third and fifth of each bar's chord.
    const int chords[bars][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60},
                                 {60, 64, 67}, {55, 59, 62}, {53, 57, 60}, {60, 64, 67}};
    for (int b = 0; b < bars; ++b) {
        double bar_start = b * 4 * beat_s;
        for (int k = 0; k < 3; ++k) {
            render(mix, Voice::Pad, {bar_start, 4 * beat_s - 0.25, midi_hz(chords[b][k]), 0.09f});
        }
        // Bass: root on the first beat, fifth on the third.
        render(mix, Voice::Pluck, {bar_start, 0.0, midi_hz(chords[b][0] - 24), 0.5f});
        render(mix, Voice::Pluck, {bar_start + 2 * beat_s, 0.0, midi_hz(chords[b][2] - 24), 0.4f});
    }

    // A soft kick on beats one and three and a quiet shaker on the off-beats.
    Noise noise;
    for (int q = 0; q < bars * 4; ++q) {
        std::size_t at = static_cast<std::size_t>(q) * beat;
        if (q % 2 == 0) {
            double phase = 0.0;
            for (std::size_t i = 0; i < samples_for(0.16); ++i) {
                double t = static_cast<double>(i) / kRate;
                phase += kTau * (55.0 + 70.0 * std::exp(-t / 0.03)) / kRate;
                mix.add(at + i, static_cast<float>(0.35 * std::exp(-t / 0.06) * std::sin(phase)));
            }
        }
        std::size_t off = at + beat / 2;
        for (std::size_t i = 0; i < samples_for(0.05); ++i) {
            double t = static_cast<double>(i) / kRate;
            mix.add(off + i, static_cast<float>(0.045 * std::exp(-t / 0.012) * noise.next()));
        }
    }
    return make("music1", mix.normalized(0.6f));
}

// "Waltz": a music-box tune in F major, three beats a bar, plucked bass and chords.
ClipPtr make_music_waltz() {
    const std::size_t beat = 20045;  // about 132 beats a minute
    const double beat_s = static_cast<double>(beat) / kRate;
    const int bars = 16;
    Mixdown mix(beat * 3 * bars, true);

    const std::vector<Step> tune = {
        {81, 2}, {84, 1},           // F
        {81, 1}, {79, 1}, {77, 1},  // F
        {79, 2}, {76, 1},           // C
        {72, 3},                    // C
        {74, 1}, {77, 1}, {82, 1},  // Bb
        {81, 2}, {77, 1},           // F
        {79, 1}, {76, 1}, {79, 1},  // C
        {77, 3},                    // F
        {77, 1}, {81, 1}, {86, 1},  // Dm
        {86, 2}, {82, 1},           // Bb
        {84, 1}, {81, 1}, {77, 1},  // F
        {79, 3},                    // C
        {82, 1}, {81, 1}, {79, 1},  // Bb
        {76, 1}, {79, 1}, {84, 1},  // C
        {81, 2}, {79, 1},           // F
        {77, 3},                    // F
    };
    melody(mix, Voice::MusicBox, tune, beat_s, 0.5f);

    const int chords[bars][3] = {{53, 57, 60}, {53, 57, 60}, {48, 52, 55}, {48, 52, 55},
                                 {58, 62, 65}, {53, 57, 60}, {48, 52, 55}, {53, 57, 60},
                                 {50, 53, 57}, {58, 62, 65}, {53, 57, 60}, {48, 52, 55},
                                 {58, 62, 65}, {48, 52, 55}, {53, 57, 60}, {53, 57, 60}};
    for (int b = 0; b < bars; ++b) {
        double bar_start = b * 3 * beat_s;
        render(mix, Voice::Pluck, {bar_start, 0.0, midi_hz(chords[b][0] - 12), 0.55f});
        for (int beat_no = 1; beat_no <= 2; ++beat_no) {
            for (int k = 0; k < 3; ++k) {
                render(mix, Voice::Pluck,
                       {bar_start + beat_no * beat_s, 0.0, midi_hz(chords[b][k] + 12), 0.14f});
            }
        }
    }
    return make("music2", mix.normalized(0.6f));
}

}  // namespace

namespace clips {

// Each clip is made once and shared: sources hold pointers to the same samples.
ClipPtr correct() {
    static const ClipPtr clip = make_correct();
    return clip;
}

ClipPtr wrong() {
    static const ClipPtr clip = make_wrong();
    return clip;
}

ClipPtr rattle() {
    static const ClipPtr clip = make_rattle();
    return clip;
}

ClipPtr click() {
    static const ClipPtr clip = make_click();
    return clip;
}

ClipPtr fanfare() {
    static const ClipPtr clip = make_fanfare();
    return clip;
}

ClipPtr music(int track) {
    if (track == 2) {
        static const ClipPtr waltz = make_music_waltz();
        return waltz;
    }
    // Track 1, and any other number, plays the first tune.
    static const ClipPtr sunny = make_music_sunny();
    return sunny;
}

}  // namespace clips

}  // namespace engine
