/*
 * Runs a quiz level from its opening to the result panels. A press goes through answer(), which
 * records it and then either marks the right button and starts the pause before the next question,
 * or lets falsch() take points and a heart. count_question() turns the tenth correct answer into a
 * win through nextlev(), and verloren() ends a lost run; both set uuu to 2, after which a
 * countdown timeline fills the panel. Small integer fields carry the state shared with the run
 * timer and the run class, which supplies questions and store writes and calls the frame steps.
 */
#include "game/run/RunController.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Random.h"
#include "engine/ui/Label.h"
#include "game/run/slider.h"
#include "game/run/sounds.h"
#include "game/run/timer.h"
#include "game/run/zahlenanimation.h"
#include "game/run/zahlenanimation1.h"
#include "game/run/zahlenanimation2.h"
#include "game/run/zahlenanimation3.h"
#include "game/run/zahlenanimation4.h"
#include "game/run/zahlenanimation5.h"
#include "game/state/Progress.h"
#include "game/state/SceneIndex.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

constexpr float kNextQuestionDelay = 0.7f;

// A template because the six panel counters are separate classes. A counter the scene left out is
// skipped.
template <class Counter>
void count_to(Counter* counter, float value) {
    if (counter) counter->setNumber(value);
}

}  // namespace

// The lost run's panel: rrr counts down from 5.5 s while kkk is 2. The bonus counts up at
// 4.0 s; the total at 2.7 s and the bar at 1.5 s are looked at on every frame (rrr only falls
// while the sequence runs, so they act only after a lost run), and the bar's step ends the
// sequence.
const Timeline<RunController> RunController::lost_sequence{
    &RunController::rrr,
    &RunController::lost_frame,
    {{4.0f, true, &RunController::lost_count_bonus},
     {2.7f, false, &RunController::lost_count_total},
     {1.5f, false, &RunController::lost_bar}}};

// The won run's panel: jjjj counts down while jjj is 2, from 5.0 s after three stars and
// 4.2 s otherwise (the star award sets it while the stars come in). The points count up at
// 4.0 s, the bonus at 2.7 s, the total from 1.5 s and the bar at 0.8 s, which ends it.
const Timeline<RunController> RunController::won_sequence{
    &RunController::jjjj,
    nullptr,
    {{4.0f, true, &RunController::won_count_points},
     {2.7f, true, &RunController::won_count_bonus},
     {1.5f, true, &RunController::won_count_total},
     {0.8f, true, &RunController::won_bar}}};

