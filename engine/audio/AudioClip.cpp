#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string clip_name, Maker make)
    : name(std::move(clip_name)), m_make(std::move(make)) {}

AudioClip::AudioClip(std::string clip_name, std::vector<float> samples)
    : name(std::move(clip_name)), m_made(true), m_samples(std::move(samples)) {}

AudioClip::AudioClip(std::string clip_name, std::shared_ptr<const SampleStream> stream)
    : name(std::move(clip_name)), m_stream(std::move(stream)) {}

std::vector<float> AudioClip::make() const {
    if (m_stream) {
        std::vector<float> out(m_stream->length());
        m_stream->fill(0, out.data(), out.size());
        return out;
    }
    return m_make ? m_make() : std::vector<float>();
}

const std::vector<float>& AudioClip::samples() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_made) {
        m_samples = make();
        m_made = true;
    }
    // Once made the samples never change, so the reference stays good without the lock.
    return m_samples;
}

std::vector<float> AudioClip::render() const {
    {
        // Samples someone already asked for are copied rather than made a second time.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_made) return m_samples;
    }
    return make();
}

std::size_t AudioClip::length() const {
    return m_stream ? m_stream->length() : samples().size();
}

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

// One partial of a voice: a sine at a multiple of the note's frequency with its own level and
// (optionally) a faster fade of its own.
struct Partial {
    double multiple;
    double level;
    double decay;  // seconds to fall to 1/e on top of the voice's envelope; 0: no own fade
    double phase = 0.0;
};

struct VoiceShape {
    double attack;   // seconds of the linear rise
    double decay;    // seconds for a struck voice to fall to 1/e; 0 for held voices
    double release;  // seconds of the linear fall after a held voice's length
    double tail;     // how long a voice rings after its hold time
    double gain;
    std::vector<Partial> partials;
};

const VoiceShape& shape_of(Voice v) {
    static const VoiceShape bell{0.002, 0.28, 0.0,
                                 1.4,   1.0,  {{1, 1, 0}, {2, 0.35, 0.12}, {3.01, 0.12, 0.06}}};
    static const VoiceShape marimba{0.003, 0.22, 0.0, 1.0, 1.0, {{1, 1, 0}, {4, 0.25, 0.03}}};
    static const VoiceShape music_box{0.002, 0.45, 0.0,
                                      2.0,   1.0,  {{1, 1, 0}, {2, 0.18, 0.1}, {5.4, 0.06, 0.02}}};
    static const VoiceShape pluck{0.004, 0.16, 0.0, 0.8, 1.0, {{1, 1, 0}, {2, 0.3, 0.05}}};
    static const VoiceShape pad{0.25, 0.0, 0.25,
                                0.26, 1.0, {{1, 1, 0}, {2, 0.2, 0, 0.3}, {1.003, 0.1, 0}}};
    static const VoiceShape brass{
        0.02, 0.0, 0.12,
        0.13, 0.6, {{1, 1, 0}, {2, 0.5, 0}, {3, 0.28, 0}, {4, 0.14, 0}, {5, 0.07, 0}}};
    switch (v) {
        case Voice::Bell:
            return bell;
        case Voice::Marimba:
            return marimba;
        case Voice::MusicBox:
            return music_box;
        case Voice::Pluck:
            return pluck;
        case Voice::Pad:
            return pad;
        case Voice::Brass:
            return brass;
    }
    return bell;
}

