#include "game/variants/mmsicher.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "game/state/Progress.h"
#include "game/state/SceneRefs.h"
#include "game/variants/AnswerPlacement.h"
#include "game/variants/DrillAnswer.h"

namespace game {

namespace {

using engine::wrap_add;
using engine::wrap_mul;
using engine::wrap_sub;

constexpr float kNextQuestionDelay = 0.7f;

}  // namespace

void mmsicher::declare(engine::Fields& f) {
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
    f.add("zufallx", zufallx);
    f.add("ergebnis", ergebnis);
    f.add("vonxzahl", vonxzahl);
    f.add("herz", herz);
    f.add("richtig", richtig);
    f.add("zl", zl);
    f.add("uu", uu);
    f.add("gg", gg);
    f.add("titel", titel);
    f.add("t1", t1);
    f.add("t2", t2);
    f.add("t3", t3);
    f.add("t4", t4);
    f.add("aufgabe", aufgabe);
    f.add("vonx", vonx);
    f.add("ah1", ah1);
    f.add("ah2", ah2);
    f.add("ah3", ah3);
    f.add("i1", i1);
    f.add("i2", i2);
    f.add("i3", i3);
    f.add("i4", i4);
    f.add("r1", r1);
    f.add("r2", r2);
    f.add("r3", r3);
    f.add("r4", r4);
    f.add("ar1", ar1);
    f.add("ar2", ar2);
    f.add("ar3", ar3);
    f.add("ar4", ar4);
    f.op("eins", [this] { eins(); });
    f.op("zwei", [this] { zwei(); });
    f.op("drei", [this] { drei(); });
    f.op("vier", [this] { vier(); });
    f.op("neu2a", [this] { neu2a(); });
}

std::int32_t mmsicher::draw(std::int32_t a, std::int32_t b) {
    return engine().random().range(a, b);
}

void mmsicher::start() {
    vonxzahl = -1;
    richtig = kNextQuestionDelay;
    zl = -1.0f;
    s1 = engine().prefs().get_int(keys::s1(""));
    s2 = engine().prefs().get_int(keys::s2(""));
    neu2a();
}

void mmsicher::update() {
    if (zl != 1.0f) {
        m_answer_seconds += delta_time();
        return;
    }
    richtig -= delta_time();
    if (richtig <= 0.0f) {
        engine::Object* marks[] = {r1, r2, r3, r4};
        if (uu >= 1 && uu <= 4) hide(marks[uu - 1]);
        neu2a();
        richtig = kNextQuestionDelay;
        zl = 2.0f;
    }
}

void mmsicher::neu2a() {
    vonxzahl = wrap_add(vonxzahl, 1);
    // The count goes on past 10: the drill has no end.
    set_text(vonx, std::to_string(vonxzahl) + "/10");
    hide(i1);
    hide(i2);
    hide(i3);
    hide(i4);
    set_text(titel, "");
    zufallx = draw(1, 4);
    engine().log().debug(std::to_string(zufallx));
    x = draw(s1, s2);
    y = draw(s1, s2);
    yplus1 = wrap_add(y, 1);
    ergebnis = wrap_mul(x, y);
    z1 = draw(1, 7);
    // A factor range that includes 0 can draw x = 0; the missing factor is then taken as 0,
    // as the level run does, so the drill goes on.
    const std::int32_t m = engine::div_or(ergebnis, x, 0);
    if (zufallx == 1) {
        set_text(aufgabe, std::to_string(x) + " * " + std::to_string(y) + " = ?");
        gg = draw(1, 3);
        e1 = wrap_add(ergebnis, z1);
        e2 = gg == 1 ? wrap_sub(ergebnis, 10) : wrap_add(ergebnis, 10);
        e3 = wrap_mul(x, yplus1);
        e4 = ergebnis;
    } else {
        // Kind 2 asks for the missing factor, kind 3 shows the product alone and its correct
        // answer is that same number.
        if (zufallx == 2) {
            set_text(aufgabe, std::to_string(x) + "* ? =" + std::to_string(ergebnis));
        } else {
            set_text(aufgabe, std::to_string(ergebnis));
        }
        e1 = wrap_add(m, z1);
        e2 = wrap_sub(m, z1);
        e3 = wrap_mul(yplus1, m);
        e4 = zufallx == 2 ? m : ergebnis;
    }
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

void mmsicher::eins() {
    answer(1);
}
void mmsicher::zwei() {
    answer(2);
}
void mmsicher::drei() {
    answer(3);
}
void mmsicher::vier() {
    answer(4);
}

void mmsicher::answer(std::int32_t k) {
    engine::Object* right_marks[] = {r1, r2, r3, r4};
    engine::Animator* right_anims[] = {ar1, ar2, ar3, ar4};
    engine::Object* wrong_marks[] = {i1, i2, i3, i4};
    // The one place where an answer is judged. Presses are never locked, not even during the
    // pause after a correct answer.
    const bool right = k == h;
    // A press during that pause answers no new question, so the history leaves it out.
    if (zl != 1.0f) {
        record_drill_answer(engine(), type_name(), 1, aufgabe ? aufgabe->text() : std::string(),
                            {t1, t2, t3, t4}, k, right, m_answer_seconds);
        // A wrong answer keeps the question open; the next answer's time counts from this one.
        m_answer_seconds = 0.0f;
    }
    if (right) {
        uu = k;
        show(right_marks[k - 1]);
        start_los(right_anims[k - 1]);
        zl = 1.0f;
        return;
    }
    falsch();
    show(wrong_marks[k - 1]);
}

void mmsicher::falsch() {
    set_text(titel, "falsch");
    const std::int32_t h0 = herz;
    herz = wrap_add(h0, 1);
    if (h0 == 0) {
        start_los(ah1);
    } else if (h0 == 1) {
        start_los(ah2);
    } else if (h0 == 2) {
        start_los(ah3);
    }
}

}  // namespace game