// The neu2a operation goes through the virtual method, so it makes the question of the derived run
// class.
void RunController::declare_run(engine::Fields& f) {
    f.add("level", level, "the level's number within its tier (1 to 35), shown on the level label");
    f.add("level2", level2, "the level's number across the three tiers (1 to 105)");
    f.add("richtigpunkte", richtigpunkte,
          "the point base: points a correct answer adds (the global level number plus 100)");
    f.add("falschpunkte", falschpunkte,
          "points a wrong answer takes away (three times the point base)");
    f.add("punkte", punkte, "the score of the run, never below 0");
    f.add("punktebonus", punktebonus, "the score plus the time bonus, taken when the run ends");
    f.add("punktebonus2", punktebonus2,
          "the score plus the time bonus, renewed every frame of the lost sequence");
    f.add("herz", herz, "wrong answers so far in this run (the third loses it)");
    f.add("eee", eee,
          "1 once the first wrong answer has switched on the wrong-answer animation, 0 before");

    f.add("s1", s1, "lower question bound: the smallest operand drawn");
    f.add("s2", s2, "upper question bound: operands are drawn below it");
    f.add("vonxzahl", vonxzahl,
          "questions made before the one on screen; -1 at the start of a run");
    f.add("zufallx", zufallx,
          "the form of the question on screen: 1 plain, 2 missing operand, 3 which pair gives the "
          "result");
    f.add("x", x, "the first operand of the question");
    f.add("y", y, "the second operand of the question");
    f.add("yplus1", yplus1, "the second operand plus one, used for a wrong answer");
    f.add("ergebnis", ergebnis, "the result the question shows or asks for");
    f.add("z1", z1, "a small random offset that shapes the wrong answers");
    f.add("gg", gg, "a coin (1 or 2) that decides whether a wrong answer lies above or below");
    f.add("dd", dd, "a coin (1.0 or 2.0) that decides the shape of a wrong answer");
    f.add("e1", e1, "the first wrong numeric answer");
    f.add("e2", e2, "the second wrong numeric answer");
    f.add("e3", e3, "the third wrong numeric answer");
    f.add("e4", e4, "the correct numeric answer");
    f.add("aaa", aaa, "first number of the first wrong pair in a which-pair question");
    f.add("bbb", bbb, "second number of the first wrong pair in a which-pair question");
    f.add("ff", ff, "first number of the second wrong pair in a which-pair question");
    f.add("ll", ll, "second number of the second wrong pair in a which-pair question");
    f.add("q", q, "first number of the third wrong pair in a which-pair question");
    f.add("ee", ee,
          "second number of the third wrong pair (kept from an earlier question when not renewed)");
    f.add("u1", u1, "the answer button (1 to 4) that holds the first answer");
    f.add("u2", u2, "the answer button (1 to 4) that holds the second answer");
    f.add("u3", u3, "the answer button (1 to 4) that holds the third answer");
    f.add("h", h, "the answer button (1 to 4) that holds the correct answer");

    f.add("o", o,
          "2 while presses are taken, 1 after a correct answer until the next question, 0 before "
          "the first");
    f.add("z", z, "set to 2 by a correct answer; the run timer scores it and sets it back to 1");
    f.add("uu", uu, "the button of the last correct answer");
    f.add("richtig", richtig, "seconds left of the pause before the next question (0.7 each time)");
    f.add("zl", zl, "1 while the pause before the next question runs, 2 after it, -1 at the start");

    f.add("fragezeichen", fragezeichen, "set to 2 by the run timer when its start countdown ends");
    f.add("lol", lol, "3 once the first question has been made");
    f.add("uuu", uuu, "2 once the run has ended, won or lost; the background music then fades");
    f.add("kkk", kkk, "2 while the lost sequence runs");
    f.add("rrr", rrr, "clock of the lost sequence in seconds, counting down from 5.5");
    f.add("einmal", einmal, "true until the lost panel's bonus counter has been started");
    f.add("aaaa", aaaa, "2 once the lost panel's total counter has been started");

    f.add("st", st, "2 while the stars are being awarded, 1 after");
    f.add("nstern", nstern, "clock of the star award in seconds");
    f.add("leer", leer, "stars earned in this run, 0 to 3");
    f.add("jj", jj, "2 when the empty-star markers are to be shown, 1 after they were shown");
    f.add("tta", tta, "the global level number minus 1000, which names the level's star key");
    f.add("jjj", jjj, "2 while the won sequence runs, 1 after it");
    f.add("jjjj", jjjj, "clock of the won sequence in seconds, counting down from 5.5");
    f.add("einmal25", einmal25, "true until the won panel's score counter has been started");
    f.add("einmal2", einmal2, "true until the won panel's bonus counter has been started");

    f.add("aufgabe", aufgabe, "the label that shows the question");
    f.add("vonx", vonx, "the progress label: correct answers so far out of 10");
    f.add("titel", titel, "the feedback label (\"falsch\" after a wrong answer, empty otherwise)");
    f.add("t1", t1, "the answer label of button 1");
    f.add("t2", t2, "the answer label of button 2");
    f.add("t3", t3, "the answer label of button 3");
    f.add("t4", t4, "the answer label of button 4");
    f.add("f1", f1, "the question mark on button 1 during the start countdown");
    f.add("f2", f2, "the question mark on button 2 during the start countdown");
    f.add("f3", f3, "the question mark on button 3 during the start countdown");
    f.add("f4", f4, "the question mark on button 4 during the start countdown");
    f.add("leveltext", leveltext, "the label that shows the level's number within its tier");

    f.add("fragezeichenobj", fragezeichenobj,
          "the question-mark overlay shown during the start countdown");
    f.add("i1", i1, "the wrong mark on button 1");
    f.add("i2", i2, "the wrong mark on button 2");
    f.add("i3", i3, "the wrong mark on button 3");
    f.add("i4", i4, "the wrong mark on button 4");
    f.add("r1", r1, "the correct mark on button 1");
    f.add("r2", r2, "the correct mark on button 2");
    f.add("r3", r3, "the correct mark on button 3");
    f.add("r4", r4, "the correct mark on button 4");
    f.add("lose", lose, "the lost panel");
    f.add("next", next, "the hint along the bottom, hidden when the run ends");
    f.add("allefalsch", allefalsch, "the answer buttons, hidden when the run ends");
    f.add("geschafft", geschafft, "the won panel");
    f.add("st1", st1, "the first star of the won panel");
    f.add("st2", st2, "the second star of the won panel");
    f.add("st3", st3, "the third star of the won panel");
    f.add("leer1", leer1, "the empty marker of the first star");
    f.add("leer2", leer2, "the empty marker of the second star");
    f.add("leer3", leer3, "the empty marker of the third star");

    f.add("ah1", ah1, "the animation of the first heart, lost on the first wrong answer");
    f.add("ah2", ah2, "the animation of the second heart, lost on the second wrong answer");
    f.add("ah3", ah3, "the animation of the third heart, lost when the run is lost");
    f.add("ar1", ar1, "the animation of the correct mark on button 1");
    f.add("ar2", ar2, "the animation of the correct mark on button 2");
    f.add("ar3", ar3, "the animation of the correct mark on button 3");
    f.add("ar4", ar4, "the animation of the correct mark on button 4");
    f.add("animator", animator, "the feedback animation played on a wrong answer");
    f.add("hintergrundmusik", hintergrundmusik,
          "the background music of the run, faded out when it ends");

    f.add("timer", timer, "the run timer: the start countdown, the clock and the time bonus");
    f.add("sounds", sounds, "the right and wrong answer sounds");
    f.add("slider", slider, "the experience bar of the result panels");
    f.add("zahl", zahl, "the lost panel's score counter");
    f.add("za1", za1, "the lost panel's time bonus counter");
    f.add("za2", za2, "the lost panel's total counter");
    f.add("za3", za3, "the won panel's score counter");
    f.add("za4", za4, "the won panel's time bonus counter");
    f.add("za5", za5, "the won panel's total counter");

    f.op("eins", "answers with button 1", [this] { eins(); });
    f.op("zwei", "answers with button 2", [this] { zwei(); });
    f.op("drei", "answers with button 3", [this] { drei(); });
    f.op("vier", "answers with button 4", [this] { vier(); });
    f.op("restart", "plays the same level again (reloads the scene)", [this] { restart(); });
    f.op("menu", "leaves the run for the main menu", [this] { menu(); });
    f.op("extra", "adds the point base to the score (the run timer calls it on a correct answer)",
         [this] { extra(); });
    f.op("verloren", "loses the run (third wrong answer, or the time is up), once",
         [this] { verloren(); });
    f.op("nextlev", "wins the run on the tenth correct answer and starts the star award",
         [this] { nextlev(); });
    f.op("neu2a", "makes the next question and places its answers", [this] { neu2a(); });
    f.op("falsch", "takes a wrong answer: a heart, the point penalty, the loss on the third",
         [this] { falsch(); });
}

