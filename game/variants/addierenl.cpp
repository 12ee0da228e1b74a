#include "game/variants/addierenl.h"

#include <array>
#include <string>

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

// The drill asks for squares and cubes.
std::string superscript(std::int32_t n) {
    if (n == 2) return "²";
    if (n == 3) return "³";
    return "^" + std::to_string(n);
}

}  // namespace

void addierenl::declare(engine::Fields& f) {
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
    f.add("hoch", hoch);
    f.add("z", z);
    f.add("titel", titel);
    f.add("t1", t1);
    f.add("t2", t2);
    f.add("t3", t3);
    f.add("t4", t4);
    f.add("aufgabe", aufgabe);
    f.add("zahl", zahl);
    f.add("i1", i1);
    f.add("i2", i2);
    f.add("i3", i3);
    f.add("i4", i4);
    f.op("eins", [this] { eins(); });
    f.op("zwei", [this] { zwei(); });
    f.op("drei", [this] { drei(); });
    f.op("vier", [this] { vier(); });
    f.op("neu2a", [this] { neu2a(); });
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
    auto& random = engine().random();
    hide(i1);
    hide(i2);
    hide(i3);
    hide(i4);
    set_text(titel, " ");
    x = random.range(1, 10);
    hoch = random.range(2, 4);
    // Cubes stay below 6 so the numbers stay friendly.
    if (hoch == 3) x = random.range(1, 6);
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
    const AnswerSlots slots = place_answers(
        random, {std::to_string(e1), std::to_string(e2), std::to_string(e3), std::to_string(e4)},
        {t1, t2, t3, t4});
    u1 = slots.u1;
    u2 = slots.u2;
    u3 = slots.u3;
    h = slots.h;
    m_answer_seconds = 0.0f;
}

void addierenl::eins() {
    answer(1);
}
void addierenl::zwei() {
    answer(2);
}
void addierenl::drei() {
    answer(3);
}
void addierenl::vier() {
    answer(4);
}

void addierenl::answer(std::int32_t k) {
    engine::Object* wrong_marks[] = {i1, i2, i3, i4};
    // The one place where an answer is judged.
    const bool right = k == h;
    record_drill_answer(engine(), type_name(), 5, m_question, {t1, t2, t3, t4}, k, right,
                        m_answer_seconds);
    // A wrong answer keeps the question open; the next answer's time counts from this one.
    m_answer_seconds = 0.0f;
    if (right) {
        z = 2;
        neu2a();
        return;
    }
    set_text(titel, "falsch");
    show(wrong_marks[k - 1]);
}

}  // namespace game