// Adds the samples [from, to) of a note, counted from its start, into out[0, to - from).
// Sines and fades are stepped sample by sample (a turning phasor and a constant factor per
// sample), many times faster than calling sin and exp for every sample; a stretch that starts
// inside the note sets its phasors and fades once from their closed forms. Each partial turns
// four phasors a sample apart, each by four samples at a time: four steps that do not wait for
// one another, which the processor runs side by side.
void render_part(Voice v, const Note& n, std::size_t from, std::size_t to, float* out) {
    constexpr std::size_t kLanes = 4;
    constexpr std::size_t kPiece = 256;  // a multiple of kLanes
    const VoiceShape& shape = shape_of(v);
    const bool held = shape.decay == 0.0;
    const auto start = static_cast<double>(from);
    struct Phasor {
        std::array<double, kLanes> c, s, level;
        double cd, sd, fade;  // one turn and one fade of kLanes samples
    };
    std::array<Phasor, 8> phasors{};
    std::size_t used = 0;
    for (const Partial& p : shape.partials) {
        const double hz = n.hz * p.multiple;
        if (hz >= kRate * 0.45 || used == phasors.size()) continue;  // above what the rate carries
        const double step = kTau * hz / kRate;
        const double angle = p.phase + step * start;
        const double own = p.decay > 0.0 ? p.decay * kRate : 0.0;
        const double fade = own > 0.0 ? std::exp(-1.0 / own) : 1.0;
        Phasor& ph = phasors[used++];
        // The lanes a sample apart, and the turn by all of them, by turning one step at a
        // time: a stretch is made for every sound in every piece a player asks for, so its
        // set-up costs as much as a few hundred samples would.
        const double cs = std::cos(step), ss = std::sin(step);
        double c = std::cos(angle), si = std::sin(angle);
        double turn_c = 1.0, turn_s = 0.0,
               level = p.level * (own > 0.0 ? std::exp(-start / own) : 1.0);
        ph.fade = 1.0;
        for (std::size_t j = 0; j < kLanes; ++j) {
            ph.c[j] = c;
            ph.s[j] = si;
            ph.level[j] = level;
            const double nc = c * cs - si * ss;
            si = si * cs + c * ss;
            c = nc;
            const double nt = turn_c * cs - turn_s * ss;
            turn_s = turn_s * cs + turn_c * ss;
            turn_c = nt;
            level *= fade;
            ph.fade *= fade;
        }
        ph.cd = turn_c;
        ph.sd = turn_s;
    }
    const double fall = held ? 1.0 : std::exp(-1.0 / (shape.decay * kRate));
    const double per_attack = 1.0 / (shape.attack * kRate);
    const double hold_end = n.length * kRate;
    // A held voice without a release stops at the end of its hold.
    const double per_release = shape.release > 0.0 ? 1.0 / (shape.release * kRate)
                                                   : std::numeric_limits<double>::infinity();
    double env = held ? 1.0 : std::exp(-start / (shape.decay * kRate));
    std::array<double, kPiece> voice{};
    for (std::size_t at = from; at < to; at += kPiece) {
        const std::size_t count = std::min(kPiece, to - at);
        voice.fill(0.0);
        for (std::size_t k = 0; k < used; ++k) {
            Phasor& p = phasors[k];
            // Kept in locals while they turn, so they stay in registers.
            std::array<double, kLanes> c = p.c, si = p.s, level = p.level;
            const double cd = p.cd, sd = p.sd, fade = p.fade;
            for (std::size_t i = 0; i < count; i += kLanes) {
                for (std::size_t j = 0; j < kLanes; ++j) {
                    voice[i + j] += level[j] * si[j];
                    const double nc = c[j] * cd - si[j] * sd;
                    si[j] = si[j] * cd + c[j] * sd;
                    c[j] = nc;
                    level[j] *= fade;
                }
            }
            p.c = c;
            p.s = si;
            p.level = level;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const auto x = static_cast<double>(at + i);
            double e = env * std::min(1.0, x * per_attack);
            if (held && x > hold_end) e *= std::max(0.0, 1.0 - (x - hold_end) * per_release);
            out[at - from + i] += static_cast<float>(n.amp * shape.gain * e * voice[i]);
            env *= fall;
        }
    }
}

// How many samples a note sounds, from its start to the end of its ring.
std::size_t note_samples(Voice v, const Note& n) {
    const VoiceShape& shape = shape_of(v);
    const double total = (shape.decay == 0.0 ? n.length : 0.0) + shape.tail;
    return static_cast<std::size_t>(total * kRate);
}

std::size_t note_start(const Note& n) {
    return static_cast<std::size_t>(std::llround(n.start * kRate));
}

// Renders a whole note into a one-shot's mix.
void render(Mixdown& mix, Voice v, const Note& n) {
    const std::size_t count = note_samples(v, n);
    std::vector<float> part(count, 0.0f);
    render_part(v, n, 0, count, part.data());
    const std::size_t first = note_start(n);
    for (std::size_t i = 0; i < count; ++i) mix.add(first + i, part[i]);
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

std::size_t samples_for(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kRate));
}

// A tune kept as its score, not as samples: the sounds laid on a loop of length() samples,
// any stretch made when it is asked for. A sound that rings past the end of the loop sounds
// at its start, so the loop has no seam. The whole tune is scaled so that its loudest sample
// reaches the given peak; finding that sample takes one pass over the tune (prepare()).
class Score final : public SampleStream {
  public:
    Score(std::size_t length, float peak) : m_length(length), m_peak(peak) {}