// Nothing is cached here: the settings are asked for on each call.
Pace RunController::pace() const {
    return plays_as_designed() ? Pace{} : read_pace(engine().prefs());
}

// The lower bound can be drawn, the upper one cannot: draw(1, 5) gives 1 to 4.
std::int32_t RunController::draw(std::int32_t a, std::int32_t b) {
    return engine().random().range(a, b);
}

// Without a timer the bonus is 0, so the totals equal the plain score.
float RunController::bonus() const {
    return timer ? timer->bonus : 0.0f;
}

// --- start -------------------------------------------------------------------------------

void RunController::begin_level(const std::string& suffix) {
    auto& prefs = engine().prefs();
    level2 = prefs.get_int(keys::splevel(suffix));
    // Global level 12 gives a base of 112 and, below, a penalty of 3 * 112 = 336. The wrapping
    // helpers avoid signed overflow, which is undefined in C++, should the stored level be
    // extreme.
    richtigpunkte = engine::wrap_add(level2, 100);
    engine().log().debug(std::to_string(richtigpunkte));
    einmal = true;
    einmal25 = true;
    einmal2 = true;
    falschpunkte = engine::wrap_mul(3, richtigpunkte);
    level = prefs.get_int(keys::levellos(suffix));
    set_text(leveltext, std::to_string(level));
    // The first count_question() raises this to 0, so the label opens at 0/10 and later calls
    // count correct answers.
    vonxzahl = -1;
    richtig = kNextQuestionDelay;
    // Neither 1 nor 2, so next_question_delay() stays idle until mark_correct() sets 1.
    zl = -1.0f;
}

