// The pause menu of the practice scenes: Escape, the pause button and the app going away open
// it, nothing answers while it shows and the clocks wait, and its way out leads back to the
// practice screen without a word to the store.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/practice/DrillTimer.h"
#include "game/practice/addieren.h"
#include "game/practice/addierenl.h"
#include "game/practice/mmsicher.h"
#include "game/practice/mmultip1.h"
#include "game/practice/uebung.h"
#include "game/run/addierenmm.h"
#include "game/run/pause.h"
#include "game/run/timer.h"
#include "tests/scenes/support/PracticeScenes.h"

namespace {

// Tests that loop over this list run all five scenes in one fixture, so the preference store and
// the play history carry over from one scene to the next.
constexpr int kPracticeScenes[] = {scenes::kMultiplicationRun, scenes::kMultiplicationDrill,
                                   scenes::kTimesTablesDrill, scenes::kAdditionDrill,
                                   scenes::kPowersDrill};

// Buttons inside the menu are reached by appending "/Card/..." to this path, so a renamed parent
// needs a change here and in kWayOut, which spells its path out in full.
const char* const kMenu = "Canvas/Pause/PauseMenuUi";
const char* const kWayOut = "Canvas/Pause/PauseMenuUi/Card/Ueben";

using Snapshot = std::map<std::string, engine::PreferenceStore::Value>;

class PracticePause : public PracticeScenes {
  protected:
    // Chosen on the practice screen, as a child does; past the multiplication run's countdown.
    void open(int index) {
        load(scenes::kPractice);
        frames(1);
        the<game::uebung>().spielen(index);
        // The scene change needs a frame to be carried out, so the active scene is checked only
        // after it.
        frames(1);
        ASSERT_EQ(active(), index);
        if (auto* run = scene().first<game::addierenmm>()) {
            // At most 600 frames: a run that never gets to o == 2 fails the assertion below
            // instead of looping forever.
            for (int i = 0; i < 600 && run->o != 2; ++i) frames(1);
            ASSERT_EQ(run->o, 2);
        }
        frames(20);
        // Taken last, from the scene just loaded. A later open() replaces it, so no test may keep
        // using the old pointer across a scene change.
        menu = &the<game::pause>();
    }
    // The button that holds the correct answer, whichever quiz the scene plays.
    std::int32_t right_button() {
        // The first quiz component found in the scene decides; addierenl is the case left over.
        // The result counts from 1, as press_answer expects, and belongs to the current question,
        // so it has to be read again after each new one.
        if (auto* c = scene().first<game::addierenmm>()) return c->h;
        if (auto* c = scene().first<game::mmsicher>()) return c->h;
        if (auto* c = scene().first<game::mmultip1>()) return c->h;
        if (auto* c = scene().first<game::addieren>()) return c->h;
        return the<game::addierenl>().h;
    }
    // Seconds on the scene's clock (the drills without one count none).
    float clock_seconds() {
        // The -1 stands for "no clock". Two readings of it compare equal, so the check that the
        // clock waited also passes there, and the check that it moved is skipped for negative
        // values.
        if (auto* c = scene().first<game::timer>()) return c->timerd;
        if (auto* c = scene().first<game::DrillTimer>()) return c->timerd;
        return -1.0f;
    }
    void key(engine::Key k) {
        // A queued key is seen by the next frame, so the helper runs one and the caller can check
        // the effect at once.
        engine.input().queue_key(k);
        frames(1);
    }
    void answer_key(std::int32_t k) {
        // Counts on the digit keys being consecutive in the enum: k = 3 gives Digit1 + 3 - 1,
        // which is Digit3.
        key(static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + k - 1));
    }
    bool paused() { return engine.game_paused(); }
    Snapshot store() {
        Snapshot out;
        // The keys come from the store itself, so find() has a value to dereference. Values are
        // copied with their type, which makes a later change visible when two snapshots are
        // compared.
        for (const std::string& k : prefs().keys()) out[k] = *prefs().find(k);
        return out;
    }

    // Null until open() has run through; the scene owns the object.
    game::pause* menu = nullptr;
};