    void note(Voice v, const Note& n) {
        add({note_start(n), note_samples(v, n), Kind::Note, v, n, Noise()});
    }
    // A soft kick drum: a sine that drops from 125 Hz to 55 Hz in a few hundredths of a second.
    void kick(std::size_t at) {
        add({at, samples_for(kKickSeconds), Kind::Kick, Voice::Bell, Note{}, Noise()});
    }
    // A quiet shaker: a burst of noise, going on from the given noise state.
    void shaker(std::size_t at, const Noise& noise) {
        add({at, samples_for(kShakerSeconds), Kind::Shaker, Voice::Bell, Note{}, noise});
    }
    // Called once the score is complete: a stretch then finds its sounds by binary search.
    void finish() {
        std::stable_sort(m_events.begin(), m_events.end(),
                         [](const Event& a, const Event& b) { return a.first < b.first; });
    }

    [[nodiscard]] std::size_t length() const override { return m_length; }

    void prepare() const override {
        std::call_once(m_prepared, [this] {
            std::vector<float> piece(8192);
            float top = 0.0f;
            for (std::size_t at = 0; at < m_length; at += piece.size()) {
                const std::size_t n = std::min(piece.size(), m_length - at);
                std::fill(piece.begin(), piece.end(), 0.0f);
                add_raw(at, piece.data(), n);
                for (std::size_t i = 0; i < n; ++i) top = std::max(top, std::fabs(piece[i]));
            }
            m_gain = top > 0.0f ? m_peak / top : 1.0f;
        });
    }

    void fill(std::size_t from, float* out, std::size_t count) const override {
        prepare();
        std::fill(out, out + count, 0.0f);
        if (from >= m_length) return;
        count = std::min(count, m_length - from);
        add_raw(from, out, count);
        for (std::size_t i = 0; i < count; ++i) out[i] *= m_gain;
    }

  private:
    static constexpr double kKickSeconds = 0.16;
    static constexpr double kShakerSeconds = 0.05;
    enum class Kind { Note, Kick, Shaker };
    struct Event {
        std::size_t first;  // the sample it starts on
        std::size_t count;  // how many samples it sounds
        Kind kind;
        Voice voice;
        Note note;
        Noise noise;
    };

    void add(Event e) {
        if (m_length == 0) return;
        e.first %= m_length;
        e.count = std::min(e.count, m_length);
        m_longest = std::max(m_longest, e.count);
        m_events.push_back(e);
    }

    // Adds the unscaled samples [from, from + count) into out.
    void add_raw(std::size_t from, float* out, std::size_t count) const {
        // The sounds that start in the stretch or still ring into it, then the tails of the
        // sounds near the end of the loop that ring on into its start.
        for (const std::size_t shift : {std::size_t{0}, m_length}) {
            const std::size_t lo = from + shift, hi = from + count + shift;
            const std::size_t earliest = lo > m_longest ? lo - m_longest : 0;
            auto it = std::lower_bound(m_events.begin(), m_events.end(), earliest,
                                       [](const Event& e, std::size_t at) { return e.first < at; });
            for (; it != m_events.end() && it->first < hi; ++it) {
                const std::size_t end = it->first + it->count;
                if (end <= lo) continue;
                const std::size_t a = std::max(lo, it->first), b = std::min(hi, end);
                render_event(*it, a - it->first, b - it->first, out + (a - lo));
            }
        }
    }

    static void render_event(const Event& e, std::size_t from, std::size_t to, float* out) {
        switch (e.kind) {
            case Kind::Note:
                render_part(e.voice, e.note, from, to, out);
                return;
            case Kind::Kick: {
                // The phase of a sine whose pitch falls as 55 + 70 e^(-t / 30 ms), summed
                // in closed form so that a stretch may start anywhere in the kick.
                const double r = std::exp(-1.0 / (0.03 * kRate));
                for (std::size_t i = from; i < to; ++i) {
                    const auto k = static_cast<double>(i);
                    const double t = k / kRate;
                    const double phase =
                        kTau / kRate *
                        (55.0 * (k + 1.0) + 70.0 * (1.0 - std::pow(r, k + 1.0)) / (1.0 - r));
                    out[i - from] +=
                        static_cast<float>(0.35 * std::exp(-t / 0.06) * std::sin(phase));
                }
                return;
            }
            case Kind::Shaker: {
                Noise noise = e.noise;
                for (std::size_t i = 0; i < from; ++i) noise.next();
                for (std::size_t i = from; i < to; ++i) {
                    const double t = static_cast<double>(i) / kRate;
                    out[i - from] +=
                        static_cast<float>(0.045 * std::exp(-t / 0.012) * noise.next());
                }
                return;
            }
        }
    }