// --- frames ------------------------------------------------------------------------------

void RunController::answer_clock_music_and_opening() {
    // Time counts only while presses are taken, which leaves out the pause after a correct answer.
    if (o == 2) m_answer_seconds += delta_time();
    // The step is per frame and not scaled by time: from volume 1.0 the fade takes about 180
    // frames, then the music stays just under 0.1.
    if (uuu == 2 && hintergrundmusik && hintergrundmusik->volume() >= 0.1f) {
        hintergrundmusik->set_volume(hintergrundmusik->volume() - 0.005f);
    }
    // Once the first question is made, the opening below must not run again, as it would blank the
    // answers on every frame.
    if (lol == 3) return;
    // begin_questions() sets this 2 when the start countdown ends. Until then the else branch
    // rewrites the placeholders each frame.
    if (fragezeichen == 2) {
        neu2a();
        hide(fragezeichenobj);
        lol = 3;
    } else {
        for (engine::Label* f : {f1, f2, f3, f4}) set_text(f, "?");
        for (engine::Label* t : {t1, t2, t3, t4}) set_text(t, "");
    }
}

// Both timelines are offered the frame; kkk and jjj decide which one moves. Their last steps,
// lost_bar() and won_bar(), set the flag to 1 and so end them.
void RunController::result_sequences() {
    lost_sequence.advance(*this, kkk == 2, delta_time());
    won_sequence.advance(*this, jjj == 2, delta_time());
}

// Renews the sum while the sequence runs, so lost_count_total() takes a current value and not the
// one verloren() kept in punktebonus.
void RunController::lost_frame() {
    punktebonus2 = punkte + bonus();
    engine().log().debug(engine::float_text(bonus()));
}

// The flag keeps the counter from being started twice, since setNumber() begins a new move from
// the number shown.
void RunController::lost_count_bonus() {
    if (einmal) count_to(za1, bonus());
    einmal = false;
}

void RunController::lost_count_total() {
    // This step is looked at on every frame, so the guard matters: restarting the counter each
    // frame would make it cover a share of the remaining distance only, in ever smaller steps.
    if (aaaa == 2) return;
    count_to(za2, punktebonus2);
    aaaa = 2;
}

void RunController::lost_bar() {
    if (slider) {
        slider->z = 3;
        slider->sliderlos();
    }
    // Set outside the slider test, so the sequence also ends in a scene without a bar.
    kkk = 1;
}

void RunController::won_count_points() {
    if (einmal25) count_to(za3, punkte);
    einmal25 = false;
}

void RunController::won_count_bonus() {
    if (einmal2) count_to(za4, bonus());
    einmal2 = false;
}

// Adds the same two numbers the panel counts separately, so its three counters agree: a score of
// 1200 and a bonus of 300 run to 1500.
void RunController::won_count_total() {
    count_to(za5, punkte + bonus());
}

void RunController::won_bar() {
    if (slider) {
        slider->z = 2;
        slider->sliderlos();
    }
    // This must not go back to 0: won() tests for non-zero, and the run timer's clock stands still
    // on its answer.
    jjj = 1;
}

void RunController::next_question_delay(std::int32_t button) {
    // A run class may ask for one button at a time: next_question_delay(3) counts down only if the
    // last correct answer was on button 3, while 0 accepts any button. Calls for the other buttons
    // leave the delay untouched.
    if (zl != 1.0f || (button != 0 && uu != button)) return;
    richtig -= delta_time();
    if (richtig <= 0.0f) {
        engine::Object* marks[] = {r1, r2, r3, r4};
        // This also clears a mark shown as help after two wrong tries, because that mark sits on
        // button h and only a press on h sets uu.
        if (uu >= 1 && uu <= 4) hide(marks[uu - 1]);
        // The new question comes first, since it may win the run and ask_again_if_due() then has
        // to stand back; otherwise that call may overwrite the new question with the kept one.
        neu2a();
        ask_again_if_due();
        // The full delay is loaded again for the next correct answer, and zl = 2 stops the
        // countdown until then.
        richtig = kNextQuestionDelay;
        zl = 2.0f;
    }
}

