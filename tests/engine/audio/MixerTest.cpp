#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::AudioClip;
using engine::ClipPtr;
using engine::Mixer;

constexpr std::size_t kPiece = 1024;

// A stream whose sample i is a known value, so a mix can be checked sample by sample.
class Ramp final : public engine::SampleStream {
  public:
    explicit Ramp(std::size_t length) : m_length(length) {}
    [[nodiscard]] std::size_t length() const override { return m_length; }
    void fill(std::size_t from, float* out, std::size_t count) const override {
        for (std::size_t i = 0; i < count; ++i) out[i] = value(from + i);
    }
    [[nodiscard]] float value(std::size_t i) const {
        return 0.8f * static_cast<float>(i % m_length) / static_cast<float>(m_length) - 0.4f;
    }

  private:
    std::size_t m_length;
};

ClipPtr steady(float level, std::size_t length) {
    return std::make_shared<AudioClip>("steady", std::vector<float>(length, level));
}

std::vector<float> mix(Mixer& m, std::size_t count) {
    std::vector<float> out(count);
    m.mix(out.data(), count);
    return out;
}

float largest_step(const std::vector<float>& s, float before) {
    float worst = std::fabs(s.front() - before);
    for (std::size_t i = 1; i < s.size(); ++i) worst = std::max(worst, std::fabs(s[i] - s[i - 1]));
    return worst;
}

TEST(Mixer, ALoopingStreamComesRoundSampleForSampleAndAOneShotEnds) {
    auto ramp = std::make_shared<Ramp>(3000);  // not a multiple of the piece
    const ClipPtr tune = std::make_shared<AudioClip>("ramp", ramp);
    Mixer m(kPiece);
    m.start(1, Mixer::prepare(tune), 1.0f, true);
    m.start(2, Mixer::prepare(steady(0.25f, 1500)), 1.0f, false);
    std::vector<float> heard;
    for (int piece = 0; piece < 10; ++piece) {
        const std::vector<float> out = mix(m, kPiece);
        heard.insert(heard.end(), out.begin(), out.end());
    }
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // 16-bit samples are within half a step of their floats.
        const float expected = ramp->value(i) + (i < 1500 ? 0.25f : 0.0f);
        ASSERT_NEAR(heard[i], expected, 1.0f / 32767) << "sample " << i;
    }
    EXPECT_TRUE(m.playing(1));
    EXPECT_FALSE(m.playing(2));  // the one-shot is over and gone
}

TEST(Mixer, StopsAndVolumeChangesGlideInsteadOfClicking) {
    struct Case {
        const char* name;
        void (*change)(Mixer&);
        float after;  // the level once the glide is over
        bool still_playing;
    };
    const Case cases[] = {
        {"stop", [](Mixer& m) { m.stop(1); }, 0.0f, false},
        {"stop all", [](Mixer& m) { m.stop_all(); }, 0.0f, false},
        {"volume down", [](Mixer& m) { m.set_volume(1, 0.2f); }, 0.2f * 0.9f, true},
        {"master down", [](Mixer& m) { m.set_master(0.5f); }, 0.5f * 0.9f, true},
        {"master off", [](Mixer& m) { m.set_master(0.0f); }, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer m(kPiece);
        m.start(1, Mixer::prepare(steady(0.9f, 100000)), 1.0f, true);
        const std::vector<float> before = mix(m, kPiece);
        ASSERT_NEAR(before.back(), 0.9f, 1e-4f);
        c.change(m);
        EXPECT_EQ(m.playing(1), c.still_playing);
        const std::vector<float> after = mix(m, kPiece);
        // No jump bigger than the glide's steps, and the new level from the glide's end on.
        EXPECT_LE(largest_step(after, before.back()), 0.9f / Mixer::glide + 1e-4f);
        EXPECT_NEAR(after[Mixer::glide], c.after, 1e-4f);
        EXPECT_NEAR(after.back(), c.after, 1e-4f);
    }
}

TEST(Mixer, ASoundStartsAtFullVolumeAndTheMostVoicesDropTheOldest) {
    Mixer m(kPiece);
    m.start(1, Mixer::prepare(steady(0.5f, 5000)), 0.5f, false);
    // The first sample is at the source's volume at once: a one-shot's attack stays crisp.
    EXPECT_NEAR(mix(m, kPiece).front(), 0.25f, 1e-4f);
    // Starting again restarts the source's sound rather than adding a second one.
    m.start(1, Mixer::prepare(steady(0.5f, 5000)), 0.5f, false);
    const std::vector<float> again = mix(m, kPiece);
    EXPECT_NEAR(again[Mixer::glide], 0.25f, 1e-4f);

    Mixer full(kPiece);
    const auto quiet = Mixer::prepare(steady(0.001f, 100000));
    for (int source = 1; source <= static_cast<int>(Mixer::most_voices) + 1; ++source) {
        full.start(source, quiet, 1.0f, true);
    }
    EXPECT_FALSE(full.playing(1));
    EXPECT_TRUE(full.playing(2));
    EXPECT_TRUE(full.playing(static_cast<int>(Mixer::most_voices) + 1));
    // The sum is clamped, never beyond full scale.
    Mixer loud(kPiece);
    for (int source = 1; source <= 4; ++source)
        loud.start(source, Mixer::prepare(steady(0.9f, 5000)), 1.0f, false);
    const std::vector<float> sum = mix(loud, kPiece);
    EXPECT_FLOAT_EQ(*std::max_element(sum.begin(), sum.end()), 1.0f);
}

}  // namespace
