#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::Animator;
using engine::Clip;
using engine::Condition;
using engine::Keyframe;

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

    void SetUp() override {
        engine.scenes().add(0, "anim", [this](engine::Scene& s) {
            object = &s.create("Heart");
            anim = &object->add<Animator>();
            anim->add_state("idle", Clip{{at(0, 1)}, false});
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
    engine.frame(0.25f);
    EXPECT_FLOAT_EQ(object->pose().scale.x, 0.75f);
    anim->set_integer("los", 0);
    anim->set_enabled(true);
    EXPECT_EQ(anim->state(), "idle");
    anim->play("break");
    EXPECT_FLOAT_EQ(anim->state_time(), 0.0f);
    EXPECT_FLOAT_EQ(object->pose().scale.x, 1.0f);
}

TEST(Clip, LoopingClipWrapsAndInterpolates) {
    Clip c{{at(0, 1), at(1, 2)}, true};
    EXPECT_FLOAT_EQ(c.sample(0.5f).scale.x, 1.5f);
    EXPECT_FLOAT_EQ(c.sample(1.25f).scale.x, 1.25f);
    EXPECT_FLOAT_EQ(Clip{}.sample(3.0f).scale.x, 1.0f);
}

TEST(Clip, StillForCountsTheRestUntilThePoseMovesAgain) {
    const double forever = std::numeric_limits<double>::infinity();
    // A beat and a rest: moves over [0, 0.5], holds from 0.5 to 2, then round the loop.
    const Clip beat{{at(0, 1), at(0.25f, 1.1f), at(0.5f, 1), at(2, 1)}, true};
    // The same once, ending at rest; and a clip that holds, then moves.
    const Clip once{{at(0, 1), at(0.5f, 2), at(1, 2)}, false};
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
        if (c.still == forever) {
            EXPECT_EQ(c.clip->still_for(c.t), forever);
        } else {
            EXPECT_NEAR(c.clip->still_for(c.t), c.still, 1e-5);
        }
    }
    const Clip steady{{at(0, 1), at(1, 1)}, true};
    EXPECT_EQ(steady.still_for(0.3f), forever);
}

TEST_F(AnimatorFixture, ARestingClipLetsTheEngineSleepUntilItMovesAgain) {
    anim->add_state("beat", Clip{{at(0, 1), at(0.25f, 1.1f), at(0.5f, 1), at(2, 1)}, true});
    anim->play("beat");
    engine.frame(0.1f);
    EXPECT_EQ(anim->next_update_in(), 0.0);
    for (int i = 0; i < 5; ++i) engine.frame(0.1f);  // 0.6 s into the clip: at rest until 2 s
    EXPECT_GT(anim->next_update_in(), 0.0);
    EXPECT_LE(anim->next_update_in(), 1.4 + 1e-6);
    engine.time().set_time_scale(0.0f);
    EXPECT_EQ(anim->next_update_in(), engine::Component::never);
}

}  // namespace