// --- questions ---------------------------------------------------------------------------

void RunController::count_question() {
    // Counts before the win test: with nine correct answers behind it, the call after the tenth
    // goes from 9 to 10 and wins.
    vonxzahl = engine::wrap_add(vonxzahl, 1);
    set_text(vonx, std::to_string(vonxzahl) + "/10");
    // The run is won here; the question after it is still made, behind the won panel.
    if (vonxzahl == 10) nextlev();

    // Wrong marks are cleared here and not between tries, so several of them can stand on one open
    // question.
    hide(i1);
    hide(i2);
    hide(i3);
    hide(i4);
    set_text(titel, "");
    m_wrong_tries = 0;
}

// Turns the button number into an array index. Numbers outside 1 to 4, such as the 0 that h holds
// before the first question, give nullptr.
engine::Label* RunController::answer_label(std::int32_t button) const {
    const std::array<engine::Label*, 4> labels = {t1, t2, t3, t4};
    return button >= 1 && button <= 4 ? labels[static_cast<std::size_t>(button - 1)] : nullptr;
}

// --- answers -----------------------------------------------------------------------------

void RunController::answer(std::int32_t k) {
    // Blocks presses before the first question and during the pause after a correct one, so a
    // correct answer cannot be given twice.
    if (o != 2) return;
    // Presses on the buttons behind the result panels are no answers of the run.
    if (uuu != 2) {
        // The tenth right answer is the win's: its row waits for the win (its next question).
        if (k == h && engine::wrap_add(vonxzahl, 1) == 10 && engine().history().recording()) {
            // The time is taken at the press because the row is written later, when the pause has
            // passed and nextlev() runs. With nine correct answers so far, 9 + 1 = 10 marks this
            // one as the winning answer.
            m_winning_row = HeldRow{engine().clock().now(), {}};
        }
        // Must come before the judging below: record_answer() reads the open question and its
        // labels as the player saw them.
        record_answer(k);
    }
    // The one place where an answer is judged: the button that holds the correct answer.
    if (k == h) {
        // The run timer sees this 2, adds the points through extra() and puts it back to 1.
        z = 2;
        // Set before mark_correct(), which picks the mark by uu; next_question_delay() later hides
        // the mark by the same number.
        uu = k;
        mark_correct();
        o = 1;
        return;
    }
    // Runs before the help test below, since it may lose the run and set m_lost, and a lost run
    // gets no help.
    falsch();
    engine::Object* wrong_marks[] = {i1, i2, i3, i4};
    show(wrong_marks[k - 1]);
    m_wrong_tries = engine::wrap_add(m_wrong_tries, 1);
    // Tests for exactly 2, so a third wrong try does not keep the question again. The range test
    // on h protects the array index below.
    if (m_wrong_tries == 2 && !m_lost && h >= 1 && h <= 4 && pace().show_me) {
        engine::Object* right_marks[] = {r1, r2, r3, r4};
        show(right_marks[h - 1]);
        keep_to_ask_again();
    }
}

// Copies the texts from the labels, because the next question overwrites them. The answers keep
// their buttons, so h can be kept along with them.
void RunController::keep_to_ask_again() {
    AskAgain again;
    again.question = aufgabe ? aufgabe->text() : std::string();
    for (std::int32_t b = 1; b <= 4; ++b) {
        const engine::Label* l = answer_label(b);
        again.answers[static_cast<std::size_t>(b - 1)] = l ? l->text() : std::string();
    }
    again.right = h;
    // If this question was itself asked again, its own operation is carried on, because
    // history_operation() describes the question it replaced.
    again.operation = m_asked_again_operation.value_or(history_operation());
    m_ask_again = std::move(again);
}

