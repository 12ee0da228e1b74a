#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::AudioClip;
using engine::ClipPtr;

float peak(const AudioClip& c) {
    float p = 0.0f;
    for (float s : c.samples) p = std::max(p, std::fabs(s));
    return p;
}

// Sign changes per second over [from, to) seconds: a rough pitch measure.
double crossings_per_second(const AudioClip& c, double from, double to) {
    auto a = static_cast<std::size_t>(from * AudioClip::rate);
    auto b = std::min(c.samples.size(), static_cast<std::size_t>(to * AudioClip::rate));
    int n = 0;
    for (std::size_t i = a + 1; i < b; ++i) {
        if ((c.samples[i - 1] < 0.0f) != (c.samples[i] < 0.0f)) ++n;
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
        {engine::clips::music(1), "music1", 12.0f, 40.0f},
        {engine::clips::music(2), "music2", 12.0f, 40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.clip);
        EXPECT_EQ(c.clip->name, c.name);
        EXPECT_GE(c.clip->seconds(), c.shortest);
        EXPECT_LE(c.clip->seconds(), c.longest);
        EXPECT_GT(peak(*c.clip), 0.3f);
        EXPECT_LE(peak(*c.clip), 1.0f);
        for (float s : c.clip->samples) ASSERT_TRUE(std::isfinite(s));
    }
}

TEST(AudioClips, OneShotsStartAndEndInSilenceSoTheyDoNotClick) {
    for (const ClipPtr& c : {engine::clips::correct(), engine::clips::wrong(),
                             engine::clips::click(), engine::clips::fanfare()}) {
        SCOPED_TRACE(c->name);
        EXPECT_LT(std::fabs(c->samples.front()), 0.05f);
        EXPECT_LT(std::fabs(c->samples.back()), 0.02f);
    }
}

TEST(AudioClips, LoopingSoundsJoinTheirEndToTheirStart) {
    for (const ClipPtr& c :
         {engine::clips::rattle(), engine::clips::music(1), engine::clips::music(2)}) {
        SCOPED_TRACE(c->name);
        // The step across the seam is no bigger than the steps inside the sound.
        float largest_step = 0.0f;
        for (std::size_t i = 1; i < c->samples.size(); ++i) {
            largest_step = std::max(largest_step, std::fabs(c->samples[i] - c->samples[i - 1]));
        }
        EXPECT_LE(std::fabs(c->samples.front() - c->samples.back()), largest_step);
    }
}

TEST(AudioClips, TheTwoTracksAreDifferentTunesAndClipsAreMadeOnce) {
    ClipPtr one = engine::clips::music(1);
    ClipPtr two = engine::clips::music(2);
    EXPECT_NE(one->samples.size(), two->samples.size());
    EXPECT_EQ(engine::clips::music(1), one);
    EXPECT_EQ(engine::clips::correct(), engine::clips::correct());
    // Any other track number plays the first tune.
    EXPECT_EQ(engine::clips::music(0), one);
    EXPECT_EQ(engine::clips::music(7), one);
}

TEST(AudioClips, TheChimeRisesAndTheBuzzIsLowerThanTheChime) {
    const AudioClip& chime = *engine::clips::correct();
    const AudioClip& buzz = *engine::clips::wrong();
    EXPECT_GT(crossings_per_second(chime, 0.12, 0.3), crossings_per_second(chime, 0.0, 0.08));
    EXPECT_LT(crossings_per_second(buzz, 0.0, 0.3), crossings_per_second(chime, 0.0, 0.08) / 3);
}

}  // namespace
