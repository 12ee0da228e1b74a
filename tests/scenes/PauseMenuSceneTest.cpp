// The pause menu of the level run: what stops, what the volume slider does, the ways out,
// and what Escape, the answer keys and the app going to the background do around it.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "tests/scenes/support/LevelRunScene.h"
#include "tests/support/Look.h"

namespace {

class PauseMenu : public LevelRunScene {
  protected:
    void SetUp() override {
        select(2, 4, 0);
        prefs().set_float(game::keys::volume, 0.7f);
    }
    void begin() {
        start();
        menu = look::first(scene(), "pause");
        ASSERT_NE(menu, nullptr);
        clock = look::first(scene(), "timer");
        ASSERT_NE(clock, nullptr);
        run_countdown();
    }
    bool paused() { return engine.game_paused(); }
    void key(engine::Key k) {
        engine.input().queue_key(k);
        engine.frame(1.0f / 60.0f);
    }
    // The pause menu's volume slider and the run's music, as the menu's fields point at them.
    engine::Object& volume_slider() { return *look::get_object(*menu, "slider"); }
    float music_volume() { return look::audio_volume(*look::get_object(*menu, "hintergrund")); }

    engine::Component* menu = nullptr;
    engine::Component* clock = nullptr;
};

TEST_F(PauseMenu, ThePauseButtonStopsTimeHidesTheAnswersAndShowsTheStoredVolume) {
    EXPECT_FALSE(engine.game_paused()) << "false when the app starts";
    begin();
    EXPECT_FALSE(shown("Canvas/Pause/PauseMenuUi"));
    press("Canvas/Oben/PauseButton");
    EXPECT_TRUE(paused());
    EXPECT_EQ(engine.time().time_scale(), 0.0f);
    EXPECT_FALSE(shown("Canvas/Antworten"));
    EXPECT_TRUE(shown("Canvas/Pause/PauseMenuUi"));
    EXPECT_FLOAT_EQ(look::slider_value(volume_slider()), 0.7f);
    EXPECT_FLOAT_EQ(look::slider_max(volume_slider()), 1.0f);

    press("Canvas/Pause/PauseMenuUi/Card/Weiter");
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine.time().time_scale(), 1.0f);
    EXPECT_TRUE(shown("Canvas/Antworten"));
    EXPECT_FALSE(shown("Canvas/Pause/PauseMenuUi"));
}

TEST_F(PauseMenu, TenPausedMinutesKeepTheClockTheQuestionAndTheHearts) {
    begin();
    answer_wrong();
    frames(30, 1.0f / 60.0f);
    key(engine::Key::Escape);
    ASSERT_TRUE(paused());
    const float elapsed = look::get_float(*clock, "timerd");
    const std::string clock_text = text("Canvas/Oben/timertext");
    const std::string question = text("Canvas/Aufgabenkarte/aufgabe");
    const std::int32_t hearts = look::get_int(*run, "herz");
    const std::int32_t right_button = look::get_int(*run, "h");
    const std::string progress = text("Canvas/Oben/vonx");
    const float points = look::get_float(*run, "punkte");

    for (int i = 0; i < 10 * 60 * 60; ++i) {
        // Keys and presses on the hidden answer buttons do nothing while paused.
        if (i % 600 == 0) {
            engine.input().queue_key(engine::Key::Digit1);
            engine.input().queue_key(engine::Key::Digit4);
            press_answer(right_button);
        }
        engine.frame(1.0f / 60.0f);
    }
    EXPECT_EQ(look::get_float(*clock, "timerd"), elapsed);
    EXPECT_EQ(text("Canvas/Oben/timertext"), clock_text);
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), question);
    EXPECT_EQ(text("Canvas/Oben/vonx"), progress);
    EXPECT_EQ(look::get_int(*run, "herz"), hearts);
    EXPECT_EQ(look::get_int(*run, "h"), right_button);
    EXPECT_EQ(look::get_float(*run, "punkte"), points);
    EXPECT_EQ(active_scene(), scenes::kLevelRun);

    // Escape again: the run goes on from where it stood, and the keys answer again.
    key(engine::Key::Escape);
    EXPECT_FALSE(paused());
    frames(60, 1.0f / 60.0f);
    EXPECT_GT(look::get_float(*clock, "timerd"), elapsed);
    wait_for_question(1.0f / 60.0f);
    engine.input().queue_key(static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) +
                                                      look::get_int(*run, "h") - 1));
    frames(2, 1.0f / 60.0f);
    EXPECT_GT(look::get_float(*run, "punkte"), points);
}