void RunController::ask_again_if_due() {
    // A new question is on screen now, so the operation of an earlier repeat no longer applies.
    m_asked_again_operation.reset();
    if (!m_ask_again || uuu == 2) return;
    // Starts at 1, so one other question comes between. If A was missed twice, B follows and
    // lowers this to 0; the question made after B is then replaced by A.
    if (m_ask_again->questions_before > 0) {
        --m_ask_again->questions_before;
        return;
    }
    // The question just made gives its place to the one asked again.
    set_text(aufgabe, m_ask_again->question);
    for (std::int32_t b = 1; b <= 4; ++b) {
        set_text(answer_label(b), m_ask_again->answers[static_cast<std::size_t>(b - 1)]);
    }
    // The correct button must change together with the labels, because answer() judges by h alone.
    h = m_ask_again->right;
    m_asked_again_operation = m_ask_again->operation;
    // Cleared so the repeat comes once; two more wrong tries at it keep it again.
    m_ask_again.reset();
}

void RunController::record_answer(std::int32_t k) {
    const engine::Label* chosen = answer_label(k);
    // The one line every quiz screen adds per answer (the practice drills say
    // RunKind::Drill, their drill's name and tier and level 0).
    const engine::Answer row{.mode = history_mode(),
                             .operation = m_asked_again_operation.value_or(history_operation()),
                             .tier = tier_index_of_level(level2),
                             .level = level,
                             .kind = history_kind(),
                             .drill = "",
                             .question = aufgabe ? aufgabe->text() : std::string(),
                             .answer = chosen ? chosen->text() : std::string(),
                             .correct = k == h,
                             .seconds = m_answer_seconds,
                             .pace = history_pace(pace())};
    // answer() creates this held row just before the call for the winning answer; other answers go
    // straight to the history.
    if (m_winning_row) {
        m_winning_row->answer = row;
    } else {
        engine().history().record(row);
    }
    // A wrong answer keeps the question open; the next answer's time counts from this one.
    m_answer_seconds = 0.0f;
}

// Shows and animates the mark of button uu. A number outside 1 to 4 returns early and starts no
// pause.
void RunController::mark_correct() {
    engine::Object* right_marks[] = {r1, r2, r3, r4};
    engine::Animator* right_anims[] = {ar1, ar2, ar3, ar4};
    if (uu < 1 || uu > 4) return;
    show(right_marks[uu - 1]);
    start_los(right_anims[uu - 1]);
    zl = 1.0f;
}

void RunController::falsch() {
    if (sounds) sounds->play();
    // The first wrong answer starts the animation by enabling the animator; later ones replay its
    // state by name.
    if (eee != 1) {
        eee = engine::wrap_add(eee, 1);
        if (animator) animator->set_enabled(true);
    } else if (animator) {
        animator->play("falsch");
    }
    set_text(titel, "falsch");
    const float after = punkte - static_cast<float>(falschpunkte);
    // The score stops at 0: with 200 points and a penalty of 336 the result is 0, not -136.
    punkte = after > 0.0f ? after : 0.0f;
    const std::int32_t h0 = herz;
    herz = engine::wrap_add(h0, 1);
    // The three hearts shown break on the last three of the run's hearts; with no losing
    // by mistakes none breaks.
    const std::int32_t hearts = pace().hearts;
    // Counts from the run's last three hearts, using the wrong answers before this one. With 3
    // hearts, h0 of 0, 1 and 2 gives 0, 1 and 2, so the third mistake loses. With 5 hearts the
    // first two mistakes give -2 and -1 and break nothing. A setting of 0 hearts gives -1 every
    // time.
    const std::int32_t spent = hearts == 0 ? -1 : engine::wrap_sub(h0, hearts - 3);
    if (spent == 0) {
        start_los(ah1);
    } else if (spent == 1) {
        start_los(ah2);
    } else if (spent == 2) {
        verloren();
    }
    // The question stays open for another try.
    o = 2;
}

void RunController::extra() {
    punkte += static_cast<float>(richtigpunkte);
}

// Clears the row after writing it, so the won and the lost path can both call this without writing
// it twice.
void RunController::record_winning_row() {
    if (!m_winning_row) return;
    engine().history().record_at(m_winning_row->when, m_winning_row->answer);
    m_winning_row.reset();
}

