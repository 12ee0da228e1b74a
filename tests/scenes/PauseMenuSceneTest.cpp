// The pause menu of the level run: what stops, what the volume slider does, the ways out,
// and what Escape, the answer keys and the app going to the background do around it.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/ui/Slider.h"
#include "game/run/pause.h"
#include "tests/scenes/support/LevelRunFixture.h"

namespace {

class PauseMenu : public LevelRunFixture {
  protected:
    void SetUp() override {
        select(2, 4, 0);
        prefs().set_float(game::keys::volume, 0.7f);
    }
    void begin() {
        start();
        menu = scene().first<game::pause>();
        ASSERT_NE(menu, nullptr);
        run_countdown();
    }
    bool paused() { return engine.game_paused(); }
    void key(engine::Key k) {
        engine.input().queue_key(k);
        engine.frame(1.0f / 60.0f);
    }
    engine::Slider& volume_slider() { return *menu->slider; }
    engine::AudioSource& music() { return *menu->hintergrund; }

    game::pause* menu = nullptr;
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
    EXPECT_FLOAT_EQ(volume_slider().value(), 0.7f);
    EXPECT_FLOAT_EQ(volume_slider().max(), 1.0f);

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
    const float elapsed = clock->timerd;
    const std::string clock_text = text("Canvas/Oben/timertext");
    const std::string question = text("Canvas/Aufgabenkarte/aufgabe");
    const std::int32_t hearts = multi->herz;
    const std::int32_t right_button = multi->h;
    const std::string progress = text("Canvas/Oben/vonx");
    const float points = multi->punkte;

    for (int i = 0; i < 10 * 60 * 60; ++i) {
        // Keys and presses on the hidden answer buttons do nothing while paused.
        if (i % 600 == 0) {
            engine.input().queue_key(engine::Key::Digit1);
            engine.input().queue_key(engine::Key::Digit4);
            press_answer(right_button);
        }
        engine.frame(1.0f / 60.0f);
    }
    EXPECT_EQ(clock->timerd, elapsed);
    EXPECT_EQ(text("Canvas/Oben/timertext"), clock_text);
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), question);
    EXPECT_EQ(text("Canvas/Oben/vonx"), progress);
    EXPECT_EQ(multi->herz, hearts);
    EXPECT_EQ(multi->h, right_button);
    EXPECT_EQ(multi->punkte, points);
    EXPECT_EQ(active_scene(), scenes::kLevelRun);

    // Escape again: the run goes on from where it stood, and the keys answer again.
    key(engine::Key::Escape);
    EXPECT_FALSE(paused());
    frames(60, 1.0f / 60.0f);
    EXPECT_GT(clock->timerd, elapsed);
    wait_for_question(1.0f / 60.0f);
    engine.input().queue_key(
        static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + multi->h - 1));
    frames(2, 1.0f / 60.0f);
    EXPECT_GT(multi->punkte, points);
}

TEST_F(PauseMenu, TheSliderChangesTheMusicAtOnceAndOnlyResumeStoresIt) {
    begin();
    press("Canvas/Oben/PauseButton");
    volume_slider().set_value(0.3f);
    engine.frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(music().volume(), 0.3f);
    // The stored volume is what the run applies as the global volume, until Resume.
    EXPECT_FLOAT_EQ(prefs().get_float(game::keys::volume), 0.7f);
    EXPECT_FLOAT_EQ(engine.audio().volume(), 0.7f);

    // Quiet, then resume: volume 0 stored, the music stays at 0 and so does everything else
    // from the next frame.
    press("Canvas/Pause/PauseMenuUi/Card/Leise");
    engine.frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(music().volume(), 0.0f);
    menu->Resume();
    EXPECT_FLOAT_EQ(prefs().get_float(game::keys::volume), 0.0f);
    engine.frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(music().volume(), 0.0f);
    EXPECT_FLOAT_EQ(engine.audio().volume(), 0.0f);

    menu->pausel();
    press("Canvas/Pause/PauseMenuUi/Card/Laut");
    EXPECT_FLOAT_EQ(volume_slider().value(), 1.0f);
}

TEST_F(PauseMenu, LeavingForTheMenuKeepsTheOldVolumeAndLosesADailyAttempt) {
    begin();
    prefs().set_int(game::keys::daily, 2);
    prefs().set_int(game::keys::verlorentimer, 1);
    menu->pausel();
    volume_slider().set_value(0.3f);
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
    menu->Resume();

    // Once the run is over there is nothing to keep: the result panels stay as they are.
    multi->verloren();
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
    menu->pausel();
    // A run started while the app is paused (the console's `load 1`, say).
    start();
    EXPECT_TRUE(paused());
    EXPECT_TRUE(shown("Canvas/Pause/PauseMenuUi"));
    EXPECT_FALSE(shown("Canvas/Antworten"));
    scene().first<game::pause>()->Resume();
    EXPECT_EQ(engine.time().time_scale(), 1.0f);
}

}  // namespace