TEST_F(PauseMenu, TheSliderChangesTheMusicAtOnceAndOnlyResumeStoresIt) {
    begin();
    press("Canvas/Oben/PauseButton");
    ASSERT_TRUE(look::set_slider_value(volume_slider(), 0.3f));
    engine.frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(music_volume(), 0.3f);
    // The stored volume is what the run applies as the global volume, until Resume.
    EXPECT_FLOAT_EQ(prefs().get_float(game::keys::volume), 0.7f);
    EXPECT_FLOAT_EQ(engine.audio().volume(), 0.7f);

    // Quiet, then resume: volume 0 stored, the music stays at 0 and so does everything else
    // from the next frame.
    press("Canvas/Pause/PauseMenuUi/Card/Leise");
    engine.frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(music_volume(), 0.0f);
    ASSERT_TRUE(look::call(*menu, "Resume"));
    EXPECT_FLOAT_EQ(prefs().get_float(game::keys::volume), 0.0f);
    engine.frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(music_volume(), 0.0f);
    EXPECT_FLOAT_EQ(engine.audio().volume(), 0.0f);

    ASSERT_TRUE(look::call(*menu, "pausel"));
    press("Canvas/Pause/PauseMenuUi/Card/Laut");
    EXPECT_FLOAT_EQ(look::slider_value(volume_slider()), 1.0f);
}

TEST_F(PauseMenu, LeavingForTheMenuKeepsTheOldVolumeAndLosesADailyAttempt) {
    begin();
    prefs().set_int(game::keys::daily, 2);
    prefs().set_int(game::keys::verlorentimer, 1);
    ASSERT_TRUE(look::call(*menu, "pausel"));
    ASSERT_TRUE(look::set_slider_value(volume_slider(), 0.3f));
    press("Canvas/Pause/PauseMenuUi/Card/Menue");
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine.time().time_scale(), 1.0f);
    EXPECT_EQ(prefs().get_int(game::keys::verlorentimer), 2);
    EXPECT_EQ(prefs().get_int(game::keys::daily), 1);
    EXPECT_FLOAT_EQ(prefs().get_float(game::keys::volume), 0.7f);
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(active_scene(), scenes::kMainMenu);
}

TEST_F(PauseMenu, TheAppGoingAwayPausesARunningLevelOnly) {
    begin();
    engine.application_pause(true);
    EXPECT_TRUE(paused());
    EXPECT_TRUE(shown("Canvas/Pause/PauseMenuUi"));
    // Coming back, the menu waits for the child.
    engine.application_pause(false);
    EXPECT_TRUE(paused());
    ASSERT_TRUE(look::call(*menu, "Resume"));

    // Once the run is over there is nothing to keep: the result panels stay as they are.
    ASSERT_TRUE(look::call(*run, "verloren"));
    engine.frame(1.0f / 60.0f);
    ASSERT_TRUE(shown("Canvas/lose"));
    engine.application_pause(true);
    EXPECT_FALSE(paused());
    engine.application_pause(false);
    press("Canvas/Oben/PauseButton");  // covered by the panel, but a script can reach it
    EXPECT_FALSE(paused());
    key(engine::Key::Escape);
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine.time().time_scale(), 1.0f);
}

TEST_F(PauseMenu, NoPauseBehindTheLoadingPanel) {
    // A level chosen on the map loads the run once more behind the loading panel.
    prefs().set_int(game::keys::load2, 2);
    start();
    engine.frame(1.0f / 60.0f);
    ASSERT_TRUE(shown("Canvas/Loader/LoadingPanel"));
    engine.application_pause(true);
    engine.input().queue_key(engine::Key::Escape);
    engine.frame(1.0f / 60.0f);
    EXPECT_FALSE(paused());
    engine.application_pause(false);
    // The new run arrives with time running.
    for (int i = 0;
         i < 20 && active_scene() == scenes::kLevelRun && shown("Canvas/Loader/LoadingPanel");
         ++i) {
        engine.frame(1.0f / 60.0f);
    }
    EXPECT_EQ(engine.time().time_scale(), 1.0f);
}

TEST_F(PauseMenu, ThePausedFlagOutlivesTheSceneAndANewRunShowsItsMenu) {
    begin();
    ASSERT_TRUE(look::call(*menu, "pausel"));
    // A run started while the app is paused (the console's `load 1`, say).
    start();
    EXPECT_TRUE(paused());
    EXPECT_TRUE(shown("Canvas/Pause/PauseMenuUi"));
    EXPECT_FALSE(shown("Canvas/Antworten"));
    engine::Component* new_menu = look::first(scene(), "pause");
    ASSERT_NE(new_menu, nullptr);
    ASSERT_TRUE(look::call(*new_menu, "Resume"));
    EXPECT_EQ(engine.time().time_scale(), 1.0f);
}

}  // namespace
