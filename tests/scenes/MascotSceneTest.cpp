// Sumi, the helper, reacts to the level run: a hop on a right answer, an "oops" on a wrong
// one, cheering on the won panel and comfort on the lost one, and stands still in between.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/run/mmultip.h"
#include "scenes/Catalogue.h"
#include "scenes/Mascot.h"
#include "tests/scenes/support/MenuScenes.h"

namespace {

using Pose = scenes::Mascot::Pose;

class MascotScene : public MenuScenes {
  protected:
    void start_run() {
        prefs().set_int("modus", 2);
        load(scenes::kLevelMapPhone);
        press("Canvas/Tiers/Easy/Levels/1");
        frames(1);
        ASSERT_EQ(active(), scenes::kLevelRun);
        frames(300);  // the second start behind the loading panel, then the countdown
    }
    scenes::Mascot& sumi() { return *object("Canvas/Sumi").get<scenes::Mascot>(); }
    std::string sprite() { return object("Canvas/Sumi").get<engine::Image>()->sprite(); }
    game::mmultip& run() { return *scene().first<game::mmultip>(); }
    void answer(bool right) {
        const int key = run().h;
        press("Canvas/Antworten/Answer" + std::to_string(right ? key : (key % 4) + 1));
        frames(60);
    }
};

TEST_F(MascotScene, TakesAPoseForEveryTurnOfTheRun) {
    start_run();
    EXPECT_EQ(sumi().pose(), Pose::Waiting);
    EXPECT_EQ(sprite(), "mascot_wait");

    answer(false);
    EXPECT_EQ(sumi().pose(), Pose::Oops);
    EXPECT_EQ(sprite(), "mascot_oops");
    answer(true);
    EXPECT_EQ(sumi().pose(), Pose::Happy);
    // Each move ends where it began: the pose stays still until the next turn.
    frames(60);
    const engine::Pose& still = object("Canvas/Sumi").pose();
    EXPECT_FLOAT_EQ(still.offset.y, 0.0f);
    EXPECT_FLOAT_EQ(still.rotation, 0.0f);

    for (int i = 0; i < 12 && !object("Canvas/geschafft").active_in_hierarchy(); ++i) {
        answer(true);
    }
    ASSERT_TRUE(object("Canvas/geschafft").active_in_hierarchy());
    EXPECT_EQ(sumi().pose(), Pose::Cheering);
    EXPECT_EQ(sprite(), "mascot_cheer");

    start_run();
    for (int i = 0; i < 3; ++i) answer(false);
    ASSERT_TRUE(object("Canvas/lose").active_in_hierarchy());
    EXPECT_EQ(sumi().pose(), Pose::Comforting);
    EXPECT_EQ(sprite(), "mascot_comfort");
}

}  // namespace
