/*
 * Plays one multiplication level: it asks questions with four answers, judges the presses, and
 * leads the run to a lost or a won panel. start() loads the level, and update() drives the rest by
 * timers and small integer states. A right answer marks its button and starts a short delay, after
 * which update() calls neu2a() for the next question; the one that brings the counter to 10 calls
 * nextlev() instead of waiting for an answer. Wrong answers go through falsch(), which ends the
 * run in verloren() at the third. Both endings set uuu to 2, which fades the music and stops
 * answers from being recorded, and then start their own timed sequence of counters.
 */
#include "game/variants/addierenmm.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/history/AnswerHistory.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "game/quiz/slider.h"
#include "game/quiz/sounds.h"
#include "game/quiz/timer.h"
#include "game/quiz/zahlenanimation.h"
#include "game/quiz/zahlenanimation1.h"
#include "game/quiz/zahlenanimation2.h"
#include "game/quiz/zahlenanimation3.h"
#include "game/quiz/zahlenanimation4.h"
#include "game/quiz/zahlenanimation5.h"
#include "game/state/Progress.h"
#include "game/state/SceneIndex.h"
#include "game/state/SceneRefs.h"
#include "game/variants/AnswerPlacement.h"

namespace game {

namespace {

using engine::wrap_add;
using engine::wrap_mul;
using engine::wrap_sub;

// Seconds a right answer's mark stays visible before the next question replaces it. start() loads
// the countdown with it and update() reloads it after each use.
constexpr float kNextQuestionDelay = 0.7f;
// The multiplication mode's keys carry no suffix.
const std::string kMultiplicationSuffix;

// A template, so that counters of different classes can share it as long as they offer
// setNumber(); an unwired counter is skipped.
template <class Counter>
void count_to(Counter* counter, float value) {
    if (counter) counter->setNumber(value);
}

// Writes a factor pair the way the answer buttons show it: 7 and 8 give "7*8".
std::string pair(std::int32_t a, std::int32_t b) {
    return std::to_string(a) + "*" + std::to_string(b);
}

}  // namespace

void addierenmm::declare(engine::Fields& f) {
    f.add("level2", level2);
    f.add("level", level);
    f.add("s1", s1);
    f.add("s2", s2);
    f.add("richtigpunkte", richtigpunkte);
    f.add("falschpunkte", falschpunkte);
    f.add("vonxzahl", vonxzahl);
    f.add("zufallx", zufallx);
    f.add("x", x);
    f.add("y", y);
    f.add("yplus1", yplus1);
    f.add("ergebnis", ergebnis);
    f.add("z1", z1);
    f.add("gg", gg);
    f.add("dd", dd);
    f.add("e1", e1);
    f.add("e2", e2);
    f.add("e3", e3);
    f.add("e4", e4);
    f.add("aaa", aaa);
    f.add("bbb", bbb);
    f.add("ff", ff);
    f.add("ll", ll);
    f.add("q", q);
    f.add("ee", ee);
    f.add("u1", u1);
    f.add("u2", u2);
    f.add("u3", u3);
    f.add("h", h);
    f.add("o", o);
    f.add("z", z);
    f.add("uu", uu);
    f.add("richtig", richtig);
    f.add("zl", zl);
    f.add("herz", herz);
    f.add("eee", eee);
    f.add("punkte", punkte);
    f.add("punktebonus", punktebonus);
    f.add("punktebonus2", punktebonus2);
    f.add("fragezeichen", fragezeichen);
    f.add("lol", lol);
    f.add("uuu", uuu);
    f.add("st", st);
    f.add("nstern", nstern);
    f.add("leer", leer);
    f.add("jj", jj);
    f.add("jjj", jjj);
    f.add("jjjj", jjjj);
    f.add("kkk", kkk);
    f.add("rrr", rrr);
    f.add("einmal", einmal);
    f.add("einmal2", einmal2);
    f.add("einmal25", einmal25);
    f.add("aaaa", aaaa);
    f.add("tta", tta);

    f.add("aufgabe", aufgabe);
    f.add("vonx", vonx);
    f.add("titel", titel);
    f.add("t1", t1);
    f.add("t2", t2);
    f.add("t3", t3);
    f.add("t4", t4);
    f.add("f1", f1);
    f.add("f2", f2);
    f.add("f3", f3);
    f.add("f4", f4);
    f.add("leveltext", leveltext);
    f.add("i1", i1);
    f.add("i2", i2);
    f.add("i3", i3);
    f.add("i4", i4);
    f.add("r1", r1);
    f.add("r2", r2);
    f.add("r3", r3);
    f.add("r4", r4);
    f.add("fragezeichenobj", fragezeichenobj);
    f.add("lose", lose);
    f.add("geschafft", geschafft);
    f.add("next", next);
    f.add("allefalsch", allefalsch);
    f.add("st1", st1);
    f.add("st2", st2);
    f.add("st3", st3);
    f.add("leer1", leer1);
    f.add("leer2", leer2);
    f.add("leer3", leer3);
    f.add("ah1", ah1);
    f.add("ah2", ah2);
    f.add("ah3", ah3);
    f.add("ar1", ar1);
    f.add("ar2", ar2);
    f.add("ar3", ar3);
    f.add("ar4", ar4);
    f.add("animator", animator);
    f.add("timer", timer);
    f.add("slider", slider);
    f.add("zahl", zahl);
    f.add("za1", za1);
    f.add("za2", za2);
    f.add("za3", za3);
    f.add("za4", za4);
    f.add("za5", za5);
    f.add("sounds", sounds);
    f.add("hintergrundmusik", hintergrundmusik);

    // Inner steps such as neu2a, neu and falsch are offered by name too, so they can run without
    // passing through answer(). This is why neu() checks the range of uu itself.
    f.op("eins", [this] { eins(); });
    f.op("zwei", [this] { zwei(); });
    f.op("drei", [this] { drei(); });
    f.op("vier", [this] { vier(); });
    f.op("restart", [this] { restart(); });
    f.op("menu", [this] { menu(); });
    f.op("extra", [this] { extra(); });
    f.op("verloren", [this] { verloren(); });
    f.op("nextlev", [this] { nextlev(); });
    f.op("neu2a", [this] { neu2a(); });
    f.op("neu", [this] { neu(); });
    f.op("falsch", [this] { falsch(); });
}

// The upper bound is not drawn: draw(1, 4) gives 1, 2 or 3.
std::int32_t addierenmm::draw(std::int32_t a, std::int32_t b) {
    return engine().random().range(a, b);
}

// --- start -------------------------------------------------------------------------------

void addierenmm::start() {
    auto& prefs = engine().prefs();
    level2 = prefs.get_int(keys::splevel(kMultiplicationSuffix));
    // The points scale with the level's global number: level 5 gives 105, and a wrong answer there
    // costs 3 * 105 = 315. The star limits are multiples of the same value.
    richtigpunkte = wrap_add(level2, 100);
    engine().log().info(std::to_string(richtigpunkte));
    // Each of these lets one result counter be started once, although its condition stays true for
    // many frames: einmal for za1, einmal2 for za4 and einmal25 for za3.
    einmal = true;
    einmal2 = true;
    einmal25 = true;
    falschpunkte = wrap_mul(3, richtigpunkte);
    level = prefs.get_int(keys::levellos(kMultiplicationSuffix));
    set_text(leveltext, std::to_string(level));
    // neu2a() adds one before it shows the counter, so the first question reads "0/10" and the
    // number shown is the count of right answers so far.
    vonxzahl = -1;
    richtig = kNextQuestionDelay;
    zl = -1.0f;
    s1 = prefs.get_int(keys::s1(kMultiplicationSuffix));
    s2 = prefs.get_int(keys::s2(kMultiplicationSuffix));
}

// --- frames ------------------------------------------------------------------------------

void addierenmm::update() {
    // Time counts only while the question accepts answers, so the delay after a right answer is
    // left out.
    if (o == 2) m_answer_seconds += delta_time();
    // The step is taken per frame, not per second, and the fade stops once the volume is below 0.1
    // instead of going to silence.
    if (uuu == 2 && hintergrundmusik && hintergrundmusik->volume() >= 0.1f) {
        hintergrundmusik->set_volume(hintergrundmusik->volume() - 0.005f);
    }

    // Until fragezeichen becomes 2 the buttons show question marks and no question exists. The
    // value 3 in lol then closes this branch, so the opening question is made once.
    if (lol != 3) {
        if (fragezeichen == 2) {
            neu2a();
            hide(fragezeichenobj);
            lol = 3;
        } else {
            for (engine::Label* f : {f1, f2, f3, f4}) set_text(f, "?");
            for (engine::Label* t : {t1, t2, t3, t4}) set_text(t, "");
        }
    }

    lost_sequence();
    if (jjj == 2) won_sequence();

    // neu() sets zl to 1 to start this countdown. The mark is found through uu, the button pressed
    // last, and has to be hidden before the next question uses the buttons. Setting zl to 2 ends
    // the countdown until the next right answer.
    if (zl == 1.0f) {
        richtig -= delta_time();
        if (richtig <= 0.0f) {
            engine::Object* marks[] = {r1, r2, r3, r4};
            if (uu >= 1 && uu <= 4) hide(marks[uu - 1]);
            neu2a();
            richtig = kNextQuestionDelay;
            zl = 2.0f;
        }
    }

    // This comes after the call that may have won the run, so star_award() already sets jjjj in
    // the frame of the win, before won_sequence() first counts it down.
    if (st == 2) star_award();
}

void addierenmm::lost_sequence() {
    const float bonus = timer ? timer->bonus : 0.0f;
    if (kkk == 2) {
        punktebonus2 = punkte + bonus;
        engine().log().info(engine::float_text(bonus));
        rrr -= delta_time();
        // The steps follow the falling rrr: the time bonus at 4.0, the total at 2.7 and the slider
        // at 1.5, where kkk = 1 stops the countdown.
        if (rrr <= 4.0f) {
            if (einmal) count_to(za1, bonus);
            einmal = false;
        }
    }
    // rrr only falls while the lost sequence runs, so these act only after a lost run.
    if (rrr <= 2.7f && aaaa != 2) {
        count_to(za2, punktebonus2);
        aaaa = 2;
    }
    if (rrr <= 1.5f) {
        if (slider) {
            slider->z = 3;
            slider->sliderlos();
        }
        kkk = 1;
    }
}

void addierenmm::won_sequence() {
    const float bonus = timer ? timer->bonus : 0.0f;
    // star_award() sets jjjj anew in each frame while it runs, so this countdown really begins
    // when the stars are done. From 5.0, the points start one second later at 4.0, the bonus
    // follows at 2.7, the sum at 1.5 and the slider at 0.8.
    jjjj -= delta_time();
    if (jjjj <= 4.0f) {
        if (einmal25) count_to(za3, punkte);
        einmal25 = false;
    }
    if (jjjj <= 2.7f) {
        if (einmal2) count_to(za4, bonus);
        einmal2 = false;
    }
    if (jjjj <= 1.5f) count_to(za5, punkte + bonus);
    if (jjjj <= 0.8f) {
        if (slider) {
            slider->z = 2;
            slider->sliderlos();
        }
        jjj = 1;
    }
}

// --- questions ---------------------------------------------------------------------------

void addierenmm::neu2a() {
    vonxzahl = wrap_add(vonxzahl, 1);
    set_text(vonx, std::to_string(vonxzahl) + "/10");
    // The run is won here; the question after it is still made, behind the won panel.
    if (vonxzahl == 10) nextlev();

    hide(i1);
    hide(i2);
    hide(i3);
    hide(i4);
    set_text(titel, "");

    // The three values choose the kind of question: 1 the product, 2 a missing factor, 3 a pair of
    // factors. Both operands are at least s1 and below s2.
    zufallx = draw(1, 4);
    x = draw(s1, s2);
    y = draw(s1, s2);
    yplus1 = wrap_add(y, 1);
    ergebnis = wrap_mul(x, y);
    if (zufallx == 1) {
        product_question();
    } else if (zufallx == 2) {
        missing_factor_question();
    } else {
        factor_pair_question();
    }
    // The right answer is the last of the four in both forms, e4 or the pair x*y. place_answers()
    // spreads them over the buttons, and h is the number of the button that answer() accepts.
    const std::array<std::string, 4> answers =
        zufallx == 3
            ? std::array<std::string, 4>{pair(aaa, bbb), pair(ff, ll), pair(q, ee), pair(x, y)}
            : std::array<std::string, 4>{std::to_string(e1), std::to_string(e2), std::to_string(e3),
                                         std::to_string(e4)};
    const AnswerSlots slots = place_answers(engine().random(), answers, {t1, t2, t3, t4});
    u1 = slots.u1;
    u2 = slots.u2;
    u3 = slots.u3;
    h = slots.h;
    // Opens the question for answers again after the right answer before it had closed them.
    o = 2;
    m_answer_seconds = 0.0f;
}

void addierenmm::product_question() {
    set_text(aufgabe, std::to_string(x) + " * " + std::to_string(y) + " = ?");
    z1 = draw(1, 7);
    gg = draw(1, 3);
    // The wrong answers lie close to the product. For 7 * 8 = 56 with z1 = 3 and gg = 1 they are
    // 59, 46 and 7 * 9 = 63.
    e1 = wrap_add(ergebnis, z1);
    e2 = gg == 1 ? wrap_sub(ergebnis, 10) : wrap_add(ergebnis, 10);
    e3 = wrap_mul(x, yplus1);
    e4 = ergebnis;
}

void addierenmm::missing_factor_question() {
    set_text(aufgabe, std::to_string(x) + "* ? =" + std::to_string(ergebnis));
    z1 = draw(1, 7);
    // A factor range that includes 0 can draw x = 0, and "0 * ? = 0" has no single answer:
    // the missing factor is then taken as 0, as the general level run does, and the run goes on.
    const std::int32_t m = engine::div_or(ergebnis, x, 0);
    // For "7* ? =56" the missing factor is 8; with z1 = 3 the wrong answers are 11, 5 and 9 * 8 =
    // 72.
    e1 = wrap_add(m, z1);
    e2 = wrap_sub(m, z1);
    e3 = wrap_mul(yplus1, m);
    e4 = m;
}

void addierenmm::factor_pair_question() {
    set_text(aufgabe, std::to_string(ergebnis) + " = ?");
    // Takes the distance between x and 1, so the factor shown does not turn negative for x = 0.
    q = x >= 2 ? wrap_sub(x, 1) : wrap_sub(1, x);
    dd = static_cast<float>(draw(1, 3));
    gg = draw(1, 3);
    // Doubling both factors gives four times the product, so this pair is wrong for any product
    // other than 0: 7*8 = 56 becomes 16*14 = 224.
    aaa = wrap_mul(2, y);
    bbb = wrap_mul(2, x);
    if (dd == 1.0f) {
        ee = wrap_add(y, 10);
        ff = wrap_sub(x, 1);
    } else {
        // ee keeps its value from an earlier question (0 at the start of the run).
        ff = wrap_add(x, 1);
    }
    ll = gg == 1 ? y : wrap_add(y, 2);
    if (ergebnis == 0) aaa = wrap_add(wrap_mul(2, y), 1);
    // One factor smaller and the other larger can give the right product by chance. For 5*8 = 40
    // with ff = 4 and ll = 10 the pair would also be 40, so ff becomes 5 and the pair 50.
    if (wrap_mul(ff, ll) == ergebnis) ff = wrap_add(ff, 1);
    // The same check for the third pair: for 2*10 = 20, q = 1 and ee = 20 would be right as well,
    // so q becomes 2 and the pair 40.
    if (wrap_mul(ee, q) == ergebnis) q = wrap_add(q, 1);
}

// --- answers -----------------------------------------------------------------------------

void addierenmm::eins() {
    answer(1);
}
void addierenmm::zwei() {
    answer(2);
}
void addierenmm::drei() {
    answer(3);
}
void addierenmm::vier() {
    answer(4);
}

void addierenmm::answer(std::int32_t k) {
    // A right answer sets o to 1, so further presses during the delay are ignored and cannot count
    // the same question twice.
    if (o != 2) return;
    engine::Object* wrong_marks[] = {i1, i2, i3, i4};
    // The one place where an answer is judged: the button that holds the correct answer.
    const bool right = k == h;
    // Presses on the buttons behind the result panels are no answers of the run.
    if (uuu != 2) {
        // The tenth right answer is the win's: its row waits for the win (its next question).
        if (right && wrap_add(vonxzahl, 1) == 10 && engine().history().recording()) {
            // Only the time of the press is known here; record_answer() sees the held row and
            // fills in the rest instead of writing it to the history. nextlev() writes it later
            // with this time, or verloren() does if the run is lost during the delay.
            m_winning_row = HeldRow{engine().clock().now(), {}};
        }
        // Recording comes before the reaction, while the labels still show the question and the
        // answers that were pressed.
        record_answer(k, right);
    }
    if (right) {
        z = 2;
        uu = k;
        neu();
        o = 1;
        return;
    }
    falsch();
    show(wrong_marks[k - 1]);
}

void addierenmm::record_answer(std::int32_t k, bool right) {
    const engine::Label* labels[] = {t1, t2, t3, t4};
    const engine::Label* chosen = k >= 1 && k <= 4 ? labels[k - 1] : nullptr;
    const engine::Answer row{.mode = kMultiplication,
                             .operation = kMultiplication,
                             .tier = tier_index_of_level(level2),
                             .level = level,
                             .kind = engine::RunKind::Level,
                             .drill = "",
                             .question = aufgabe ? aufgabe->text() : std::string(),
                             .answer = chosen ? chosen->text() : std::string(),
                             .correct = right,
                             .seconds = m_answer_seconds};
    if (m_winning_row) {
        m_winning_row->answer = row;
    } else {
        engine().history().record(row);
    }
    // A wrong answer keeps the question open; the next answer's time counts from this one.
    m_answer_seconds = 0.0f;
}

// Shows the mark of button uu and starts the delay; update() makes the next question when it is
// over.
void addierenmm::neu() {
    engine::Object* right_marks[] = {r1, r2, r3, r4};
    engine::Animator* right_anims[] = {ar1, ar2, ar3, ar4};
    if (uu < 1 || uu > 4) return;
    show(right_marks[uu - 1]);
    start_los(right_anims[uu - 1]);
    zl = 1.0f;
}

void addierenmm::falsch() {
    if (sounds) sounds->play();
    if (eee != 1) {
        eee = wrap_add(eee, 1);
        if (animator) animator->set_enabled(true);
    } else if (animator) {
        animator->play("falsch");
    }
    set_text(titel, "falsch");
    // The points do not fall below zero: with 200 points and a cost of 315 the run goes on with 0.
    const float after = punkte - static_cast<float>(falschpunkte);
    punkte = after > 0.0f ? after : 0.0f;
    // herz counts the wrong answers. The first two break a heart each, and the third loses the
    // run, where verloren() breaks the last one.
    const std::int32_t h0 = herz;
    herz = wrap_add(h0, 1);
    if (h0 == 0) {
        start_los(ah1);
    } else if (h0 == 1) {
        start_los(ah2);
    } else if (h0 == 2) {
        verloren();
    }
    o = 2;
}

// Adds the points of one right answer. answer() does not add them itself when a press is right.
void addierenmm::extra() {
    punkte += static_cast<float>(richtigpunkte);
}

void addierenmm::verloren() {
    // The run is lost once; the clock that ran out asks again every frame.
    if (m_lost) return;
    m_lost = true;
    if (m_winning_row) {
        engine().history().record_at(m_winning_row->when, m_winning_row->answer);
        m_winning_row.reset();
    }
    hide(allefalsch);
    uuu = 2;
    punktebonus = (timer ? timer->bonus : 0.0f) + punkte;
    start_los(ah3);
    hide(next);
    show(lose);
    if (punkte < 0.0f) punkte = 0.0f;
    count_to(zahl, punkte);
    kkk = 2;
}

// --- won run -----------------------------------------------------------------------------

void addierenmm::nextlev() {
    auto& prefs = engine().prefs();
    // Before the first write of the win, so nothing of it is committed alone.
    if (!won_run_hold.active()) {
        m_experience_before = read_experience(prefs);
        won_run_hold = prefs.hold([this] { book_win(); });
    }
    if (m_winning_row) {
        engine().history().record_at(m_winning_row->when, m_winning_row->answer);
        m_winning_row.reset();
    }
    hide(allefalsch);
    uuu = 2;
    // Every won run counts in its tier, repeated levels included; this opens the next level.
    const std::string counter = keys::tier_counter(level2, kMultiplicationSuffix);
    prefs.set_int(counter, wrap_add(prefs.get_int(counter), 1));
    show(geschafft);
    hide(next);
    jjj = 2;
    punktebonus = (timer ? timer->bonus : 0.0f) + punkte;
    // One star needs 50 points with the bonus at any level. leer holds the number of stars shown
    // so far, and star_award() raises it for the second and third.
    if (punktebonus >= 50.0f) {
        show(st1);
        leer = 1;
    } else {
        leer = 0;
    }
    st = 2;
}

// Writes the whole result of the win: stars, completion and experience. The experience is worked
// out from the snapshot in nextlev() and not from the stored value, so the win is not added on top
// of itself.
void addierenmm::book_win() {
    auto& prefs = engine().prefs();
    prefs.set_int(keys::star(level2, kMultiplicationSuffix), earned_stars());
    prefs.set_int(keys::completion(level2, kMultiplicationSuffix), level2);
    store_experience(prefs, experience_after(m_experience_before, punktebonus));
}

// The limits grow with the level: at level 5, where k is 105, three stars need 1155 points, two
// need 787.5 and one needs 50. star_award() and nextlev() compare with the same numbers to show
// the stars, so they must be changed together.
std::int32_t addierenmm::earned_stars() const {
    const float k = static_cast<float>(richtigpunkte);
    if (punktebonus >= 11.0f * k) return 3;
    if (punktebonus >= 7.5f * k) return 2;
    return punktebonus >= 50.0f ? 1 : 0;
}

void addierenmm::star_award() {
    const float p = punktebonus;
    const float k = static_cast<float>(richtigpunkte);
    // nstern times the award in seconds: two stars show at 0.5 and the third at 1.0, which ends
    // the award. With fewer than three it ends at 1.2. Setting st to 1 stops further calls from
    // update().
    nstern += delta_time();
    if (p >= 7.5f * k) {
        if (nstern >= 0.5f) {
            show(st1);
            show(st2);
            leer = 2;
        }
    } else {
        jj = 2;
    }
    if (p >= 11.0f * k) {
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
        if (nstern >= 1.2f) {
            nstern = 0.0f;
            st = 1;
            jj = 2;
        }
    }

    // The stars of this run replace whatever the level held, even a better count. The count
    // written is the run's final one from the first frame on, while the stars still pop in one
    // by one: a player who leaves during the award keeps every star earned.
    tta = wrap_sub(level2, 1000);
    auto& prefs = engine().prefs();
    prefs.set_int(keys::star(level2, kMultiplicationSuffix), earned_stars());
    prefs.set_int(keys::completion(level2, kMultiplicationSuffix), level2);

    // Fills the places of the stars not earned, once jj says that the number in leer is final:
    // with one star, the second and third places are shown empty. Three stars leave nothing to
    // fill.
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

void addierenmm::restart() {
    engine().scenes().reload();
}

void addierenmm::menu() {
    engine().scenes().load(scene::kMainMenu);
}

}  // namespace game
