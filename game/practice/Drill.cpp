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
#include "game/run/AnswerPlacement.h"
#include "game/state/Pace.h"
#include "game/state/SceneRefs.h"

namespace game {

void Drill::declare_answers(engine::Fields& f) {
    f.add("x", x);
    f.add("y", y);
    f.add("yplus1", yplus1);
    f.add("e1", e1);
    f.add("e2", e2);
    f.add("e3", e3);
    f.add("e4", e4);
    f.add("z1", z1);
    f.add("u1", u1);
    f.add("u2", u2);
    f.add("u3", u3);
    f.add("h", h);
    f.add("s1", s1);
    f.add("s2", s2);
    f.add("titel", titel);
    f.add("t1", t1);
    f.add("t2", t2);
    f.add("t3", t3);
    f.add("t4", t4);
    f.op("eins", [this] { eins(); });
    f.op("zwei", [this] { zwei(); });
    f.op("drei", [this] { drei(); });
    f.op("vier", [this] { vier(); });
    f.op("neu2a", [this] { neu2a(); });
}

void Drill::declare_marks(engine::Fields& f) {
    f.add("aufgabe", aufgabe);
    f.add("i1", i1);
    f.add("i2", i2);
    f.add("i3", i3);
    f.add("i4", i4);
}

void Drill::declare_hearts(engine::Fields& f) {
    f.add("zufallx", zufallx);
    f.add("ergebnis", ergebnis);
    f.add("vonxzahl", vonxzahl);
    f.add("herz", herz);
    f.add("richtig", richtig);
    f.add("zl", zl);
    f.add("vonx", vonx);
    f.add("ah1", ah1);
    f.add("ah2", ah2);
    f.add("ah3", ah3);
}

std::int32_t Drill::draw(std::int32_t a, std::int32_t b) {
    return engine().random().range(a, b);
}

std::int32_t Drill::clock_pace() const {
    // A grown-up's pace changes only a drill's clock, and only a drill that has one.
    if (object().scene().first<DrillTimer>() == nullptr) return 0;
    const Pace set = read_pace(engine().prefs());
    Pace clock;
    clock.time_factor = set.time_factor;
    clock.no_time_limit = set.no_time_limit;
    return history_pace(clock);
}

std::string Drill::question() const {
    return aufgabe ? aufgabe->text() : std::string();
}

void Drill::answer(std::int32_t k) {
    // The one place where an answer is judged: only button h counts, even when another
    // button shows the same number.
    const bool right = k == h;
    if (counts_press()) {
        record_drill_answer(engine(), type_name(), operation(), question(), {t1, t2, t3, t4}, k,
                            right, m_answer_seconds, clock_pace());
        // A wrong answer keeps the question open; the next answer's time counts from this one.
        m_answer_seconds = 0.0f;
    }
    if (right) {
        on_right(k);
    } else {
        on_wrong(k);
    }
}

void Drill::place() {
    const AnswerSlots slots = place_answers(
        engine().random(),
        {std::to_string(e1), std::to_string(e2), std::to_string(e3), std::to_string(e4)},
        {t1, t2, t3, t4});
    u1 = slots.u1;
    u2 = slots.u2;
    u3 = slots.u3;
    h = slots.h;
    m_answer_seconds = 0.0f;
}

void Drill::count_question() {
    vonxzahl = engine::wrap_add(vonxzahl, 1);
    // The count goes on past 10: the drill has no end.
    set_text(vonx, std::to_string(vonxzahl) + "/10");
    hide_wrong_marks();
    set_text(titel, "");
}

void Drill::hide_wrong_marks() {
    hide(i1);
    hide(i2);
    hide(i3);
    hide(i4);
}

void Drill::show_wrong_mark(std::int32_t k) {
    engine::Object* wrong_marks[] = {i1, i2, i3, i4};
    show(wrong_marks[k - 1]);
}

void Drill::lose_heart() {
    set_text(titel, "falsch");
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
