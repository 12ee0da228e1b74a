#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::AudioClip;
using engine::ClipPtr;

float peak(const AudioClip& c) {
    float p = 0.0f;
    for (float s : c.samples()) p = std::max(p, std::fabs(s));
    return p;
}

// Sign changes per second over [from, to) seconds: a rough pitch measure.
double crossings_per_second(const AudioClip& c, double from, double to) {
    auto a = static_cast<std::size_t>(from * AudioClip::rate);
    auto b = std::min(c.samples().size(), static_cast<std::size_t>(to * AudioClip::rate));
    int n = 0;
    for (std::size_t i = a + 1; i < b; ++i) {
        if ((c.samples()[i - 1] < 0.0f) != (c.samples()[i] < 0.0f)) ++n;
    }
    return n / (to - from);
}

TEST(AudioClips, EachSoundIsNamedAudibleAndNeverClips) {
    struct Case {
        ClipPtr clip;
        const char* name;
        float shortest, longest;  // seconds
    };
    const Case cases[] = {
        {engine::clips::correct(), "correct", 0.3f, 1.0f},
        {engine::clips::wrong(), "wrong", 0.2f, 0.7f},
        {engine::clips::rattle(), "rattle", 0.1f, 1.0f},
        {engine::clips::click(), "click", 0.01f, 0.1f},
        {engine::clips::fanfare(), "fanfare", 0.8f, 2.5f},
        // A tune for minutes of play: more than a minute before it comes round.
        {engine::clips::music(1), "music1", 60.0f, 90.0f},
        {engine::clips::music(2), "music2", 60.0f, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.clip);
        EXPECT_EQ(c.clip->name, c.name);
        EXPECT_GE(c.clip->seconds(), c.shortest);
        EXPECT_LE(c.clip->seconds(), c.longest);
        EXPECT_GT(peak(*c.clip), 0.3f);
        EXPECT_LE(peak(*c.clip), 1.0f);
        for (float s : c.clip->samples()) ASSERT_TRUE(std::isfinite(s));
    }
}

TEST(AudioClips, OneShotsStartAndEndInSilenceSoTheyDoNotClick) {
    for (const ClipPtr& c : {engine::clips::correct(), engine::clips::wrong(),
                             engine::clips::click(), engine::clips::fanfare()}) {
        SCOPED_TRACE(c->name);
        EXPECT_LT(std::fabs(c->samples().front()), 0.05f);
        EXPECT_LT(std::fabs(c->samples().back()), 0.02f);
    }
}

TEST(AudioClips, LoopingSoundsJoinTheirEndToTheirStart) {
    for (const ClipPtr& c :
         {engine::clips::rattle(), engine::clips::music(1), engine::clips::music(2)}) {
        SCOPED_TRACE(c->name);
        // The step across the seam is no bigger than the steps inside the sound.
        float largest_step = 0.0f;
        for (std::size_t i = 1; i < c->samples().size(); ++i) {
            largest_step = std::max(largest_step, std::fabs(c->samples()[i] - c->samples()[i - 1]));
        }
        EXPECT_LE(std::fabs(c->samples().front() - c->samples().back()), largest_step);
    }
}

