#include "game/practice/addierenl.h"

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

// The drill asks for squares and cubes.
std::string superscript(std::int32_t n) {
    if (n == 2) return "²";
    if (n == 3) return "³";
    return "^" + std::to_string(n);
}

}  // namespace

void addierenl::declare(engine::Fields& f) {
    declare_answers(f);
    declare_marks(f);
    f.add("z", z, "set to 2 by a correct answer; the drill timer credits it and sets it back to 1");
    f.add("hoch", hoch, "the exponent of the question, 2 or 3");
    f.add("zahl", zahl, "the label that shows the exponent");
}

void addierenl::start() {
    s1 = 1;
    s2 = 10;
    neu2a();
}

void addierenl::update() {
    // The drill never pauses: a question is open from the frame it appears.
    m_answer_seconds += delta_time();
}

void addierenl::neu2a() {
    hide_wrong_marks();
    set_text(titel, " ");
    x = draw(1, 10);
    hoch = draw(2, 4);
    // Cubes stay below 6 so the numbers stay friendly.
    if (hoch == 3) x = draw(1, 6);
    set_text(aufgabe, std::to_string(x));
    set_text(zahl, std::to_string(hoch));
    // The exponent stands raised beside the base; the history writes it as a superscript.
    m_question = std::to_string(x) + superscript(hoch);
    std::int32_t power = 1;
    for (std::int32_t i = 0; i < hoch; ++i) power = wrap_mul(power, x);
    e1 = wrap_sub(power, x);
    e2 = wrap_add(power, x);
    e3 = hoch == 2 ? wrap_sub(power, wrap_mul(5, x)) : wrap_sub(power, 5);
    e4 = power;
    place();
}

void addierenl::on_right(std::int32_t /*k*/) {
    z = 2;
    neu2a();
}

void addierenl::on_wrong(std::int32_t k) {
    set_text(titel, "falsch");
    show_wrong_mark(k);
}

}  // namespace game
