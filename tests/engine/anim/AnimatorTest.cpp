/*
 * Checks how an animator moves between states and poses its object, and how a clip is sampled by
 * itself. The fixture builds a one-object scene whose "los" parameter switches it from "idle" to
 * "break". Tests set parameters, step the engine by fixed times and read the scale.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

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
        // The builder fills object and anim when load_now runs it, so both are null until then.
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
    // The frame that takes the transition also advances the new clip: 0.25 s into a fall from 1 to
    // 0 gives 0.75.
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
    // 1.25 s wraps to 0.25 s, hence 1.25; without looping it would hold 2.
    EXPECT_FLOAT_EQ(c.sample(1.25f).scale.x, 1.25f);
    EXPECT_FLOAT_EQ(Clip{}.sample(3.0f).scale.x, 1.0f);
}

}  // namespace
