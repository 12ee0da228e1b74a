// The daily board's list of prize days is longer than its window: a sign at its foot says so
// until the last days are scrolled into view.

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

class DailyBoardScroll : public MenuScenes {};

TEST_F(DailyBoardScroll, TheFootOfTheListShowsThereIsMoreUntilItIsScrolledDown) {
    prefs().set_int("anfang", 2);
    prefs().set_int("anfang3", 2);
    load(scenes::kDailyChallenge);
    frames(2);
    ASSERT_TRUE(object("Canvas/Board").active_in_hierarchy());
    auto& view = object("Canvas/Board/Days");
    const auto& more = object("Canvas/Board/More");
    EXPECT_TRUE(more.active_in_hierarchy());
    const struct {
        float position;
        bool sign;
    } cases[] = {{0.5f, true}, {0.0f, false}, {1.0f, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(look::set_scroll_position(view, c.position));
        frames(1);
        EXPECT_EQ(more.active_in_hierarchy(), c.sign) << c.position;
    }
}

}  // namespace
