// Sumi, the helper, reacts to the level run: a hop on a right answer, an "oops" on a wrong
// one, cheering on the won panel and comfort on the lost one, and stands still in between.

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "scenes/Catalogue.h"
#include "scenes/Sumi.h"
#include "tests/scenes/support/MenuScenes.h"
#include "tests/support/Look.h"

namespace {

using Pose = scenes::MascotPose;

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
    // Sumi's pose, through the field its component declares.
    Pose pose() {
        engine::Component* sumi = look::on(object("Canvas/Sumi"), "Mascot");
        if (sumi == nullptr) {
            ADD_FAILURE() << "no Sumi at Canvas/Sumi";
            return Pose::Waiting;
        }
        return static_cast<Pose>(look::get_enum(*sumi, "pose"));
    }
    std::string sprite() { return look::sprite(object("Canvas/Sumi")); }
    void answer(bool right) {
        const int key = look::get_int(*look::first(scene(), "mmultip"), "h");
        press("Canvas/Antworten/Answer" + std::to_string(right ? key : (key % 4) + 1));
        frames(60);
    }
};

TEST_F(MascotScene, TakesAPoseForEveryTurnOfTheRun) {
    start_run();
    EXPECT_EQ(pose(), Pose::Waiting);
    EXPECT_EQ(sprite(), "mascot_wait");

    answer(false);
    EXPECT_EQ(pose(), Pose::Oops);
    EXPECT_EQ(sprite(), "mascot_oops");
    answer(true);
    EXPECT_EQ(pose(), Pose::Happy);
    // Each move ends where it began: the pose stays still until the next turn.
    frames(60);
    const engine::Pose& still = object("Canvas/Sumi").pose();
    EXPECT_FLOAT_EQ(still.offset.y, 0.0f);
    EXPECT_FLOAT_EQ(still.rotation, 0.0f);

    for (int i = 0; i < 12 && !object("Canvas/geschafft").active_in_hierarchy(); ++i) {
        answer(true);
    }
    ASSERT_TRUE(object("Canvas/geschafft").active_in_hierarchy());
    EXPECT_EQ(pose(), Pose::Cheering);
    EXPECT_EQ(sprite(), "mascot_cheer");

    start_run();
    for (int i = 0; i < 3; ++i) answer(false);
    ASSERT_TRUE(object("Canvas/lose").active_in_hierarchy());
    EXPECT_EQ(pose(), Pose::Comforting);
    EXPECT_EQ(sprite(), "mascot_comfort");
}

}  // namespace
