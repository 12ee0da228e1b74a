#include "game/variants/mmultip1.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "game/state/SceneRefs.h"
#include "game/variants/AnswerPlacement.h"
#include "game/variants/DrillAnswer.h"

namespace game {

namespace {

using engine::wrap_add;
using engine::wrap_mul;
using engine::wrap_sub;

}  // namespace

void mmultip1::declare(engine::Fields& f) {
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
    f.add("ar1", ar1);
    f.op("eins", [this] { eins(); });
    f.op("zwei", [this] { zwei(); });
    f.op("drei", [this] { drei(); });
    f.op("vier", [this] { vier(); });
    f.op("neu2a", [this] { neu2a(); });
}

std::int32_t mmultip1::draw(std::int32_t a, std::int32_t b) {
    return engine().random().range(a, b);
}

void mmultip1::start() {
    vonxzahl = -1;
    richtig = 0.7f;
    zl = -1.0f;
    s1 = 1;
    s2 = 10;
    neu2a();
}

void mmultip1::update() {
    // The drill never pauses: a question is open from the frame it appears.
    m_answer_seconds += delta_time();
    // zl counts the questions (0 on the first), and richtig is never wound up again: the mark
    // goes away 0.7 s after the first correct answer only and stays after later ones.
    if (zl != 1.0f) return;
    richtig -= delta_time();
    if (richtig <= 0.0f) hide(r1);
}

void mmultip1::neu2a() {
    start_los(ar1);
    zl += 1.0f;
    vonxzahl = wrap_add(vonxzahl, 1);
    set_text(vonx, std::to_string(vonxzahl) + "/10");
    hide(i1);
    hide(i2);
    hide(i3);
    hide(i4);
    set_text(titel, "");
    zufallx = draw(1, 3);
    engine().log().debug(std::to_string(zufallx));
    z1 = draw(1, 7);
    if (zufallx == 1) {
        x = draw(s1 / 2, s2 / 2);
        y = draw(s1, s2);
        yplus1 = wrap_add(y, 1);
        set_text(aufgabe, std::to_string(x) + " * " + std::to_string(y) + " = ?");
        const std::int32_t product = wrap_mul(x, y);
        e1 = wrap_add(product, z1);
        e2 = wrap_sub(product, z1);
        e3 = wrap_mul(x, yplus1);
        e4 = product;
    } else {
        x = draw(s1, s2);
        y = draw(s1, s2);
        yplus1 = wrap_add(y, 1);
        ergebnis = wrap_mul(x, y);
        set_text(aufgabe, std::to_string(x) + "* ? =" + std::to_string(ergebnis));
        // Factors start at 1, so x is never 0 here; a 0 would give 0 as in the level run.
        const std::int32_t m = engine::div_or(ergebnis, x, 0);
        e1 = wrap_add(m, z1);
        e2 = wrap_sub(m, z1);
        e3 = wrap_mul(m, yplus1);
        e4 = m;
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

void mmultip1::eins() {
    answer(1);
}
void mmultip1::zwei() {
    answer(2);
}
void mmultip1::drei() {
    answer(3);
}
void mmultip1::vier() {
    answer(4);
}

void mmultip1::answer(std::int32_t k) {
    engine::Object* wrong_marks[] = {i1, i2, i3, i4};
    // The one place where an answer is judged: only button h counts, even when another
    // button shows the same number.
    const bool right = k == h;
    record_drill_answer(engine(), type_name(), 1, aufgabe ? aufgabe->text() : std::string(),
                        {t1, t2, t3, t4}, k, right, m_answer_seconds);
    // A wrong answer keeps the question open; the next answer's time counts from this one.
    m_answer_seconds = 0.0f;
    if (right) {
        show(r1);
        neu2a();
        return;
    }
    falsch();
    show(wrong_marks[k - 1]);
}

void mmultip1::falsch() {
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