// The value of the p-th share of the sorted values (0 <= p <= 1).
float quantile(std::vector<float> v, double p) {
    auto at = v.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

float rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

TEST(AudioClips, MusicComesRoundWithoutAClickOrAGap) {
    for (const ClipPtr& c : {engine::clips::music(1), engine::clips::music(2)}) {
        SCOPED_TRACE(c->name);
        const std::vector<float>& s = c->samples();
        const std::size_t n = s.size();
        ASSERT_GT(n, 10000u);
        // Steps and bends (first and second differences) inside the tune.
        std::vector<float> steps, bends;
        for (std::size_t i = 2; i < n; ++i) {
            steps.push_back(std::fabs(s[i] - s[i - 1]));
            bends.push_back(std::fabs(s[i] - 2.0f * s[i - 1] + s[i - 2]));
        }
        // Across the wrap the wave goes on as it does inside: no jump in value, no kink.
        EXPECT_LE(std::fabs(s[0] - s[n - 1]), quantile(steps, 0.99));
        EXPECT_LE(std::fabs(s[0] - 2.0f * s[n - 1] + s[n - 2]), quantile(bends, 0.99));
        EXPECT_LE(std::fabs(s[1] - 2.0f * s[0] + s[n - 1]), quantile(bends, 0.99));
        // And no hole: the tenth of a second on either side of the wrap is no quieter than
        // what the tune plays almost everywhere else.
        const std::size_t w = AudioClip::rate / 10;
        std::vector<float> loudness;
        for (std::size_t at = 0; at + w <= n; at += w) loudness.push_back(rms(s, at, w));
        const float quiet = quantile(loudness, 0.05);
        EXPECT_GE(rms(s, n - w, w), quiet);
        EXPECT_GE(rms(s, 0, w), quiet);
    }
}

TEST(AudioClips, TunesAreMadeWhilePlayingAndAnyStretchMatchesTheWholeTune) {
    for (const ClipPtr& c : {engine::clips::music(1), engine::clips::music(2)}) {
        SCOPED_TRACE(c->name);
        const engine::SampleStream* stream = c->stream();
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(c->length(), stream->length());
        const std::vector<float> whole = c->render();
        ASSERT_EQ(whole.size(), stream->length());
        const std::size_t n = whole.size();
        // Stretches that start inside ringing notes, cross many notes, end on the loop's last
        // sample (where the tails of the last bar wrap round) or hold a single sample.
        struct Stretch {
            std::size_t from, count;
        };
        const Stretch stretches[] = {
            {0, 1},        {0, 1024},        {12345, 1}, {12345, 777},
            {n / 2, 4096}, {n - 1024, 1024}, {n - 1, 1}, {n - 3000, 3000},
        };
        for (const Stretch& s : stretches) {
            std::vector<float> piece(s.count);
            stream->fill(s.from, piece.data(), s.count);
            float worst = 0.0f;
            for (std::size_t i = 0; i < s.count; ++i) {
                worst = std::max(worst, std::fabs(piece[i] - whole[s.from + i]));
            }
            EXPECT_LT(worst, 1e-5f) << "from " << s.from << " count " << s.count;
        }
        // The same tune in callback-sized pieces, as a player asks for it, round the seam.
        std::vector<float> joined(n);
        for (std::size_t at = 0; at < n; at += 1000) {
            stream->fill(at, joined.data() + at, std::min<std::size_t>(1000, n - at));
        }
        float worst = 0.0f;
        for (std::size_t i = 0; i < n; ++i)
            worst = std::max(worst, std::fabs(joined[i] - whole[i]));
        EXPECT_LT(worst, 1e-5f);
    }
}

TEST(AudioClips, TheTwoTracksAreDifferentTunesAndClipsAreMadeOnce) {
    ClipPtr one = engine::clips::music(1);
    ClipPtr two = engine::clips::music(2);
    EXPECT_NE(one->samples().size(), two->samples().size());
    EXPECT_EQ(engine::clips::music(1), one);
    EXPECT_EQ(engine::clips::correct(), engine::clips::correct());
    // Any other track number plays the first tune.
    EXPECT_EQ(engine::clips::music(0), one);
    EXPECT_EQ(engine::clips::music(7), one);
}

TEST(AudioClips, SamplesAreMadeOnlyWhenAskedForAndRenderKeepsNoCopy) {
    int made = 0;
    const AudioClip clip("tone", [&made] {
        ++made;
        return std::vector<float>{0.0f, 0.5f, -0.5f};
    });
    EXPECT_EQ(made, 0);
    // A player that keeps its own copy gets the samples without the clip keeping them.
    EXPECT_EQ(clip.render(), (std::vector<float>{0.0f, 0.5f, -0.5f}));
    EXPECT_EQ(clip.render().size(), 3u);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(clip.samples().size(), 3u);
    EXPECT_EQ(clip.samples().size(), 3u);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(clip.render(), clip.samples());  // kept samples are copied, not made again
    EXPECT_EQ(made, 3);
    // The tunes render the same sound every time.
    EXPECT_EQ(engine::clips::wrong()->render(), engine::clips::wrong()->samples());
}

TEST(AudioClips, TheChimeRisesAndTheBuzzIsLowerThanTheChime) {
    const AudioClip& chime = *engine::clips::correct();
    const AudioClip& buzz = *engine::clips::wrong();
    EXPECT_GT(crossings_per_second(chime, 0.12, 0.3), crossings_per_second(chime, 0.0, 0.08));
    EXPECT_LT(crossings_per_second(buzz, 0.0, 0.3), crossings_per_second(chime, 0.0, 0.08) / 3);
}

}  // namespace
