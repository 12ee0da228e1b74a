#include "game/practice/mmultip1.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/platform/Numbers.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

using engine::wrap_add;
using engine::wrap_mul;
using engine::wrap_sub;

}  // namespace

void mmultip1::declare(engine::Fields& f) {
    declare_answers(f);
    declare_marks(f);
    declare_hearts(f);
    f.add("r1", r1, "the correct mark, shown after each correct answer");
    f.add("ar1", ar1, "the animation of the correct mark");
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
    count_question();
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
    place();
}

void mmultip1::on_right(std::int32_t /*k*/) {
    show(r1);
    neu2a();
}

void mmultip1::on_wrong(std::int32_t k) {
    lose_heart();
    show_wrong_mark(k);
}

}  // namespace game
