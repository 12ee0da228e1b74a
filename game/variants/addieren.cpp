#include "game/variants/addieren.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Label.h"
#include "game/state/SceneRefs.h"
#include "game/variants/AnswerPlacement.h"
#include "game/variants/DrillAnswer.h"

namespace game {

void addieren::declare(engine::Fields& f) {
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
    f.add("z", z);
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

void addieren::start() {
    s1 = 1;
    s2 = 100;
    neu2a();
}

void addieren::update() {
    // The drill never pauses: a question is open from the frame it appears.
    m_answer_seconds += delta_time();
}

void addieren::neu2a() {
    auto& random = engine().random();
    x = random.range(1, 100);
    y = random.range(1, 100);
    yplus1 = engine::wrap_add(y, 1);
    m_question = std::to_string(x) + "+" + std::to_string(y);
    set_text(titel, m_question);
    z1 = random.range(1, 7);
    const std::int32_t sum = engine::wrap_add(x, y);
    e1 = engine::wrap_add(sum, z1);
    e2 = engine::wrap_sub(sum, z1);
    e3 = engine::wrap_add(x, yplus1);
    e4 = sum;
    const AnswerSlots slots = place_answers(
        random, {std::to_string(e1), std::to_string(e2), std::to_string(e3), std::to_string(e4)},
        {t1, t2, t3, t4});
    u1 = slots.u1;
    u2 = slots.u2;
    u3 = slots.u3;
    h = slots.h;
    m_answer_seconds = 0.0f;
}

void addieren::eins() {
    answer(1);
}
void addieren::zwei() {
    answer(2);
}
void addieren::drei() {
    answer(3);
}
void addieren::vier() {
    answer(4);
}

void addieren::answer(std::int32_t k) {
    // The one place where an answer is judged.
    const bool right = k == h;
    record_drill_answer(engine(), type_name(), 2, m_question, {t1, t2, t3, t4}, k, right,
                        m_answer_seconds);
    // A wrong answer keeps the question open; the next answer's time counts from this one.
    m_answer_seconds = 0.0f;
    if (right) {
        z = 2;
        neu2a();
        return;
    }
    // "falsch" stands in place of the question until the next correct answer.
    set_text(titel, "falsch");
}

}  // namespace game