// The pause flag and the time scale are separate pieces of state, so both are checked on the way
// in and on the way out, along with the answers giving way to the menu.
TEST_F(PracticePause, EscapeOpensAndClosesTheMenuInEveryPracticeScene) {
    for (int index : kPracticeScenes) {
        SCOPED_TRACE(index);
        open(index);
        ASSERT_FALSE(shown(kMenu));
        key(engine::Key::Escape);
        EXPECT_TRUE(paused());
        EXPECT_EQ(engine.time().time_scale(), 0.0f);
        EXPECT_TRUE(shown(kMenu));
        EXPECT_FALSE(shown("Canvas/Antworten"));

        key(engine::Key::Escape);
        EXPECT_FALSE(paused());
        EXPECT_EQ(engine.time().time_scale(), 1.0f);
        EXPECT_FALSE(shown(kMenu));
        EXPECT_TRUE(shown("Canvas/Antworten"));

        // The pause button opens the same menu, and "keep playing" closes it.
        press("Canvas/Oben/PauseButton");
        EXPECT_TRUE(paused());
        press(std::string(kMenu) + "/Card/Weiter");
        EXPECT_FALSE(paused());
        EXPECT_TRUE(shown("Canvas/Antworten"));
    }
}

TEST_F(PracticePause, WhilePausedNoPressOrKeyAnswersAndTheClockWaits) {
    for (int index : kPracticeScenes) {
        SCOPED_TRACE(index);
        // The history outlives a scene. Emptied here, it holds only the answers of the scene
        // opened next.
        engine.history().clear();
        open(index);
        // A wrong answer first: the drills' clocks and marks are in motion.
        const std::int32_t wrong = right_button() == 1 ? 2 : 1;
        press_answer(wrong);
        frames(10);
        key(engine::Key::Escape);
        ASSERT_TRUE(paused());

        // Everything to compare is recorded after the pause began, because the wrong answer and
        // the ten frames may still have moved the clock or the question.
        const std::int32_t right = right_button();
        const std::string question = text("Canvas/Aufgabenkarte/aufgabe");
        const std::vector<std::string> answers = answer_texts();
        const std::size_t answered = engine.history().size();
        const float clock = clock_seconds();
        // Twenty rounds of half a second make ten seconds of waiting, with 80 button presses and
        // 20 key presses. Each round includes the correct answer by both routes, so a single one
        // getting through would lengthen the history.
        for (int s = 0; s < 20; ++s) {
            for (std::int32_t k = 1; k <= 4; ++k) press_answer(k);
            answer_key(right);
            // Nor does the back arrow leave a scene whose time stands still.
            press("Canvas/Oben/Zurueck");
            seconds(0.5f);
        }
        EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), question);
        EXPECT_EQ(answer_texts(), answers);
        EXPECT_EQ(right_button(), right);
        EXPECT_EQ(engine.history().size(), answered);
        // Exact equality is meant: at time scale 0 not even a tiny step may be added.
        EXPECT_EQ(clock_seconds(), clock);
        EXPECT_EQ(active(), index);

        // Resumed, the clock runs on and the answer keys answer again.
        key(engine::Key::Escape);
        ASSERT_FALSE(paused());
        EXPECT_TRUE(shown("Canvas/Oben/Zurueck"));
        answer_key(right_button());
        // Exactly one more: the presses made during the pause were dropped, not saved up for the
        // moment of resuming.
        EXPECT_EQ(engine.history().size(), answered + 1);
        // Only a difference is asked for, so the check holds for a clock that counts up as well as
        // for one that counts down.
        if (clock >= 0.0f) {
            seconds(1.0f);
            EXPECT_NE(clock_seconds(), clock);
        }
    }
}

TEST_F(PracticePause, TheMultiplicationDrillsNextQuestionWaitsForTheChild) {
    // The short wait after a correct answer runs on the scaled time as well.
    open(scenes::kMultiplicationDrill);
    press_answer(right_button());
    const std::string question = text("Canvas/Aufgabenkarte/aufgabe");
    key(engine::Key::Escape);
    // Five seconds is well beyond the wait itself, as the single second after resuming is enough
    // to end it. A wait on unscaled time would bring the next question here.
    seconds(5.0f);
    EXPECT_EQ(text("Canvas/Aufgabenkarte/aufgabe"), question);
    EXPECT_EQ(text("Canvas/Oben/vonx"), "0/10");
    key(engine::Key::Escape);
    seconds(1.0f);
    EXPECT_EQ(text("Canvas/Oben/vonx"), "1/10");
}