    std::size_t m_length;
    float m_peak;
    std::vector<Event> m_events;
    std::size_t m_longest = 0;
    mutable std::once_flag m_prepared;
    mutable float m_gain = 1.0f;
};

std::vector<float> make_correct() {
    Mixdown mix(samples_for(0.9), false);
    // Two notes a fifth apart, the second brighter: the "ding-ding" of a right answer.
    render(mix, Voice::Bell, {0.0, 0.0, midi_hz(84), 0.8f});    // C6
    render(mix, Voice::Bell, {0.09, 0.0, midi_hz(91), 0.9f});   // G6
    render(mix, Voice::Bell, {0.09, 0.0, midi_hz(96), 0.25f});  // C7 sparkle
    return mix.normalized(0.85f);
}

std::vector<float> make_wrong() {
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
    return mix.normalized(0.7f);
}

std::vector<float> make_rattle() {
    // Eight ticks in 0.4 s; the loop length is a whole number of ticks, so it repeats evenly.
    const std::size_t step = samples_for(0.05);
    const std::size_t n = 8 * step;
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
    return mix.normalized(0.6f);
}

std::vector<float> make_click() {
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
    return mix.normalized(0.6f);
}

std::vector<float> make_locked() {
    const std::size_t n = samples_for(0.26);
    Mixdown mix(n, false);
    // Two low, round knocks, the second a little lower: "closed", not "wrong".
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (auto [at, hz] : {std::pair<double, double>{0.0, 260.0}, {0.12, 200.0}}) {
            if (t < at) continue;
            double u = t - at;
            double env = std::exp(-u / 0.035) * std::min(1.0, u / 0.002);
            v += env * (std::sin(kTau * hz * u) + 0.25 * std::sin(kTau * 2.0 * hz * u));
        }
        mix.add(i, static_cast<float>(v));
    }
    return mix.normalized(0.35f);
}

std::vector<float> make_fanfare() {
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
    return mix.normalized(0.85f);
}

struct Step {
    int note;  // MIDI number, 0 for a rest
    double beats;
};

// Lays a melody line out beat by beat from the start beat `from`; returns the beat after it.
double melody(Score& score, Voice v, const std::vector<Step>& line, double from, double beat_s,
              float amp, int transpose = 0) {
    double at = from;
    for (const Step& s : line) {
        if (s.note > 0) {
            score.note(v, {at * beat_s, s.beats * beat_s, midi_hz(s.note + transpose), amp});
        }
        at += s.beats;
    }
    return at;
}

using Chord = std::array<int, 3>;