void RunController::verloren() {
    // The run is lost once; the clock that ran out asks again every frame.
    if (m_lost) return;
    m_lost = true;
    // Time can run out in the pause after the tenth correct answer, before nextlev(); the held row
    // is then written here and not dropped.
    record_winning_row();
    hide(allefalsch);
    uuu = 2;
    punktebonus = bonus() + punkte;
    // The third heart breaks here and not in falsch(), so it also breaks when the time runs out.
    start_los(ah3);
    hide(next);
    show(lose);
    if (punkte < 0.0f) punkte = 0.0f;
    count_to(zahl, punkte);
    // Starts the lost sequence at 5.5 s: the score counter is already rolling, the bonus follows
    // 1.5 s later at 4.0 and the total 2.8 s later at 2.7.
    kkk = 2;
    store_loss();
}

// --- won run -----------------------------------------------------------------------------

void RunController::nextlev() {
    // Before the first write of the win, so nothing of it is committed alone.
    if (!won_run_hold.active()) {
        // Read before the win writes anything, so book_win() can work from the amount the run
        // began with.
        m_experience_before = read_experience(engine().prefs());
        won_run_hold = engine().prefs().hold([this] { book_win(); });
    }
    record_winning_row();
    hide(allefalsch);
    count_won_run();
    uuu = 2;
    show(geschafft);
    hide(next);
    jjj = 2;
    // Fixes the total that the stars and the experience are worked out from.
    punktebonus = bonus() + punkte;
    if (punktebonus >= 50.0f) {
        // The first star appears at once, from a total of 50; star_award() adds the others over
        // the next frames.
        leer = 1;
        show(st1);
    } else {
        leer = 0;
    }
    st = 2;
}

// Uses the same limits as star_award(), and the two must stay in step, or the stars stored would
// differ from those shown. With a base of 112, three stars need 1232 and two need 840, so a total
// of 900 earns two.
std::int32_t RunController::earned_stars() const {
    const float k = static_cast<float>(richtigpunkte);
    if (punktebonus >= 11.0f * k) return 3;
    if (punktebonus >= 7.5f * k) return 2;
    return punktebonus >= 50.0f ? 1 : 0;
}

void RunController::book_win() {
    // The stars the award is about to show, and the experience the bar or the post-run menu
    // will store.
    book_stars(earned_stars());
    store_experience(engine().prefs(), experience_after(m_experience_before, punktebonus));
}

void RunController::star_award() {
    const float p = punktebonus;
    const float k = static_cast<float>(richtigpunkte);
    const bool two = p >= 7.5f * k;
    const bool three = p >= 11.0f * k;

    nstern += delta_time();
    // The second star waits half a second. Until then jj is left alone, because leer is still 1
    // and the empty marker of a star about to come would be shown.
    if (two) {
        if (nstern >= 0.5f) {
            show(st1);
            show(st2);
            leer = 2;
        }
    } else {
        // No further star will come, so the empty markers can appear straight away.
        jj = 2;
    }
    // The won panel's sequence starts from here once the stars are in.
    if (three) {
        // Written again on every frame of the award, which holds the won sequence's clock near its
        // start until the last star is in.
        jjjj = 5.0f;
        if (nstern >= 1.0f) {
            show(st1);
            show(st2);
            show(st3);
            leer = 3;
            nstern = 0.0f;
            st = 1;
            jj = 2;
        }
    } else {
        jjjj = 4.2f;
        // With fewer than three stars the award still runs 1.2 s before st = 1 ends it.
        if (nstern >= 1.2f) {
            nstern = 0.0f;
            st = 1;
            jj = 2;
        }
    }

    // Set before store_stars(), because it names the star key: global level 12 gives -988.
    tta = engine::wrap_sub(level2, 1000);
    // Passes what the run has earned, not the stars shown so far, so the values are final from the
    // first frame.
    store_stars(two, three);

    // Shows a marker for each star not earned. With three stars leer is 3, which matches no
    // branch, so none appears.
    if (jj == 2) {
        if (leer == 0) {
            show(leer1);
            show(leer2);
            show(leer3);
            jj = 1;
        } else if (leer == 1) {
            show(leer2);
            show(leer3);
            jj = 1;
        } else if (leer == 2) {
            show(leer3);
            jj = 1;
        }
    }
}

// --- scene operations --------------------------------------------------------------------

void RunController::restart() {
    engine().scenes().reload();
}

// Writes nothing to the store itself, so leaving midway does not book a loss here.
void RunController::menu() {
    engine().scenes().load(scene::kMainMenu);
}

}  // namespace game
