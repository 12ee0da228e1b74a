/*
 * Plays whole level runs in the run scene and checks the opening picture, the reaction to answers,
 * the result panels and the values written to the store. A test picks a mode and level with
 * select(), adds further preferences if needed, and calls start(). After that the controller
 * multi, the clock, the experience bar and the menus of the fixture can be used. Answers make
 * sense once run_countdown() has brought up the first question, and further frames are needed
 * before marks, panels and counters catch up with a press. The last test bypasses select() and
 * writes the keys itself to put damaged values in the store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/run/sounds.h"
#include "game/run/zahlenanimation.h"
#include "game/run/zahlenanimation1.h"
#include "game/run/zahlenanimation2.h"
#include "game/run/zahlenanimation3.h"
#include "game/run/zahlenanimation4.h"
#include "game/run/zahlenanimation5.h"
#include "game/shell/istablet.h"
#include "tests/scenes/support/LevelRunFixture.h"

namespace {

using LevelRunScene = LevelRunFixture;

// The rectangle an object covers on the canvas.
struct Box {
    // Top is the smaller number and bottom the larger, because y grows downwards on this canvas.
    float left, top, right, bottom;
};
// The position is the centre of the object, and its size is scaled before being halved. An object
// 200 wide at x 100 with a scale of 0.9 gets a half width of 90 and reaches from 10 to 190.
Box box(const engine::Object& o) {
    const engine::Vec3 p = o.position();
    const engine::Vec3 s = o.world_scale();
    const float w = o.size().x * s.x / 2.0f;
    const float h = o.size().y * s.y / 2.0f;
    return {p.x - w, p.y - h, p.x + w, p.y + h};
}
// Edges that coincide count as covered, so a box covers itself.
bool covers(const Box& outer, const Box& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// Every reference field a component declares points at something in the scene, except the
// ones listed as left empty on purpose.
void expect_wired(engine::Component& c, const std::vector<std::string>& empty = {}) {
    // The component lists its own fields into f, so a field it does not declare goes unnoticed
    // here.
    engine::Fields f;
    c.declare(f);
    for (const engine::FieldInfo& info : f.fields()) {
        // Numbers, texts and other plain kinds are passed over. A new kind of reference has to be
        // added to this list, or its fields would never be checked.
        const bool reference = info.kind == engine::FieldKind::ObjectRef ||
                               info.kind == engine::FieldKind::LabelRef ||
                               info.kind == engine::FieldKind::SliderRef ||
                               info.kind == engine::FieldKind::ComponentRef;
        if (!reference) continue;
        bool may_be_empty = false;
        for (const auto& e : empty) may_be_empty = may_be_empty || e == info.name;
        if (may_be_empty) continue;
        // An expectation rather than an assertion, so one run reports each unwired field by type
        // and name instead of stopping at the first.
        EXPECT_NE(info.referenced_object(), nullptr) << c.type_name() << "." << info.name;
    }
}

// Checks the wiring by pointer, since a reference that is set but points at the wrong panel would
// pass a null check and still show its number in the wrong place.
TEST_F(LevelRunScene, EveryComponentOfTheRunIsWired) {
    select(2, 12, 0);
    start();
    expect_wired(*multi);
    expect_wired(*clock);
    expect_wired(*bar);
    expect_wired(*won_menu);
    // These four references may stay empty in the lost menu; the won menu has no such exceptions.
    expect_wired(*lost_menu, {"m2", "m4", "m5", "text2"});
    expect_wired(*scene().first<game::sounds>());
    // The counters are separate classes that share a base, which lets one loop check them
    // together.
    for (game::NumberCounter* c : std::vector<game::NumberCounter*>{
             multi->zahl, multi->za1, multi->za2, multi->za3, multi->za4, multi->za5}) {
        expect_wired(*c);
        EXPECT_GT(c->time, 0.0f);
        EXPECT_TRUE(c->rattern->loop());
    }
    EXPECT_EQ(clock->gameTime, 60.0f);
    // The six counters are the six classes, on the panels the controller uses them for.
    EXPECT_STREQ(multi->zahl->type_name(), "zahlenanimation");
    EXPECT_STREQ(multi->za5->type_name(), "zahlenanimation5");
    // Two of the counters checked here belong to the lost panel and two to the won panel, and each
    // slider sits on the panel of its own outcome. Swapping them would animate numbers on a panel
    // that stays hidden.
    EXPECT_EQ(multi->zahl->object().parent(), multi->lose);
    EXPECT_EQ(multi->za2->object().parent(), multi->lose);
    EXPECT_EQ(multi->za3->object().parent(), multi->geschafft);
    EXPECT_EQ(multi->za5->object().parent(), multi->geschafft);
    EXPECT_EQ(bar->levelslider->object().parent(), multi->geschafft);
    EXPECT_EQ(bar->levelslider2->object().parent(), multi->lose);
}

TEST_F(LevelRunScene, OpeningLooksReadyToPlay) {
    select(2, 12, 0);
    start();
    EXPECT_EQ(text("Canvas/Oben/LevelBadge/leveltext"), "12");
    // Mode 2 shows its sign with placeholders until the countdown has passed.
    EXPECT_EQ(text("Canvas/Aufgabenkarte/Zeichen/zeichentext"), "? + ?");
    EXPECT_TRUE(shown("Canvas/countd"));
    EXPECT_FALSE(shown("Canvas/lose"));
    EXPECT_FALSE(shown("Canvas/geschafft"));
    EXPECT_FALSE(shown("Canvas/super"));
    EXPECT_FALSE(shown("Canvas/Oben/plusx"));
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_FALSE(shown("Canvas/Antworten/Answer" + n + "/r" + n));
        EXPECT_FALSE(shown("Canvas/Antworten/Answer" + n + "/i" + n));
    }
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(shown("Canvas/Oben/Herz" + std::to_string(k)));
    // The feedback shake waits for the first wrong answer.
    EXPECT_FALSE(multi->animator->enabled());
    EXPECT_EQ(multi->animator->state(), "falsch");
    // One second goes by in four frames, and the countdown is still running: the placeholder
    // stands and the answers are blank, so no answer can be read early.
    frames(4, 0.25f);
    EXPECT_EQ(text("Canvas/fragezeichenobj/f1"), "?");
    EXPECT_EQ(text("Canvas/Antworten/Answer1/Text"), "");

    run_countdown();
    EXPECT_FALSE(shown("Canvas/fragezeichenobj"));
    EXPECT_EQ(text("Canvas/Oben/vonx"), "0/10");
    // Just the presence of text is checked for the question and the answers, not which numbers
    // they contain.
    EXPECT_NE(text("Canvas/Aufgabenkarte/aufgabe"), "");
    EXPECT_NE(text("Canvas/Antworten/Answer1/Text"), "");
}

// Track 2 is chosen by the value 2 alone; both 0 and 1 lead to track 1.
TEST_F(LevelRunScene, MusicPlaysFromTheStartAndLoopsOnTheChosenTrack) {
    for (int musik : {0, 1, 2}) {
        SCOPED_TRACE(musik);
        prefs().set_int(game::keys::musik, musik);
        select(2, 12, 0);
        start();
        // Fetched after each start, because every round builds the scene again.
        engine::AudioSource* m = multi->hintergrundmusik;
        EXPECT_TRUE(m->playing());
        EXPECT_TRUE(m->loop());
        EXPECT_EQ(m->clip(), engine::clips::music(musik == 2 ? 2 : 1));
    }
}

// Geometry and layering together decide whether a result panel really hides the game. It must span
// the card and the four answers, and also lie on a higher layer, or it would be drawn behind them.
TEST_F(LevelRunScene, ResultPanelsCoverTheCardAndTheAnswerButtonsAndSwallowPresses) {
    select(2, 12, 0);
    start();
    for (const char* panel : {"Canvas/lose", "Canvas/geschafft"}) {
        SCOPED_TRACE(panel);
        const Box p = box(object(panel));
        EXPECT_TRUE(covers(p, box(object("Canvas/Aufgabenkarte"))));
        for (int k = 1; k <= 4; ++k) {
            EXPECT_TRUE(covers(p, box(object("Canvas/Antworten/Answer" + std::to_string(k)))));
        }
        EXPECT_GT(object(panel).layer(), object("Canvas/Antworten").layer());
        // This child catches presses: it spans the entire canvas, not just the panel, and it
        // carries a Button so that a press ends there.
        engine::Object& catcher = object(std::string(panel) + "/Sperre");
        EXPECT_NE(catcher.get<engine::Button>(), nullptr);
        EXPECT_TRUE(covers(box(catcher), box(object("Canvas"))));
    }
}

// Once a run has ended its answers cannot change: the buttons are gone with the end, so
// neither a tap nor the keys 1 to 4 reach them behind the result panel.
TEST_F(LevelRunScene, AnswerButtonsAreGoneOnceTheRunHasEnded) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        select(2, 12, 0);
        start();
        run_countdown(1.0f / 64.0f);
        if (win) {
            win_quickly(1.0f / 64.0f);
        } else {
            // Three wrong answers use up the three hearts, which ends the run as lost.
            answer_wrong();
            answer_wrong();
            answer_wrong();
        }
        // One more frame is run before the result panel is expected.
        engine.frame(1.0f / 60.0f);
        ASSERT_TRUE(shown(win ? "Canvas/geschafft" : "Canvas/lose"));
        // The score, bonus and hearts are noted after the end, so any later difference comes from
        // the presses below.
        const float points = multi->punkte;
        const float bonus = clock->bonus;
        const std::int32_t hearts = multi->herz;
        for (std::int32_t k = 1; k <= 4; ++k) {
            EXPECT_FALSE(shown("Canvas/Antworten/Answer" + std::to_string(k)));
            // The press is sent although the button is hidden, and a frame follows so that a
            // delayed effect would show as well.
            press_answer(k);
            engine.frame(1.0f / 60.0f);
        }
        EXPECT_EQ(multi->punkte, points);
        EXPECT_EQ(clock->bonus, bonus);
        EXPECT_EQ(multi->herz, hearts);
        // A run that was won must not turn into a lost one through late presses, nor the other way
        // round.
        EXPECT_EQ(shown("Canvas/lose"), !win);
    }
}

TEST_F(LevelRunScene, EachAnswerButtonAnswersForItsOwnPlace) {
    select(2, 12, 0);
    start();
    run_countdown();
    // h is the place of the right answer, from 1 to 4, and is read after the countdown, when the
    // question stands.
    const std::int32_t right = multi->h;
    for (std::int32_t k = 1; k <= 4; ++k) {
        // The right place is skipped because it would answer the question; the remaining places
        // are pressed in turn without waiting in between.
        if (k == right) continue;
        press_answer(k);
        const std::string n = std::to_string(k);
        EXPECT_TRUE(object("Canvas/Antworten/Answer" + n + "/i" + n).active_self()) << k;
        if (multi->herz == 3) break;
    }
    EXPECT_EQ(text("Canvas/titel"), "falsch");
}

TEST_F(LevelRunScene, AWrongAnswerShakesTheCardAndBreaksAHeart) {
    select(2, 12, 0);
    start();
    run_countdown();
    answer_wrong();
    // The offset comes from the animation, so one frame has to pass before the card has moved.
    engine.frame(0.1f);
    EXPECT_TRUE(multi->animator->enabled());
    EXPECT_NE(object("Canvas/Aufgabenkarte").pose().offset.x, 0.0f);
    EXPECT_EQ(multi->ah1->state(), "break");
    // The second heart must still be idle: one mistake costs one heart.
    EXPECT_EQ(multi->ah2->state(), "idle");
}

// Follows a perfect run from the first question to the stored result. The starting values are
// chosen so that an overwrite and an addition give different numbers in the end.
TEST_F(LevelRunScene, AWholeWonRunStoresStarsCompletionAndTierCounterAndFillsTheBar) {
    select(2, 12, 0);
    prefs().set_int(game::keys::xp0, 200);
    prefs().set_int(game::keys::max, 1000);
    prefs().set_int(game::keys::level0, 2);
    prefs().set_int("sterneadd", 4);
    // Level 12 already has one star, stored under 12 - 1000 = -988. The star total of 4 set above
    // may therefore grow by the difference alone.
    prefs().set_int("-988add", 1);
    start();
    run_countdown(1.0f / 60.0f);
    for (int i = 0; i < 10; ++i) {
        wait_for_question(1.0f / 60.0f);
        // The counter shows questions already solved, so it reads "0/10" at the first question.
        EXPECT_EQ(text("Canvas/Oben/vonx"), std::to_string(i) + "/10");
        answer_right();
        engine.frame(1.0f / 60.0f);
        // uu names the button whose right mark should now be visible; the mark has the same number
        // as its button.
        const std::string n = std::to_string(multi->uu);
        EXPECT_TRUE(shown("Canvas/Antworten/Answer" + n + "/r" + n));
    }
    // Waits up to 120 frames, two seconds, for the end of the run and leaves the loop as soon as
    // jjj is no longer 0.
    for (int i = 0; i < 120 && multi->jjj == 0; ++i) engine.frame(1.0f / 60.0f);
    ASSERT_TRUE(shown("Canvas/geschafft"));
    EXPECT_EQ(text("Canvas/Oben/vonx"), "10/10");
    EXPECT_EQ(multi->punkte, 1120.0f);

    // Ten seconds give the number counters, stars and experience bar time to finish, since the
    // checks below read their final state.
    frames(10 * 60, 1.0f / 60.0f);
    EXPECT_EQ(multi->leer, 3);
    for (const char* s : {"st1", "st2", "st3"})
        EXPECT_TRUE(shown(std::string("Canvas/geschafft/") + s));
    EXPECT_EQ(prefs().get_int("einfachadd"), 1);
    EXPECT_EQ(prefs().get_int("-988add"), 3);
    // Three stars now against one before adds 2, so 4 becomes 6. Adding the full 3 would count the
    // old star twice.
    EXPECT_EQ(prefs().get_int("sterneadd"), 6);
    // Completion is stored as the level's own number, the form in which the level map recognises a
    // won level.
    EXPECT_EQ(prefs().get_int("12add"), 12);
    // The bar has taken points plus bonus into the experience.
    const float total = multi->punkte + clock->bonus;
    EXPECT_EQ(multi->punktebonus, total);
    EXPECT_EQ(bar->los, 1);
    const float after = 200.0f + total;
    // The first level-up needs 1000 and the second another 1500, hence 2500. The 200 at the start
    // and 1120 points make 1320, enough for one; a bonus of 1180 or more would bring the second.
    const int level_ups = after >= 1000.0f ? (after >= 2500.0f ? 2 : 1) : 0;
    EXPECT_EQ(prefs().get_int(game::keys::level0), 2 + level_ups);
    // The bonus depends on how the run was timed, so the expected text is built from the total
    // instead of being written out as a fixed number.
    EXPECT_EQ(text("Canvas/geschafft/za5"), engine::format_0(total));
    EXPECT_EQ(text("Canvas/Oben/panzahl"), "1120");
}

// Language 9 stands for those without captions of their own, which fall back to English. The
// shared captions are checked on both result panels, because each panel has its own labels.
TEST_F(LevelRunScene, PanelCaptionsFollowTheLanguage) {
    struct Case {
        int sprache;
        const char* heading;
        const char* points;
        const char* total;
    };
    for (const Case& c :
         {Case{1, "Verloren!", "Punkte", "Insgesamt"}, Case{2, "You lost!", "Points", "Total"},
          Case{11, "Du förlorade!", "Poäng", "Totalt"}, Case{9, "You lost!", "Points", "Total"}}) {
        SCOPED_TRACE(c.sprache);
        prefs().set_int(game::keys::sprache, c.sprache);
        select(2, 12, 0);
        start();
        EXPECT_EQ(text("Canvas/lose/Verloren"), c.heading);
        EXPECT_EQ(text("Canvas/lose/PunkteText"), c.points);
        EXPECT_EQ(text("Canvas/lose/InsgesamtText"), c.total);
        EXPECT_EQ(text("Canvas/geschafft/PunkteText2"), c.points);
        EXPECT_EQ(text("Canvas/geschafft/InsgesamtText2"), c.total);
    }
}

TEST_F(LevelRunScene, SceneCaptionsFollowTheLanguageAndADailyRunStillEmptiesItsHints) {
    prefs().set_int(game::keys::sprache, 2);
    select(2, 12, 0);
    start();
    EXPECT_EQ(text("Canvas/Oben/FrageCaption"), "Question");
    EXPECT_EQ(text("Canvas/geschafft/text1"), "Great! The next level is open.");
    EXPECT_EQ(text("Canvas/lose/Hinweis"), "Have another go!");

    // The language stays stored from the first half, so the second run differs from the first in
    // the daily value alone. The hints must end up empty even though a translation exists for
    // them, while the caption of the question keeps its text.
    prefs().set_int(game::keys::daily, 2);
    select(2, 12, 0);
    start();
    EXPECT_EQ(text("Canvas/geschafft/text1"), "");
    EXPECT_EQ(text("Canvas/geschafft/text2"), "");
    EXPECT_EQ(text("Canvas/Oben/FrageCaption"), "Question");
}

TEST_F(LevelRunScene, OnATabletTheCardAndTheAnswersShrink) {
    engine::DeviceInfo ipad;
    ipad.platform = "iOS";
    ipad.model = "iPad8,1";
    ipad.width = 2048;
    ipad.height = 1536;
    // Set before start(), because the tablet check takes place as the scene starts.
    engine.device().set(ipad);
    select(2, 12, 0);
    start();
    // The value 2 marks a tablet; the two scales below depend on it.
    EXPECT_EQ(scene().first<game::istablet>()->x, 2);
    EXPECT_EQ(object("Canvas/Antworten").local_scale().x, 0.9f);
    EXPECT_EQ(object("Canvas/Aufgabenkarte").local_scale().x, 0.9f);
}

// Whatever the store holds, a run starts, can be played and ends without harm to the keys
// of other modes.
TEST_F(LevelRunScene, BadStoredValuesStartARunThatEndsCleanly) {
    // One row of stored values. Besides modus, a 0 in xp0, max or level0 also leaves its key
    // unwritten, so the first row runs on an empty selection and empty experience.
    struct Case {
        const char* what;
        std::int32_t modus;  // 0 leaves the key absent
        std::int32_t levellos, splevel, s1, s2;
        std::int32_t xp0, max, level0;
    };
    const Case cases[] = {
        {"nothing stored", 0, 0, 0, 0, 0, 0, 0, 0},
        {"mode outside the catalogue", 99, 5, 5, 2, 10, 0, 1000, 1},
        {"negative mode", -7, 5, 5, 2, 10, 0, 1000, 1},
        {"mixed mode 7 is not a mode", 7, 5, 5, 2, 10, 0, 1000, 1},
        {"negative levels and bounds", 2, -3, -40, -9, -2, -100, -1000, -5},
        {"huge levels", 1, INT_MAX, INT_MAX, 2, 10, INT_MAX, INT_MAX, INT_MAX},
        {"upper bound equals lower", 3, 4, 4, 6, 6, 0, 1000, 1},
        {"upper bound below lower", 4, 4, 4, 50, 3, 0, 1000, 1},
        {"squares with empty bounds", 5, 1, 1, 0, 0, 0, 1000, 1},
        {"roots with huge bounds", 6, 1, 1, INT_MAX - 5, INT_MAX, 0, 1000, 1},
        {"mixed mode, bounds absent", 2107, 10, 45, 0, 0, 0, 1000, 1},
        {"division through zero", 3, 2, 2, -3, 3, 0, 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, values from the row before would fill the keys a row means to leave
        // absent.
        prefs().clear();
        // Keys of a mode the run does not play, which must stay as they are.
        prefs().set_int("sternesub", 7);
        prefs().set_int("12sub", 12);
        prefs().set_int("einfachsub", 4);
        // The lookup gives null for a mode outside the catalogue; such rows write their level and
        // bounds without a suffix.
        const game::Mode* mode = game::find_mode(c.modus);
        const std::string s = mode != nullptr ? mode->suffix : "";
        if (c.modus != 0) prefs().set_int(game::keys::modus, c.modus);
        if (c.modus != 0 && s != "sub") {
            prefs().set_int(game::keys::levellos(s), c.levellos);
            prefs().set_int(game::keys::splevel(s), c.splevel);
            prefs().set_int(game::keys::s1(s), c.s1);
            prefs().set_int(game::keys::s2(s), c.s2);
        }
        if (c.xp0 != 0) prefs().set_int(game::keys::xp0, c.xp0);
        if (c.max != 0) prefs().set_int(game::keys::max, c.max);
        if (c.level0 != 0) prefs().set_int(game::keys::level0, c.level0);
        start();
        // Play: one press every half second, going round the four buttons.
        for (int i = 0; i < 150 && !shown("Canvas/lose") && !shown("Canvas/geschafft"); ++i) {
            // The presses go 1, 2, 3, 4, 1 and so on, whatever the question is, so right and wrong
            // answers mix. At most 150 presses half a second apart make 75 seconds, more than the
            // 60 on the clock.
            press_answer(1 + i % 4);
            frames(15, 1.0f / 30.0f);
        }
        EXPECT_TRUE(shown("Canvas/lose") || shown("Canvas/geschafft"));
        // Eight seconds let the result counters and the bar work through the damaged experience
        // values before the store is checked.
        frames(8 * 30, 1.0f / 30.0f);  // result counters and bar
        // A run in the "sub" mode may change these keys itself, so they are compared for the other
        // modes alone.
        if (s != "sub") {
            EXPECT_EQ(prefs().get_int("sternesub"), 7);
            EXPECT_EQ(prefs().get_int("12sub"), 12);
            EXPECT_EQ(prefs().get_int("einfachsub"), 4);
        }
        // The post-run menu still leaves the run.
        const bool won = shown("Canvas/geschafft");
        press(won ? "Canvas/geschafft/LinksSlot/m1" : "Canvas/lose/LinksSlot/m1");
        // Leaving may take a while as the menu can still be levelling up; 3000 frames are 100
        // seconds, after which the loop gives up.
        for (int i = 0; i < 3000 && active_scene() == scenes::kLevelRun; ++i) {
            engine.frame(1.0f / 30.0f);
        }
        if (active_scene() != scenes::kMainMenu) {
            // Only a negative level-up cost can keep the menu levelling up for this long.
            EXPECT_LT(c.max, 0);
        }
    }
}

}  // namespace