// "Sunny": a bright C major tune on marimba over a soft pad, bass and a light beat, in four
// parts of eight bars (tune, tune with a music-box answer, a bell-sung middle part, tune
// again), so that it takes more than a minute before it comes round.
std::shared_ptr<const SampleStream> make_music_sunny() {
    const std::size_t beat = kRate * 15 / 28;  // 112 beats a minute, a whole number of samples
    const double beat_s = static_cast<double>(beat) / kRate;
    const int bars = 32;
    auto made = std::make_shared<Score>(beat * 4 * bars, 0.6f);
    Score& score = *made;

    const std::vector<Step> tune = {
        {76, 1},   {79, 1},   {76, 0.5}, {74, 0.5}, {72, 1},               // C
        {74, 1},   {67, 1},   {71, 1},   {74, 1},                          // G
        {72, 1},   {76, 1},   {81, 2},                                     // Am
        {77, 1},   {76, 0.5}, {74, 0.5}, {72, 2},                          // F
        {76, 1},   {79, 1},   {84, 1},   {79, 1},                          // C
        {83, 1},   {81, 0.5}, {79, 0.5}, {74, 2},                          // G
        {77, 1},   {81, 1},   {79, 0.5}, {77, 0.5}, {76, 0.5}, {74, 0.5},  // F
        {74, 0.5}, {76, 0.5}, {72, 2},   {67, 0.5}, {71, 0.5},             // C, leading on
    };
    // The second time the tune stops on G, asking for the middle part.
    const std::vector<Step> tune_open = {
        {76, 1}, {79, 1},   {76, 0.5}, {74, 0.5}, {72, 1},    // C
        {74, 1}, {67, 1},   {71, 1},   {74, 1},               // G
        {72, 1}, {76, 1},   {81, 2},                          // Am
        {77, 1}, {76, 0.5}, {74, 0.5}, {72, 2},               // F
        {76, 1}, {79, 1},   {84, 1},   {83, 0.5}, {81, 0.5},  // C
        {79, 1}, {74, 1},   {71, 1},   {74, 1},               // G
        {77, 1}, {76, 1},   {74, 1},   {72, 1},               // F
        {71, 1}, {74, 1},   {79, 2},                          // G
    };
    const std::vector<Step> middle = {
        {81, 1.5}, {79, 0.5}, {77, 1},   {81, 1},    // F
        {79, 2},   {76, 1},   {72, 1},               // C
        {74, 1},   {77, 1},   {81, 1},   {77, 1},    // Dm
        {79, 3},   {0, 1},                           // G
        {77, 1},   {81, 1},   {84, 1.5}, {83, 0.5},  // F
        {84, 1},   {79, 1},   {76, 2},               // C
        {77, 1},   {76, 1},   {74, 1},   {77, 1},    // Dm
        {74, 1},   {71, 1},   {74, 1},   {79, 1},    // G
    };
    double at = melody(score, Voice::Marimba, tune, 0.0, beat_s, 0.55f);
    at = melody(score, Voice::Marimba, tune_open, at, beat_s, 0.55f);
    melody(score, Voice::Bell, middle, at, beat_s, 0.42f);
    // The marimba hums the middle part an octave below the bells.
    at = melody(score, Voice::Marimba, middle, at, beat_s, 0.22f, -12);
    melody(score, Voice::Marimba, tune, at, beat_s, 0.55f);

    const Chord C{60, 64, 67}, G{55, 59, 62}, Am{57, 60, 64}, F{53, 57, 60}, Dm{50, 53, 57};
    const Chord chords[bars] = {C, G, Am, F, C, G, F,  C, C, G, Am, F, C, G, F, G,
                                F, C, Dm, G, F, C, Dm, G, C, G, Am, F, C, G, F, C};
    for (int b = 0; b < bars; ++b) {
        const Chord& chord = chords[b];
        const double bar_start = b * 4 * beat_s;
        for (int k = 0; k < 3; ++k) {
            // Held to the bar line, the release overlaps the next chord's rise: no dip
            // between chords, nor where the loop comes round.
            score.note(Voice::Pad, {bar_start, 4 * beat_s - 0.05, midi_hz(chord[k]), 0.09f});
        }
        // Bass: root on the first beat, fifth on the third.
        score.note(Voice::Pluck, {bar_start, 0.0, midi_hz(chord[0] - 24), 0.5f});
        score.note(Voice::Pluck, {bar_start + 2 * beat_s, 0.0, midi_hz(chord[2] - 24), 0.4f});
        // The music box answers the tune's second time with the chord, high and light.
        if (b >= 8 && b < 16) {
            score.note(Voice::MusicBox, {bar_start + beat_s, 0.0, midi_hz(chord[2] + 24), 0.16f});
            score.note(Voice::MusicBox,
                       {bar_start + 3 * beat_s, 0.0, midi_hz(chord[1] + 24), 0.13f});
        }
    }

    // A soft kick on beats one and three and a quiet shaker on the off-beats; the middle part
    // keeps only the first kick of each bar, which lets it breathe.
    Noise noise;
    for (int q = 0; q < bars * 4; ++q) {
        const bool middle_part = q >= 64 && q < 96;
        std::size_t at_sample = static_cast<std::size_t>(q) * beat;
        if (q % 2 == 0 && (!middle_part || q % 4 == 0)) score.kick(at_sample);
        score.shaker(at_sample + beat / 2, noise);
        // Each shaker goes on with the noise where the one before left it.
        for (std::size_t i = 0; i < samples_for(0.05); ++i) noise.next();
    }
    score.finish();
    return made;
}