TEST_F(PracticePause, TheWayOutLandsOnThePracticeScreenAndStoresNothing) {
    for (int index : kPracticeScenes) {
        SCOPED_TRACE(index);
        // Set anew for each scene, with values that would show a lost daily attempt or an
        // overwritten volume.
        prefs().set_int(game::keys::verlorentimer, 1);
        prefs().set_int(game::keys::daily, 2);
        prefs().set_float(game::keys::volume, 0.7f);
        open(index);
        answer_key(right_button());
        frames(5);
        // Taken after the answer, since choosing a scene can store level keys and answering may
        // store something too. Only the pause and the way out are judged.
        const Snapshot before = store();
        const std::size_t answered = engine.history().size();

        press("Canvas/Oben/PauseButton");
        ASSERT_TRUE(paused());
        // Moved away from the stored 0.7, so that a way out which stored the slider would be
        // noticed.
        menu->slider->set_value(0.3f);
        frames(1);
        press(kWayOut);
        // Checked before the next frame: the press itself ends the pause, while the change of
        // scene follows a frame later.
        EXPECT_FALSE(paused());
        EXPECT_EQ(engine.time().time_scale(), 1.0f);
        frames(1);
        EXPECT_EQ(active(), scenes::kPractice);
        // No daily attempt lost, no volume taken from the slider, nothing else either.
        EXPECT_EQ(prefs().get_int(game::keys::verlorentimer), 1);
        EXPECT_EQ(prefs().get_int(game::keys::daily), 2);
        EXPECT_FLOAT_EQ(prefs().get_float(game::keys::volume), 0.7f);
        // Compares keys as well as values, so an added or removed key fails too.
        EXPECT_EQ(store(), before);
        EXPECT_EQ(engine.history().size(), answered);
    }
}

TEST_F(PracticePause, TheAppGoingAwayOpensTheMenuAndComingBackKeepsItOpen) {
    for (int index : kPracticeScenes) {
        SCOPED_TRACE(index);
        open(index);
        engine.application_pause(true);
        // No frame runs in between: the menu has to be open by the time the call returns.
        EXPECT_TRUE(paused());
        EXPECT_TRUE(shown(kMenu));
        EXPECT_EQ(engine.time().time_scale(), 0.0f);
        engine.application_pause(false);
        // Thirty frames give the menu the chance to close by itself, which it must not do; only
        // the press below resumes.
        frames(30);
        EXPECT_TRUE(paused());
        EXPECT_TRUE(shown(kMenu));
        press(std::string(kMenu) + "/Card/Weiter");
        EXPECT_FALSE(paused());
    }
}

TEST_F(PracticePause, TheMultiplicationRunsMusicFollowsTheSliderAndOnlyResumeStoresIt) {
    prefs().set_float(game::keys::volume, 0.7f);
    open(scenes::kMultiplicationRun);
    press("Canvas/Oben/PauseButton");
    EXPECT_FLOAT_EQ(menu->slider->value(), 0.7f);
    menu->slider->set_value(0.3f);
    // The slider's value reaches the music with the next frame, while the store keeps the old 0.7.
    frames(1);
    EXPECT_FLOAT_EQ(menu->hintergrund->volume(), 0.3f);
    EXPECT_FLOAT_EQ(prefs().get_float(game::keys::volume), 0.7f);

    press(std::string(kMenu) + "/Card/Leise");
    frames(1);
    EXPECT_FLOAT_EQ(menu->hintergrund->volume(), 0.0f);
    press(std::string(kMenu) + "/Card/Weiter");
    // Read without a frame in between, because resuming stores the slider's value during the
    // press.
    EXPECT_FLOAT_EQ(prefs().get_float(game::keys::volume), 0.0f);

    press("Canvas/Oben/PauseButton");
    press(std::string(kMenu) + "/Card/Laut");
    // The slider came back at the stored 0, so a 1 here can only come from the button.
    EXPECT_FLOAT_EQ(menu->slider->value(), 1.0f);
}

