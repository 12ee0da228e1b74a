#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Speech.h"
#include "game/speech/SpokenQuestion.h"
#include "game/state/Progress.h"
#include "tests/scenes/support/LevelRunScene.h"

namespace {

// A level run with a voice whose sentences last until the test ends them.
class ReadAloudRun : public LevelRunScene {
  protected:
    ReadAloudRun() {
        auto backend = std::make_unique<engine::RecordingSpeechBackend>();
        backend->lasting = true;
        voice = backend.get();
        engine.audio().speech().set_backend(std::move(backend));
        prefs().set_float(game::keys::volume, 0.7f);
        prefs().set_int(game::keys::sprache, 1);
        select(game::kMultiplication, 1, 0);
    }

    // The speech lines of the events since the last call.
    std::vector<std::string> said() {
        std::vector<std::string> out;
        for (const std::string& e : engine.events().take()) {
            if (e.rfind("speak ", 0) == 0 || e == "stop speaking") out.push_back(e);
        }
        return out;
    }
    std::string sentence_for_card() {
        return "speak de \"" +
               game::spoken_question(1, text("Canvas/Aufgabenkarte/aufgabe"),
                                     text("Canvas/Antworten/Answer1/Text")) +
               "\"";
    }
    engine::Component& reader() { return *look::first(scene(), "ReadAloud"); }
    float timerd() { return look::get_float(*look::first(scene(), "timer"), "timerd"); }

    engine::RecordingSpeechBackend* voice = nullptr;
};

TEST_F(ReadAloudRun, SwitchedOnEachNewQuestionIsReadAndStopsTheSentenceBefore) {
    prefs().set_int(game::keys::read_aloud, 1);
    start();
    run_countdown();
    EXPECT_EQ(said(), std::vector<std::string>{sentence_for_card()});

    // Answered while it is still being read: the next question cuts it short.
    answer_right();
    wait_for_question(0.05f);
    engine.frame(0.05f);
    EXPECT_EQ(said(), (std::vector<std::string>{"stop speaking", sentence_for_card()}));
    EXPECT_TRUE(voice->speaking());

    // Said to its end, the next question starts without a stop.
    voice->finish();
    answer_right();
    wait_for_question(0.05f);
    engine.frame(0.05f);
    EXPECT_EQ(said(), std::vector<std::string>{sentence_for_card()});
}

TEST_F(ReadAloudRun, AtTheDefaultNothingIsReadUnasked) {
    for (bool absent : {true, false}) {
        SCOPED_TRACE(absent ? "key absent" : "key 0");
        if (!absent) prefs().set_int(game::keys::read_aloud, 0);
        start();
        // Leaving a screen ends what it was saying.
        EXPECT_EQ(said(),
                  absent ? std::vector<std::string>{} : std::vector<std::string>{"stop speaking"});
        run_countdown();
        answer_right();
        wait_for_question(0.05f);
        engine.frame(0.05f);
        EXPECT_TRUE(said().empty());
        // The speaker on the card reads the question on a press.
        press("Canvas/Aufgabenkarte/Vorlesen");
        EXPECT_EQ(said(), std::vector<std::string>{sentence_for_card()});
    }
}

// With reading on, the clock waits while a new question is read and runs once it is said;
// at the default it runs at once.
TEST_F(ReadAloudRun, TheClockWaitsForTheQuestionOnlyWhileReadingIsOn) {
    for (int on : {1, 0}) {
        SCOPED_TRACE(on);
        prefs().set_int(game::keys::read_aloud, on);
        voice->finish();
        start();
        run_countdown();
        const float before = timerd();
        frames(20, 0.05f);
        if (on == 1) {
            EXPECT_FLOAT_EQ(timerd(), before);
            voice->finish();
            frames(20, 0.05f);
        }
        EXPECT_NEAR(timerd() - before, 1.0f, 0.01f);
        // A sentence asked for by a press does not hold the clock.
        press("Canvas/Aufgabenkarte/Vorlesen");
        const float pressed = timerd();
        frames(20, 0.05f);
        EXPECT_NEAR(timerd() - pressed, 1.0f, 0.01f);
    }
}

TEST_F(ReadAloudRun, TheVolumeAndThePauseMenuSilenceTheVoice) {
    prefs().set_int(game::keys::read_aloud, 1);
    start();
    run_countdown();
    ASSERT_EQ(said().size(), 1u);
    EXPECT_FLOAT_EQ(voice->last_volume, 0.7f);

    // The pause menu stops the sentence, and nothing is read while it shows.
    press("Canvas/Oben/PauseButton");
    engine.frame(0.05f);
    EXPECT_EQ(said(), std::vector<std::string>{"stop speaking"});
    press("Canvas/Aufgabenkarte/Vorlesen");
    EXPECT_TRUE(said().empty());
    ASSERT_TRUE(look::call(reader(), "read_answer", 1));
    EXPECT_TRUE(said().empty());
    engine.game_paused() = false;
    engine.time().set_time_scale(1.0f);
    engine.frame(0.05f);

    // Volume 0 stops what is said and says nothing more.
    press("Canvas/Aufgabenkarte/Vorlesen");
    ASSERT_EQ(said().size(), 1u);
    prefs().set_float(game::keys::volume, 0.0f);
    frames(2, 0.05f);
    EXPECT_EQ(said(), std::vector<std::string>{"stop speaking"});
    press("Canvas/Aufgabenkarte/Vorlesen");
    answer_right();
    wait_for_question(0.05f);
    frames(2, 0.05f);
    EXPECT_TRUE(said().empty());
}

TEST_F(ReadAloudRun, AFocusedAnswerIsReadAndTheSpeakerShowsOnlyWithAVoice) {
    start();
    run_countdown();
    ASSERT_TRUE(look::set_focused(object("Canvas/Antworten/Answer2"), true));
    engine.frame(0.05f);
    EXPECT_EQ(said(), std::vector<std::string>{
                          "speak de \"" +
                          game::spoken_answer(1, text("Canvas/Antworten/Answer2/Text")) + "\""});
    // Staying on it reads it once.
    frames(3, 0.05f);
    EXPECT_TRUE(said().empty());
    // A long press on an answer reads it and does not answer.
    const std::int32_t open = run_int("o");
    const float points = look::get_float(*run, "punkte");
    ASSERT_TRUE(look::hold(object("Canvas/Antworten/Answer" + std::to_string(run_int("h")))));
    EXPECT_EQ(said(), std::vector<std::string>{
                          "speak de \"" +
                          game::spoken_answer(1, text("Canvas/Antworten/Answer" +
                                                      std::to_string(run_int("h")) + "/Text")) +
                          "\""});
    engine.frame(0.05f);
    EXPECT_EQ(run_int("o"), open);
    EXPECT_EQ(look::get_float(*run, "punkte"), points);
    EXPECT_EQ(run_int("z"), 0);
    EXPECT_TRUE(shown("Canvas/Aufgabenkarte/Vorlesen"));

    voice->finish();
    voice->missing = {"de"};
    engine.frame(0.05f);
    EXPECT_FALSE(shown("Canvas/Aufgabenkarte/Vorlesen"));
    prefs().set_int(game::keys::read_aloud, 1);
    answer_right();
    wait_for_question(0.05f);
    frames(2, 0.05f);
    EXPECT_TRUE(said().empty());
}

}  // namespace
