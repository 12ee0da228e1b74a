/*
 * Checks the merging of changed screen areas into a short list of rectangles to redraw. Fixed
 * cases compare exact results, while expect_sound() checks the general rules by brute force, pixel
 * by pixel. It runs on the fixed cases and on random frames, where no expected list is written
 * down.
 */
#include "app/sdl/DirtyRects.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using desktop::merge_dirty_rects;
using Rects = std::vector<SDL_Rect>;

// SDL_Rect has no equality operator, so the tests compare these strings as well as printing them.
// The order of the rectangles therefore counts.
std::string text(const Rects& rects) {
    std::string out;
    for (const SDL_Rect& r : rects) {
        out += "{" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) +
               "," + std::to_string(r.h) + "}";
    }
    return out.empty() ? "none" : out;
}

// The properties a caller relies on: every changed pixel on the target is drawn again, nothing
// is drawn twice or off the target, and the count stays small.
void expect_sound(const Rects& in, const Rects& out, int width, int height, int most) {
    const SDL_Rect target{0, 0, width, height};
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_LE(out.size(), static_cast<std::size_t>(most)) << text(out);
    for (std::size_t i = 0; i < out.size(); ++i) {
        SDL_Rect inside;
        ASSERT_TRUE(out[i].w > 0 && out[i].h > 0) << text(out);
        // A rectangle that equals its own intersection with the target lies wholly inside it.
        ASSERT_TRUE(SDL_IntersectRect(&out[i], &target, &inside) &&
                    SDL_RectEquals(&inside, &out[i]))
            << text(out);
        for (std::size_t j = i + 1; j < out.size(); ++j) {
            ASSERT_FALSE(SDL_HasIntersection(&out[i], &out[j])) << text(out);
        }
    }
    for (const SDL_Rect& r : in) {
        // The bounds are cut to the target, so pixels outside it need no cover. An area with a
        // zero or negative size gives no pass through the loops.
        for (int y = std::max(0, r.y); y < std::min(height, r.y + r.h); ++y) {
            for (int x = std::max(0, r.x); x < std::min(width, r.x + r.w); ++x) {
                SDL_Point p{x, y};
                bool covered = false;
                for (const SDL_Rect& o : out) covered = covered || SDL_PointInRect(&p, &o);
                ASSERT_TRUE(covered)
                    << "pixel " << x << "," << y << " of " << text({r}) << " not in " << text(out);
            }
        }
    }
}

TEST(DirtyRects, MergesChangedAreasIntoFewRectanglesOnTheTarget) {
    struct Case {
        const char* what;
        Rects in;
        Rects out;
    };
    // A 1000 x 800 target; every area grows by two pixels on each side.
    const Case cases[] = {
        {"nothing changed", {}, {}},
        {"empty and negative areas are ignored", {{10, 10, 0, 5}, {10, 10, 5, -1}}, {}},
        {"one area, grown", {{100, 100, 50, 40}}, {{98, 98, 54, 44}}},
        {"two far apart stay two",
         {{10, 10, 20, 20}, {500, 500, 20, 20}},
         {{8, 8, 24, 24}, {498, 498, 24, 24}}},
        {"nested become the outer one",
         {{100, 100, 200, 200}, {150, 150, 10, 10}},
         {{98, 98, 204, 204}}},
        {"overlapping become their bounding box",
         {{100, 100, 100, 100}, {150, 180, 100, 100}},
         {{98, 98, 154, 184}}},
        {"touching edges join", {{100, 100, 50, 50}, {150, 100, 50, 50}}, {{98, 98, 104, 54}}},
        {"three pixels apart join", {{100, 100, 50, 50}, {153, 100, 50, 50}}, {{98, 98, 107, 54}}},
        {"four pixels apart stay apart",
         {{100, 100, 50, 50}, {154, 100, 50, 50}},
         {{98, 98, 54, 54}, {152, 98, 54, 54}}},
        // A joined pair's box reaches a third area that touched neither of them.
        {"joins chain through a grown box",
         {{60, 60, 10, 10}, {10, 10, 10, 100}, {10, 10, 100, 10}},
         {{8, 8, 104, 104}}},
        {"off the target is clipped",
         {{-50, -50, 100, 100}, {980, 790, 100, 100}},
         {{0, 0, 52, 52}, {978, 788, 22, 12}}},
        {"wholly off the target is dropped", {{-200, 10, 100, 10}, {1003, 10, 5, 5}}, {}},
        {"more than half the target is all of it", {{0, 0, 700, 700}}, {{0, 0, 1000, 800}}},
        {"exactly half the target is not", {{2, 2, 496, 796}}, {{0, 0, 500, 800}}},
    };
    // Growth decides what joins. With a gap of three, 100 to 150 grows to 98 to 152 and the
    // neighbour at 153 starts at 151, so they overlap. With a gap of four it starts at 152, where
    // the first one ends, and they stay apart. The half-target limit is checked after growing: 496
    // x 796 becomes 500 x 800, which is 400000 of 800000 pixels and not more than half.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rects out = merge_dirty_rects(c.in, 1000, 800);
        EXPECT_EQ(text(out), text(c.out));
        expect_sound(c.in, out, 1000, 800, 8);
    }
}

TEST(DirtyRects, ManySmallAreasCollapseIntoTheirBoundingBox) {
    // Twelve sparks far apart: more than the cap, so one box around them all.
    Rects sparks;
    // The sparks start at x 100 to 760 and y 300 to 380, each 6 wide and high. Their box is 666 x
    // 86, and two pixels on each side make it 670 x 90 from 98, 298.
    for (int i = 0; i < 12; ++i) sparks.push_back({100 + 60 * i, 300 + (i % 3) * 40, 6, 6});
    const Rects out = merge_dirty_rects(sparks, 1920, 1080);
    EXPECT_EQ(text(out), text({{98, 298, 670, 90}}));

    // At the cap they stay apart.
    sparks.resize(8);
    EXPECT_EQ(merge_dirty_rects(sparks, 1920, 1080).size(), 8u);
    // A smaller cap is honoured too.
    EXPECT_EQ(merge_dirty_rects(sparks, 1920, 1080, {2, 3}).size(), 1u);
}

TEST(DirtyRects, NoTargetNoRectangles) {
    // A width of zero or a negative height leaves nothing to draw on, so the result is empty.
    EXPECT_TRUE(merge_dirty_rects({{0, 0, 10, 10}}, 0, 600).empty());
    EXPECT_TRUE(merge_dirty_rects({{0, 0, 10, 10}}, 800, -1).empty());
}

TEST(DirtyRects, RandomFramesKeepEveryChangedPixelAndStayBounded) {
    // The fixed seed repeats the same frames on each run with the same standard library.
    std::mt19937 random(12);
    // The ranges reach the edge cases: up to 30 areas against a cap of 8, positions beyond all
    // four sides of the 240 x 200 target, and sizes that can be zero or negative.
    std::uniform_int_distribution<int> count(0, 30), pos(-60, 260), size(-3, 40);
    for (int frame = 0; frame < 200; ++frame) {
        Rects in(static_cast<std::size_t>(count(random)));
        for (SDL_Rect& r : in) r = SDL_Rect{pos(random), pos(random), size(random), size(random)};
        const int width = 240, height = 200;
        SCOPED_TRACE("frame " + std::to_string(frame) + ": " + text(in));
        expect_sound(in, merge_dirty_rects(in, width, height), width, height, 8);
        // Stops at the first bad frame, since the ASSERT inside expect_sound() does not end this
        // loop.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