TEST_F(PracticePause, AFinishedMultiplicationRunIsNotPaused) {
    open(scenes::kMultiplicationRun);
    auto& run = the<game::addierenmm>();
    // Three wrong answers end the run. The correct button is read anew each time, since the
    // question may have changed.
    for (int i = 0; i < 3; ++i) press_answer(run.h == 1 ? 2 : 1);
    frames(1);
    ASSERT_TRUE(shown("Canvas/lose"));
    engine.application_pause(true);
    EXPECT_FALSE(paused());
    engine.application_pause(false);
    press("Canvas/Oben/PauseButton");
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine.time().time_scale(), 1.0f);
    // Escape leaves the panel as its menu button does, without pausing on the way.
    key(engine::Key::Escape);
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine.scenes().active_index(), scenes::kMainMenu);
}

// The pause button shares the top bar with what each scene shows there, now or later (the
// clock's credit, the score's praise): its rectangle meets none of theirs, on both phones.
TEST_F(PracticePause, ThePauseButtonOverlapsNothingInTheTopBar) {
    struct Box {
        float x0, y0, x1, y1;
    };
    // Position is taken as the centre and the size is scaled to world units: a centre at x = 100
    // with width 80 and scale 0.5 gives hw = 20 and edges at 80 and 120.
    auto box_of = [](const engine::Object& o) {
        const engine::Vec3 p = o.position();
        const engine::Vec3 s = o.world_scale();
        const float hw = o.size().x * s.x / 2, hh = o.size().y * s.y / 2;
        return Box{p.x - hw, p.y - hh, p.x + hw, p.y + hh};
    };
    engine::DeviceInfo phone;
    phone.platform = "Android";
    phone.model = "Android phone";
    phone.width = 2400;
    phone.height = 1080;
    phone.dpi = 400.0f;
    phone.safe_area = {0, 0, 2400, 1080};
    engine::DeviceInfo notched;
    notched.platform = "iOS";
    notched.model = "iPhone10,3";
    notched.width = 2436;
    notched.height = 1125;
    notched.dpi = 458.0f;
    // An inset on both sides but on only one of the long edges: 132 + 2172 + 132 = 2436, and 63 +
    // 1062 = 1125.
    notched.safe_area = {132, 63, 2172, 1062};
    for (const engine::DeviceInfo& device : {phone, notched}) {
        // Set before open(), so the scene is laid out for this screen from the start.
        engine.device().set(device);
        for (int index : kPracticeScenes) {
            SCOPED_TRACE(device.model + " scene " + std::to_string(index));
            open(index);
            engine::Object& button = object("Canvas/Oben/PauseButton");
            const Box b = box_of(button);
            int neighbours = 0;
            // Walks the whole tree below the bar with a stack and does not ask whether an object
            // is shown, so hidden neighbours count too.
            std::vector<engine::Object*> todo = object("Canvas/Oben").children();
            while (!todo.empty()) {
                engine::Object* o = todo.back();
                todo.pop_back();
                // Skipping before the children are pushed leaves out the button's own icon and
                // text as well.
                if (o == &button) continue;
                for (engine::Object* c : o->children()) todo.push_back(c);
                // Plain holders draw nothing and are not measured, but their children are already
                // on the stack.
                if (o->get<engine::Image>() == nullptr && o->get<engine::Label>() == nullptr) {
                    continue;
                }
                ++neighbours;
                const Box n = box_of(*o);
                // One free side is enough, and touching edges count as apart: a button ending at x
                // = 160 beside a label starting at 160 passes.
                const bool apart = n.x1 <= b.x0 || b.x1 <= n.x0 || n.y1 <= b.y0 || b.y1 <= n.y0;
                EXPECT_TRUE(apart) << o->path();
            }
            // Guards against an empty walk, which would pass without having compared anything.
            EXPECT_GT(neighbours, 4);
            // Inside the bar, clear of its rounded ends.
            const Box bar = box_of(object("Canvas/Oben"));
            EXPECT_GE(b.x0, bar.x0 + 40.0f);
            EXPECT_LE(b.x1, bar.x1 - 40.0f);
        }
    }
}

}  // namespace
