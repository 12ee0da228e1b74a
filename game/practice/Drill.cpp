/*
 * Holds what the practice drills share: the declaration of their fields, the placing of four
 * answers, the judging and recording of a press, and the marks and hearts. For each question, e1
 * to e4 must be set before place() puts them on the buttons and remembers the correct one in h. A
 * press then goes through answer(), which compares the button with h, records the attempt and
 * hands over to on_right() or on_wrong(). The time since the question or the last recorded answer
 * is kept in m_answer_seconds.
 */
#include "game/practice/Drill.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Random.h"
#include "engine/ui/Label.h"
#include "game/practice/DrillAnswer.h"
#include "game/practice/DrillTimer.h"
#include "game/run/AnswerLabels.h"
#include "game/state/Pace.h"
#include "game/state/SceneRefs.h"

namespace game {

void Drill::declare_answers(engine::Fields& f) {
    f.add("x", x, "the first operand of the question (the base in the power drill)");
    f.add("y", y, "the second operand of the question");
    f.add("yplus1", yplus1, "the second operand plus one, used for a wrong answer");
    f.add("e1", e1, "the first wrong numeric answer");
    f.add("e2", e2, "the second wrong numeric answer");
    f.add("e3", e3, "the third wrong numeric answer");
    f.add("e4", e4, "the correct numeric answer");
    f.add("z1", z1, "a small random offset (1 to 6) that shapes the wrong answers");
    f.add("u1", u1, "the answer button (1 to 4) that holds the first answer");
    f.add("u2", u2, "the answer button (1 to 4) that holds the second answer");
    f.add("u3", u3, "the answer button (1 to 4) that holds the third answer");
    f.add("h", h, "the answer button (1 to 4) that holds the correct answer");
    f.add("s1", s1, "lower bound of the operands drawn");
    f.add("s2", s2, "upper bound of the operands: they are drawn below it");
    f.add(
        "titel", titel,
        "the feedback label (\"falsch\" after a wrong answer; the question in the addition drill)");
    f.add("t1", t1, "the answer label of button 1");
    f.add("t2", t2, "the answer label of button 2");
    f.add("t3", t3, "the answer label of button 3");
    f.add("t4", t4, "the answer label of button 4");
    f.op("eins", "answers with button 1", [this] { eins(); });
    f.op("zwei", "answers with button 2", [this] { zwei(); });
    f.op("drei", "answers with button 3", [this] { drei(); });
    f.op("vier", "answers with button 4", [this] { vier(); });
    f.op("neu2a", "makes the next question and places its answers", [this] { neu2a(); });
}

void Drill::declare_marks(engine::Fields& f) {
    f.add("aufgabe", aufgabe, "the label that shows the question (the base in the power drill)");
    f.add("i1", i1, "the wrong mark on button 1");
    f.add("i2", i2, "the wrong mark on button 2");
    f.add("i3", i3, "the wrong mark on button 3");
    f.add("i4", i4, "the wrong mark on button 4");
}

void Drill::declare_hearts(engine::Fields& f) {
    f.add("zufallx", zufallx, "the kind of the question on screen");
    f.add("ergebnis", ergebnis, "the product of the two factors");
    f.add("vonxzahl", vonxzahl, "questions made before the one on screen; -1 at the start");
    f.add("herz", herz, "wrong answers so far");
    f.add("richtig", richtig, "seconds left of the pause before the next question");
    f.add("zl", zl, "1 while the pause before the next question runs, 2 after it, -1 at the start");
    f.add("vonx", vonx, "the progress label: the question count out of 10");
    f.add("ah1", ah1, "the animation of the first heart");
    f.add("ah2", ah2, "the animation of the second heart");
    f.add("ah3", ah3, "the animation of the third heart");
}

// Uses the same generator that place() passes on, so an additional draw also changes the answer
// positions that follow.
std::int32_t Drill::draw(std::int32_t a, std::int32_t b) {
    return engine().random().range(a, b);
}

std::int32_t Drill::clock_pace() const {
    // A grown-up's pace changes only a drill's clock, and only a drill that has one.
    if (object().scene().first<DrillTimer>() == nullptr) return 0;
    const Pace set = read_pace(engine().prefs());
    // Starts from a default Pace and copies just the two clock settings, so any other setting of
    // the stored pace stays out of the drill's history.
    Pace clock;
    clock.time_factor = set.time_factor;
    clock.no_time_limit = set.no_time_limit;
    return history_pace(clock);
}

// Reads the text back from the label, so the history gets the question as it was shown; without a
// label it is empty.
std::string Drill::question() const {
    return aufgabe ? aufgabe->text() : std::string();
}

void Drill::answer(std::int32_t k) {
    // The one place where an answer is judged: only button h counts, even when another
    // button shows the same number.
    const bool right = k == h;
    // This check decides only about recording; the press is judged and answered either way.
    if (counts_press()) {
        const std::array<engine::Label*, 4> labels{t1, t2, t3, t4};
        // Buttons count from 1 and the array from 0, so button 3 reads labels[2]. A number outside
        // 1 to 4 gives no label and is recorded with an empty answer text.
        const engine::Label* chosen =
            k >= 1 && k <= 4 ? labels[static_cast<std::size_t>(k - 1)] : nullptr;
        // Recorded before on_right() or on_wrong() runs, while the labels still show the question
        // and answers the player saw.
        record_drill_answer(engine(), type_name(), operation(), question(),
                            chosen ? chosen->text() : std::string(), right, m_answer_seconds,
                            clock_pace());
        // A wrong answer keeps the question open; the next answer's time counts from this one.
        m_answer_seconds = 0.0f;
    }
    if (right) {
        on_right(k);
    } else {
        on_wrong(k);
    }
}

// The correct answer e4 goes in last, and the button it lands on comes back as h. If that is
// button 2, only answer(2) is right until the next call.
void Drill::place() {
    const AnswerSlots slots = place_answers(
        engine().random(),
        {std::to_string(e1), std::to_string(e2), std::to_string(e3), std::to_string(e4)},
        {t1, t2, t3, t4});
    u1 = slots.u1;
    u2 = slots.u2;
    u3 = slots.u3;
    h = slots.h;
    // The answer time of a new question starts when its answers are placed.
    m_answer_seconds = 0.0f;
}

void Drill::count_question() {
    // The count starts at -1, so the first question shows "0/10" and the second "1/10".
    vonxzahl = engine::wrap_add(vonxzahl, 1);
    // The count goes on past 10: the drill has no end.
    set_text(vonx, std::to_string(vonxzahl) + "/10");
    // Clears what the previous question left behind, the wrong marks and the "falsch" text.
    hide_wrong_marks();
    set_text(titel, "");
}

void Drill::hide_wrong_marks() {
    hide(i1);
    hide(i2);
    hide(i3);
    hide(i4);
}

// k must be 1 to 4, because it indexes the array directly: button 1 takes i1 at index 0.
void Drill::show_wrong_mark(std::int32_t k) {
    engine::Object* wrong_marks[] = {i1, i2, i3, i4};
    show(wrong_marks[k - 1]);
}

void Drill::lose_heart() {
    set_text(titel, "falsch");
    // The count before this mistake picks the heart: 0 plays the first, 1 the second, 2 the third.
    // From the fourth mistake on herz still rises, but no animation starts.
    const std::int32_t h0 = herz;
    herz = engine::wrap_add(h0, 1);
    if (h0 == 0) {
        start_los(ah1);
    } else if (h0 == 1) {
        start_los(ah2);
    } else if (h0 == 2) {
        start_los(ah3);
    }
}

}  // namespace game
