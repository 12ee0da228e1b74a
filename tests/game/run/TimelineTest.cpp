#include "game/run/Timeline.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An owner that writes down what its steps do, with the clock they saw.
struct Owner {
    float clock = 3.0f;
    std::string log;
    void frame() { log += "f" + std::to_string(static_cast<int>(clock * 10.0f)) + " "; }
    void early() { log += "early "; }
    void late() { log += "late "; }
};

const game::Timeline<Owner> kTimeline{
    &Owner::clock, &Owner::frame, {{2.0f, true, &Owner::early}, {1.0f, false, &Owner::late}}};

TEST(Timeline, StepsActOnEveryFrameFromTheirTimeInOrder) {
    Owner owner;
    // Frames of 0.5 s: the clock reads 2.5, 2.0, 1.5, 1.0 after each, and on_frame sees it
    // before it moves.
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        owner.log.clear();
        kTimeline.advance(owner, true, 0.5f);
        seen += "[" + owner.log + "]";
    }
    EXPECT_EQ(seen, "[f30 ][f25 early ][f20 early ][f15 early late ]");
    EXPECT_FLOAT_EQ(owner.clock, 1.0f);
}

TEST(Timeline, AStoppedTimelineKeepsItsClockAndLooksOnlyAtStepsForEveryFrame) {
    Owner owner;
    owner.clock = 0.5f;
    kTimeline.advance(owner, false, 0.5f);
    EXPECT_EQ(owner.log, "late ");
    EXPECT_FLOAT_EQ(owner.clock, 0.5f);
    // Above every step's time a stopped timeline does nothing at all.
    owner.log.clear();
    owner.clock = 3.0f;
    kTimeline.advance(owner, false, 0.5f);
    EXPECT_EQ(owner.log, "");
}

}  // namespace
