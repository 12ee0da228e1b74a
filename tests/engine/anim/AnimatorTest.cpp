/*
 * Checks keyframed clips, the animator that plays them on an object, and the calm versions that
 * replace motion with fades. The clip tests sample a clip directly at chosen times, while the
 * animator tests go through a fixture scene and advance time with engine frames. There a parameter
 * or a direct play() picks the state, the state's clip is sampled, and the result is read from the
 * object's pose. Whether a clip plays calm is settled when it starts, so settings must be in place
 * before play().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::Animator;
using engine::Clip;
using engine::Condition;
using engine::Keyframe;

// Only time and an even scale are set. The other fields keep their defaults, which the calm tests
// compare against as the resting offset and rotation.
Keyframe at(float t, float scale) {
    Keyframe k;
    k.time = t;
    k.scale = {scale, scale};
    return k;
}

struct AnimatorFixture : ::testing::Test {
    engine::Engine engine;
    Animator* anim = nullptr;
    engine::Object* object = nullptr;

    // load_now runs the builder before it returns, so both pointers are set when a test body
    // begins.
    void SetUp() override {
        engine.scenes().add(0, "anim", [this](engine::Scene& s) {
            object = &s.create("Heart");
            anim = &object->add<Animator>();
            // This state is added first, and the tests find it playing at the start and again
            // after the animator is enabled.
            anim->add_state("idle", Clip{{at(0, 1)}, false});
            // Shrinks from 1 to 0 in one second, so after t seconds the scale is 1 - t. The tests
            // read elapsed clip time from it.
            anim->add_state("break", Clip{{at(0, 1), at(1, 0)}, false});
            anim->add_transition({"", "break", {Condition{"los", Condition::Op::Equals, 2}}});
        });
        engine.scenes().load_now(0);
    }
};

TEST_F(AnimatorFixture, IntegerParameterStartsTheTransitionAndTheClipPlays) {
    engine.frame(0.25f);
    EXPECT_EQ(anim->state(), "idle");
    anim->set_integer("los", 2);
    // One frame both takes the transition and advances the new clip: 0.25 s into it the scale is 1
    // - 0.25 = 0.75.
    engine.frame(0.25f);
    EXPECT_EQ(anim->state(), "break");
    EXPECT_FLOAT_EQ(object->pose().scale.x, 0.75f);
    engine.frame(0.25f);
    engine.frame(0.25f);
    engine.frame(0.25f);
    EXPECT_FLOAT_EQ(object->pose().scale.x, 0.0f) << "a clip that is not looping holds its end";
}

TEST_F(AnimatorFixture, DisabledAnimatorIsFrozenAndEnablingRestartsTheDefaultState) {
    anim->set_integer("los", 2);
    engine.frame(0.25f);
    anim->set_enabled(false);
    // Had the clip gone on, this frame would have brought the scale to 0.5.
    engine.frame(0.25f);
    EXPECT_FLOAT_EQ(object->pose().scale.x, 0.75f);
    // With los back at 0 the condition for "break" no longer holds, so the animator can stay in
    // the default state once enabled.
    anim->set_integer("los", 0);
    anim->set_enabled(true);
    EXPECT_EQ(anim->state(), "idle");
    // play() takes effect at once: the time and the first key's scale are checked without a frame
    // in between.
    anim->play("break");
    EXPECT_FLOAT_EQ(anim->state_time(), 0.0f);
    EXPECT_FLOAT_EQ(object->pose().scale.x, 1.0f);
}

TEST(Clip, LoopingClipWrapsAndInterpolates) {
    Clip c{{at(0, 1), at(1, 2)}, true};
    EXPECT_FLOAT_EQ(c.sample(0.5f).scale.x, 1.5f);
    // 1.25 s into a one-second loop is 0.25 s into its second round, a quarter of the way from 1
    // to 2.
    EXPECT_FLOAT_EQ(c.sample(1.25f).scale.x, 1.25f);
    // A clip without keys gives the default pose at any time, here scale 1.
    EXPECT_FLOAT_EQ(Clip{}.sample(3.0f).scale.x, 1.0f);
}

TEST(Clip, StillForCountsTheRestUntilThePoseMovesAgain) {
    const double forever = std::numeric_limits<double>::infinity();
    // A beat and a rest: moves over [0, 0.5], holds from 0.5 to 2, then round the loop.
    const Clip beat{{at(0, 1), at(0.25f, 1.1f), at(0.5f, 1), at(2, 1)}, true};
    // The same once, ending at rest; and a clip that holds, then moves.
    const Clip once{{at(0, 1), at(0.5f, 2), at(1, 2)}, false};
    // Before its first key a clip holds that key's pose. From time 0 it therefore rests through
    // 0.5 and on to 1, which makes one second of stillness.
    const Clip late{{at(0.5f, 1), at(1, 1), at(1.5f, 3)}, false};
    // A loop whose last pose is not its first jumps at the seam.
    const Clip saw{{at(0, 1), at(1, 1), at(2, 3)}, true};
    struct Case {
        const Clip* clip;
        float t;
        double still;
    } cases[] = {
        {&beat, 0.1f, 0.0}, {&beat, 0.5f, 1.5}, {&beat, 1.0f, 1.0},     {&beat, 2.0f, 0.0},
        {&beat, 3.0f, 1.0}, {&once, 0.2f, 0.0}, {&once, 0.5f, forever}, {&once, 7.0f, forever},
        {&late, 0.0f, 1.0}, {&late, 1.2f, 0.0}, {&saw, 0.5f, 0.5},      {&saw, 1.5f, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // Infinity is compared exactly, because infinity minus infinity is not a number and cannot
        // be held against a tolerance.
        if (c.still == forever) {
            EXPECT_EQ(c.clip->still_for(c.t), forever);
        } else {
            EXPECT_NEAR(c.clip->still_for(c.t), c.still, 1e-5);
        }
    }
    // All keys match, so even the seam of the loop brings no movement and the rest has no end.
    const Clip steady{{at(0, 1), at(1, 1)}, true};
    EXPECT_EQ(steady.still_for(0.3f), forever);
}

TEST_F(AnimatorFixture, ARestingClipLetsTheEngineSleepUntilItMovesAgain) {
    anim->add_state("beat", Clip{{at(0, 1), at(0.25f, 1.1f), at(0.5f, 1), at(2, 1)}, true});
    anim->play("beat");
    engine.frame(0.1f);
    // Zero asks for an update in the very next frame, since the clip is still growing towards its
    // key at 0.25 s.
    EXPECT_EQ(anim->next_update_in(), 0.0);
    for (int i = 0; i < 5; ++i) engine.frame(0.1f);  // 0.6 s into the clip: at rest until 2 s
    EXPECT_GT(anim->next_update_in(), 0.0);
    // The rest ends at 2 s and 0.6 s have passed, leaving 1.4 s. Waking earlier is allowed, waking
    // later would miss the movement; the small margin takes up float rounding.
    EXPECT_LE(anim->next_update_in(), 1.4 + 1e-6);
    // With time stopped the clip cannot reach its next movement, so there is nothing to wake for.
    engine.time().set_time_scale(0.0f);
    EXPECT_EQ(anim->next_update_in(), engine::Component::never);
}

// The calm form of each kind of motion the game plays: it never moves, grows or turns, keeps
// its length, and says what the motion said with the alpha.
Keyframe pose(float t, float scale, float alpha, float rotation, engine::Vec2 offset,
              bool visible = true) {
    Keyframe k = at(t, scale);
    k.alpha = alpha;
    k.rotation = rotation;
    k.offset = offset;
    k.visible = visible;
    return k;
}

TEST(CalmClip, HoldsItsRestingPoseAndFades) {
    struct Case {
        const char* name;
        Clip clip;
        Keyframe rest;      // the pose every moment of the calm clip holds
        float first_alpha;  // at the start and at the end
        float last_alpha;
        bool dips;  // one short dip of the alpha at the start in place of the motion
    };
    // The rest matches the clip's last pose, except for "break", which ends invisible and so rests
    // as it began. Growing from nothing becomes a fade in and vanishing a fade out. The shake and
    // the hop end as visible as they began, so they get a dip instead, and the looping heartbeat
    // gets none.
    const Case cases[] = {
        {"pop", Clip{{at(0, 0), at(0.18f, 1.3f), at(0.3f, 0.9f), at(0.4f, 1)}, false}, at(0, 1),
         0.0f, 1.0f, false},
        {"shake",
         Clip{{pose(0, 1, 1, 0, {0, 0}), pose(0.07f, 1, 1, 0, {-18, 0}),
               pose(0.14f, 1, 1, 0, {16, 0}), pose(0.42f, 1, 1, 0, {0, 0})},
              false},
         at(0, 1), 1.0f, 1.0f, true},
        {"break",
         Clip{{pose(0, 1, 1, 0, {0, 0}), pose(0.15f, 1.35f, 1, -10, {0, 0}),
               pose(0.6f, 0, 0, 40, {0, 40})},
              false},
         at(0, 1), 1.0f, 0.0f, false},
        {"heartbeat", Clip{{at(0, 1), at(0.14f, 1.08f), at(0.3f, 1), at(2.4f, 1)}, true}, at(0, 1),
         1.0f, 1.0f, false},
        {"hop to a new place",
         Clip{{pose(0, 1, 1, 0, {0, 0}), pose(0.22f, 1, 1, 0, {-300, 0}),
               pose(0.46f, 1, 1, 0, {-360, 0})},
              false},
         pose(0, 1, 1, 0, {-360, 0}), 1.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        const Clip calm = engine::calm_clip(c.clip);
        EXPECT_FLOAT_EQ(calm.length(), c.clip.length()) << c.name;
        EXPECT_EQ(calm.loop, c.clip.loop) << c.name;
        float lowest = 1.0f;
        // Sampling runs a little past the end, so the hold after a one-shot and the wrap of a loop
        // are covered too.
        for (float t = 0.0f; t <= c.clip.length() + 0.05f; t += 0.01f) {
            const Keyframe k = calm.sample(t);
            EXPECT_EQ(k.offset.x, c.rest.offset.x) << c.name << " at " << t;
            EXPECT_EQ(k.offset.y, c.rest.offset.y) << c.name << " at " << t;
            EXPECT_EQ(k.scale.x, c.rest.scale.x) << c.name << " at " << t;
            EXPECT_EQ(k.rotation, c.rest.rotation) << c.name << " at " << t;
            // The two ends are left out here because they are checked on their own below.
            if (t > 0.0f && t < c.clip.length()) lowest = std::min(lowest, k.alpha);
        }
        EXPECT_FLOAT_EQ(calm.sample(0.0f).alpha, c.first_alpha) << c.name;
        EXPECT_FLOAT_EQ(calm.sample(c.clip.length()).alpha, c.last_alpha) << c.name;
        if (c.dips) {
            // The dip reaches alpha 0.6 at 0.125 s and is over at 0.25 s.
            EXPECT_NEAR(calm.sample(0.125f).alpha, 0.6f, 0.01f) << c.name;
            EXPECT_FLOAT_EQ(calm.sample(0.25f).alpha, 1.0f) << c.name;
        } else if (c.first_alpha == 1.0f && c.last_alpha == 1.0f) {
            EXPECT_FLOAT_EQ(lowest, 1.0f) << c.name;
        }
    }
}

TEST(CalmClip, KeepsWhenItShowsAndLeavesAFadeAsItIs) {
    // A digit that pops in at 1 s and is hidden at 2 s: shown and hidden at the same times.
    const Clip digit{{pose(0, 1, 1, 0, {}, false), pose(1, 1.6f, 1, 0, {}),
                      pose(1.25f, 1, 1, 0, {}), pose(2, 0.8f, 1, 0, {}, false)},
                     false};
    const Clip calm = engine::calm_clip(digit);
    // A key's visibility counts only after its time has passed: at exactly 1 s the digit is still
    // hidden.
    for (float t : {0.5f, 1.0f}) EXPECT_FALSE(calm.sample(t).visible) << t;
    for (float t : {1.01f, 1.5f, 1.99f}) EXPECT_TRUE(calm.sample(t).visible) << t;
    EXPECT_FALSE(calm.sample(2.01f).visible);
    // The scale is that of the last key, even though that key is hidden. The moving clip would be
    // at 1.6 - 0.4 * 0.6 = 1.36 here.
    EXPECT_EQ(calm.sample(1.1f).scale.x, 0.8f);

    const Clip fade{{pose(0, 1, 1, 0, {}), pose(0.5f, 1, 0, 0, {})}, false};
    const Clip same = engine::calm_clip(fade);
    // A clip that only fades has no motion to replace, so it gains no keys and no dip.
    ASSERT_EQ(same.keys.size(), fade.keys.size());
    EXPECT_FLOAT_EQ(same.sample(0.25f).alpha, 0.5f);
}

// The child's key and the system's wish each make the clips that start from then on calm;
// neither changes a clip that is playing.
TEST_F(AnimatorFixture, CalmMotionFromTheStoreOrTheSystemPlaysTheCalmClips) {
    engine.prefs().set_int(engine::calm_motion_key, 1);
    anim->play("break");
    EXPECT_TRUE(anim->calm());
    engine.frame(0.25f);
    engine.frame(0.25f);
    // Half a second in, the ordinary clip would have shrunk to 0.5. The calm one keeps its size
    // and has faded halfway instead.
    EXPECT_FLOAT_EQ(object->pose().scale.x, 1.0f);
    EXPECT_FLOAT_EQ(object->pose().alpha, 0.5f);
    engine.prefs().remove(engine::calm_motion_key);
    engine.frame(0.25f);
    EXPECT_FLOAT_EQ(object->pose().scale.x, 1.0f) << "the calm clip plays to its end";
    anim->play("break");
    EXPECT_FALSE(anim->calm());
    engine.set_system_calm_motion(true);
    // The system's wish must not be written to the store, where it would pass for the child's own
    // choice.
    EXPECT_FALSE(engine.prefs().has(engine::calm_motion_key));
    anim->play("break");
    EXPECT_TRUE(anim->calm());
}

}  // namespace
