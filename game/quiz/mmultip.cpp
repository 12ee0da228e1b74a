/*
 * Plays one level run from the stored level choice to its lost or won end. The start hook turns
 * stored keys into bounds and point values, then the frame update waits for the timer's signal and
 * asks for the first question. Button presses only set flags and marks: the timer scores a right
 * answer, and a short countdown in the update brings the next question. Losing or winning likewise
 * sets state numbers, where 2 mostly means under way, and the update plays the result out against
 * falling clocks. A win also holds back the store's commit, so its writes must be complete before
 * that hold ends.
 */
#include "game/quiz/mmultip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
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

namespace game {

namespace {

// Seconds the mark of a right answer stays up before the next question; next_question_delay()
// counts it down, which takes about 42 frames at 60 frames a second.
constexpr float kNextQuestionDelay = 0.7f;

// A template because the counter fields have different classes that share only the setNumber()
// call. A counter the scene does not have is skipped.
template <class Counter>
void count_to(Counter* counter, float value) {
    if (counter) counter->setNumber(value);
}

}  // namespace

// The string names are the link to the fields and operations, so a renamed member needs its old
// string kept. Private state such as m_lost, m_winning_row and m_answer_seconds is not registered.
void mmultip::declare(engine::Fields& f) {
    f.add("modus", modus);
    f.add("jj2", jj2);
    f.add("s1", s1);
    f.add("s2", s2);
    f.add("zufallx", zufallx);
    f.add("x", x);
    f.add("y", y);
    f.add("x2", x2);
    f.add("yplus1", yplus1);
    f.add("ergebnis", ergebnis);
    f.add("z1", z1);
    f.add("z2", z2);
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
    f.add("zeichen", zeichen);
    f.add("zufall", zufall);
    f.add("zufall2", zufall2);
    f.add("zufall3", zufall3);
    f.add("zufall4", zufall4);
    f.add("u1", u1);
    f.add("u2", u2);
    f.add("u3", u3);
    f.add("h", h);
    f.add("vonxzahl", vonxzahl);
    f.add("o", o);

    f.add("daily", daily);
    f.add("level", level);
    f.add("level2", level2);
    f.add("f35", f35);
    f.add("richtigpunkte", richtigpunkte);
    f.add("falschpunkte", falschpunkte);
    f.add("punkte", punkte);
    f.add("punktebonus", punktebonus);
    f.add("punktebonus2", punktebonus2);
    f.add("herz", herz);
    f.add("eee", eee);
    f.add("z", z);
    f.add("uu", uu);
    f.add("richtig", richtig);
    f.add("zl", zl);
    f.add("fragezeichen", fragezeichen);
    f.add("lol", lol);
    f.add("uuu", uuu);
    f.add("kkk", kkk);
    f.add("rrr", rrr);
    f.add("einmal", einmal);
    f.add("aaaa", aaaa);

    f.add("st", st);
    f.add("nstern", nstern);
    f.add("leer", leer);
    f.add("leersterne", leersterne);
    f.add("jj", jj);
    f.add("einmallos", einmallos);
    f.add("tta", tta);
    f.add("sterneende", sterneende);
    f.add("jjj", jjj);
    f.add("jjjj", jjjj);
    f.add("einmal25", einmal25);
    f.add("einmal2", einmal2);

    f.add("aufgabe", aufgabe);
    f.add("vonx", vonx);
    f.add("titel", titel);
    f.add("zeichentext", zeichentext);
    f.add("t1", t1);
    f.add("t2", t2);
    f.add("t3", t3);
    f.add("t4", t4);
    f.add("f1", f1);
    f.add("f2", f2);
    f.add("f3", f3);
    f.add("f4", f4);
    f.add("leveltext", leveltext);

    f.add("fragezeichenobj", fragezeichenobj);
    f.add("i1", i1);
    f.add("i2", i2);
    f.add("i3", i3);
    f.add("i4", i4);
    f.add("r1", r1);
    f.add("r2", r2);
    f.add("r3", r3);
    f.add("r4", r4);
    f.add("lose", lose);
    f.add("next", next);
    f.add("allefalsch", allefalsch);
    f.add("geschafft", geschafft);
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
    f.add("hintergrundmusik", hintergrundmusik);

    f.add("timer", timer);
    f.add("sounds", sounds);
    f.add("slider", slider);
    f.add("zahl", zahl);
    f.add("za1", za1);
    f.add("za2", za2);
    f.add("za3", za3);
    f.add("za4", za4);
    f.add("za5", za5);

    f.op("eins", [this] { eins(); });
    f.op("zwei", [this] { zwei(); });
    f.op("drei", [this] { drei(); });
    f.op("vier", [this] { vier(); });
    f.op("restart", [this] { restart(); });
    f.op("menu", [this] { menu(); });
    f.op_float("volume", [this](float v) { volume(v); });
    f.op("extra", [this] { extra(); });
    f.op("verloren", [this] { verloren(); });
    f.op("nextlev", [this] { nextlev(); });
    f.op("neu2a", [this] { neu2a(); });
    f.op("v1", [this] { v1(); });
    f.op("v2", [this] { v2(); });
    f.op("v3", [this] { v3(); });
    f.op("v4", [this] { v4(); });
    f.op("falsch", [this] { falsch(); });
}

// --- start -------------------------------------------------------------------------------

void mmultip::awake() {
    // The daily request is consumed as soon as the run exists; the field keeps the 2.
    daily = engine().prefs().get_int(keys::daily);
    if (daily == 2) engine().prefs().set_int(keys::daily, 1);
}

void mmultip::start() {
    auto& prefs = engine().prefs();
    // A daily run is entered as not won from its first moment: verlorentimer is already the 2 that
    // verloren() writes, and only nextlev() turns the pair into 1 and 2. Leaving the run midway
    // therefore counts no win.
    if (daily == 2) {
        prefs.set_int(keys::heutegeschafftx, 1);
        prefs.set_int(keys::daily, 1);
        prefs.set_int(keys::verlorentimer, 2);
    }
    engine().audio().set_volume(prefs.get_float(keys::volume));

    modus = prefs.get_int(keys::modus);
    // Kept apart from modus, which changes with the questions of a mixed run, so the history rows
    // name the mode that was chosen.
    m_run_mode = modus;
    const Mode* mode = find_mode(modus);
    if (!mode) {
        // No mode to play: the point base stays 0 and no bounds are read.
        if (s1 == 0) s1 = 1;
        return;
    }
    const std::string s = mode->suffix;
    if (prefs.get_int(keys::levellos(s)) == 35) f35 = 2;
    level2 = prefs.get_int(keys::splevel(s));
    // The level number itself sets the stakes: level2 = 1005 gives 1105 points for a right answer,
    // and falschpunkte below becomes 3315, the cost of a wrong one.
    richtigpunkte = engine::wrap_add(level2, 100);
    engine().log().info(std::to_string(richtigpunkte));
    einmal = true;
    einmal25 = true;
    einmal2 = true;
    falschpunkte = engine::wrap_mul(3, richtigpunkte);
    level = prefs.get_int(keys::levellos(s));
    set_text(leveltext, std::to_string(level));
    // Starts below zero because it counts up question by question; answer() takes a right answer
    // for the tenth when this stands at 9.
    vonxzahl = -1;
    richtig = kNextQuestionDelay;
    // Any value but 1 keeps next_question_delay() idle; answer() arms it.
    zl = -1.0f;
    prepare_bounds(mode->suffix);
}

// Needs modus to be set already. The stored range is repaired first and shifted afterwards, so the
// minimum of 4 and the replacement of 0 by 1 apply to the unshifted values: subtraction with s1 =
// 0, s2 = 2 and a tier constant of 10 ends as 11 to 14.
void mmultip::prepare_bounds(const char* suffix) {
    auto& prefs = engine().prefs();
    const std::string s = suffix;
    s1 = prefs.get_int(keys::s1(s));
    s2 = prefs.get_int(keys::s2(s));
    if ((modus == kMultiplication || modus == kSubtraction) && s2 < 4) s2 = 4;
    if (s1 == 0) s1 = 1;
    switch (modus) {
        case kMultiplication:
            set_text(zeichentext, "? × ?");
            break;
        case kAddition: {
            const Mode* addition = find_mode(kAddition);
            const std::int32_t k = prefs.get_int(keys::sschw(addition ? addition->suffix : ""));
            s1 = engine::wrap_add(s1, k);
            s2 = engine::wrap_add(s2, k);
            set_text(zeichentext, "? + ?");
            break;
        }
        case kDivision:
            s2 = engine::wrap_add(s2, 3);
            set_text(zeichentext, "? ÷ ?");
            break;
        case kSubtraction: {
            // Subtraction shifts by the multiplication tier constant, as the level map expects.
            const std::int32_t k = prefs.get_int(keys::sschw(""));
            s1 = engine::wrap_add(s1, k);
            s2 = engine::wrap_add(s2, k);
            set_text(zeichentext, "? - ?");
            break;
        }
        case kSquares: {
            const std::int32_t k = prefs.get_int(keys::sschw(""));
            // Only the upper bound changes here. With s2 = 20 and k = 10 it becomes 40 - 5 - 5 =
            // 30; k / 2 is an integer division, so an odd k loses its half.
            s2 = engine::wrap_sub(engine::wrap_sub(engine::wrap_mul(2, s2), k / 2), 5);
            set_text(zeichentext, "?");
            break;
        }
        default:
            set_text(zeichentext, "?");
            break;
    }
}

// --- frames ------------------------------------------------------------------------------

void mmultip::update() {
    auto& prefs = engine().prefs();
    const float dt = delta_time();
    engine().audio().set_volume(prefs.get_float(keys::volume));
    // o is 2 while a question accepts answers, so the pause after a right answer is not charged to
    // the next question's time.
    if (o == 2) m_answer_seconds += dt;

    // The fade goes by frames, not by time, and ends just under 0.1 instead of at silence: from a
    // volume of 0.5 it takes about 80 frames.
    if (uuu == 2 && hintergrundmusik && hintergrundmusik->volume() >= 0.1f) {
        hintergrundmusik->set_volume(hintergrundmusik->volume() - 0.005f);
    }

    // Until the timer calls begin_questions(), the labels are rewritten to their placeholders
    // every frame. Setting lol to 3 ends this for good, so the first question is requested here
    // once and later ones come from next_question_delay().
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

    const float bonus = timer ? timer->bonus : 0.0f;
    // The lost run's result sequence, started by verloren(). rrr falls from 5.5, so the bonus
    // starts counting after 1.5 seconds, the total after 2.8 and the slider after 4. The flags
    // einmal and aaaa let each counter start once.
    if (kkk == 2) {
        punktebonus2 = punkte + bonus;
        engine().log().info(engine::float_text(bonus));
        rrr -= dt;
        if (rrr <= 4.0f) {
            if (einmal) count_to(za1, bonus);
            einmal = false;
        }
    }
    if (rrr <= 2.7f && aaaa != 2) {
        count_to(za2, punktebonus2);
        aaaa = 2;
    }
    // rrr is not reset, so this stays true on every later frame of a lost run. next_update_in()
    // tests the same limit and keeps the frames coming.
    if (rrr <= 1.5f) {
        if (slider) {
            slider->z = 3;
            slider->sliderlos();
        }
        kkk = 1;
    }

    if (jjj == 2) won_sequence();
    next_question_delay(1, r1);
    if (st == 2) star_award();
    next_question_delay(2, r2);
    next_question_delay(3, r3);
    next_question_delay(4, r4);
}

// Mirrors update(): each test stands for a step there that would still change something while
// delta time is 0. A new step in update() that does not depend on time needs its test here too, or
// it stalls during a pause.
double mmultip::next_update_in() const {
    if (engine().time().time_scale() > 0.0f) return 0.0;
    // The global volume follows the store (clamped into 0..1 as the audio system keeps it).
    float volume = engine().prefs().get_float(keys::volume);
    // NaN must become a number first: it compares unequal to everything, so the test below would
    // demand a frame forever.
    volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (engine().audio().volume() != volume) return 0.0;
    if (uuu == 2 && hintergrundmusik && hintergrundmusik->volume() >= 0.1f) return 0.0;
    if (lol != 3) {
        if (fragezeichen == 2) return 0.0;
        for (const engine::Label* f : {f1, f2, f3, f4}) {
            if (f != nullptr && f->text() != "?") return 0.0;
        }
        for (const engine::Label* t : {t1, t2, t3, t4}) {
            if (t != nullptr && !t->text().empty()) return 0.0;
        }
    }
    if (kkk == 2 || jjj == 2 || st == 2) return 0.0;
    if ((rrr <= 2.7f && aaaa != 2) || rrr <= 1.5f) return 0.0;
    if (uu >= 1 && uu <= 4 && zl == 1.0f && richtig <= 0.0f) return 0.0;
    return never;
}

// Called for all four buttons each frame, but only the one last answered right passes the test.
// Setting zl to 2 disarms the countdown, and richtig is refilled for the next right answer.
void mmultip::next_question_delay(std::int32_t button, engine::Object* mark) {
    if (uu != button || zl != 1.0f) return;
    richtig -= delta_time();
    if (richtig <= 0.0f) {
        hide(mark);
        neu2a();
        richtig = kNextQuestionDelay;
        zl = 2.0f;
    }
}

// --- answers -----------------------------------------------------------------------------

void mmultip::eins() {
    answer(1);
}
void mmultip::zwei() {
    answer(2);
}
void mmultip::drei() {
    answer(3);
}
void mmultip::vier() {
    answer(4);
}

// A right answer closes the question by setting o to 1, so further presses do nothing until it is
// 2 again. It adds no points itself: z = 2 hands that to the timer. A wrong answer leaves the
// question open, and the player may try again.
void mmultip::answer(std::int32_t k) {
    if (o != 2) return;
    // Presses on the buttons behind the result panels are no answers of the run.
    if (uuu != 2) {
        // The tenth right answer is the win's: its row waits for the win (its next question).
        if (k == h && engine::wrap_add(vonxzahl, 1) == 10 && engine().history().recording()) {
            // Has to exist before record_answer() runs, which fills the held row when it finds one
            // and writes directly otherwise. The time is taken now so the row keeps the moment of
            // the press, not that of the win.
            m_winning_row = HeldRow{engine().clock().now(), {}};
        }
        record_answer(k);
    }
    engine::Object* right_marks[] = {r1, r2, r3, r4};
    engine::Animator* right_anims[] = {ar1, ar2, ar3, ar4};
    engine::Object* wrong_marks[] = {i1, i2, i3, i4};
    if (k == h) {
        z = 2;
        uu = k;
        show(right_marks[k - 1]);
        start_los(right_anims[k - 1]);
        zl = 1.0f;
        o = 1;
        return;
    }
    falsch();
    show(wrong_marks[k - 1]);
}

// Reads question and answer from the labels, so it must run while they still show the answered
// question. A missing label gives an empty text. Wrong after 3 seconds and right 2 seconds later
// makes two rows, of 3 and 2 seconds.
void mmultip::record_answer(std::int32_t k) {
    const engine::Label* question = aufgabe;
    const engine::Label* chosen = answer_label(k);
    // The one line every quiz screen adds per answer (the practice drills say
    // RunKind::Drill, their drill's name and tier and level 0).
    const engine::Answer row{.mode = m_run_mode,
                             .operation = modus,
                             .tier = tier_index_of_level(level2),
                             .level = level,
                             .kind = daily == 2 ? engine::RunKind::Daily : engine::RunKind::Level,
                             .drill = "",
                             .question = question ? question->text() : std::string(),
                             .answer = chosen ? chosen->text() : std::string(),
                             .correct = k == h,
                             .seconds = m_answer_seconds};
    if (m_winning_row) {
        m_winning_row->answer = row;
    } else {
        engine().history().record(row);
    }
    // A wrong answer keeps the question open; the next answer's time counts from this one.
    m_answer_seconds = 0.0f;
}

void mmultip::falsch() {
    if (sounds) sounds->play();
    if (eee != 1) {
        eee = engine::wrap_add(eee, 1);
        if (animator) animator->set_enabled(true);
    } else if (animator) {
        animator->play("falsch");
    }
    set_text(titel, "falsch");
    // The score stops at zero: 2000 points less 3315 leaves 0, not -1315.
    const float after = punkte - static_cast<float>(falschpunkte);
    punkte = after > 0.0f ? after : 0.0f;
    // The count before this mistake picks the step: 0 and 1 start the first two heart animations,
    // 2 loses the run, which starts the third. Higher counts match nothing, so presses after the
    // loss cost no further heart.
    const std::int32_t h0 = herz;
    herz = engine::wrap_add(h0, 1);
    if (h0 == 0) {
        start_los(ah1);
    } else if (h0 == 1) {
        start_los(ah2);
    } else if (h0 == 2) {
        verloren();
    }
    o = 2;
}

void mmultip::extra() {
    punkte += static_cast<float>(richtigpunkte);
}

void mmultip::verloren() {
    // The run is lost once; the clock that ran out asks again every frame.
    if (m_lost) return;
    m_lost = true;
    // The run can be lost in the short delay between the tenth right answer and its win. The held
    // row is then written here under its own time, since nextlev() will not do it.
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
    // Starts the lost sequence in update(), while uuu = 2 above starts the music fade and stops
    // presses from being recorded as answers.
    kkk = 2;
    if (daily == 2) engine().prefs().set_int(keys::verlorentimer, 2);
}

// --- won run -----------------------------------------------------------------------------

void mmultip::nextlev() {
    auto& prefs = engine().prefs();
    // Before the first write of the win, so nothing of it is committed alone.
    if (!won_run_hold.active()) {
        // The baseline is read only when no hold is active, so a repeated call cannot take an
        // experience that already contains this win.
        m_experience_before = read_experience(prefs);
        won_run_hold = prefs.hold([this] { book_win(); });
    }
    if (m_winning_row) {
        engine().history().record_at(m_winning_row->when, m_winning_row->answer);
        m_winning_row.reset();
    }
    hide(allefalsch);
    if (daily == 2) {
        prefs.set_int(keys::verlorentimer, 1);
        prefs.set_int(keys::tagx, engine::wrap_add(prefs.get_int(keys::tagx), 1));
        prefs.set_int(keys::heutegeschafft, 2);
        prefs.set_int(keys::heutegeschafftx, 2);
        prefs.set_int(keys::daily, 2);
    }
    uuu = 2;

    // Read from the store again because the modus field may hold the last question's mode in a
    // mixed run. A daily mixed run counts towards no tier, the same exception book_stars() makes.
    const std::int32_t m = prefs.get_int(keys::modus);
    const Mode* mode = find_mode(m);
    if (mode && !(m == kMixedMode && daily == 2)) {
        const std::string counter = keys::tier_counter(level2, mode->suffix);
        prefs.set_int(counter, engine::wrap_add(prefs.get_int(counter), 1));
    }

    show(geschafft);
    hide(next);
    jjj = 2;
    // Fixed here for the whole award: star_award() and book_win() both judge this value, so they
    // arrive at the same number of stars.
    punktebonus = (timer ? timer->bonus : 0.0f) + punkte;
    if (punktebonus >= 50.0f) {
        leer = 1;
        show(st1);
    } else {
        leer = 0;
    }
    st = 2;
}

// Runs every frame while st is 2. Ten right answers at the bare point base k give 10k, which is
// two stars; the third, at 11k, needs a bonus on top. One mistake costs 3k and leaves 7k, below
// the 7.5k for two.
void mmultip::star_award() {
    const float p = punktebonus;
    const float k = static_cast<float>(richtigpunkte);
    const bool two = p >= 7.5f * k;
    const bool three = p >= 11.0f * k;

    nstern += delta_time();
    if (two) {
        jjjj = 4.5f;
        if (nstern >= 0.5f) {
            show(st1);
            show(st2);
            leer = 2;
        }
    } else {
        jj = 2;
    }
    if (three) {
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
        // Rewritten on each frame of the award, which holds back the countdown of won_sequence().
        // Once st becomes 1 it runs on from here, so the points start counting about 0.2 seconds
        // later, or 1 second after a three-star award.
        jjjj = 4.2f;
        if (nstern >= 1.2f) {
            nstern = 0.0f;
            st = 1;
            jj = 2;
        }
    }

    tta = engine::wrap_sub(level2, 1000);
    leersterne = leer;
    // Raises leer to the final count at once, although the stars appear one after another, because
    // the booking below already happens on the first frame.
    if (two && !three) {
        leer = 2;
        leersterne = 2;
    } else if (three) {
        leer = 3;
        leersterne = 3;
    }

    book_stars(leer);

    // Fills the places of the stars not earned. With fewer than two stars jj is 2 from the first
    // frame; with two it waits until the award ends, and with three nothing is left to show.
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

// Reached from both star_award() and book_win(), whichever comes first; einmallos makes the second
// call do nothing. Only an improvement is added to the total: 3 stars over a stored 1 add 2, and a
// poorer result keeps the old stars. The completion key is written either way.
void mmultip::book_stars(std::int32_t stars) {
    if (einmallos == 2) return;
    auto& prefs = engine().prefs();
    const std::int32_t m = prefs.get_int(keys::modus);
    const Mode* mode = find_mode(m);
    if (mode && !(m == kMixedMode && daily == 2)) {
        const std::string s = mode->suffix;
        const std::string star_key = keys::star(level2, s);
        const std::int32_t stored = prefs.get_int(star_key);
        if (stored < stars) {
            sterneende = engine::wrap_sub(stars, stored);
            prefs.set_int(star_key, stars);
            prefs.set_int(mode->star_total_key,
                          engine::wrap_add(prefs.get_int(mode->star_total_key), sterneende));
        }
        prefs.set_int(keys::completion(level2, s), level2);
    }
    einmallos = 2;
}

void mmultip::book_win() {
    // The stars the award is about to show, and the experience the post-run menu will store.
    const float k = static_cast<float>(richtigpunkte);
    // These limits repeat those of nextlev() and star_award() and must change together with them,
    // or the stored stars would differ from the ones shown.
    const std::int32_t stars = punktebonus >= 11.0f * k  ? 3
                               : punktebonus >= 7.5f * k ? 2
                               : punktebonus >= 50.0f    ? 1
                                                         : 0;
    book_stars(stars);
    // Computed from the experience before the win, not from the store's present value, so booking
    // a win twice still adds its points once.
    store_experience(engine().prefs(), experience_after(m_experience_before, punktebonus));
}

void mmultip::won_sequence() {
    const float bonus = timer ? timer->bonus : 0.0f;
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
        // Ends the sequence but stays nonzero, so won() remains true and the clock does not start
        // again.
        jjj = 1;
    }
}

// --- scene operations --------------------------------------------------------------------

void mmultip::restart() {
    engine().scenes().reload();
}

void mmultip::menu() {
    engine().scenes().load(scene::kMainMenu);
}

void mmultip::volume(float value) {
    (void)value;
}

}  // namespace game