// "Waltz": a music-box tune in F major, three beats a bar, plucked bass and chords; the tune,
// a middle part that wanders through D minor, and the tune again with a bell above it, 48
// bars in all.
std::shared_ptr<const SampleStream> make_music_waltz() {
    const std::size_t beat = kRate * 5 / 11;  // about 132 beats a minute
    const double beat_s = static_cast<double>(beat) / kRate;
    const int bars = 48;
    auto made = std::make_shared<Score>(beat * 3 * bars, 0.6f);
    Score& score = *made;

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
        {77, 2}, {79, 1},           // F, leading on
    };
    const std::vector<Step> middle = {
        {74, 2}, {77, 1},           // Dm
        {81, 3},                    // Dm
        {82, 2}, {81, 1},           // Bb
        {79, 1}, {77, 1}, {74, 1},  // Bb
        {77, 2}, {81, 1},           // F
        {84, 3},                    // F
        {84, 1}, {82, 1}, {81, 1},  // C
        {79, 3},                    // C
        {77, 1}, {81, 1}, {86, 1},  // Dm
        {86, 2}, {84, 1},           // Dm
        {82, 1}, {86, 1}, {82, 1},  // Bb
        {81, 1}, {79, 1}, {76, 1},  // C
        {77, 1}, {79, 1}, {81, 1},  // F
        {79, 2}, {76, 1},           // C
        {77, 2}, {72, 1},           // F
        {76, 1}, {79, 1}, {72, 1},  // C
    };
    double at = melody(score, Voice::MusicBox, tune, 0.0, beat_s, 0.5f);
    at = melody(score, Voice::MusicBox, middle, at, beat_s, 0.5f);
    melody(score, Voice::MusicBox, tune, at, beat_s, 0.5f);
    // The last time round a soft bell sings the tune an octave higher.
    melody(score, Voice::Bell, tune, at, beat_s, 0.16f, 12);

    const Chord F{53, 57, 60}, C{48, 52, 55}, Bb{58, 62, 65}, Dm{50, 53, 57};
    const Chord chords[bars] = {F,  F,  C,  C,  Bb, F, C, F, Dm, Bb, F,  C, Bb, C, F, F,
                                Dm, Dm, Bb, Bb, F,  F, C, C, Dm, Dm, Bb, C, F,  C, F, C,
                                F,  F,  C,  C,  Bb, F, C, F, Dm, Bb, F,  C, Bb, C, F, F};
    for (int b = 0; b < bars; ++b) {
        const Chord& chord = chords[b];
        const double bar_start = b * 3 * beat_s;
        score.note(Voice::Pluck, {bar_start, 0.0, midi_hz(chord[0] - 12), 0.55f});
        for (int beat_no = 1; beat_no <= 2; ++beat_no) {
            for (int k = 0; k < 3; ++k) {
                score.note(Voice::Pluck,
                           {bar_start + beat_no * beat_s, 0.0, midi_hz(chord[k] + 12), 0.14f});
            }
        }
        // A warm bed under the middle part, so it sounds like a new room of the same house.
        if (b >= 16 && b < 32) {
            for (int k = 0; k < 3; ++k) {
                score.note(Voice::Pad, {bar_start, 3 * beat_s - 0.05, midi_hz(chord[k]), 0.07f});
            }
        }
    }
    score.finish();
    return made;
}

}  // namespace

namespace clips {

// Each clip is described once and shared: sources hold pointers to the same clip, and its
// samples are made only when something first needs them.
ClipPtr correct() {
    static const ClipPtr clip = std::make_shared<AudioClip>("correct", make_correct);
    return clip;
}

ClipPtr wrong() {
    static const ClipPtr clip = std::make_shared<AudioClip>("wrong", make_wrong);
    return clip;
}

ClipPtr rattle() {
    static const ClipPtr clip = std::make_shared<AudioClip>("rattle", make_rattle);
    return clip;
}

ClipPtr click() {
    static const ClipPtr clip = std::make_shared<AudioClip>("click", make_click);
    return clip;
}

ClipPtr fanfare() {
    static const ClipPtr clip = std::make_shared<AudioClip>("fanfare", make_fanfare);
    return clip;
}

ClipPtr locked() {
    static const ClipPtr clip = std::make_shared<AudioClip>("locked", make_locked);
    return clip;
}

ClipPtr music(int track) {
    if (track == 2) {
        static const ClipPtr waltz = std::make_shared<AudioClip>("music2", make_music_waltz());
        return waltz;
    }
    // Track 1, and any other number, plays the first tune.
    static const ClipPtr sunny = std::make_shared<AudioClip>("music1", make_music_sunny());
    return sunny;
}

}  // namespace clips

}  // namespace engine
